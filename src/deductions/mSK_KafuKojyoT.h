#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The widow and single-parent deduction record (SK_RonenKafuKojyoTbl, one row
// per return); the member initialisers are the values after Clear.
struct mKafuKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long Kafu = 0;         // the taxpayer claims the widow deduction: 1
  Long KafuUti = 0;      // widow category; 0 gives no widow deduction
  Long SyotokuKafu = 1;  // 1 when the total income is within the limit
  Long SyotokuChild = 0;
  Currency KafuKojyo;    // the deduction
  Long FuyoSinzoku = 0;
  Long Hitorioya = 0;    // the taxpayer claims the single-parent deduction: 1

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Kafu", Kafu);
    visit("KafuUti", KafuUti);
    visit("SyotokuKafu", SyotokuKafu);
    visit("SyotokuChild", SyotokuChild);
    visit("KafuKojyo", KafuKojyo);
    visit("FuyoSinzoku", FuyoSinzoku);
    visit("Hitorioya", Hitorioya);
  }
};

namespace mSK_KafuKojyoT {

// The taxpayer register's Sex of a woman, who alone may claim the widow
// deduction.
inline constexpr Long kFemale = 1;
// The widow and single-parent row counts as entered by hand only at this
// AutoCount (the other deduction rows at any value but 0).
inline constexpr Long kRowByHand = 1;

// The current return's record, shared by every CSK_KafuKojyoT.
schedule::SingleRecord<mKafuKojyoTBL>& Schedule();
inline mKafuKojyoTBL& Current() { return Schedule().Current(); }

// The deduction of `record` for a taxpayer of register Sex `sex`: the income
// condition from `totalIncome` unless `rowByHand` (then SyotokuKafu keeps its
// value), then the widow deduction when Kafu is 1, else the single-parent
// deduction when Hitorioya is 1.
void Calc(mKafuKojyoTBL& record, Currency totalIncome, Long sex, bool rowByHand);
// Calc of the current record from the return's total income, the taxpayer
// and its form row.
void Calc();
// Unless the row is entered by hand: the deduction onto the widow and
// single-parent row, marked "1" for a single parent's deduction, else "0".
void Reflect();
// Whether the widow deduction may be claimed beside the spouse deduction:
// false when the spouse row is entered by hand, else when a spouse is
// recorded.
bool IsKojyoOK();
// Whether a dependant slot of a category up to 8 was born after the taxpayer.
bool IsHaveChild();

}  // namespace mSK_KafuKojyoT
}  // namespace rudoru21
