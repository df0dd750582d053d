#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The resident-tax items of the return (SK_JyuminzeiTBL, one row per
// return), stored as the front end enters them. Cleared: numbers 0, texts empty.
struct mJyuminzeiTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long Tithing = 0;  // collection method of the resident tax, the front end's code
  Currency HaitoToku;
  Currency Hikyojusya;
  std::string BekkyoName;  // a relative living apart
  std::string BekkyoAddress1;
  std::string BekkyoAddress2;
  std::string SenName;  // a family employee
  Currency SenKyuyo;
  Currency HaitoWarigaku;  // dividend levy to be credited
  Currency KabuWarigaku;  // share transfer levy to be credited
  Long HaitoSinkokuFuyo = 0;  // 1: dividends and share gains not declared for resident tax

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Tithing", Tithing);
    visit("HaitoToku", HaitoToku);
    visit("Hikyojusya", Hikyojusya);
    visit("BekkyoName", BekkyoName);
    visit("BekkyoAddress1", BekkyoAddress1);
    visit("BekkyoAddress2", BekkyoAddress2);
    visit("SenName", SenName);
    visit("SenKyuyo", SenKyuyo);
    visit("HaitoWarigaku", HaitoWarigaku);
    visit("KabuWarigaku", KabuWarigaku);
    visit("HaitoSinkokuFuyo", HaitoSinkokuFuyo);
  }
};

namespace mSK_JyuminzeiT {

// The current return's record, shared by every CSK_JyuminzeiT.
schedule::SingleRecord<mJyuminzeiTBL>& Schedule();
inline mJyuminzeiTBL& Current() { return Schedule().Current(); }

}  // namespace mSK_JyuminzeiT
}  // namespace rudoru21
