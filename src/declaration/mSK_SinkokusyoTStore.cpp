// Loading, saving and removing the return form rows in SK_SinkokusyoTBL.
#include <exception>
#include <memory>
#include <vector>

#include "core/Variant.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "store/CDB.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "store/TransferField.h"

namespace rudoru21::mSK_SinkokusyoT {
namespace {

using store::TransferDirection;

constexpr const char* kSelectRows =
    "SELECT * FROM SK_SinkokusyoTBL WHERE DecID=? AND SType=? ORDER BY GyoNumber";
constexpr const char* kDeleteRows = "DELETE FROM SK_SinkokusyoTBL WHERE DecID=?";
constexpr Long kSTypes[] = {kSTypeA, kSTypeB, kSTypeThird};

// Raised inside a save when a column cannot take its value.
struct TransferFailed : std::exception {};

// Copies every column of a row, in column order. Returns -1 when any column
// could not be transferred.
Long TransferRow(store::Recordset& rs, mSinkokuTBL& row, TransferDirection d) {
  Long rc = 0;
  auto field = [&](std::string_view column, auto& member) {
    if (store::TransferField(rs, column, member, d) != 0) rc = -1;
  };
  field("DecID", row.DecID);
  field("SType", row.SType);
  field("GyoNumber", row.GyoNumber);
  field("RecName", row.RecName);
  field("Kingaku", row.Kingaku);
  field("RType", row.RType);
  field("AutoCount", row.AutoCount);
  field("Text1", row.Text1);
  field("Text2", row.Text2);
  field("Check", row.Check);
  return rc;
}

Long CursorGyoNumber(const store::Recordset& rs) {
  const Variant v = rs.Value("GyoNumber");
  return v.IsNull() ? 0 : v.ToLong();
}

// Moves the cursor past rows that can no longer match element `gyoNumber`
// (a stored row out of order or stored twice): without this one such row would
// hold the cursor and leave every later row unread, or added twice on save.
void SkipRowsBefore(store::Recordset& rs, Long gyoNumber) {
  while (!rs.IsEOF() && CursorGyoNumber(rs) < gyoNumber) rs.MoveNext();
}

std::unique_ptr<store::Recordset> OpenRows(store::Database& db, Long decID, Long sType, store::LockMode mode) {
  return db.OpenRecordset(kSelectRows, {Variant(decID), Variant(sType)}, mode);
}

std::vector<mSinkokuTBL*> TableRows(Long sType) {
  std::vector<mSinkokuTBL*> rows;
  for (Long no = 1;; ++no) {
    mSinkokuTBL* row = Row(sType, no);
    if (!row) break;
    rows.push_back(row);
  }
  return rows;
}

// Reads the stored rows of one table into the elements with the same row
// number; elements without a stored row keep their reset values. Returns the
// number of stored rows.
Long LoadTable(store::Database& db, Long decID, Long sType) {
  auto rs = OpenRows(db, decID, sType, store::LockMode::ReadOnly);
  const Long found = rs->RecordCount();
  for (mSinkokuTBL* element : TableRows(sType)) {
    SkipRowsBefore(*rs, element->GyoNumber);
    if (rs->IsEOF()) break;
    if (CursorGyoNumber(*rs) != element->GyoNumber) continue;
    TransferRow(*rs, *element, TransferDirection::Read);
    rs->MoveNext();
  }
  rs->Close();
  return found;
}

void WriteCurrent(store::Recordset& rs, mSinkokuTBL& element) {
  if (TransferRow(rs, element, TransferDirection::Write) != 0) throw TransferFailed();
  rs.Update();
}

// Writes every element into its stored row, adding the rows that are missing.
void SaveTable(store::Database& db, Long decID, Long sType) {
  auto rs = OpenRows(db, decID, sType, store::LockMode::Optimistic);
  for (mSinkokuTBL* element : TableRows(sType)) {
    SkipRowsBefore(*rs, element->GyoNumber);
    if (!rs->IsEOF() && CursorGyoNumber(*rs) == element->GyoNumber) {
      rs->Edit();
      WriteCurrent(*rs, *element);
      rs->MoveNext();
    } else {
      rs->AddNew();
      WriteCurrent(*rs, *element);
    }
  }
  rs->Close();
}

}  // namespace

Long Create() {
  try {
    ResetRows(mDeclarationT::DeclarationID());
    const auto db = ProcessDataBase();
    Long found = 0;
    for (Long sType : kSTypes) found += LoadTable(*db, mDeclarationT::DeclarationID(), sType);
    return found;
  } catch (const std::exception&) {
    return -1;
  }
}

Long Save() {
  // The rows are saved under the return they were loaded for.
  const Long decID = Data().formB[0].DecID;
  if (decID == 0) return 0;
  try {
    const auto db = ProcessDataBase();
    store::Transaction transaction(*db);
    for (Long sType : kSTypes) SaveTable(*db, decID, sType);
    transaction.Commit();
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

Long ReMove() {
  try {
    const auto db = ProcessDataBase();
    db->Execute(kDeleteRows, {Variant(mDeclarationT::DeclarationID())});
    return 0;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace rudoru21::mSK_SinkokusyoT
