#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "deductions/DetailSlotGroup.h"

namespace rudoru21 {

// One premium detail row of a return (SK_HokenMeisaiTBL): a contract behind
// the life or earthquake insurance figures, as the front end enters it.
struct mSK_HokenMeisaiTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  Long Type = 0;        // kind of contract; selects the slot group
  std::string Name;     // insurer or contract name
  Currency Hoken;       // premium
  Currency Nencyoigai;  // part outside the year-end adjustment

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Type", Type);
    visit("Name", Name);
    visit("Hoken", Hoken);
    visit("Nencyoigai", Nencyoigai);
  }
};

namespace mSK_HokenMeisaiT {

// The slot groups. HokenMeisai_ (15 slots) holds the life insurance rows the
// return stores with Type 0, 1, 2, 5, 6 or 7; HokenMeisaiJisin_ and
// HokenMeisaiCyoki_ (4 slots each) the earthquake and long-term damage rows
// (Type 3 and 4). HokenMeisaiIppan_ and HokenMeisaiRoder_ (5 slots each) are
// working groups of the front end, kept in memory only.
using MeisaiGroup = deductions::DetailSlotGroup<mSK_HokenMeisaiTBL, 15>;
using DamageGroup = deductions::DetailSlotGroup<mSK_HokenMeisaiTBL, 4>;
using WorkingGroup = deductions::DetailSlotGroup<mSK_HokenMeisaiTBL, 5>;

inline constexpr std::array<Long, 6> kMeisaiTypes = {0, 1, 2, 5, 6, 7};
inline constexpr Long kJisinType = 3;
inline constexpr Long kCyokiType = 4;

struct State {
  WorkingGroup ippan;
  WorkingGroup roder;
  MeisaiGroup meisai;
  DamageGroup jisin;
  DamageGroup cyoki;
  State();
};
// The current return's groups, shared by every CSK_HokenMeisaiT.
State& Data();

// The HokenMeisai_ slot that row number n addresses: n for 1 to 5, n - 5 for
// 11 to 20; 0 for any other number.
Long MeisaiSlotOfRow(Long rowNumber);
// Whether a HokenMeisai_ slot may take the Type (one the group stores).
bool IsMeisaiType(Long type);

// Clearing for the current return: the life insurance groups (Ippan_, Roder_,
// HokenMeisai_), the earthquake groups (Jisin_, Cyoki_), or all five.
void ClearSeimei();
void ClearSongai();
void ClearAll();

// Clears every group and loads the stored ones from the current return's
// rows. The number of Type 4 rows, or -1 when any load failed.
Long Create();
// Stores HokenMeisai_, Jisin_ and Cyoki_ (every slot) together. 0 (also when
// no return is loaded: nothing written), or -1 with nothing written.
Long Save();
// Deletes every detail row of the current return. 0, or -1.
Long ReMove();

}  // namespace mSK_HokenMeisaiT
}  // namespace rudoru21
