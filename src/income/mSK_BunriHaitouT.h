#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The separately taxed dividends (SK_BunriHaitouTBL), one line per return.
struct mBunriHaitouTBL {
  Long DecID = 0;
  Long GyoNumber = 0;  // slot number
  std::string Syumoku;
  Currency Syuunyuu;      // receipts
  Currency Husai;         // interest on debt
  Currency Sasihiki;      // receipts less interest
  Currency GensenKabu;    // withholding tax, stock part
  Currency GensenHaitou;  // withholding tax, dividend part
  Currency GensenTotal;   // withholding tax in total

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Syumoku", Syumoku);
    visit("Syuunyuu", Syuunyuu);
    visit("Husai", Husai);
    visit("Sasihiki", Sasihiki);
    visit("GensenKabu", GensenKabu);
    visit("GensenHaitou", GensenHaitou);
    visit("GensenTotal", GensenTotal);
  }
};

namespace mSK_BunriHaitouT {
inline constexpr int kSlots = 1;
// The dividends line of the current return, shared by every CSK_BunriHaitouT.
schedule::FixedSlots<mBunriHaitouTBL, kSlots>& Schedule();
}  // namespace mSK_BunriHaitouT

}  // namespace rudoru21
