#include "yeartransition/CPastDataT.h"

#include <functional>
#include <string>

#include "declaration/mDeclarationT.h"
#include "frame/CSYS.h"
#include "frame/ResumeNext.h"
#include "store/CDB.h"
#include "store/Transaction.h"
#include "yeartransition/mNextYear.h"

namespace rudoru21 {

namespace {

Long Write(const char* member, const std::function<void(store::Database&, Long)>& write) {
  return ResultOrFailure(member, Long{-1}, [&] {
    write(*ProcessDataBase(), mDeclarationT::DeclarationID());
    return Long{0};
  });
}

Long RunCarryOver(const char* member, const Variant& iPrevDB, bool withUsers) {
  return ResultOrFailure(member, Long{-1}, [&] {
    mNextYear::Options options;
    options.prevDataFile = iPrevDB.IsNull() || iPrevDB.IsEmpty() ? CSYS().PrevDataFile() : iPrevDB.ToString();
    if (options.prevDataFile.empty()) return Long{0};
    options.withUsers = withUsers;
    const mNextYear::Summary summary = mNextYear::CarryOver(options);
    return summary.failed == 0 ? Long{0} : Long{-1};
  });
}

}  // namespace

void CPastDataT::GetCurHead(mPastDataHeadTBL& oTbl) { mPastDataT::GetCurHead(oTbl); }
void CPastDataT::GetCurSyunyu(mPastDataTBL& oTbl) { mPastDataT::GetCurSyunyu(oTbl); }
void CPastDataT::GetCurSyotoku(mPastDataTBL& oTbl) { mPastDataT::GetCurSyotoku(oTbl); }

Long CPastDataT::WriteHead(const mPastDataHeadTBL& oTbl, Long iReportYear) {
  return Write("CPastDataT.WriteHead",
               [&](store::Database& db, Long decID) { mPastDataT::WriteHeadRow(db, decID, iReportYear, oTbl); });
}

Long CPastDataT::WriteSyunyu(const mPastDataTBL& oTbl, Long iReportYear) {
  return Write("CPastDataT.WriteSyunyu", [&](store::Database& db, Long decID) {
    mPastDataT::WriteAmountRow(db, decID, iReportYear, mPastDataT::kRevenueRow, oTbl);
  });
}

Long CPastDataT::WriteSyotoku(const mPastDataTBL& oTbl, Long iReportYear) {
  return Write("CPastDataT.WriteSyotoku", [&](store::Database& db, Long decID) {
    mPastDataT::WriteAmountRow(db, decID, iReportYear, mPastDataT::kIncomeRow, oTbl);
  });
}

Long CPastDataT::ReadHead(mPastDataHeadTBL& oTbl) { return mPastDataT::ReadHead(oTbl); }
Long CPastDataT::ReadSyunyu(mPastDataTBL& oTbl) { return mPastDataT::ReadSyunyu(oTbl); }
Long CPastDataT::ReadSyotoku(mPastDataTBL& oTbl) { return mPastDataT::ReadSyotoku(oTbl); }

Long CPastDataT::DeleteRec(Long iReportYear) {
  return ResultOrFailure("CPastDataT.DeleteRec", Long{-1}, [&] {
    return mPastDataT::DeleteYear(*ProcessDataBase(), mDeclarationT::DeclarationID(), iReportYear);
  });
}

Long CPastDataT::ReMove() {
  return ResultOrFailure("CPastDataT.ReMove", Long{-1}, [&] {
    return mPastDataT::DeleteYear(*ProcessDataBase(), mDeclarationT::DeclarationID(), std::nullopt);
  });
}

Long CPastDataT::ReTryBeforeYearPastData(const std::string& wPrevDB) {
  return ResultOrFailure("CPastDataT.ReTryBeforeYearPastData", Long{-1}, [&] {
    auto earlier = mNextYear::OpenEarlierFile(wPrevDB);
    store::Database& here = *ProcessDataBase();
    store::Transaction tx(here);
    mPastDataT::RepairMarkedHeads(here, *earlier);
    tx.Commit();
    earlier->Close();
    return Long{0};
  });
}

Long CPastDataT::NextYear(const Variant& iPrevDB) { return RunCarryOver("CPastDataT.NextYear", iPrevDB, true); }

Long CPastDataT::NextYearExceptUser(const Variant& iPrevDB) {
  return RunCarryOver("CPastDataT.NextYearExceptUser", iPrevDB, false);
}

Long CPastDataT::NextYearImport(const std::string& iPrevDBName, Long iToKumiaiID, Long iToDecID, Long iFromKumiaiID,
                                Long iFromDecID) {
  return ResultOrFailure("CPastDataT.NextYearImport", Long{-1}, [&] {
    mNextYear::Options options;
    options.prevDataFile = iPrevDBName;
    mNextYear::ImportReturn(options, iToKumiaiID, iToDecID, iFromKumiaiID, iFromDecID);
    return Long{0};
  });
}

}  // namespace rudoru21
