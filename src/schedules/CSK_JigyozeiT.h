#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// Business-tax items of the current return (SK_JigyozeiTbl, one row per
// return), stored as entered; nothing is computed and no form row is written.
// Kaigai has no property: it keeps the value Create read (0 after Clear) and
// Save writes it back. Every instance works on the one process-wide record.
class CSK_JigyozeiT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  std::string No() const;
  void SetNo(const std::string& value);
  Currency Syotoku() const;
  void SetSyotoku(Currency value);
  Currency FudosanSyotoku() const;
  void SetFudosanSyotoku(Currency value);
  Currency AoiroSinkoku() const;
  void SetAoiroSinkoku(Currency value);
  Currency JyotoSonsitsu() const;
  void SetJyotoSonsitsu(Currency value);
  Long KaiHai() const;
  void SetKaiHai(Long value);
  Date KaiHaiDate() const;
  void SetKaiHaiDate(Date value);
  Long Jimusyo() const;
  void SetJimusyo(Long value);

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
