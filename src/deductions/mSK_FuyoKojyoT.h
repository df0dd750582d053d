#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One dependant slot of a return, column for column of SK_FuyoKojyoTBL (slot
// n stored with GyoNumber n). The personal number is not a stored column: the
// row keeps only its key in the personal-number store (MyNumberID).
struct mFuyoKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  std::string Name;
  std::string Zokugara;  // relationship
  Date BirthDay;
  Long Haigusya = 0;  // dependant category code (mSK_FuyoKojyoT::kCode...)
  Long Joken = 0;
  Long Dokyo = 0;
  Currency FuyoKojyo;  // the dependant's deduction
  std::string BekyoAddr;
  std::string Furi;
  Long Sex = 0;
  std::string MyNumber;    // the plain personal number; memory only
  std::string MyNumberID;  // key of the number in the personal-number store
  Long Kokugai = 0;
  Long Cyosei = 0;
  Long Nencyo = 0;
  Long SyogaiKbn = 0;  // disability class
  Long Bekkyo = 0;
  bool MyNumberKnown = true;  // not a column: false while the stored number could not be read

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Name", Name);
    visit("Zokugara", Zokugara);
    visit("BirthDay", BirthDay);
    visit("Haigusya", Haigusya);
    visit("Joken", Joken);
    visit("Dokyo", Dokyo);
    visit("FuyoKojyo", FuyoKojyo);
    visit("BekyoAddr", BekyoAddr);
    visit("Furi", Furi);
    visit("Sex", Sex);
    visit("MyNumberID", MyNumberID);
    visit("Kokugai", Kokugai);
    visit("Cyosei", Cyosei);
    visit("Nencyo", Nencyo);
    visit("SyogaiKbn", SyogaiKbn);
    visit("Bekkyo", Bekkyo);
  }
};

namespace mSK_FuyoKojyoT {

inline constexpr int kSlots = 8;
inline constexpr const char* kClassName = "CSK_FuyoKojyoT";
inline constexpr store::ScheduleTable kTable{"SK_FuyoKojyoTBL", "GyoNumber"};
using SlotSet = schedule::FixedSlots<mFuyoKojyoTBL, kSlots>;

// Dependant category codes (the slot's Haigusya) by group: 0 not deductible
// (under 16), 1 to 4 general, 5 to 8 specified (19 to 22), 9 to 12 elderly (70
// or over), 13 to 16 elderly parents living together. The codes within a
// group are the front end's; the year update gives the last of each group.
inline constexpr Long kCodeNotDeductible = 0;
inline constexpr Long kCodeGeneral = 4;
inline constexpr Long kCodeSpecified = 8;
inline constexpr Long kCodeElderly = 12;
inline constexpr Long kCodeElderlyParent = 16;

// The current return's slots, shared by every CSK_FuyoKojyoT.
SlotSet& Schedule();
// The eight slots; slot n is element n - 1.
inline std::array<mFuyoKojyoTBL, kSlots>& Slots() { return Schedule().Slots(); }
// Slot iNo (1..8); raises 9 outside that range.
inline mFuyoKojyoTBL& Slot(Long iNo) { return Schedule().Slot(iNo); }

// The deduction of a category code (0 for a code outside 1 to 16).
Currency DeductionOfCategory(Long code);
// The category a dependant born on `birthDay` has at the end of `year`: 0
// under 16, kCodeGeneral from 16 to 18 and from 23 to 69, kCodeSpecified from
// 19 to 22; at 70 or over kCodeElderlyParent for a current code above 12,
// kCodeElderly for one from 1 to 12, and 0 stays 0.
Long CategoryAtYearEnd(Date birthDay, Long currentCode, Long year);
// The year update: every slot with a birth date gets its category at the end
// of the data file's tax year and the deduction of that category.
void NenjiKoshin();

// Slots with a birth date of a dependant under 16 at the end of the report
// year, and slots with a name (spaces aside) of one 16 or over.
Long U16Cnt();
Long FuyoCnt();
// The same counts over the dependant rows of every return of the taxpayers
// numbered `kumiaiNo` in the current taxpayer's group, in GyoNumber order,
// up to the first row without a name. The rows selected, or -1 (the counters
// keep what was counted).
Long GetFuyoCnt(const std::string& kumiaiNo, Long& lU16Cnt, Long& lFuyoCnt);

// The schedule operations with the personal numbers kept in the store.
Long Create();
Long Save();
Long ReMove();
// Removes the stored numbers of the rows of return `decID` (every return for
// 0); with `clearIds` the rows give up their keys too. 0, or -1.
Integer ClearMyNumber(Long decID, bool clearIds);

}  // namespace mSK_FuyoKojyoT
}  // namespace rudoru21
