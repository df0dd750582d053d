#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The retirement income line of the third table (SK_BunriTaisyokuTBL, one row
// per return).
struct mBunriTaisyokuTBL {
  Long DecID = 0;
  std::string Address;
  Currency Kojyo;             // deduction
  std::string SyunyuJodan;    // upper line of the receipts box
  Currency SyunyuGedan;       // lower line of the receipts box
  std::string KojyoJodan;     // upper line of the deduction box

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("Address", Address);
    visit("Kojyo", Kojyo);
    visit("SyunyuJodan", SyunyuJodan);
    visit("SyunyuGedan", SyunyuGedan);
    visit("KojyoJodan", KojyoJodan);
  }
};

namespace mSK_BunriTaisyokuT {
// The retirement line of the current return, shared by every CSK_BunriTaisyokuT.
schedule::SingleRecord<mBunriTaisyokuTBL>& Schedule();
}  // namespace mSK_BunriTaisyokuT

}  // namespace rudoru21
