#include "deductions/mSK_FuyoKojyoT.h"

#include <vector>

#include "core/Text.h"
#include "deductions/AgeAtYearEnd.h"
#include "declaration/FamilyMyNumbers.h"
#include "deductions/FamilyTables2021.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TransferField.h"
#include "taxpayers/CKumiaiT.h"

namespace rudoru21::mSK_FuyoKojyoT {
namespace {

namespace law = family2021;
using deductions::AgedAtLeast;

std::string MemberName(const char* operation) { return std::string(kClassName) + "." + operation; }

// The first and last code of each deductible group with its deduction.
struct CategoryGroup {
  Long firstCode;
  Long lastCode;
  std::int64_t deduction;
};
constexpr CategoryGroup kGroups[] = {
    {1, kCodeGeneral, law::kGeneralDependant},
    {kCodeGeneral + 1, kCodeSpecified, law::kSpecifiedDependant},
    {kCodeSpecified + 1, kCodeElderly, law::kElderlyDependant},
    {kCodeElderly + 1, kCodeElderlyParent, law::kElderlyParentLivingTogether},
};

bool IsUnder16(Date birthDay, Long year) { return !AgedAtLeast(birthDay, law::kDeductibleDependantAge, year); }

// Every slot as a family member; a slot without a name keeps no number.
std::vector<family_numbers::Member> Members() {
  std::vector<family_numbers::Member> members;
  for (mFuyoKojyoTBL& slot : Slots()) members.push_back(family_numbers::MemberOf(slot, !slot.Name.empty()));
  return members;
}

}  // namespace

SlotSet& Schedule() {
  static SlotSet slots(kClassName, kTable);
  return slots;
}

Currency DeductionOfCategory(Long code) {
  for (const CategoryGroup& g : kGroups) {
    if (code >= g.firstCode && code <= g.lastCode) return Currency(g.deduction);
  }
  return Currency(0);
}

Long CategoryAtYearEnd(Date birthDay, Long currentCode, Long year) {
  if (IsUnder16(birthDay, year)) return kCodeNotDeductible;
  if (AgedAtLeast(birthDay, law::kElderlyDependantAge, year)) {
    if (currentCode > kCodeElderly) return kCodeElderlyParent;
    if (currentCode >= 1) return kCodeElderly;
    return currentCode;
  }
  const bool specified = AgedAtLeast(birthDay, law::kSpecifiedDependantAge, year) &&
                         !AgedAtLeast(birthDay, law::kSpecifiedDependantBelowAge, year);
  return specified ? kCodeSpecified : kCodeGeneral;
}

// The year is the one the data file is of, which the carry-over has just
// made current.
void NenjiKoshin() {
  for (mFuyoKojyoTBL& slot : Slots()) {
    if (slot.BirthDay.IsZero()) continue;
    slot.Haigusya = CategoryAtYearEnd(slot.BirthDay, slot.Haigusya, kTaxYear);
    slot.FuyoKojyo = DeductionOfCategory(slot.Haigusya);
  }
}

Long U16Cnt() {
  const Long year = CSYS().ReportYear();
  Long count = 0;
  for (const mFuyoKojyoTBL& slot : Slots()) {
    if (!slot.BirthDay.IsZero() && IsUnder16(slot.BirthDay, year)) ++count;
  }
  return count;
}

Long FuyoCnt() {
  const Long year = CSYS().ReportYear();
  Long count = 0;
  for (const mFuyoKojyoTBL& slot : Slots()) {
    if (!text::Trim(slot.Name).empty() && !slot.BirthDay.IsZero() && !IsUnder16(slot.BirthDay, year)) ++count;
  }
  return count;
}

Long GetFuyoCnt(const std::string& kumiaiNo, Long& lU16Cnt, Long& lFuyoCnt) {
  lU16Cnt = 0;
  lFuyoCnt = 0;
  return ResultOrFailure(MemberName("GetFuyoCnt"), Long{-1}, [&] {
    const Long year = CSYS().ReportYear();
    auto rs = ProcessDataBase()->OpenRecordset(
        "SELECT F.Name, F.BirthDay FROM SK_FuyoKojyoTBL AS F"
        " INNER JOIN DeclarationTbl AS D ON F.DecID = D.DeclarationID"
        " INNER JOIN KumiaiTbl AS K ON D.KumiaiID = K.KumiaiID"
        " WHERE K.KumiaiNo = ? AND K.GroupID = ? ORDER BY F.GyoNumber, F.DecID",
        {Variant(kumiaiNo), Variant(CKumiaiT().GroupID())}, store::LockMode::ReadOnly);
    const Long rows = rs->RecordCount();
    for (; !rs->IsEOF(); rs->MoveNext()) {
      std::string name;
      Date born;
      store::TransferField(*rs, "Name", name, store::TransferDirection::Read);
      if (name.empty()) break;
      store::TransferField(*rs, "BirthDay", born, store::TransferDirection::Read);
      if (born.IsZero()) continue;
      ++(IsUnder16(born, year) ? lU16Cnt : lFuyoCnt);
    }
    return rows;
  });
}

Long Create() {
  const std::vector<family_numbers::Member> members = Members();
  return family_numbers::Create(members, [] { return Schedule().Create(); });
}

Long Save() {
  const std::vector<family_numbers::Member> members = Members();
  return family_numbers::Save(MemberName("Save"), kTable, Slots()[0].DecID, members, [] { return Schedule().Save(); });
}

Long ReMove() {
  return family_numbers::ReMove(MemberName("ReMove"), kTable, [] { return Schedule().ReMove(); });
}

Integer ClearMyNumber(Long decID, bool clearIds) {
  const std::vector<family_numbers::Member> members = Members();
  return family_numbers::ClearMyNumber(MemberName("ClearMyNumber"), kTable, decID, clearIds, Slots()[0].DecID,
                                       members);
}

}  // namespace rudoru21::mSK_FuyoKojyoT
