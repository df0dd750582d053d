#pragma once
// The seismic retrofit credit of the current return (JyutakuTaisinTBL, one row
// per return). Every instance of CJyutakuTaisin works on this one record.
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

struct mJyutakuTaisinTBL {
  Long DecID = 0;
  Currency Hiyo;     // cost of the retrofit work
  Currency Kojyo;    // the credit (computed)
  Currency Hyojun;   // standard cost of the work
  Currency Hojokin;  // subsidies received for it
  Long KeiyakuKubun = 0;  // contract kind: 1 the earlier rule, 2 the current one; else no credit

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("Hiyo", Hiyo);
    visit("Kojyo", Kojyo);
    visit("Hyojun", Hyojun);
    visit("Hojokin", Hojokin);
    visit("KeiyakuKubun", KeiyakuKubun);
  }
};

namespace mJyutakuTaisinT {

inline constexpr Long kEarlierContract = 1;
inline constexpr Long kCurrentContract = 2;

schedule::SingleRecord<mJyutakuTaisinTBL>& Schedule();
inline mJyutakuTaisinTBL& Current() { return Schedule().Current(); }

// Kojyo from the record: contract kind 1 takes the subsidies off the cost and
// limits by the standard cost (at most 200,000), kind 2 takes them off the
// standard cost and limits by the cost (at most 250,000); a tenth of the
// base, truncated to a whole 100 yen. Any other kind: 0.
void Calc();

}  // namespace mJyutakuTaisinT
}  // namespace rudoru21
