// Loading and saving of the income summary in SK_SyotokuTBL: one head record
// (CyohyoID 0, kind 0) and one record per form B row keyed by its kind, all
// keyed by DecID.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "declaration/IncomeKind.h"
#include "declaration/Schedule.h"
#include "declaration/mDeclarationT.h"
#include "income/mSK_SyotokuT.h"
#include "store/Recordset.h"
#include "store/ScheduleRows.h"
#include "taxcalc/IncomeInputs.h"

namespace rudoru21::mSK_SyotokuT {
namespace {

constexpr store::ScheduleTable kTable{"SK_SyotokuTBL", "GyoNumber"};
constexpr Long kHeadKey = 0;

// The kind lists of the income-kind table the summary is laid out by.
constexpr const char* kFormAKindList = "SELECT SyuruiID,Name FROM SyuruiTBL WHERE (HyoID = 3) OR (HyoID = 15) ORDER BY Sort";
constexpr const char* kFormBKindList = "SELECT SyuruiID,Name FROM SyuruiTBL WHERE HyoID <> 16 ORDER BY SyuruiID";
constexpr const char* kSeparateKindList = "SELECT SyuruiID,Name FROM SyuruiTBL WHERE HyoID = 16 ORDER BY SyuruiID";

// Kind number -> name of one list; the number of kinds in it.
Long ReadKindList(store::Database& db, const char* sql, std::map<Long, std::string>& names) {
  std::unique_ptr<store::Recordset> rs = db.OpenRecordset(sql, {}, store::LockMode::ReadOnly);
  Long count = 0;
  for (; !rs->IsEOF(); rs->MoveNext(), ++count) {
    const Variant id = rs->Value(0);
    const Variant name = rs->Value(1);
    names[id.IsNull() ? 0 : id.ToLong()] = name.IsNull() ? std::string() : name.ToString();
  }
  return count;
}

// The head and the form B rows, keyed as they are stored.
std::vector<store::BoundRow> BoundRecords() {
  std::vector<store::BoundRow> rows{store::Bind(kHeadKey, Head())};
  for (mSyotokuTBL& row : Data().rowsB) rows.push_back(store::Bind(row.SyuruiID, row));
  return rows;
}

}  // namespace

Long Create() {
  std::shared_ptr<store::Database> db = schedule::DataFile();
  std::map<Long, std::string> namesA;
  std::map<Long, std::string> namesB;
  if (ReadKindList(*db, kFormAKindList, namesA) != kFormARows) return -1;
  const Long formBKinds = ReadKindList(*db, kFormBKindList, namesB) + ReadKindList(*db, kSeparateKindList, namesB);
  if (formBKinds != kFormBRows) return -1;

  const Long decId = mDeclarationT::DeclarationID();
  ClearRecords(decId);
  for (mSyotokuTBL& row : Data().rowsB) row.SyuruiName = namesB[row.SyuruiID];
  for (mSyotokuTBL& row : Data().rowsA) row.SyuruiName = namesA[row.SyuruiID];

  const Long read = store::LoadRows(*db, kTable, decId, BoundRecords());
  // A stored row carries its own kind; the position decides it.
  for (Long kind = 1; kind <= kFormBRows; ++kind) RowB(kind).SyuruiID = kind;
  Head().SyuruiID = kHeadKey;
  CopyBtoA();
  return read;
}

Long Save() {
  const Long decId = RowB(IncomeKind::kBusiness).DecID;
  if (decId == 0) return 0;
  if (!income_inputs::IsFormB()) CopyAtoB();
  store::SaveSlots(*schedule::DataFile(), kTable, decId, BoundRecords());
  return 0;
}

Long ReMove() {
  store::DeleteRows(*schedule::DataFile(), kTable, mDeclarationT::DeclarationID());
  return 0;
}

}  // namespace rudoru21::mSK_SyotokuT
