#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The spouse of a return, column for column of SK_HaigusyaKojyoTbl (one row
// per return); the member initialisers are the values after Clear. The
// personal number is not a stored column: the row keeps only its key in the
// personal-number store (MyNumberID).
struct mHaigusyaKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long Haigusya = 0;        // there is a spouse: 1
  Long HaigusyaKubun = 0;   // 1 the spouse deduction applies, 0 the special spouse deduction
  std::string Name;
  Date BirthDay;
  Long Joken = 0;
  Long Dokyo = 0;
  Currency HaigusyaKojyo;   // spouse deduction
  Long TokubetsuKubun = 1;  // 1 while the taxpayer's total income is at most 10,000,000
  Currency HaigusyaSyotoku; // spouse's total income
  Currency TokubetsuKojyo;  // special spouse deduction
  std::string Furi;
  Long Sex = 1;
  std::string MyNumber;     // the plain personal number; memory only
  std::string MyNumberID;   // key of the number in the personal-number store
  Long Kokugai = 0;
  std::string BekyoAddr;
  Long Cyosei = 0;          // not 0: no spouse deduction is computed
  Long Nencyo = 0;
  Long SyogaiKbn = 0;       // disability class
  Long Bekkyo = 0;
  Long Douitu = 0;
  bool MyNumberKnown = true;  // not a column: false while the stored number could not be read

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Haigusya", Haigusya);
    visit("HaigusyaKubun", HaigusyaKubun);
    visit("Name", Name);
    visit("BirthDay", BirthDay);
    visit("Joken", Joken);
    visit("Dokyo", Dokyo);
    visit("HaigusyaKojyo", HaigusyaKojyo);
    visit("TokubetsuKubun", TokubetsuKubun);
    visit("HaigusyaSyotoku", HaigusyaSyotoku);
    visit("TokubetsuKojyo", TokubetsuKojyo);
    visit("Furi", Furi);
    visit("Sex", Sex);
    visit("MyNumberID", MyNumberID);
    visit("Kokugai", Kokugai);
    visit("BekyoAddr", BekyoAddr);
    visit("Cyosei", Cyosei);
    visit("Nencyo", Nencyo);
    visit("SyogaiKbn", SyogaiKbn);
    visit("Bekkyo", Bekkyo);
    visit("Douitu", Douitu);
  }
};

namespace mSK_HaigusyaKojyoT {

inline constexpr const char* kClassName = "CSK_HaigusyaKojyoT";
inline constexpr store::ScheduleTable kTable{"SK_HaigusyaKojyoTbl"};

// The current return's spouse, shared by every CSK_HaigusyaKojyoT.
schedule::SingleRecord<mHaigusyaKojyoTBL>& Schedule();
inline mHaigusyaKojyoTBL& Current() { return Schedule().Current(); }

// The deductions of a spouse record for a taxpayer of total income
// `taxpayerIncome` in tax year `reportYear`: HaigusyaKojyo, TokubetsuKojyo,
// HaigusyaKubun and TokubetsuKubun set; the amount for the spouse row (0
// without a spouse that counts: no Haigusya, no name or birth date, or
// Cyosei set).
Currency Calc(mHaigusyaKojyoTBL& r, Currency taxpayerIncome, Long reportYear);
// Unless the spouse row is entered by hand: Calc of the current record from
// the return's total income, and the amount and its mark (1 for the special
// spouse deduction) onto the row.
void ReMake();

// The schedule operations with the personal number kept in the store.
Long Create();
Long Save();
Long ReMove();
// Removes the stored numbers of the rows of return `decID` (every return for
// 0); with `clearIds` the rows give up their keys too. 0, or -1.
Integer ClearMyNumber(Long decID, bool clearIds);

}  // namespace mSK_HaigusyaKojyoT
}  // namespace rudoru21
