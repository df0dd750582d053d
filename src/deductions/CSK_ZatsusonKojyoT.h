#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// Casualty loss deduction of the current return (SK_ZatsusonKojyoTbl, one row
// per return): the larger of the net loss less 10 % of the total income and
// the disaster-related expenses less 50,000. Every instance works on the one
// process-wide record.
class CSK_ZatsusonKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  std::string Genin() const;
  void SetGenin(const std::string& value);
  Date SongaiDate() const;
  void SetSongaiDate(Date value);
  std::string Kind() const;
  void SetKind(const std::string& value);
  // Writing Kingaku, Hoten or Sosyotoku recomputes the deduction (Calc);
  // writing SaigaiKingaku does not.
  Currency Kingaku() const;
  void SetKingaku(Currency value);
  Currency Hoten() const;
  void SetHoten(Currency value);
  Currency SaigaiKingaku() const;
  void SetSaigaiKingaku(Currency value);
  Currency Sosyotoku() const;
  void SetSosyotoku(Currency value);
  Currency ZatsusonKojyo() const;
  void SetZatsusonKojyo(Currency value);

  // The record reset for the current return; 0.
  Long Clear();
  // The current return's row: the record cleared, then its stored row read.
  // Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record under its DecID (nothing when DecID is 0). 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
  // Recomputes the deduction.
  void Calc();
  // Calc, then the deduction onto the casualty loss row unless that row is
  // entered by hand.
  void Reflect();
  // Snapshot of the record for an edit, and its undo.
  void CloneSet();
  void CancelProc();
};

}  // namespace rudoru21
