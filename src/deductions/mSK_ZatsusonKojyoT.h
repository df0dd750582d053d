#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The casualty loss deduction of a return, column for column of
// SK_ZatsusonKojyoTbl (one row per return).
struct mZatsusonKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  std::string Genin;       // cause of the loss
  Date SongaiDate;         // date of the loss
  std::string Kind;        // kind of property lost
  Currency Kingaku;        // amount of the loss
  Currency Hoten;          // reimbursed by insurance and the like
  Currency SaigaiKingaku;  // disaster-related expenses within the loss
  Currency Sosyotoku;      // total income
  Currency ZatsusonKojyo;  // the deduction

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Genin", Genin);
    visit("SongaiDate", SongaiDate);
    visit("Kind", Kind);
    visit("Kingaku", Kingaku);
    visit("Hoten", Hoten);
    visit("SaigaiKingaku", SaigaiKingaku);
    visit("Sosyotoku", Sosyotoku);
    visit("ZatsusonKojyo", ZatsusonKojyo);
  }
};

namespace mSK_ZatsusonKojyoT {

// The figures a Calc goes through (never stored).
struct Figures {
  Currency netLoss;          // the loss less reimbursements
  Currency incomeShare;      // 10 % of the total income
  Currency lossOverIncome;   // the net loss less that share
  Currency disasterPart;     // the disaster-related expenses (within the net loss) less 50,000
};

// The current return's record, shared by every CSK_ZatsusonKojyoT.
schedule::SingleRecord<mZatsusonKojyoTBL>& Schedule();
inline mZatsusonKojyoTBL& Current() { return Schedule().Current(); }

// The deduction of `record`: the larger of the net loss less 10 % of the
// total income and the disaster-related expenses less 50,000, never below 0.
// Returns the figures it went through.
Figures Calc(mZatsusonKojyoTBL& record);
// Calc of the current record.
void Calc();
// Calc, then the deduction onto the casualty loss row unless that row is
// entered by hand.
void Reflect();

}  // namespace mSK_ZatsusonKojyoT
}  // namespace rudoru21
