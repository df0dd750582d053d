// The roll-forward of one carried return into the new year.
#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "frame/CSYS.h"
#include "frame/ResumeNext.h"
#include "housing/mJyutakuKojyoT.h"
#include "income/CSK_SyotokuT.h"
#include "losses/CSK_SonsituT.h"
#include "losses/mSK_SonsituT.h"
#include "statements/GenkaRows.h"
#include "store/Recordset.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/FormTypeBits.h"
#include "yeartransition/NextYearRules.h"
#include "yeartransition/NextYearTables.h"
#include "yeartransition/mNextYear.h"
#include "yeartransition/mPastDataT.h"

namespace rudoru21::mNextYear {

namespace {

constexpr char kMember[] = "CPastDataT.NextYear";

Long LongOf(const Variant& v) { return v.IsNull() || v.IsEmpty() ? 0 : v.ToLong(); }

bool HasColumn(store::Database& db, std::string_view table, std::string_view column) {
  for (const auto& c : db.TableColumns(table)) {
    if (SameName(c.name, column)) return true;
  }
  return false;
}

// Makes the carried return the current return of the engine, as it stood last year.
void MakeCurrent(store::Database& db, Long decID) {
  auto rs = db.OpenRecordset("SELECT DeclarationID, DecYear, B_Type, KumiaiID FROM DeclarationTbl WHERE DeclarationID = ?",
                             {Variant(decID)}, store::LockMode::ReadOnly);
  CDeclarationT current;
  current.Clear();
  current.SetDeclarationID(decID);
  current.SetDecYear(LongOf(rs->Value(1)));
  current.SetB_Type(LongOf(rs->Value(2)));
  current.SetKumiaiID(LongOf(rs->Value(3)));
}

Long TaxpayerOf(store::Database& db, Long decID) {
  return LongOf(db.Lookup("SELECT KumiaiID FROM DeclarationTbl WHERE DeclarationID = ?", {Variant(decID)}));
}

// An amended return's taxpayer leaves the amendment mode; a taxpayer amended
// on form A files form A again. The mode as it was.
Long LeaveAmendmentMode(store::Database& db, Long decID) {
  const Long kumiaiID = TaxpayerOf(db, decID);
  const Long mode = LongOf(db.Lookup("SELECT SyuseiMode FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(kumiaiID)}));
  const CKumiaiT rules;
  if (!rules.IsSyuseiMode(mode)) return mode;
  db.Execute("UPDATE KumiaiTbl SET SyuseiMode = 0 WHERE KumiaiID = ?", {Variant(kumiaiID)});
  if (rules.KakuteiTypeA(mode)) {
    db.Execute("UPDATE KumiaiTbl SET B_Type = 0 WHERE KumiaiID = ?", {Variant(kumiaiID)});
    db.Execute("UPDATE DeclarationTbl SET B_Type = 0 WHERE DeclarationID = ?", {Variant(decID)});
  }
  return mode;
}

void KeepLastYearsFigures(store::Database& db, Long decID, Long mode) {
  CSK_SinkokusyoT form;
  form.Create();
  CSK_SyotokuT summary;
  summary.Create();
  CDeclarationT current;
  mPastDataT::KeepYear(db, decID, current.DecYear(), mode);
}

void MoveCarriedLosses(store::Database& db, Long decID, Long bType) {
  if (!GetTypeOfB_Type(bType, BType::kSonsitu)) {
    db.Execute("UPDATE SK_SonsitsuKurikosiTBL SET Zennen = 0, Honnen = 0, Yokunen = 0"
               " WHERE (Zennen <> 0 OR Honnen <> 0 OR Yokunen <> 0) AND DecID = ?",
               {Variant(decID)});
    return;
  }
  CSK_SonsituT losses;
  if (losses.Create() != 0) throw RuntimeError(err::kDbGeneric, "the loss schedule cannot be loaded");
  LossesOfLastYear last;
  last.blue = GetTypeOfB_Type(bType, BType::kBlue);
  auto cell = [](const Variant& v) { return v.IsNull() || v.IsEmpty() ? Currency() : v.ToCurrency(); };
  last.forestFinal = cell(losses.Soneki_2(mSK_SonsituT::OffsetGrid::kForest, mSK_SonsituT::OffsetGrid::kFinal));
  last.totalFinal = cell(losses.Soneki_2(mSK_SonsituT::OffsetGrid::kTotal, mSK_SonsituT::OffsetGrid::kFinal));
  last.variable = losses.Yoku_3_Hendo();
  last.nonForest = losses.Yoku_3_Sanrinigai();
  last.forest = losses.Yoku_3_Sanrin();
  last.residence = losses.Yoku_3_Tokutei();
  last.casualty = losses.Yoku_5_Zatsu();
  CarriedLossGrid grid{};
  for (Long r = 0; r < mSK_SonsituT::CarriedGrid::kLossRows + 1; ++r) {
    for (Long c = 0; c < 3; ++c) grid[r][c] = cell(losses.Kurikosi_4(r, c));
  }
  MoveGridOneYear(grid, last);
  for (Long r = 0; r < mSK_SonsituT::CarriedGrid::kLossRows + 1; ++r) {
    for (Long c = 0; c < 3; ++c) losses.SetKurikosi_4(r, c, Variant(grid[r][c]));
  }
  if (losses.SaveKurikosiT() != 0) throw RuntimeError(err::kDbGeneric, "the carried losses cannot be saved");
}

void ResetDisabilityDeduction(store::Database& db, Long decID) {
  db.Execute("UPDATE SK_KinroSyogaiKojyoTbl SET SyogaiKojyo = 0, KinroSyogaiKojyo = KinroKojyo WHERE DecID = ?",
             {Variant(decID)});
}

void ReclassifyDependants() {
  CSK_FuyoKojyoT dependants;
  if (dependants.Create() < 0) throw RuntimeError(err::kDbGeneric, "the dependants cannot be loaded");
  dependants.NenjiKoshin();
  if (dependants.Save() < 0) throw RuntimeError(err::kDbGeneric, "the dependants cannot be saved");
}

void CarrySpouse(store::Database& db, Long decID, Long decYear) {
  db.Execute("UPDATE SK_HaigusyaKojyoTBL SET Haigusya = 1, HaigusyaKubun = 1, TokubetsuKubun = 1"
             " WHERE DecID = ? AND Joken > 0 AND TRIM(COALESCE(Name, '')) <> '' AND BirthDay IS NOT NULL",
             {Variant(decID)});
  if (decYear >= kFirstYearOfSpouseConditionCodes) {
    db.Execute("UPDATE SK_HaigusyaKojyoTBL SET Joken = CASE WHEN Joken BETWEEN 1 AND 5 THEN 6"
               " WHEN Joken BETWEEN 7 AND 11 THEN 12 ELSE Joken END WHERE DecID = ?",
               {Variant(decID)});
  }
}

void EndReResidence(store::Database& db, Long decID) {
  db.Execute("UPDATE JyutakuKojyo1TBL SET Opt2 = Opt2 - ? WHERE DecID = ? AND (Opt2 & ?) <> 0",
             {Variant(mJyutakuKojyoT::kBitSaiKyojyu), Variant(decID), Variant(mJyutakuKojyoT::kBitSaiKyojyu)});
}

void CarryWidowStatus(store::Database& db, Long decID) {
  const Variant sex = db.Lookup("SELECT Sex FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(TaxpayerOf(db, decID))});
  if (sex.IsNull()) return;
  auto rs = db.OpenRecordset("SELECT * FROM SK_RonenKafuKojyoTbl WHERE DecID = ?", {Variant(decID)});
  for (Long n = rs->RecordCount(); n > 0; --n) {
    WidowStatus s{LongOf(rs->Value("Kafu")), LongOf(rs->Value("KafuUti")), LongOf(rs->Value("SyotokuChild")),
                  LongOf(rs->Value("FuyoSinzoku")), LongOf(rs->Value("Hitorioya"))};
    if (s.kafu == 1) {
      s = WidowStatusOfNewYear(s, sex.ToLong());
      rs->Edit();
      rs->SetValue("Kafu", Variant(s.kafu));
      rs->SetValue("SyotokuChild", Variant(s.syotokuChild));
      rs->SetValue("FuyoSinzoku", Variant(s.fuyoSinzoku));
      rs->SetValue("Hitorioya", Variant(s.hitorioya));
      rs->Update();
    }
    if (n > 1) rs->MoveNext();
  }
  rs->Close();
}

void SetFormTypeAfterLosses(store::Database& db, Long decID) {
  const Long b = LongOf(db.Lookup("SELECT B_Type FROM DeclarationTbl WHERE DeclarationID = ?", {Variant(decID)}));
  const bool lossesCarried =
      !db.Lookup("SELECT 1 FROM SK_SonsitsuKurikosiTBL WHERE Zennen <> 0 AND DecID = ?", {Variant(decID)}).IsNull();
  const Long type = FormTypeOfNewYear(b, lossesCarried);
  db.Execute("UPDATE DeclarationTbl SET B_Type = ? WHERE DeclarationID = ?", {Variant(type), Variant(decID)});
  db.Execute("UPDATE KumiaiTbl SET B_Type = ? WHERE KumiaiID = ?",
             {Variant(TaxpayerFormType(type)), Variant(TaxpayerOf(db, decID))});
}


// Leases that ended with last year run on for as long again.
void RollLeases(store::Database& db, Long decID, Long reportYear) {
  auto rs = db.OpenRecordset("SELECT * FROM SyuUtiFdsnTBL WHERE DecID = ?", {Variant(decID)});
  for (Long n = rs->RecordCount(); n > 0; --n) {
    const Variant start = rs->Value(kLeaseStart), end = rs->Value(kLeaseEnd);
    if (!start.IsNull() && !end.IsNull()) {
      if (auto lease = LeaseOfNewYear({start.ToDate(), end.ToDate()}, reportYear)) {
        rs->Edit();
        rs->SetValue(kLeaseStart, Variant(lease->start));
        rs->SetValue(kLeaseEnd, Variant(lease->end));
        rs->Update();
      }
    }
    if (n > 1) rs->MoveNext();
  }
  rs->Close();
}

// Within each group of insurance rows (Type 3 and 4, a group starting at
// GyoNumber 1) the names move up over the blank rows.
void CompactInsuranceNames(store::Database& db, Long decID) {
  auto rs = db.OpenRecordset("SELECT * FROM SK_HokenMeisaiTBL WHERE (Type = 3 OR Type = 4) AND DecID = ?"
                             " ORDER BY Type, GyoNumber",
                             {Variant(decID)});
  std::vector<std::string> names;
  std::vector<Long> gyo;
  for (Long n = rs->RecordCount(); n > 0; --n) {
    const Variant name = rs->Value("Name");
    names.push_back(name.IsNull() ? "" : name.ToString());
    gyo.push_back(LongOf(rs->Value("GyoNumber")));
    if (n > 1) rs->MoveNext();
  }
  const std::vector<std::string> compacted = CompactedNameGroups(names, gyo);
  if (compacted == names) return;
  rs->MoveFirst();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (compacted[i] != names[i]) {
      rs->Edit();
      rs->SetValue("Name", Variant(compacted[i]));
      rs->Update();
    }
    if (i + 1 < names.size()) rs->MoveNext();
  }
  rs->Close();
}

}  // namespace

RollPlan PlanRollForward(store::Database& target) {
  RollPlan plan;
  plan.reportYear = CSYS().ReportYear();
  plan.resetStatements = ResetStatements(target);
  for (std::string_view table : kRollOnlyTables) {
    if (target.TableExists(table)) plan.rollOnlyDeletes.push_back("DELETE FROM " + Quoted(table) + " WHERE DecID = ?");
  }
  plan.leases = HasColumn(target, "SyuUtiFdsnTBL", kLeaseStart) && HasColumn(target, "SyuUtiFdsnTBL", kLeaseEnd);
  return plan;
}

void RollReturnForward(store::Database& target, Long decID, const RollPlan& plan) {
  MakeCurrent(target, decID);
  const CDeclarationT current;
  const Long bType = current.B_Type();
  const Long decYear = current.DecYear();
  // Each step stands alone: one that fails is logged and the others go on.
  Long mode = 0;
  ResumeNext(kMember, [&] { mode = LeaveAmendmentMode(target, decID); });
  ResumeNext(kMember, [&] { KeepLastYearsFigures(target, decID, mode); });
  ResumeNext(kMember, [&] { MoveCarriedLosses(target, decID, bType); });
  ResumeNext(kMember, [&] { ResetDisabilityDeduction(target, decID); });
  ResumeNext(kMember, [&] { ReclassifyDependants(); });
  ResumeNext(kMember, [&] { CarrySpouse(target, decID, decYear); });
  ResumeNext(kMember, [&] { EndReResidence(target, decID); });
  ResumeNext(kMember, [&] { CarryWidowStatus(target, decID); });
  ResumeNext(kMember, [&] { SetFormTypeAfterLosses(target, decID); });
  for (const std::string& sql : plan.rollOnlyDeletes) target.Execute(sql, {Variant(decID)});
  RunResetStatements(target, decID, plan.reportYear, plan.resetStatements);
  statements::CarryGenkaRowsForward(target, decID);
  if (plan.leases) RollLeases(target, decID, plan.reportYear);
  CompactInsuranceNames(target, decID);
}

Long NewMunicipalityCode(Long adrCode, Long eTaxCheck, const std::string& zipCode,
                         const std::function<Long(const std::string&)>& zipLookup) {
  if (adrCode != 0) {
    if (eTaxCheck == 0) return 0;
    if (adrCode == kCodeResolvedByPostalCode) return zipLookup(zipCode);
    for (const auto& [from, to] : kMunicipalityCodeChanges) {
      if (from == adrCode) return to;
    }
    return adrCode;
  }
  if (eTaxCheck != 0 && !zipCode.empty()) return zipLookup(zipCode);
  return 0;
}

}  // namespace rudoru21::mNextYear
