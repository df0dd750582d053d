#pragma once
// The year-end balance certificates of the current return's housing loans
// (JyutakuSyomeisyoTBL, one row per certificate line, GyoNumber 1 and up): the
// line being edited, the number of the line being processed, and a display
// list of the first six lines. Every instance of CJyutakuSyomeisyoT works on
// this one state.
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

struct mJyutakuSyomeisyoTBL {
  Long DecID = 0;
  Long GyoNumber = 0;
  std::string Kubun1, Kubun2, Kubun3, Kubun4, Kubun5, Kubun6;  // classification texts
  Long Utiwake = 0;        // kind of the loan (the caller's code)
  Currency Zandaka;        // year-end balance
  Date TosyoDate;          // initial loan
  Currency TosyoKingaku;
  Date StartDate, EndDate; // repayment period
  Long Year = 0, Month = 0;
  Date SyomeiDate;         // date of the certificate
  std::string Address, Name;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Kubun1", Kubun1);
    visit("Kubun2", Kubun2);
    visit("Kubun3", Kubun3);
    visit("Kubun4", Kubun4);
    visit("Kubun5", Kubun5);
    visit("Kubun6", Kubun6);
    visit("Utiwake", Utiwake);
    visit("Zandaka", Zandaka);
    visit("TosyoDate", TosyoDate);
    visit("TosyoKingaku", TosyoKingaku);
    visit("StartDate", StartDate);
    visit("EndDate", EndDate);
    visit("Year", Year);
    visit("Month", Month);
    visit("SyomeiDate", SyomeiDate);
    visit("Address", Address);
    visit("Name", Name);
  }
};

namespace mJyutakuSyomeisyoT {

// Entries of the display list.
inline constexpr Long kGyoNumberMax = 6;

struct State {
  mJyutakuSyomeisyoTBL line;
  Long syoriGyoNumber = 0;
  std::array<mJyutakuSyomeisyoTBL, kGyoNumberMax> list{};
};
State& Data();

// The line emptied, with the current return's DecID.
void ClearLine();
// The display list emptied and no line in process.
void ListClear();

// The operations of CJyutakuSyomeisyoT of the same names, with its results.
Long Create();
Long Save();
Long ReMove();
Long ListCreate();
Long ListReMove();

}  // namespace mJyutakuSyomeisyoT
}  // namespace rudoru21
