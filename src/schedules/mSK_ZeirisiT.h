#pragma once
#include <string>

#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The tax accountant who prepared the return (SK_ZeirisiTbl, one row per
// return; the one schedule table without CyohyoID). Cleared: numbers 0, texts empty.
struct mZeirisiTBL {
  Long DecID = 0;
  std::string Name;
  std::string Tel;
  Long Law30 = 0;  // statement under article 30 attached: 1
  Long Law332 = 0;  // statement under article 33-2 attached: 1
  std::string Address1;
  std::string Address2;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("Name", Name);
    visit("Tel", Tel);
    visit("Law30", Law30);
    visit("Law332", Law332);
    visit("Address1", Address1);
    visit("Address2", Address2);
  }
};

namespace mSK_ZeirisiT {

// The current return's record, shared by every CSK_ZeirisiT.
schedule::SingleRecord<mZeirisiTBL>& Schedule();
inline mZeirisiTBL& Current() { return Schedule().Current(); }

}  // namespace mSK_ZeirisiT
}  // namespace rudoru21
