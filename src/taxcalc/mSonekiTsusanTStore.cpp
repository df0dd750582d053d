// Loading and saving of the loss-offset schedule in SonekiTsusanTBL: 12
// records per return, matched to the rows by their position.
#include <memory>
#include <string>

#include "core/RuntimeError.h"
#include "declaration/mDeclarationT.h"
#include "store/CDB.h"
#include "store/DbError.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "store/TransferField.h"
#include "taxcalc/mSonekiTsusanT.h"

namespace rudoru21::mSonekiTsusanT {
namespace {

using store::Recordset;
using store::TransferDirection;

constexpr const char* kSelectByReturn = "SELECT * FROM SonekiTsusanTBL WHERE DecID=? ORDER BY GyoNumber";
constexpr const char* kDeleteByReturn = "DELETE FROM SonekiTsusanTBL WHERE DecID=?";

void TransferRow(Recordset& rs, mSonekiTsusanTBL& row, TransferDirection d) {
  TransferFieldOrRaise(rs, "DecID", row.DecID, d);
  TransferFieldOrRaise(rs, "GyoNumber", row.GyoNumber, d);
  for (std::size_t k = 0; k < row.Kingaku.size(); ++k) {
    TransferFieldOrRaise(rs, "Kingaku" + std::to_string(k + 1), row.Kingaku[k], d);
  }
}

}  // namespace

Long Create() {
  ClearRows(mDeclarationT::DeclarationID());
  std::shared_ptr<store::Database> db = ProcessDataBase();
  std::unique_ptr<Recordset> rs =
      db->OpenRecordset(kSelectByReturn, {Variant(mDeclarationT::DeclarationID())}, store::LockMode::ReadOnly);
  const Long found = rs->RecordCount();
  for (int n = 1; n <= kRowCount && !rs->IsEOF(); ++n, rs->MoveNext()) {
    TransferRow(*rs, Row(n), TransferDirection::Read);
  }
  return found;
}

Long Save() {
  const Long decId = Row(1).DecID;
  if (decId == 0) return 0;
  std::shared_ptr<store::Database> db = ProcessDataBase();
  store::Transaction transaction(*db);
  std::unique_ptr<Recordset> rs = db->OpenRecordset(kSelectByReturn, {Variant(decId)});
  // The stored records take rows 1, 2, ... in order; rows beyond the last
  // stored record are added, so that a return with fewer than 12 records
  // keeps every row (its options in row 12 included).
  int n = 1;
  if (rs->RecordCount() > 0) {
    for (; n <= kRowCount && !rs->IsEOF(); ++n, rs->MoveNext()) {
      rs->Edit();
      TransferRow(*rs, Row(n), TransferDirection::Write);
      rs->Update();
    }
  }
  for (; n <= kRowCount; ++n) {
    rs->AddNew();
    TransferRow(*rs, Row(n), TransferDirection::Write);
    rs->Update();
  }
  rs->Close();
  transaction.Commit();
  return 0;
}

Long ReMove() { return CDB().DBExecute(kDeleteByReturn, {Variant(mDeclarationT::DeclarationID())}); }

}  // namespace rudoru21::mSonekiTsusanT
