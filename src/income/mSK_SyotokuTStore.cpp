// Loading and saving of the income summary in SK_SyotokuTBL: one head record
// (CyohyoID 0) and one record per form B row, all keyed by DecID.
#include <map>
#include <memory>
#include <string>

#include "core/RuntimeError.h"
#include "declaration/mDeclarationT.h"
#include "income/mSK_SyotokuT.h"
#include "store/CDB.h"
#include "store/DbError.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "store/TransferField.h"
#include "taxcalc/IncomeInputs.h"

namespace rudoru21::mSK_SyotokuT {
namespace {

using store::Recordset;
using store::TransferDirection;

constexpr const char* kSelectByReturn = "SELECT * FROM SK_SyotokuTBL WHERE DecID=? ORDER BY CyohyoID,Syurui";
constexpr const char* kDeleteByReturn = "DELETE FROM SK_SyotokuTBL WHERE DecID=?";

// The kind lists of the income-kind table the summary is laid out by.
constexpr const char* kFormAKindList = "SELECT SyuruiID,Name FROM SyuruiTBL WHERE (HyoID = 3) OR (HyoID = 15) ORDER BY Sort";
constexpr const char* kFormBKindList = "SELECT SyuruiID,Name FROM SyuruiTBL WHERE HyoID <> 16 ORDER BY SyuruiID";
constexpr const char* kSeparateKindList = "SELECT SyuruiID,Name FROM SyuruiTBL WHERE HyoID = 16 ORDER BY SyuruiID";

std::shared_ptr<store::Database> OpenDatabase() {
  std::shared_ptr<store::Database> db = CDB().MyDataBase();
  if (!db) throw RuntimeError(err::kObjectRequired, "No data file is open");
  return db;
}

// Kind number -> name of one list; the number of kinds in it.
Long ReadKindList(store::Database& db, const char* sql, std::map<Long, std::string>& names) {
  std::unique_ptr<Recordset> rs = db.OpenRecordset(sql, {}, store::LockMode::ReadOnly);
  Long count = 0;
  for (; !rs->IsEOF(); rs->MoveNext(), ++count) {
    const Variant id = rs->Value(0);
    const Variant name = rs->Value(1);
    names[id.IsNull() ? 0 : id.ToLong()] = name.IsNull() ? std::string() : name.ToString();
  }
  return count;
}

template <typename T>
void Transfer(Recordset& rs, const char* column, T& value, TransferDirection direction) {
  if (TransferField(rs, column, value, direction) != 0 && direction == TransferDirection::Write) {
    throw RuntimeError(store::dberr::kConversion, std::string("Cannot store column ") + column);
  }
}

// The columns of a row record, in table order. GyoNumber and Syurui both hold
// the kind.
void TransferRow(Recordset& rs, mSyotokuTBL& row, TransferDirection d) {
  Long kind = row.SyuruiID;
  Transfer(rs, "DecID", row.DecID, d);
  Transfer(rs, "CyohyoID", row.CyohyoID, d);
  Transfer(rs, "GyoNumber", kind, d);
  Transfer(rs, "Syurui", kind, d);
  Transfer(rs, "Check", row.Check, d);
  Transfer(rs, "Syumoku", row.Syumoku, d);
  Transfer(rs, "Syunyu", row.Syunyu, d);
  Transfer(rs, "Keihi", row.Keihi, d);
  Transfer(rs, "JyotoTusan", row.JyotoTusan, d);
  Transfer(rs, "JyotoKojyo", row.JyotoKojyo, d);
  Transfer(rs, "KakuSyotoku", row.KakuSyotoku, d);
  Transfer(rs, "TusanMae", row.TusanMae, d);
  Transfer(rs, "TusanGo", row.TusanGo, d);
  Transfer(rs, "KurikosiKojyo", row.KurikosiKojyo, d);
}

// The head record shares the row columns (CyohyoID 0).
void TransferHead(Recordset& rs, mSyotokuHeadTBL& head, TransferDirection d) {
  Transfer(rs, "DecID", head.DecID, d);
  Transfer(rs, "CyohyoID", head.CyohyoID, d);
  Transfer(rs, "GyoNumber", head.SyuruiID, d);
  Transfer(rs, "Syurui", head.SyuruiID, d);
  Transfer(rs, "Check", head.Option, d);
  Transfer(rs, "Syumoku", head.Rsv1, d);
  Transfer(rs, "Syunyu", head.FusaiRisi, d);
  Transfer(rs, "Keihi", head.Taisyoku, d);
  Transfer(rs, "JyotoTusan", head.Rsv2, d);
  Transfer(rs, "JyotoKojyo", head.BunriGokeiKojyoMae, d);
  Transfer(rs, "KakuSyotoku", head.BunriGokeiSyotoku, d);
  Transfer(rs, "TusanMae", head.GoukeiSyotoku, d);
  Transfer(rs, "TusanGo", head.SouSyotokuTou, d);
  Transfer(rs, "KurikosiKojyo", head.Rsv5, d);
}

Long LongField(const Recordset& rs, const char* column) {
  const Variant v = rs.Value(std::string_view(column));
  return v.IsNull() ? 0 : v.ToLong();
}

void AddRow(Recordset& rs, mSyotokuTBL& row) {
  rs.AddNew();
  TransferRow(rs, row, TransferDirection::Write);
  rs.Update();
}

void AddHead(Recordset& rs) {
  rs.AddNew();
  TransferHead(rs, Head(), TransferDirection::Write);
  rs.Update();
}

}  // namespace

Long Create() {
  std::shared_ptr<store::Database> db = OpenDatabase();
  std::map<Long, std::string> namesA;
  std::map<Long, std::string> namesB;
  if (ReadKindList(*db, kFormAKindList, namesA) != kFormARows) return -1;
  const Long formBKinds = ReadKindList(*db, kFormBKindList, namesB) + ReadKindList(*db, kSeparateKindList, namesB);
  if (formBKinds != kFormBRows) return -1;

  const Long decId = mDeclarationT::DeclarationID();
  ClearRecords(decId);
  for (mSyotokuTBL& row : Data().rowsB) row.SyuruiName = namesB[row.SyuruiID];
  for (mSyotokuTBL& row : Data().rowsA) row.SyuruiName = namesA[row.SyuruiID];

  std::unique_ptr<Recordset> rs = db->OpenRecordset(kSelectByReturn, {Variant(decId)}, store::LockMode::ReadOnly);
  Long read = 0;
  Long position = 1;
  while (!rs->IsEOF()) {
    if (LongField(*rs, "CyohyoID") == 0) {
      TransferHead(*rs, Head(), TransferDirection::Read);
    } else {
      // A record whose kind matches no remaining position is out of order.
      if (position > kFormBRows) return -1;
      if (LongField(*rs, "GyoNumber") != position) {
        ++position;
        continue;
      }
      mSyotokuTBL& row = RowB(position);
      TransferRow(*rs, row, TransferDirection::Read);
      row.SyuruiID = position;
      ++position;
    }
    ++read;
    rs->MoveNext();
  }
  CopyBtoA();
  return read;
}

Long Save() {
  if (RowB(1).DecID == 0) return 0;
  if (!income_inputs::IsFormB()) CopyAtoB();
  std::shared_ptr<store::Database> db = OpenDatabase();
  store::Transaction transaction(*db);
  std::unique_ptr<Recordset> rs = db->OpenRecordset(kSelectByReturn, {Variant(RowB(1).DecID)});
  // The walk runs over the records the query found; added records join the
  // cursor's end and are not visited.
  const Long found = rs->RecordCount();
  Long next = 0;
  if (found == 0) {
    AddHead(*rs);
    for (mSyotokuTBL& row : Data().rowsB) AddRow(*rs, row);
  } else {
    rs->SetAbsolutePosition(0);
    if (LongField(*rs, "CyohyoID") == 0) {
      rs->Edit();
      TransferHead(*rs, Head(), TransferDirection::Write);
      rs->Update();
      next = 1;
    } else {
      AddHead(*rs);
    }
    for (mSyotokuTBL& row : Data().rowsB) {
      if (next < found) {
        rs->SetAbsolutePosition(next);
        if (LongField(*rs, "GyoNumber") == row.SyuruiID) {
          rs->Edit();
          TransferRow(*rs, row, TransferDirection::Write);
          rs->Update();
          ++next;
          continue;
        }
      }
      AddRow(*rs, row);
    }
  }
  rs->Close();
  transaction.Commit();
  return 0;
}

Long ReMove() { return CDB().DBExecute(kDeleteByReturn, {Variant(mDeclarationT::DeclarationID())}); }

}  // namespace rudoru21::mSK_SyotokuT
