#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "taxpayers/FormTypeBits.h"
#include "store/RecordMapping.h"

namespace rudoru21 {

// One row of DeclarationTbl: one taxpayer's return for one tax year.
// Members are the table's columns, same names, same order.
struct mDeclarationTBL {
  Long DeclarationID = 0;  // auto-number; read, never written, by the column transfer
  Long KumiaiID = 0;
  Long DecYear = 0;
  Long Spec = 0;
  std::string DecType;     // "0"/"1" flags, one per position (GetDecType)
  Long B_Type = 0;         // form type bits, see BType below
  Long Title = 0;
  Boolean UsedFlg = false;
  Long NogyoSenjyu = 0;
  Boolean NogyoHaigu = false;
  Long FudosanSenjyu = 0;
  Boolean FudosanHaigu = false;
  Date OutputDate;
  std::string NaviMode;
  Long NogyoWari = 0;
  Long FudosanWari = 0;
  std::string Men;
  Long ETax = 0;
  Long MenCheck = 0;        // 1: MenGokeiSyotoku is the total-income base of the deductions
  Currency MenGokeiSyotoku;
  Long NextUnNecessary = 0;
  Long IryoKubun = 0;       // medical deduction variant (1 or 2)

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DeclarationID", DeclarationID, store::ColumnAccess::ReadOnly);
    visit("KumiaiID", KumiaiID);
    visit("DecYear", DecYear);
    visit("Spec", Spec);
    visit("DecType", DecType);
    visit("B_Type", B_Type);
    visit("Title", Title);
    visit("UsedFlg", UsedFlg);
    visit("NogyoSenjyu", NogyoSenjyu);
    visit("NogyoHaigu", NogyoHaigu);
    visit("FudosanSenjyu", FudosanSenjyu);
    visit("FudosanHaigu", FudosanHaigu);
    visit("OutputDate", OutputDate);
    visit("NaviMode", NaviMode);
    visit("NogyoWari", NogyoWari);
    visit("FudosanWari", FudosanWari);
    visit("Men", Men);
    visit("ETax", ETax);
    visit("MenCheck", MenCheck);
    visit("MenGokeiSyotoku", MenGokeiSyotoku);
    visit("NextUnNecessary", NextUnNecessary);
    visit("IryoKubun", IryoKubun);
  }
};

namespace mDeclarationT {

// The process-wide current return record, shared by every CDeclarationT and
// read by every schedule (DeclarationID, form type).
mDeclarationTBL& Current();

// Shorthands for the schedules.
inline Long DeclarationID() { return Current().DeclarationID; }
inline Long KumiaiID() { return Current().KumiaiID; }
inline Long DecYear() { return Current().DecYear; }
inline Long B_Type() { return Current().B_Type; }
inline Long IryoKubun() { return Current().IryoKubun; }
inline Long MenCheck() { return Current().MenCheck; }
inline Currency MenGokeiSyotoku() { return Current().MenGokeiSyotoku; }

// Type tests on the current B_Type.
inline bool GetType(Long iType) { return GetTypeOfB_Type(B_Type(), iType); }
inline bool IsTypeA() { return GetType(0); }
inline bool IsTypeB() { return GetType(BType::kFormB); }
inline bool IsBlue() { return GetType(BType::kBlue); }
inline bool IsWhite() { return !IsBlue(); }
inline bool IsBunri() { return GetType(BType::kBunri); }
inline bool IsSonsitu() { return GetType(BType::kSonsitu); }
// Fourth table without the third.
inline bool IsSonsituType() { return IsSonsitu() && !IsBunri(); }

// DeclarationID of the return whose detail rows were last copied into the
// work data file; 0 until the first whole-return load in a LAN layout.
Long& WorkFileDeclarationID();

// Clears the current record for the installation's layout.
void ClearCurrent();

// Gives the medical, casualty-loss, donation and political-donation schedules
// their total-income base (MenGokeiSyotoku when the return is not form A and
// MenCheck is 1, else the income summary's SouSyotokuTou) and reflects them,
// in that order. Steps that fail are passed over.
void UpdateDeductionBase();

// Labels of the form A deduction rows entered by hand that a change to form B
// would clear (rows 15, 16, 19, 21 with hand-entry flag 1), in row order.
std::vector<std::string> HandEnteredDeductionLabels();

// Resets a record: numbers 0, texts empty, OutputDate 0, UsedFlg false, and
// B_Type 0 in the stand-alone layouts (SysType 1 and 2), else 1.
void ClearRecord(mDeclarationTBL& record, Long sysType);

// B_Type after SetTypeOfB_Type(iB_Type): 0 for 0, otherwise iB_Type with the
// bits 2 and 32 of the current value kept.
Long TypeWithKeptBits(Long currentB_Type, Long iB_Type);

// Whether the flag at 1-based position iDecType of a DecType text is set: the
// character there read as a number is not 0. False outside the text or for a
// character that is not a digit.
bool DecTypeFlag(const std::string& decType, Long iDecType);
// The DecType text with position iDecType set to "1": the first iDecType - 1
// characters (all of a shorter text, which is not padded), "1", then the
// characters after iDecType. A position below 1 leaves the text unchanged.
std::string WithDecTypeFlag(const std::string& decType, Long iDecType);

// What a change of form from oldB_Type to newB_Type asks for.
struct FormChangePlan {
  Long Copy = 0;     // 0 none, 1 form A figures to form B, 2 form B to form A
  Long Tusan = 0;    // 0 leave the offset, 1 compute it automatically, 2 clear it for hand entry
  Long Message = 0;  // message number, 0 for none
};
FormChangePlan PlanFormChange(Long oldB_Type, Long newB_Type);
// The full question of message 1, 2, 3, 4, 5 or 7 (ending in "よろしいですか？");
// empty for 0 or any other number.
std::string FormChangeMessage(Long messageNo);

// Form A rows checked for hand entry before a change from form A to form B,
// with the label the question lists.
struct HandEntryRow {
  Long Row;
  const char* Label;
};
const std::vector<HandEntryRow>& HandEntryCheckRows();
// The question listing hand-entered deductions (labels in row order).
std::string HandEntryCheckMessage(const std::vector<std::string>& labels);

// The taxpayer register's share of a form change: SetTypeOfB_Type also sets
// the current taxpayer record's B_Type.
void SetTaxpayerB_Type(Long b_Type);

}  // namespace mDeclarationT

}  // namespace rudoru21
