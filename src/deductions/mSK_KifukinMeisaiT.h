#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "deductions/DetailSlotGroup.h"

namespace rudoru21 {

// One donation of a return's donation list (SK_KifukinMeisaiTBL).
struct mSK_KifukinMeisaiTBL {
  Long DecID = 0;
  Long GyoNumber = 0;
  Long Type = 0;  // kind of donation; selects the group
  rudoru21::Date Date;  // date of the donation
  std::string Address;
  std::string Name;  // recipient
  Currency Kingaku;
  Long Kubun = 0;  // category, set by the front end

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Type", Type);
    visit("Date", Date);
    visit("Address", Address);
    visit("Name", Name);
    visit("Kingaku", Kingaku);
    visit("Kubun", Kubun);
  }
};

namespace mSK_KifukinMeisaiT {

// The two groups of 99 slots: KifukinMeisaiTokutei_ (group 1) holds the
// donations under the deduction, Types 1, 3 and 7 to 11; KifukinMeisaiSeito_
// (group 2) the donations for the credits: 2 political party, 4 specified
// disaster, 5 certified non-profit organisation, 6 and 12 public-interest
// corporation. A slot that holds no Type yet is stored with its group's
// first Type (1 or 2).
using Group = deductions::DetailSlotGroup<mSK_KifukinMeisaiTBL, 99>;
inline constexpr std::array<Long, 7> kTokuteiTypes = {1, 3, 7, 8, 9, 10, 11};
inline constexpr std::array<Long, 5> kSeitoTypes = {2, 4, 5, 6, 12};
inline constexpr Long kTokuteiGroup = 1;
inline constexpr Long kSeitoGroup = 2;

struct State {
  Group tokutei;
  Group seito;
  // Whether the group was changed through the class since it was loaded:
  // only such a group is stored, so that rows a front end keeps itself are
  // never overwritten by a list it did not edit here.
  bool tokuteiEdited = false;
  bool seitoEdited = false;
  State();
};
// The current return's list, shared by every CSK_KifukinMeisaiT.
State& Data();

// Whether a slot of group 1 or 2 may take the Type.
bool IsTypeOfGroup(Long group, Long type);

// Both groups cleared for the current return (nothing edited).
void ClearAll();
// Clears both groups and loads them from the current return's rows, each in
// GyoNumber order by position. Rows of group 2, or -1 when a load failed.
Long Create();
// Stores each edited group: its stored rows become its slots that hold a
// donation. In the LAN layouts the work data file, where the return's
// detail rows live while it is open, gets the same rows. 0 (also when
// nothing is edited or no return is loaded: nothing written), or -1 with
// nothing written to the data file.
Long Save();
// Deletes every row of the current return's list. 0, or -1.
Long ReMove();

}  // namespace mSK_KifukinMeisaiT
}  // namespace rudoru21
