#include "deductions/mIryoUtiwakeT.h"

#include "core/ReturnState.h"
#include "declaration/DeclarationDb.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "store/Recordset.h"

namespace rudoru21::mIryoUtiwakeT {
namespace {

constexpr const char* kSumSql =
    "SELECT SUM(IryoUtiwakeTBL.Siharai) AS TotalSiharai, SUM(IryoUtiwakeTBL.Hoten) AS TotalHoten "
    "FROM IryoUtiwakeTBL WHERE DecID=?";
constexpr const char* kCountSql = "SELECT COUNT(*) FROM IryoUtiwakeTBL WHERE DecID=?";
constexpr const char* kDeleteSql = "DELETE FROM IryoUtiwakeTBL WHERE DecID=?";

// A Null sum (a return without rows) reads as 0.
Currency SumOf(const Variant& v) { return v.IsNull() || v.IsEmpty() ? Currency(0) : v.ToCurrency(); }

}  // namespace

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

Long ReFresh() {
  mIryoUtiwakeTBL& totals = Data().totals;
  totals = mIryoUtiwakeTBL{};
  return ResultOrFailure("CIryoUtiwakeT.ReFresh", schedule::kFailed, [&] {
    const auto db = mDeclarationT::WorkDataFile();
    auto rs = db->OpenRecordset(kSumSql, {Variant(schedule::CurrentDecID())}, store::LockMode::ReadOnly);
    const Long rows = rs->RecordCount();
    if (!rs->IsEOF()) {
      const Currency paid = SumOf(rs->Value("TotalSiharai"));
      const Currency reimbursed = SumOf(rs->Value("TotalHoten"));
      totals.Iryohi = paid;
      totals.Hoten = reimbursed;
    }
    rs->Close();
    return rows;
  });
}

Long RecCount() {
  return ResultOrFailure("CIryoUtiwakeT.RecCount", schedule::kFailed, [] {
    const std::string& other = Data().checkDBName;
    const auto db = other.empty() ? mDeclarationT::WorkDataFile() : mDeclarationT::OpenWithDataPassword(other);
    return db->Lookup(kCountSql, {Variant(schedule::CurrentDecID())}).ToLong();
  });
}

Long ReMove() {
  return ResultOrFailure("CIryoUtiwakeT.ReMove", schedule::kFailed, [] {
    schedule::DataFile()->Execute(kDeleteSql, {Variant(schedule::CurrentDecID())});
    return schedule::kSaved;
  });
}

}  // namespace rudoru21::mIryoUtiwakeT
