#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The beef-cattle figures of a return: the row of NikuTbl, members in column
// order. The agricultural income is split into the part from beef cattle
// sales and the rest (the difference), each with receipts, expenses, the
// family-employee deduction and the income.
struct mNikuTBL {
  Long DecID = 0;
  Currency NogyoSyunyu;
  Currency NogyoKeihi;
  Currency NogyoSenjyu;
  Currency NogyoSyotoku;
  Currency UsiSyunyu;
  Currency UsiKeihi;
  Currency UsiSenjyu;
  Currency UsiSyotoku;
  Currency SaSyunyu;
  Currency SaKeihi;
  Currency SaSenjyu;
  Currency SaSyotoku;
  Currency UsiSyunyuUchi;   // part of the beef-cattle receipts (column ZeiGaku)
  Currency BaikyakuSyunyu;  // sale receipts
  Currency B105Per;         // amount of the percentage line (column 10-5Per)

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("NogyoSyunyu", NogyoSyunyu);
    visit("NogyoKeihi", NogyoKeihi);
    visit("NogyoSenjyu", NogyoSenjyu);
    visit("NogyoSyotoku", NogyoSyotoku);
    visit("UsiSyunyu", UsiSyunyu);
    visit("UsiKeihi", UsiKeihi);
    visit("UsiSenjyu", UsiSenjyu);
    visit("UsiSyotoku", UsiSyotoku);
    visit("SaSyunyu", SaSyunyu);
    visit("SaKeihi", SaKeihi);
    visit("SaSenjyu", SaSenjyu);
    visit("SaSyotoku", SaSyotoku);
    visit("ZeiGaku", UsiSyunyuUchi);
    visit("BaikyakuSyunyu", BaikyakuSyunyu);
    visit("10-5Per", B105Per);
  }
};

namespace mNikuT {

// The beef-cattle record of the current return, shared by every CNikuT.
schedule::SingleRecord<mNikuTBL>& Schedule();
inline mNikuTBL& Current() { return Schedule().Current(); }

}  // namespace mNikuT
}  // namespace rudoru21
