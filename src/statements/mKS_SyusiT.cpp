#include "statements/mKS_SyusiT.h"

#include "core/ReturnState.h"
#include "core/RuntimeError.h"
#include "declaration/Schedule.h"
#include "frame/ResumeNext.h"
#include "store/Recordset.h"

namespace rudoru21::mKS_SyusiT {
namespace {

constexpr const char* kLineSql = "SELECT 決算額 FROM PLTBL WHERE DecID=? AND CyohyoID=? AND 出力ID=? ORDER BY rowid";
constexpr const char* kListSql =
    "SELECT * FROM OtherKeihiTBL WHERE DecID=? AND CyohyoID=? AND SerialNO=? ORDER BY No, rowid";
constexpr const char* kHeaderCountSql = "SELECT COUNT(*) FROM KessanTBL WHERE DecID=? AND CyohyoID=?";
constexpr const char* kHeaderFormatSql =
    "SELECT 減価償却印刷形式 FROM KessanTBL WHERE DecID=? AND CyohyoID=? ORDER BY rowid";
constexpr const char* kGenkaCountSql = "SELECT COUNT(*) FROM GenkaTBL WHERE DecID=? AND CyohyoID=?";

enum EmployeeColumn { kName = 0, kRelationship = 1, kMonths = 2 };

std::string TextOf(const Variant& v) { return v.IsNull() ? std::string() : v.ToString(); }
Long LongOf(const Variant& v) { return v.IsNull() ? 0 : v.ToLong(); }

std::vector<Variant> Keys(const StatementLines& lines) {
  return {Variant(schedule::CurrentDecID()), Variant(lines.cyohyoID)};
}

// One line's settled amount into `figure`; the number of rows found.
Long ReadLine(store::Database& db, const StatementLines& lines, Long line, Currency& figure) {
  std::vector<Variant> params = Keys(lines);
  params.emplace_back(line);
  auto rs = db.OpenRecordset(kLineSql, params, store::LockMode::ReadOnly);
  const Long rows = rs->RecordCount();
  if (rows > 0) {
    const Variant v = rs->Value(0);
    figure = v.IsNull() ? Currency(0) : v.ToCurrency();
  }
  rs->Close();
  return rows;
}

// The list rows keyed by [No].
struct ListRow {
  Long no = 0;
  std::string text1, text2;
  Long number2 = 0;
};

std::vector<ListRow> ReadList(store::Database& db, const StatementLines& lines) {
  std::vector<Variant> params = Keys(lines);
  params.emplace_back(kFamilyEmployeeList);
  auto rs = db.OpenRecordset(kListSql, params, store::LockMode::ReadOnly);
  std::vector<ListRow> rows;
  for (Long n = rs->RecordCount(); n > 0; --n) {
    rows.push_back({LongOf(rs->Value("No")), TextOf(rs->Value("Text1")), TextOf(rs->Value("Text2")),
                    LongOf(rs->Value("Number2"))});
    if (n > 1) rs->MoveNext();
  }
  rs->Close();
  return rows;
}

const ListRow* FindRow(const std::vector<ListRow>& rows, Long no) {
  for (const ListRow& row : rows) {
    if (row.no == no) return &row;
  }
  return nullptr;
}

// Fills the family-employee table from the list; raises 9 when the list
// needs more rows than the table has (the rows before stay filled).
void FillEmployees(const std::vector<ListRow>& rows, Figures& f) {
  if (const ListRow* months = FindRow(rows, kListMonthsRow)) {
    f.SenjyuMonth = months->number2;
    f.SenjyuRow = static_cast<Long>(rows.size()) - 1;
  } else {
    f.SenjyuMonth = 0;
    f.SenjyuRow = static_cast<Long>(rows.size());
  }
  if (f.SenjyuRow <= 0) return;
  for (Long i = 0; i <= f.SenjyuRow; ++i) {
    if (i >= kEmployeeRows) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
    auto& cells = f.Senjyu[static_cast<std::size_t>(i)];
    const ListRow* row = FindRow(rows, i + 1);
    cells[kName] = row != nullptr ? row->text1 : std::string();
    cells[kRelationship] = row != nullptr ? row->text2 : std::string();
    cells[kMonths] = std::to_string(row != nullptr ? row->number2 : 0);
  }
}

}  // namespace

Figures& FiguresOf(const StatementLines& lines) {
  static ReturnStateOf<Figures> agriculture;
  static ReturnStateOf<Figures> realEstate;
  return lines.cyohyoID == kAgriculture.cyohyoID ? *agriculture : *realEstate;
}

Statement::~Statement() { Release(); }

Long Statement::Initial(Boolean iMasterDB) {
  return ResultOrFailure(Member("Initial"), Long{-1}, [&] {
    Release();
    CDB cdb;
    const std::string path = iMasterDB ? cdb.DBFILENAME() : cdb.LOCALDBFILENAME();
    // The data file the engine holds open is read on its connection, which
    // also sees what the run has written and not yet committed.
    const DatabaseHandle open = cdb.MyDataBase();
    if (open && open->IsOpen() && open->Path() == path) {
      db_ = open;
      return Long{0};
    }
    return cdb.DBOpen(path, &db_);
  });
}

void Statement::Release() {
  if (!db_) return;
  if (db_ == CDB().MyDataBase()) {
    db_.reset();  // the engine's own connection stays open
  } else {
    CDB().DBClose(&db_);
  }
}

Long Statement::Create() {
  Figures& f = Fig();
  f = Figures{};
  bool failed = false;
  Long rows = 0;
  const auto read = [&](const char* what, auto&& body) {
    if (!db_ || !ResumeNext(Member(what), body)) {
      failed = true;
      f.UmuFlg = 1;
    }
  };
  const std::pair<Long, Currency*> lines[] = {
      {lines_.revenueLine, &f.Syunyu}, {lines_.incomeLine, &f.Syotoku}, {lines_.deductionLine, &f.SenjyuKojyo}};
  for (const auto& entry : lines) {
    read("Create", [&] {
      const Long found = ReadLine(*db_, lines_, entry.first, *entry.second);
      if (found == 0) f.UmuFlg = 1;
      rows += found;
    });
  }
  read("Create", [&] {
    const std::vector<ListRow> list = ReadList(*db_, lines_);
    rows += static_cast<Long>(list.size());
    if (list.empty()) {
      f.UmuFlg = 1;
    } else {
      FillEmployees(list, f);
    }
  });
  return failed ? Long{-1} : rows;
}

std::string Statement::Senjyu(Long iNo, Long wCnt) const {
  if (iNo < 0 || iNo >= kEmployeeRows || wCnt < 0 || wCnt >= kEmployeeColumns) return std::string();
  return Fig().Senjyu[static_cast<std::size_t>(iNo)][static_cast<std::size_t>(wCnt)];
}

Boolean Statement::KessanDataExist() const {
  if (!db_) return false;
  return ResultOrFailure(Member("KessanDataExist"), false,
                         [&] { return db_->Lookup(kHeaderCountSql, Keys(lines_)).ToLong() > 0; });
}

Boolean Statement::GenkaDataInput() const {
  if (!db_) return false;
  return ResultOrFailure(Member("GenkaDataInput"), false, [&] {
    const Variant format = db_->Lookup(kHeaderFormatSql, Keys(lines_));
    return !format.IsNull() && format.ToLong() == kDepreciationEnteredAsPrint;
  });
}

Boolean Statement::GenkaDataExist() const {
  if (!db_ || GenkaDataInput()) return false;
  return ResultOrFailure(Member("GenkaDataExist"), false,
                         [&] { return db_->Lookup(kGenkaCountSql, Keys(lines_)).ToLong() > 0; });
}

}  // namespace rudoru21::mKS_SyusiT
