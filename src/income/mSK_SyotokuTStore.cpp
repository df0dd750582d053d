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

// The columns of a row record, in table order. GyoNumber and Syurui both hold
// the kind.
void TransferRow(Recordset& rs, mSyotokuTBL& row, TransferDirection d) {
  Long kind = row.SyuruiID;
  TransferFieldOrRaise(rs, "DecID", row.DecID, d);
  TransferFieldOrRaise(rs, "CyohyoID", row.CyohyoID, d);
  TransferFieldOrRaise(rs, "GyoNumber", kind, d);
  TransferFieldOrRaise(rs, "Syurui", kind, d);
  TransferFieldOrRaise(rs, "Check", row.Check, d);
  TransferFieldOrRaise(rs, "Syumoku", row.Syumoku, d);
  TransferFieldOrRaise(rs, "Syunyu", row.Syunyu, d);
  TransferFieldOrRaise(rs, "Keihi", row.Keihi, d);
  TransferFieldOrRaise(rs, "JyotoTusan", row.JyotoTusan, d);
  TransferFieldOrRaise(rs, "JyotoKojyo", row.JyotoKojyo, d);
  TransferFieldOrRaise(rs, "KakuSyotoku", row.KakuSyotoku, d);
  TransferFieldOrRaise(rs, "TusanMae", row.TusanMae, d);
  TransferFieldOrRaise(rs, "TusanGo", row.TusanGo, d);
  TransferFieldOrRaise(rs, "KurikosiKojyo", row.KurikosiKojyo, d);
}

// The head record shares the row columns (CyohyoID 0).
void TransferHead(Recordset& rs, mSyotokuHeadTBL& head, TransferDirection d) {
  TransferFieldOrRaise(rs, "DecID", head.DecID, d);
  TransferFieldOrRaise(rs, "CyohyoID", head.CyohyoID, d);
  TransferFieldOrRaise(rs, "GyoNumber", head.SyuruiID, d);
  TransferFieldOrRaise(rs, "Syurui", head.SyuruiID, d);
  TransferFieldOrRaise(rs, "Check", head.Option, d);
  TransferFieldOrRaise(rs, "Syumoku", head.Rsv1, d);
  TransferFieldOrRaise(rs, "Syunyu", head.FusaiRisi, d);
  TransferFieldOrRaise(rs, "Keihi", head.Taisyoku, d);
  TransferFieldOrRaise(rs, "JyotoTusan", head.Rsv2, d);
  TransferFieldOrRaise(rs, "JyotoKojyo", head.BunriGokeiKojyoMae, d);
  TransferFieldOrRaise(rs, "KakuSyotoku", head.BunriGokeiSyotoku, d);
  TransferFieldOrRaise(rs, "TusanMae", head.GoukeiSyotoku, d);
  TransferFieldOrRaise(rs, "TusanGo", head.SouSyotokuTou, d);
  TransferFieldOrRaise(rs, "KurikosiKojyo", head.Rsv5, d);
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
  std::shared_ptr<store::Database> db = ProcessDataBase();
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
  if (RowB(IncomeKind::kBusiness).DecID == 0) return 0;
  if (!income_inputs::IsFormB()) CopyAtoB();
  std::shared_ptr<store::Database> db = ProcessDataBase();
  store::Transaction transaction(*db);
  std::unique_ptr<Recordset> rs = db->OpenRecordset(kSelectByReturn, {Variant(RowB(IncomeKind::kBusiness).DecID)});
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
