#include "yeartransition/mPastDataT.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/mDeclarationT.h"
#include "frame/ResumeNext.h"
#include "income/CSK_SyotokuT.h"
#include "store/CDB.h"
#include "store/Recordset.h"

namespace rudoru21::mPastDataT {

namespace {

constexpr int kFirstElement = 1;
constexpr int kLastElement = 21;
// Report years whose forms have this year's layout.
constexpr Long kFirstYearOfLayout = 2020;

std::string AmountColumn(int k) { return "Kingaku" + std::to_string(k); }

// The one read sequence of the process.
std::unique_ptr<store::Recordset>& Cursor() {
  static std::unique_ptr<store::Recordset> cursor;
  return cursor;
}

Currency ThirdTableSum(const CSK_SinkokusyoT& form) {
  Currency total;
  for (Long n = layout::ThirdTable::kShortGeneralIncome; n <= layout::ThirdTable::kRetirementIncome; ++n) {
    total += form.SinkokuBun(n);
  }
  return total;
}

// The row of the year and kind, opened for a write (edited or added).
std::unique_ptr<store::Recordset> RowForWrite(store::Database& db, Long decID, Long reportYear, Long totalID) {
  auto rs = db.OpenRecordset("SELECT * FROM PastDataTBL WHERE DecID = ? AND ReportYear = ? AND TotalID = ?",
                             {Variant(decID), Variant(reportYear), Variant(totalID)});
  if (rs->RecordCount() > 0) {
    rs->Edit();
  } else {
    rs->AddNew();
  }
  rs->SetValue("DecID", Variant(decID));
  rs->SetValue("ReportYear", Variant(reportYear));
  rs->SetValue("TotalID", Variant(totalID));
  return rs;
}

// After a read: 1 while a further row waits, else the cursor is closed (0, or -1).
Long AfterRead() {
  auto& cursor = Cursor();
  cursor->MoveNext();
  if (!cursor->IsEOF()) return 1;
  return ResultOrFailure("CPastDataT.Read", Long{-1}, [&] {
    auto closing = std::move(cursor);
    closing->Close();
    return Long{0};
  });
}

Long ReadAmountRow(mPastDataTBL& oTbl, const char* member) {
  if (!Cursor() || Cursor()->IsEOF()) return -1;
  return ResultOrFailure(member, Long{-1}, [&] {
    for (int k = kFirstElement; k <= kLastElement; ++k) {
      const Variant v = Cursor()->Value(AmountColumn(k));
      oTbl.Kingaku[k] = v.IsNull() ? Currency() : v.ToCurrency();
    }
    return AfterRead();
  });
}

// The earlier year's return of this year's taxpayer `kumiaiID`: the same
// group and number, the same name and birthday. Of several, the highest
// numbers count.
struct EarlierReturn {
  Long decID = 0;
  bool formB = false;
};

std::optional<EarlierReturn> FindEarlierReturn(store::Database& here, store::Database& earlier, Long kumiaiID) {
  auto mine = here.OpenRecordset("SELECT GroupID, KumiaiNo, UserName, BirthDay FROM KumiaiTbl WHERE KumiaiID = ?",
                                 {Variant(kumiaiID)}, store::LockMode::ReadOnly);
  if (mine->IsEOF()) return std::nullopt;
  auto theirs = earlier.OpenRecordset(
      "SELECT KumiaiID, UserName, BirthDay, B_Type FROM KumiaiTbl WHERE GroupID = ? AND KumiaiNo = ?"
      " ORDER BY KumiaiID DESC LIMIT 1",
      {mine->Value("GroupID"), mine->Value("KumiaiNo")}, store::LockMode::ReadOnly);
  if (theirs->IsEOF()) return std::nullopt;
  auto same = [](const Variant& a, const Variant& b) { return !a.IsNull() && !b.IsNull() && a == b; };
  if (!same(mine->Value("UserName"), theirs->Value("UserName")) ||
      !same(mine->Value("BirthDay"), theirs->Value("BirthDay"))) {
    return std::nullopt;
  }
  const Variant decID = earlier.Lookup(
      "SELECT DeclarationID FROM DeclarationTbl WHERE KumiaiID = ? ORDER BY DeclarationID DESC LIMIT 1",
      {theirs->Value("KumiaiID")});
  if (decID.IsNull()) return std::nullopt;
  const Variant bType = theirs->Value("B_Type");
  return EarlierReturn{decID.ToLong(), !bType.IsNull() && GetTypeOfB_Type(bType.ToLong(), BType::kFormB)};
}

// The tax after credits and the tax due (negative for a refund) of the
// earlier return's 2006 form; a missing row reads as 0.
std::pair<Currency, Currency> EarlierTaxFigures(store::Database& earlier, const EarlierReturn& ret) {
  constexpr Long kFormASheet = 1;
  constexpr Long kFormBSheet = 2;
  auto row = [&](Long gyo) {
    const Variant v =
        earlier.Lookup("SELECT Kingaku FROM SK_SinkokusyoTBL WHERE DecID = ? AND SType = ? AND GyoNumber = ?",
                       {Variant(ret.decID), Variant(ret.formB ? kFormBSheet : kFormASheet), Variant(gyo)});
    return v.IsNull() ? Currency() : v.ToCurrency();
  };
  if (ret.formB) return {row(layout::Form2006::kNetTaxB), row(layout::Form2006::kDeclaredTaxB)};
  const Currency refund = row(layout::Form2006::kRefundA);
  return {row(layout::Form2006::kNetTaxA), refund == Currency() ? row(layout::Form2006::kAmountToPayA) : -refund};
}

}  // namespace

void GetCurHead(mPastDataHeadTBL& oTbl) {
  oTbl.DecID = mDeclarationT::DeclarationID();
  oTbl.ReportYear = mDeclarationT::DecYear();
  oTbl.B_Type = mDeclarationT::B_Type();
  oTbl.BunriSyotoku = Currency();
  // Forms of earlier layouts are not read: their figures stay as they were.
  if (oTbl.ReportYear < kFirstYearOfLayout) return;
  ResumeNext("CPastDataT.GetCurHead", [&] {
    const CSK_SinkokusyoT form;
    const bool formB = oTbl.B_Type != 0;
    const layout::FormRowMap& rows = layout::FirstTableMap(formB);
    auto row = [&](Long n) { return formB ? form.SinkokuB(n) : form.SinkokuA(n); };
    oTbl.SogoSyotoku = row(rows.totalIncome);
    oTbl.SyotokuKojyo = row(rows.totalDeductions);
    oTbl.ZeiGaku = row(rows.taxOnTaxable);
    oTbl.ZeiKojyo = row(rows.netTax);
    oTbl.SaiZeiKojyo = row(rows.baseTax);
    if (formB) {
      oTbl.Nozei = row(rows.declaredTax());
      if (GetTypeOfB_Type(oTbl.B_Type, BType::kBunri)) oTbl.BunriSyotoku = ThirdTableSum(form);
    } else {
      const Currency refund = row(rows.refund);
      oTbl.Nozei = refund == Currency() ? row(rows.amountToPay()) : -refund;
    }
  });
}

void GetCurSyunyu(mPastDataTBL& oTbl) {
  oTbl = mPastDataTBL{};
  ResumeNext("CPastDataT.GetCurSyunyu", [&] {
    const CSK_SyotokuT summary;
    if (mDeclarationT::IsTypeA()) {
      oTbl.Kingaku[IncomeKind::kSalary] = summary.SyunyuA(1);
      oTbl.Kingaku[IncomeKind::kPublicPensions] = summary.SyunyuA(2);
      oTbl.Kingaku[IncomeKind::kOtherMiscellaneous] = summary.SyunyuA(3) + summary.SyunyuA(6);
      oTbl.Kingaku[IncomeKind::kDividends] = summary.SyunyuA(4);
      oTbl.Kingaku[IncomeKind::kTemporary] = summary.SyunyuA(5);
      return;
    }
    for (Long k = IncomeKind::kBusiness; k <= IncomeKind::kTemporary; ++k) oTbl.Kingaku[k] = summary.Syunyu(k);
    oTbl.Kingaku[IncomeKind::kOtherMiscellaneous] += summary.Syunyu(IncomeKind::kBusinessMiscellaneous);
  });
}

void GetCurSyotoku(mPastDataTBL& oTbl) {
  oTbl = mPastDataTBL{};
  ResumeNext("CPastDataT.GetCurSyotoku", [&] {
    const CSK_SyotokuT summary;
    if (mDeclarationT::IsTypeA()) {
      oTbl.Kingaku[IncomeKind::kSalary] = summary.KakuSyotokuA(1);
      oTbl.Kingaku[IncomeKind::kPublicPensions] = summary.KakuSyotokuA(2);
      oTbl.Kingaku[IncomeKind::kOtherMiscellaneous] = summary.KakuSyotokuA(3);
      oTbl.Kingaku[IncomeKind::kDividends] = summary.KakuSyotokuA(4);
      oTbl.Kingaku[IncomeKind::kTemporary] = summary.KakuSyotokuA(5);
      return;
    }
    for (Long k = IncomeKind::kBusiness; k <= IncomeKind::kTemporary; ++k) oTbl.Kingaku[k] = summary.KakuSyotoku(k);
  });
}

void WriteHeadRow(store::Database& db, Long decID, Long reportYear, const mPastDataHeadTBL& head) {
  auto rs = RowForWrite(db, decID, reportYear, kHeadRow);
  const std::vector<Variant> values = {Variant(head.B_Type),   Variant(head.SogoSyotoku), Variant(head.BunriSyotoku),
                                       Variant(head.SyotokuKojyo), Variant(head.ZeiGaku), Variant(head.ZeiKojyo),
                                       Variant(head.SaiZeiKojyo),  Variant(head.Nozei),   Variant(head.SyuseiMode)};
  for (std::size_t i = 0; i < values.size(); ++i) rs->SetValue(AmountColumn(static_cast<int>(i) + 1), values[i]);
  if (reportYear == kMarkedHeadYear) rs->SetValue(AmountColumn(10), Variant(Currency(1)));
  rs->Update();
  rs->Close();
}

void WriteAmountRow(store::Database& db, Long decID, Long reportYear, Long totalID, const mPastDataTBL& row) {
  auto rs = RowForWrite(db, decID, reportYear, totalID);
  for (int k = kFirstElement; k <= kLastElement; ++k) rs->SetValue(AmountColumn(k), Variant(row.Kingaku[k]));
  rs->Update();
  rs->Close();
}

Long DeleteYear(store::Database& db, Long decID, std::optional<Long> reportYear) {
  if (!reportYear) return static_cast<Long>(db.Execute("DELETE FROM PastDataTBL WHERE DecID = ?", {Variant(decID)}));
  return static_cast<Long>(
      db.Execute("DELETE FROM PastDataTBL WHERE DecID = ? AND ReportYear = ?", {Variant(decID), Variant(*reportYear)}));
}

Long ReadHead(mPastDataHeadTBL& oTbl) {
  Cursor().reset();
  return ResultOrFailure("CPastDataT.ReadHead", Long{-1}, [&] {
    auto rs = ProcessDataBase()->OpenRecordset(
        "SELECT * FROM PastDataTBL WHERE DecID = ? AND ReportYear = ? ORDER BY TotalID",
        {Variant(mDeclarationT::DeclarationID()), Variant(oTbl.ReportYear)}, store::LockMode::ReadOnly);
    if (rs->RecordCount() < 3) {
      rs->Close();
      return Long{0};
    }
    auto amount = [&](int k) {
      const Variant v = rs->Value(AmountColumn(k));
      return v.IsNull() ? Currency() : v.ToCurrency();
    };
    oTbl.B_Type = CLng(amount(1));
    oTbl.SogoSyotoku = amount(2);
    oTbl.BunriSyotoku = amount(3);
    oTbl.SyotokuKojyo = amount(4);
    oTbl.ZeiGaku = amount(5);
    oTbl.ZeiKojyo = amount(6);
    oTbl.SaiZeiKojyo = amount(7);
    oTbl.Nozei = amount(8);
    oTbl.SyuseiMode = amount(9);
    Cursor() = std::move(rs);
    return AfterRead();
  });
}

Long ReadSyunyu(mPastDataTBL& oTbl) { return ReadAmountRow(oTbl, "CPastDataT.ReadSyunyu"); }
Long ReadSyotoku(mPastDataTBL& oTbl) { return ReadAmountRow(oTbl, "CPastDataT.ReadSyotoku"); }

void KeepYear(store::Database& db, Long decID, Long reportYear, Long syuseiMode) {
  mPastDataHeadTBL head;
  GetCurHead(head);
  head.SyuseiMode = Currency(syuseiMode);
  WriteHeadRow(db, decID, reportYear, head);
  mPastDataTBL row;
  GetCurSyunyu(row);
  WriteAmountRow(db, decID, reportYear, kRevenueRow, row);
  GetCurSyotoku(row);
  WriteAmountRow(db, decID, reportYear, kIncomeRow, row);
  DeleteYear(db, decID, reportYear - kYearsKept);
}

Long RepairMarkedHeads(store::Database& here, store::Database& earlier) {
  Long repaired = 0;
  auto returns = here.OpenRecordset("SELECT DeclarationID, KumiaiID FROM DeclarationTbl ORDER BY DeclarationID", {},
                                    store::LockMode::ReadOnly);
  for (; !returns->IsEOF(); returns->MoveNext()) {
    const Variant kumiaiID = returns->Value("KumiaiID");
    if (kumiaiID.IsNull()) continue;
    const std::optional<EarlierReturn> ret = FindEarlierReturn(here, earlier, kumiaiID.ToLong());
    if (!ret) continue;
    const std::vector<Variant> key = {returns->Value("DeclarationID"), Variant(kMarkedHeadYear), Variant(kHeadRow)};
    const char* where = " WHERE DecID = ? AND ReportYear = ? AND TotalID = ?";
    if (here.Lookup(std::string("SELECT COUNT(*) FROM PastDataTBL") + where, key).ToLong() != 1) continue;
    const auto [netTax, taxDue] = EarlierTaxFigures(earlier, *ret);
    std::vector<Variant> params = {Variant(netTax), Variant(taxDue), Variant(Currency(1))};
    params.insert(params.end(), key.begin(), key.end());
    here.Execute(std::string("UPDATE PastDataTBL SET Kingaku6 = ?, Kingaku8 = ?, Kingaku10 = ?") + where, params);
    ++repaired;
  }
  return repaired;
}

}  // namespace rudoru21::mPastDataT
