#include "income/CSK_JigyoSenjusyaT.h"

#include <algorithm>
#include <span>

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationDb.h"
#include "declaration/FamilyMyNumbers.h"
#include "declaration/FormLayout.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "frame/mSysCipher.h"
#include "store/Recordset.h"
#include "store/TransferField.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/MyNumberEntries.h"

namespace rudoru21 {
namespace {

using mSK_JigyoSenjusyaT::kTable;
using Row = mSK_JigyoSenjusyaTBL;

// The range row 502 takes (a total outside it is written as 0).
const Currency kHighestTotal = Currency(999'999'999'999LL);
const Currency kLowestTotal = Currency(-99'999'999'999LL);

mSK_JigyoSenjusyaT::State& St() { return mSK_JigyoSenjusyaT::Current(); }
std::string Member(const char* operation) { return std::string(mSK_JigyoSenjusyaT::kClassName) + "." + operation; }

bool HasSlot(Long iNo) { return iNo >= 1 && iNo <= mSK_JigyoSenjusyaT::kSlots; }
Row& SlotOf(Long iNo) { return St().slots[static_cast<std::size_t>(iNo - 1)]; }
bool HasPrintEntry(Long iNo) { return iNo >= 1 && iNo <= static_cast<Long>(St().printList.size()); }

bool Named(const Row& r) { return !text::Trim(r.Name).empty(); }

// The name with its ASCII and full-width spaces removed.
std::string WithoutSpaces(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    if (name[i] == ' ') {
      ++i;
    } else if (name.compare(i, 3, "\xE3\x80\x80") == 0) {
      i += 3;
    } else {
      out += name[i++];
    }
  }
  return out;
}

std::vector<Row> RowsOf(store::Database& db, Long decID) {
  std::vector<Row> rows;
  store::LoadList(db, kTable, decID, rows);
  return rows;
}

// Reads each row's number from the store; false when one cannot be read.
bool ReadNumbers(std::vector<Row>& rows) {
  std::vector<family_numbers::Member> members;
  for (Row& r : rows) members.push_back(family_numbers::MemberOf(r));
  family_numbers::Create(members, [] { return Long{0}; });
  return std::all_of(rows.begin(), rows.end(), [](const Row& r) { return r.MyNumberKnown; });
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

#define RUDORU21_SENJUSYA_DEFINE(Type, Name, Field)                                                 \
  Type CSK_JigyoSenjusyaT::Name(Long iNo) const { return HasSlot(iNo) ? SlotOf(iNo).Field : Type{}; } \
  void CSK_JigyoSenjusyaT::Set##Name(Long iNo, Type value) {                                         \
    if (HasSlot(iNo)) SlotOf(iNo).Field = std::move(value);                                          \
  }
RUDORU21_SENJUSYA_PROPERTIES(RUDORU21_SENJUSYA_DEFINE)
#undef RUDORU21_SENJUSYA_DEFINE

std::string CSK_JigyoSenjusyaT::MyNumber(Long iNo) const { return HasSlot(iNo) ? SlotOf(iNo).MyNumber : std::string(); }

void CSK_JigyoSenjusyaT::SetMyNumber(Long iNo, const std::string& value) {
  if (!HasSlot(iNo)) return;
  SlotOf(iNo).MyNumber = value;
  SlotOf(iNo).MyNumberKnown = true;
}

#define RUDORU21_SENJUSYA_PRINT_DEFINE(Type, Name, Field) \
  Type CSK_JigyoSenjusyaT::Name(Long iNo) const {         \
    return HasPrintEntry(iNo) ? St().printList[static_cast<std::size_t>(iNo - 1)].Field : Type{}; \
  }
RUDORU21_SENJUSYA_PRINT_PROPERTIES(RUDORU21_SENJUSYA_PRINT_DEFINE)
#undef RUDORU21_SENJUSYA_PRINT_DEFINE

Long CSK_JigyoSenjusyaT::JigyoSenjusyaNo() const { return St().count; }
Currency CSK_JigyoSenjusyaT::JigyoSenjusyaKyuyo() const { return St().total; }
bool CSK_JigyoSenjusyaT::IsManyPerson() const { return St().count > mSK_JigyoSenjusyaT::kSlots; }

Long CSK_JigyoSenjusyaT::Clear() {
  mSK_JigyoSenjusyaT::Clear();
  return 0;
}

Long CSK_JigyoSenjusyaT::Create() {
  return ResultOrFailure(Member("Create"), Long{-1},
                         [] { return mSK_JigyoSenjusyaT::Load("Create", *mDeclarationT::WorkDataFile()); });
}

Long CSK_JigyoSenjusyaT::ReFresh() {
  return ResultOrFailure(Member("ReFresh"), Long{-1},
                         [] { return mSK_JigyoSenjusyaT::Load("ReFresh", *mDeclarationT::WorkDataFile()); });
}

Long CSK_JigyoSenjusyaT::MasterCreate() {
  return ResultOrFailure(Member("MasterCreate"), Long{-1},
                         [] { return mSK_JigyoSenjusyaT::Load("MasterCreate", *schedule::DataFile()); });
}

Long CSK_JigyoSenjusyaT::Save() { return 0; }

Long CSK_JigyoSenjusyaT::ReMove() {
  return family_numbers::ReMove(Member("ReMove"), kTable, [] {
    return ResultOrFailure(Member("ReMove"), Long{-1}, [] {
      store::DeleteRows(*schedule::DataFile(), kTable, schedule::CurrentDecID());
      return Long{0};
    });
  });
}

Variant CSK_JigyoSenjusyaT::ExecuteProc() {
  auto& slots = St().slots;
  const Long decID = slots[0].DecID;
  if (decID == 0) return Variant(Long{0});
  if (IsManyPerson()) {
    // The list is edited apart; row 502 still follows it.
    Reflect();
    return Variant(Long{0});
  }
  const std::string member = Member("ExecuteProc");
  Long status = -1;
  ResumeNext(member, [&] {
    const auto db = mDeclarationT::WorkDataFile();
    std::vector<family_numbers::Member> members;
    for (Row& slot : slots) members.push_back(family_numbers::MemberOf(slot, Named(slot)));
    status = family_numbers::Save(
        member, kTable, decID, members,
        [&] {
          return ResultOrFailure(member, Long{-1}, [&] {
            std::vector<store::BoundRow> rows;
            for (Row& slot : slots) {
              if (Named(slot)) rows.push_back(store::Bind(slot.GyoNumber, slot));
            }
            store::SaveRows(*db, kTable, decID, rows);
            return Long{0};
          });
        },
        db.get());
  });
  Reflect();
  return Variant(status);
}

bool CSK_JigyoSenjusyaT::Reflect() {
  ReFresh();
  CSK_SinkokusyoT form;
  if (form.SinkokuAuto(layout::RowId::kFamilyEmployeeSalary) != 0) return false;
  const Currency total = St().total;
  const bool outOfRange = total > kHighestTotal || total < kLowestTotal;
  form.SetSinkoku(layout::RowId::kFamilyEmployeeSalary, outOfRange ? Currency() : total);
  return outOfRange;
}

Long CSK_JigyoSenjusyaT::PreLoad() {
  return ResultOrFailure(Member("PreLoad"), Long{-1}, [] {
    std::vector<Row> rows = RowsOf(*mDeclarationT::WorkDataFile(), schedule::CurrentDecID());
    const bool numbersRead = ReadNumbers(rows);
    St().preLoad = std::move(rows);
    return numbersRead ? static_cast<Long>(St().preLoad.size()) : Long{-1};
  });
}

Long CSK_JigyoSenjusyaT::AfterSave() {
  return ResultOrFailure(Member("AfterSave"), Long{-1}, [] {
    std::vector<std::string> unreferred;
    for (const Row& r : St().preLoad) {
      if (!r.MyNumberID.empty()) unreferred.push_back(r.MyNumberID);
    }
    const auto db = mDeclarationT::WorkDataFile();
    auto rs = db->OpenRecordset("SELECT * FROM SK_JigyoSenjusyaTBL WHERE DecID=? ORDER BY GyoNumber",
                                {Variant(schedule::CurrentDecID())}, store::LockMode::Optimistic);
    Long rows = 0;
    bool movedFromClear = false;
    // Each row is written on its own: a store failure leaves the rows before
    // it handled.
    for (; !rs->IsEOF(); rs->MoveNext()) {
      ++rows;
      std::string number;
      std::string id;
      store::TransferField(*rs, "MyNumber", number, store::TransferDirection::Read);
      store::TransferField(*rs, "MyNumberID", id, store::TransferDirection::Read);
      const bool preLoaded = !id.empty() && Contains(unreferred, id);
      if (!number.empty()) {
        // A number written into the row in clear goes into the store at once.
        const std::optional<std::string> stored = my_number_entries::Store(preLoaded ? id : std::string(), number);
        if (!stored) throw RuntimeError(err::kDbCannotOpen, "a personal number cannot be kept in the personal-number store");
        rs->Edit();
        rs->SetValue("MyNumber", Variant(std::string()));
        rs->SetValue("MyNumberID", Variant(*stored));
        rs->Update();
        movedFromClear = true;
      }
      if (preLoaded) std::erase(unreferred, id);
    }
    rs->Close();
    // The clear number must not outlive its emptying in the file's log.
    if (movedFromClear) ResumeNext(Member("AfterSave"), [&db] { db->Checkpoint(); });
    if (!my_number_entries::Remove(unreferred)) {
      throw RuntimeError(err::kDbCannotOpen, "the numbers of removed family employees cannot be removed from the store");
    }
    St().preLoad.clear();
    return rows;
  });
}

Integer CSK_JigyoSenjusyaT::ClearMyNumber(Long DecID, Boolean bClearID) {
  auto& s = St();
  std::vector<family_numbers::Member> loaded;
  for (Row& slot : s.slots) loaded.push_back(family_numbers::MemberOf(slot));
  for (Row& entry : s.printList) loaded.push_back(family_numbers::MemberOf(entry));
  return family_numbers::ClearMyNumber(Member("ClearMyNumber"), kTable, DecID, bClearID, s.slots[0].DecID, loaded);
}

Long CSK_JigyoSenjusyaT::ImportStart(const DatabaseHandle& iDB) {
  return ResultOrFailure(Member("ImportStart"), Long{-1}, [&] {
    auto& s = St();
    s.importDb = iDB ? iDB : mDeclarationT::WorkDataFile();
    s.importCopy.clear();
    auto rs = s.importDb->OpenRecordset("SELECT * FROM SK_JigyoSenjusyaTBL ORDER BY GyoNumber", {},
                                        store::LockMode::ReadOnly);
    for (; !rs->IsEOF(); rs->MoveNext()) {
      Row r;
      store::ReadRecord(*rs, r);
      s.importCopy.push_back(std::move(r));
    }
    s.importRow = 0;
    return Long{0};
  });
}

Long CSK_JigyoSenjusyaT::ImportRec(const mSK_JigyoSenjusyaTBL& iRec, Boolean iFirst) {
  return ResultOrFailure(Member("ImportRec"), Long{-1}, [&] {
    auto& s = St();
    if (!s.importDb) throw RuntimeError(err::kObjectRequired, "the import has not been started");
    if (iFirst) {
      store::DeleteRows(*s.importDb, kTable, iRec.DecID);
      s.importRow = 0;
    }
    if (!Named(iRec)) return Long{0};
    Row r = iRec;
    if (r.BirthDay.Serial() == 0) {
      const std::string name = WithoutSpaces(iRec.Name);
      const auto same = std::find_if(s.importCopy.begin(), s.importCopy.end(), [&](const Row& c) {
        return c.DecID == iRec.DecID && WithoutSpaces(c.Name) == name;
      });
      if (same != s.importCopy.end()) r.BirthDay = same->BirthDay;
    }
    if (iRec.MyNumber.empty()) {
      r.MyNumberID = MakeGUID();
    } else {
      const std::optional<std::string> id = my_number_entries::Store(std::string(), iRec.MyNumber);
      if (!id) throw RuntimeError(err::kDbCannotOpen, "a personal number cannot be kept in the personal-number store");
      r.MyNumberID = *id;
    }
    r.MyNumber.clear();
    s.importRow += mSK_JigyoSenjusyaT::kImportStep;
    r.GyoNumber = s.importRow;
    store::WriteRow(*s.importDb, kTable, r.DecID, store::Bind(r.GyoNumber, r));
    return Long{0};
  });
}

Long CSK_JigyoSenjusyaT::ImportEnd(const DatabaseHandle&) {
  auto& s = St();
  s.importDb.reset();
  s.importCopy.clear();
  s.importRow = 0;
  return 0;
}

Long CSK_JigyoSenjusyaT::ReadPageData(Long PageNum, Long PageRec, std::vector<mSK_JigyoSenjusyaTBL>& RowData) {
  return ResultOrFailure(Member("ReadPageData"), Long{-1}, [&] {
    std::vector<Row> rows = RowsOf(*mDeclarationT::WorkDataFile(), schedule::CurrentDecID());
    const long long count = static_cast<long long>(rows.size());
    const long long skip = (static_cast<long long>(PageNum) - 1) * PageRec;
    if (PageRec <= 0 || skip < 0 || skip >= count) return static_cast<Long>(count);
    const long long copied = std::min<long long>(PageRec, count - skip);
    RowData.assign(rows.begin() + skip, rows.begin() + skip + copied);
    if (!ReadNumbers(RowData)) return Long{-1};
    return static_cast<Long>(copied);
  });
}

Long CSK_JigyoSenjusyaT::GetSenjyuCnt(const std::string& KumiaiNo, Long& lSenjyuCnt) {
  return ResultOrFailure(Member("GetSenjyuCnt"), Long{-1}, [&] {
    auto rs = schedule::DataFile()->OpenRecordset(
        "SELECT COUNT(*) AS Rows FROM SK_JigyoSenjusyaTBL WHERE DecID IN (SELECT DeclarationID FROM DeclarationTBL "
        "WHERE KumiaiID IN (SELECT KumiaiID FROM KumiaiTBL WHERE KumiaiNo = ? AND GroupID = ?))",
        {Variant(KumiaiNo), Variant(CKumiaiT().GroupID())}, store::LockMode::ReadOnly);
    lSenjyuCnt = rs->IsEOF() ? 0 : rs->Value(0).ToLong();
    return Long{0};
  });
}

}  // namespace rudoru21
