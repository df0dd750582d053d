#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The business-tax items of the return (SK_JigyozeiTbl, one row per
// return), stored as the front end enters them. Cleared: numbers 0, texts empty.
struct mJigyozeiTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  std::string No;  // item number, the front end's code
  Currency Syotoku;
  Currency FudosanSyotoku;
  Currency Kaigai;  // kept as read, no property
  Currency AoiroSinkoku;
  Currency JyotoSonsitsu;
  Long KaiHai = 0;  // start or closure of the business, the front end's code
  Date KaiHaiDate;
  Long Jimusyo = 0;  // offices in other prefectures, the front end's code

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("No", No);
    visit("Syotoku", Syotoku);
    visit("FudosanSyotoku", FudosanSyotoku);
    visit("Kaigai", Kaigai);
    visit("AoiroSinkoku", AoiroSinkoku);
    visit("JyotoSonsitsu", JyotoSonsitsu);
    visit("KaiHai", KaiHai);
    visit("KaiHaiDate", KaiHaiDate);
    visit("Jimusyo", Jimusyo);
  }
};

namespace mSK_JigyozeiT {

// The current return's record, shared by every CSK_JigyozeiT.
schedule::SingleRecord<mJigyozeiTBL>& Schedule();
inline mJigyozeiTBL& Current() { return Schedule().Current(); }

}  // namespace mSK_JigyozeiT
}  // namespace rudoru21
