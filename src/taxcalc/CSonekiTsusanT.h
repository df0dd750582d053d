#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The loss-offset schedule: 12 rows (iNo 1 to 12) of ten offset stages each,
// shared by every instance; rows 1 to 11 are income rows, row 12 holds the
// options and the grand total. Writing an amount or an option recomputes the
// offsets unless this instance's StopCalc is set. Rows outside 1..12 read 0
// and ignore writes.
class CSonekiTsusanT {
 public:
  Long DecID(Long iNo) const;
  void SetDecID(Long iNo, Long value);
  Long GyoNumber(Long iNo) const;
  void SetGyoNumber(Long iNo, Long value);

  // Stage amounts; a write of a different amount stores it and runs Calc.
  Currency Kingaku1(Long iNo) const { return Kingaku(iNo, 1); }
  Currency Kingaku2(Long iNo) const { return Kingaku(iNo, 2); }
  Currency Kingaku3(Long iNo) const { return Kingaku(iNo, 3); }
  Currency Kingaku4(Long iNo) const { return Kingaku(iNo, 4); }
  Currency Kingaku5(Long iNo) const { return Kingaku(iNo, 5); }
  Currency Kingaku6(Long iNo) const { return Kingaku(iNo, 6); }
  Currency Kingaku7(Long iNo) const { return Kingaku(iNo, 7); }
  Currency Kingaku8(Long iNo) const { return Kingaku(iNo, 8); }
  Currency Kingaku9(Long iNo) const { return Kingaku(iNo, 9); }
  Currency Kingaku10(Long iNo) const { return Kingaku(iNo, 10); }
  void SetKingaku1(Long iNo, Currency value) { SetKingaku(iNo, 1, value); }
  void SetKingaku2(Long iNo, Currency value) { SetKingaku(iNo, 2, value); }
  void SetKingaku3(Long iNo, Currency value) { SetKingaku(iNo, 3, value); }
  void SetKingaku4(Long iNo, Currency value) { SetKingaku(iNo, 4, value); }
  void SetKingaku5(Long iNo, Currency value) { SetKingaku(iNo, 5, value); }
  void SetKingaku6(Long iNo, Currency value) { SetKingaku(iNo, 6, value); }
  void SetKingaku7(Long iNo, Currency value) { SetKingaku(iNo, 7, value); }
  void SetKingaku8(Long iNo, Currency value) { SetKingaku(iNo, 8, value); }
  void SetKingaku9(Long iNo, Currency value) { SetKingaku(iNo, 9, value); }
  void SetKingaku10(Long iNo, Currency value) { SetKingaku(iNo, 10, value); }
  // Stage column k (1..10) of row iNo; 0 outside the schedule.
  Currency Kingaku(Long iNo, int k) const;
  void SetKingaku(Long iNo, int k, Currency value);

  // Option bits of row 12: 1 when set, else 0. Writing 1 sets, any other
  // value clears; every write runs Calc.
  Long AutoCountTusan() const;  // no automatic offset
  void SetAutoCountTusan(Long value);
  Long SogoTokuKojyo() const;  // special deductions entered
  void SetSogoTokuKojyo(Long value);

  // While true, Calc does nothing. Per instance; false when created.
  Boolean StopCalc() const { return stopCalc_; }
  void SetStopCalc(Boolean value) { stopCalc_ = value; }

  // Loads the current return's rows: the count of records read (at most 12
  // used), or -1.
  Long Create();
  // Writes the rows back (edits the existing records in order and adds the
  // rows that have none): 0, or -1. Nothing is written while row 1 carries no return id.
  Long Save();
  // Deletes the current return's rows: the store's status, or -1.
  Long ReMove();

  // Runs the offset engine over the rows, unless StopCalc. Never throws.
  void Calc();
  // Feeds rows 1, 4, 8 and 9 from the income summary, then Calc.
  void Import();
  // Copies the 12 rows to the backup / back from it.
  void BackUpData();
  void RestoreData();

 private:
  bool stopCalc_ = false;
};

}  // namespace rudoru21
