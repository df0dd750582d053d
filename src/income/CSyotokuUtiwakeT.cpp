#include "income/CSyotokuUtiwakeT.h"

#include <memory>
#include <vector>

#include "declaration/IncomeKind.h"
#include "declaration/DeclarationDb.h"
#include "declaration/Schedule.h"
#include "declaration/mDeclarationT.h"
#include "frame/ResumeNext.h"
#include "income/CSK_SyotokuT.h"
#include "income/mSyotokuUtiwakeT.h"

namespace rudoru21 {
namespace {

namespace M = mSyotokuUtiwakeT;

constexpr Long kFailed = -1;

mSyotokuUtiwakeTBL& Entry() { return M::Current(); }
const mSyotokuUtiwakeGensenTBL& Withholding() { return M::Data().gensen; }

const mSyotokuUtiwakeTBL* ReportRow(Long iNo) {
  if (iNo < 1 || iNo > M::kReportRows) return nullptr;
  return &M::Data().report[static_cast<std::size_t>(iNo - 1)];
}

template <class T, class Get>
T OfReportRow(Long iNo, Get get) {
  const mSyotokuUtiwakeTBL* row = ReportRow(iNo);
  return row == nullptr ? T{} : get(*row);
}

// Rebuilds the totals from the entries of `db`. 0, or -1 (the totals stay
// reset).
Long Refresh(const char* member, std::shared_ptr<store::Database> (*file)(), bool withDescriptions) {
  return ResultOrFailure(member, kFailed, [&] {
    const Long decID = mDeclarationT::DeclarationID();
    M::ResetTotals(decID);
    const std::vector<mSyotokuUtiwakeTBL> entries = M::LoadEntries(*file(), decID, mDeclarationT::IsTypeA());
    M::Summarise(entries, withDescriptions);
    return Long{0};
  });
}

}  // namespace

#define RUDORU21_UTIWAKE_DEFINE(Type, Name, Field)                  \
  Type CSyotokuUtiwakeT::r##Name() const { return Entry().Field; } \
  void CSyotokuUtiwakeT::Setr##Name(Type value) { Entry().Field = std::move(value); }
RUDORU21_UTIWAKE_PROPERTIES(RUDORU21_UTIWAKE_DEFINE)
#undef RUDORU21_UTIWAKE_DEFINE

Long CSyotokuUtiwakeT::rGyoNumber() const { return Entry().GyoNumber; }
void CSyotokuUtiwakeT::SetrGyoNumber(Long value) { Entry().GyoNumber = value; }

Currency CSyotokuUtiwakeT::Syunyu(Long iSyurui) const {
  const mSyotokuUtiwakeTBL* total = M::Total(iSyurui);
  return total == nullptr ? Currency() : total->Syunyu;
}

Currency CSyotokuUtiwakeT::Gensen(Long iSyurui) const {
  const mSyotokuUtiwakeTBL* total = M::Total(iSyurui);
  return total == nullptr ? Currency() : total->Tax;
}

Currency CSyotokuUtiwakeT::GensenA() const { return Withholding().AllA; }
Currency CSyotokuUtiwakeT::GensenB() const { return Withholding().AllB; }
Currency CSyotokuUtiwakeT::GensenMinoA() const { return Withholding().MinoA; }
Currency CSyotokuUtiwakeT::GensenMinoB() const { return Withholding().MinoB; }
Currency CSyotokuUtiwakeT::GensenItijiA() const { return Withholding().ItijiA; }
Currency CSyotokuUtiwakeT::GensenItijiB() const { return Withholding().ItijiB; }

Long CSyotokuUtiwakeT::RptUtiwakeCount() const { return M::Data().reportCount; }
Long CSyotokuUtiwakeT::RptSyurui(Long iNo) const {
  return OfReportRow<Long>(iNo, [](const mSyotokuUtiwakeTBL& r) { return r.Syurui; });
}
std::string CSyotokuUtiwakeT::RptSyumoku(Long iNo) const {
  return OfReportRow<std::string>(iNo, [](const mSyotokuUtiwakeTBL& r) { return r.Syumoku; });
}
std::string CSyotokuUtiwakeT::RptJyusyo1(Long iNo) const {
  return OfReportRow<std::string>(iNo, [](const mSyotokuUtiwakeTBL& r) { return r.Jyusyo1; });
}
std::string CSyotokuUtiwakeT::RptJyusyo2(Long iNo) const {
  return OfReportRow<std::string>(iNo, [](const mSyotokuUtiwakeTBL& r) { return r.Jyusyo2; });
}
Currency CSyotokuUtiwakeT::RptSyunyu(Long iNo) const {
  return OfReportRow<Currency>(iNo, [](const mSyotokuUtiwakeTBL& r) { return r.Syunyu; });
}
Currency CSyotokuUtiwakeT::RptTax(Long iNo) const {
  return OfReportRow<Currency>(iNo, [](const mSyotokuUtiwakeTBL& r) { return r.Tax; });
}
Long CSyotokuUtiwakeT::RptSyubetu(Long iNo) const {
  return OfReportRow<Long>(iNo, [](const mSyotokuUtiwakeTBL& r) { return r.Syubetu; });
}

Boolean CSyotokuUtiwakeT::IsExistsSinkokuBunriHaito() const {
  return M::Total(M::kSeparateDividendsTotal)->Tax != Currency();
}

Long CSyotokuUtiwakeT::Create() { return ReFresh(); }
Long CSyotokuUtiwakeT::ReFresh() { return Refresh("CSyotokuUtiwakeT.ReFresh", mDeclarationT::WorkDataFile, false); }
Long CSyotokuUtiwakeT::MasterCreate() {
  return Refresh("CSyotokuUtiwakeT.MasterCreate", schedule::DataFile, false);
}
Long CSyotokuUtiwakeT::ReFreshALL() { return Refresh("CSyotokuUtiwakeT.ReFreshALL", mDeclarationT::WorkDataFile, true); }

Long CSyotokuUtiwakeT::Save() { return 0; }

Long CSyotokuUtiwakeT::ReMove() {
  return ResultOrFailure("CSyotokuUtiwakeT.ReMove", kFailed, [] {
    M::DeleteEntries(*schedule::DataFile(), mDeclarationT::DeclarationID());
    return Long{0};
  });
}

Long CSyotokuUtiwakeT::DeleteRec(Long iSyuruiID) {
  return ResultOrFailure("CSyotokuUtiwakeT.DeleteRec", kFailed, [&] {
    M::DeleteEntries(*mDeclarationT::WorkDataFile(), mDeclarationT::DeclarationID(), iSyuruiID);
    return Long{0};
  });
}

Long CSyotokuUtiwakeT::ClearRec() {
  M::ClearCurrent(mDeclarationT::DeclarationID());
  return 0;
}

Long CSyotokuUtiwakeT::WriteRec() {
  return ResultOrFailure("CSyotokuUtiwakeT.WriteRec", kFailed, [] {
    if (Entry().DecID == 0) return Long{0};
    M::WriteCurrent(*mDeclarationT::WorkDataFile());
    return Long{0};
  });
}

Long CSyotokuUtiwakeT::AddRec() {
  Entry().GyoNumber = 0;
  return WriteRec();
}

Long CSyotokuUtiwakeT::SyotokuUtiwakeReadJyoto() {
  return ResultOrFailure("CSyotokuUtiwakeT.SyotokuUtiwakeReadJyoto", kFailed, [] {
    return M::ReadFirstOfKind(*mDeclarationT::WorkDataFile(), mDeclarationT::DeclarationID(), IncomeKind::kListedShareTransfer);
  });
}

std::string CSyotokuUtiwakeT::DBSource() const {
  return M::SourceQuery(mDeclarationT::DeclarationID(), mDeclarationT::IsTypeA());
}
std::string CSyotokuUtiwakeT::DBSourceKey() const {
  return M::SourceQueryByKind(mDeclarationT::DeclarationID(), mDeclarationT::IsTypeA());
}
std::string CSyotokuUtiwakeT::DBSourceSpec(Long iSyuruiID) const {
  return M::SourceQueryOfKind(mDeclarationT::DeclarationID(), iSyuruiID);
}

Long CSyotokuUtiwakeT::SyotokuCnt() const { return M::IncomeCount(); }
Long CSyotokuUtiwakeT::SyotokuCnt2() const { return M::IncomeCount2(); }
Long CSyotokuUtiwakeT::GensenSyotokuCnt() const { return M::WithholdingIncomeCount(); }

Variant CSyotokuUtiwakeT::ExecuteProc() {
  return Variant(ResultOrFailure("CSyotokuUtiwakeT.ExecuteProc", kFailed, [] { return M::WriteWithholdingRows(); }));
}

Long CSyotokuUtiwakeT::Reflect() {
  const Long refreshed = ReFreshALL();
  if (refreshed != 0) return refreshed;
  const Long written = ExecuteProc().ToLong();
  if (written != 0) return written;
  CSK_SyotokuT summary;
  const Long imported = summary.ImportUtiwake();
  if (imported == 0) summary.Reflect();
  return imported;
}

}  // namespace rudoru21
