#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One public-pension payer of a return: a row of NenkinTBL, members in column
// order (Jyusyo is stored in the column Jusyo).
struct mNenkinTBL {
  Long DecID = 0;
  Long GyoNumber = 0;  // slot number
  Long Syurui = 0;     // kind of pension
  std::string Syumoku;
  Currency Syunyu;  // receipts
  Currency Tax;     // withholding tax
  Currency TaxUti;  // of it not yet paid
  std::string Name;    // payer
  std::string Jyusyo;  // payer's address
  std::string Tel;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Syurui", Syurui);
    visit("Syumoku", Syumoku);
    visit("Syunyu", Syunyu);
    visit("Tax", Tax);
    visit("TaxUti", TaxUti);
    visit("Name", Name);
    visit("Jusyo", Jyusyo);
    visit("Tel", Tel);
  }
};

namespace mNenkinT {

inline constexpr int kSlots = 3;

// The pension payers of the current return, shared by every CNenkinT: slot n
// is stored with GyoNumber n.
schedule::FixedSlots<mNenkinTBL, kSlots>& Schedule();

}  // namespace mNenkinT
}  // namespace rudoru21
