#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Resident-tax items of the current return (SK_JyuminzeiTBL, one row per
// return): what the second table tells the municipality, stored as entered;
// nothing is computed and no form row is written. Every instance works on the
// one process-wide record.
class CSK_JyuminzeiT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  Long Tithing() const;
  void SetTithing(Long value);
  Currency HaitoToku() const;
  void SetHaitoToku(Currency value);
  Currency Hikyojusya() const;
  void SetHikyojusya(Currency value);
  std::string BekkyoName() const;
  void SetBekkyoName(const std::string& value);
  std::string BekkyoAddress1() const;
  void SetBekkyoAddress1(const std::string& value);
  std::string BekkyoAddress2() const;
  void SetBekkyoAddress2(const std::string& value);
  std::string SenName() const;
  void SetSenName(const std::string& value);
  Currency SenKyuyo() const;
  void SetSenKyuyo(Currency value);
  Currency HaitoWarigaku() const;
  void SetHaitoWarigaku(Currency value);
  Currency KabuWarigaku() const;
  void SetKabuWarigaku(Currency value);
  Long HaitoSinkokuFuyo() const;
  void SetHaitoSinkokuFuyo(Long value);

  // The record reset for the current return; 0.
  Long Clear();
  // The current return's row: the record cleared, then its stored row read.
  // Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record under its DecID (nothing when DecID is 0): the row is
  // rewritten, or added when the return has none. 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
