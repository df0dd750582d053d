#include "store/CDB.h"

#include <filesystem>
#include <system_error>

#include "core/RuntimeError.h"
#include "frame/ResumeNext.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "store/DbError.h"
#include "store/Installer.h"
#include "store/PrintLists.h"
#include "store/SqlDialect.h"
#include "store/StoreLinks.h"
#include "store/Transaction.h"

namespace rudoru21 {

namespace fs = std::filesystem;

namespace {

constexpr int kThisYear = 2021;
constexpr long kObjectNotSet = 91;  // "Object variable not set": no database
constexpr char kTitleMark[] = "redaduderov";
constexpr char kCompactFileName[] = "UCompact.MDB";

// The data store settings, filled by Initial.
struct DbSettings {
  std::string userName;
  std::string password;  // from the settings key (DataPassword); never shown or logged
  std::string dataDir;
  std::string dataFileName;
  std::string dataFilePath;
  std::string installDir;
  std::string localFileName;
  std::string workDataFilePath;
  std::string connection;
  bool standAlone = false;  // the layout keeps the data folder on this machine
};

struct DbState {
  DbSettings settings;
  DatabaseHandle db;
  std::vector<store::ScheduleClassEntry> classTable;
};

DbState& State() {
  static DbState state;
  return state;
}

const std::string& PathOrDataFile(const std::optional<std::string>& iPath) {
  return iPath && !iPath->empty() ? *iPath : State().settings.dataFilePath;
}

store::Database::OpenOptions DataFileOptions(bool exclusive) {
  store::Database::OpenOptions o;
  o.exclusive = exclusive;
  o.password = State().settings.password;
  // A write-ahead log in the stand-alone layout, whose data folder is on this
  // machine; a shared data folder may lie on a network file system, which a
  // write-ahead log cannot use, so it keeps the rollback journal.
  o.writeAheadLog = State().settings.standAlone;
  o.writerTurnMs = store::kEngineWriterTurnMs;
  return o;
}

// The result of a failed open: the in-use value for 3045, -1 for 3343, and a
// message box with -1 for anything else.
Long OpenFailure(long number, const std::string& description) {
  if (number == store::dberr::kFileInUse) return kInUse;
  if (number == store::dberr::kUnrecognisedFormat) return -1;
  platform::MessageBoxRequest box;
  box.text = "Execute Error \r\n" + description + "\r\nメッセージＩＤ：" + std::to_string(number);
  box.buttons = platform::MsgButtons::Ok;
  platform::ShowMessageBox(box);
  return -1;
}

// Opens a file and reports as the open routines do; `oErrCode` given: no
// message, the error number goes there.
Long OpenAndReport(const std::string& path, const store::Database::OpenOptions& options, DatabaseHandle* oMyDB,
                   Long* oErrCode) {
  long number = 0;
  std::string description;
  try {
    DatabaseHandle db = store::Database::Open(path, options);
    (oMyDB != nullptr ? *oMyDB : State().db) = std::move(db);
    return 0;
  } catch (const RuntimeError& e) {
    number = e.Number();
    description = e.Description();
  } catch (const std::exception& e) {
    number = store::dberr::kGeneric;
    description = e.what();
  }
  if (oErrCode != nullptr) {
    *oErrCode = static_cast<Long>(number);
    return -1;
  }
  return OpenFailure(number, description);
}

const DatabaseHandle& DatabaseOf(const DatabaseHandle& iMyDB) { return iMyDB ? iMyDB : State().db; }

bool Usable(const DatabaseHandle& db) { return db && db->IsOpen(); }

bool DimensionedForTransfer(const VariantArray& a) {
  return a.IsDimensioned() && a.UBound(1) >= 1 && a.UBound(2) >= 1;
}

// Reads both summary properties; 0 or the error number.
Long ReadProperties(store::Database& db, std::string& oTitle, std::string& oSubgect) {
  oTitle = db.Property(store::Database::kTitle);
  oSubgect = db.Property(store::Database::kSubject);
  return 0;
}

template <typename Source>
Boolean IsYearDB(CDB& cdb, int yearsBack, const std::optional<std::string>& iTitle,
                 const std::optional<std::string>& iSubgect, const Source& source) {
  try {
    std::string title, subject;
    if (iTitle && iSubgect) {
      title = *iTitle;
      subject = *iSubgect;
    } else {
      cdb.GetProperties(title, subject, source);
    }
    const Long year = CSYS().ReportYear() - yearsBack;
    return title.find(kTitleMark) != std::string::npos && subject == std::to_string(year);
  } catch (...) {
    return false;
  }
}

// The running print extraction: the file it reads (owned: opened for it),
// its query and cursor, and the column names of the last one started.
struct PrintExtraction {
  DatabaseHandle db;
  bool ownsDb = false;
  QueryHandle query;
  RecordsetHandle cursor;
  std::vector<std::string> columns;
};

PrintExtraction& Extraction() {
  static PrintExtraction extraction;
  return extraction;
}

// Ends the running extraction; a file opened for it is closed, a caller's
// handle only forgotten.
void CloseExtraction() {
  PrintExtraction& x = Extraction();
  x.cursor.reset();
  x.query.reset();
  if (x.ownsDb && x.db) ResumeNext("CDB.DBGetDataForPrt", [&] { x.db->Close(); });
  x.db.reset();
  x.ownsDb = false;
}

void StartExtraction(const std::string& listName, const DatabaseHandle& iMyDB) {
  PrintExtraction& x = Extraction();
  CloseExtraction();
  x.columns.clear();
  const store::PrintList* list = store::FindPrintList(listName);
  if (list == nullptr) throw RuntimeError(err::kInvalidProcedureCall, "no print list named " + listName);
  const links::PrintedReturn target = links::CurrentPrintedReturn().Ask();
  const store::PrintStatement statement = store::BuildPrintStatement(*list, target.declarationID, target.incomeKinds);
  if (iMyDB) {
    x.db = iMyDB;
  } else {
    x.db = store::Database::Open(State().settings.workDataFilePath, DataFileOptions(false));
    x.ownsDb = true;
  }
  x.query = std::make_unique<store::QueryDef>(x.db, statement.sql, statement.params);
  x.cursor = x.query->OpenRecordset(store::LockMode::Optimistic);
  for (int c = 0; c < x.cursor->FieldCount(); ++c) x.columns.push_back(x.cursor->FieldName(c));
}

// 1 with the current row copied into row 0 of iArray, 0 (the extraction
// closed) past the last row.
Long DeliverCurrentRow(VariantArray& iArray) {
  PrintExtraction& x = Extraction();
  if (x.cursor->IsEOF()) {
    CloseExtraction();
    return 0;
  }
  const int columns = static_cast<int>(std::min<Long>(x.cursor->FieldCount(), iArray.UBound(2) + 1));
  for (int c = 0; c < columns; ++c) iArray(0, c) = x.cursor->Value(c);
  return 1;
}

}  // namespace

Variant CDB::Initial(const CSYS* iSYS) {
  try {
    CSYS own;
    const CSYS* sys = iSYS;
    if (sys == nullptr) {
      if (own.Initial() != 0) return Variant(Long{-1});
      sys = &own;
    }
    DbSettings s;
    s.userName = "Admin";
    s.password = platform::Registry::ReadText(store::SettingsKey(kThisYear), "DataPassword").value_or("");
    s.dataDir = sys->DataDir();
    s.dataFileName = store::DataFileName(kThisYear);
    s.dataFilePath = sys->DataFile();
    s.installDir = sys->InstallDir();
    s.localFileName = store::DataFileName(kThisYear);
    s.workDataFilePath = sys->WorkdataFile();
    s.standAlone = IsStandAloneLayout(sys->SysType());
    s.connection = "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;User ID=" + s.userName +
                   ";Data Source=" + s.dataFilePath;
    DbState& state = State();
    state.settings = std::move(s);
    state.db.reset();
    state.classTable.assign(store::kScheduleClassTable.begin(), store::kScheduleClassTable.end());
    return Variant(Long{0});
  } catch (...) {
    return Variant(Long{-1});
  }
}

Long CDB::DBOpen(const std::optional<std::string>& iPath, DatabaseHandle* oMyDB) {
  return OpenAndReport(PathOrDataFile(iPath), DataFileOptions(false), oMyDB, nullptr);
}

Long CDB::DBOpenExclusive(Long& oErrCode, const std::optional<std::string>& iPath, DatabaseHandle* oMyDB) {
  return OpenAndReport(PathOrDataFile(iPath), DataFileOptions(true), oMyDB, &oErrCode);
}

Long CDB::DBOpenAux(const std::string& iPath, DatabaseHandle& oMyDB, const std::optional<std::string>& iPassword) {
  store::Database::OpenOptions o;
  o.password = iPassword;
  return OpenAndReport(iPath, o, &oMyDB, nullptr);
}

Long CDB::DBClose(DatabaseHandle* iMyDB) {
  DatabaseHandle& target = iMyDB != nullptr ? *iMyDB : State().db;
  try {
    if (target) target->Close();
    target.reset();
    return 0;
  } catch (...) {
    target.reset();
    return -1;
  }
}

Long CDB::DBQDOpen(QueryHandle& oMyQD, RecordsetHandle& oMySET, const std::string& iSQL,
                   const DatabaseHandle& iMyDB) {
  if (iSQL.empty()) return -1;
  return DBQDOpen(oMyQD, oMySET, store::TranslateDesktopSql(iSQL), {}, store::LockMode::Optimistic, iMyDB);
}

Long CDB::DBQDOpen(QueryHandle& oMyQD, RecordsetHandle& oMySET, const std::string& iSQL,
                   const std::vector<Variant>& iParams, store::LockMode iLockMode, const DatabaseHandle& iMyDB) {
  try {
    const DatabaseHandle& db = DatabaseOf(iMyDB);
    if (iSQL.empty() || !Usable(db)) return -1;
    auto query = std::make_unique<store::QueryDef>(db, iSQL, iParams);
    auto cursor = query->OpenRecordset(iLockMode);
    const Long count = cursor->RecordCount();
    oMyQD = std::move(query);
    oMySET = std::move(cursor);
    return count;
  } catch (...) {
    return -1;
  }
}

Long CDB::DBQDClose(QueryHandle& oMyQD, RecordsetHandle& oMySET) {
  Long result = 0;
  try {
    if (oMySET) oMySET->Close();
  } catch (...) {
    result = -1;
  }
  oMySET.reset();
  oMyQD.reset();
  return result;
}

Long CDB::DBExecute(const std::string& iSQL) {
  if (iSQL.empty()) return -1;
  return DBExecute(store::TranslateDesktopSql(iSQL), {}, nullptr);
}

Long CDB::DBExecute(const std::string& iSQL, const std::vector<Variant>& iParams, const DatabaseHandle& iMyDB) {
  try {
    const DatabaseHandle& db = DatabaseOf(iMyDB);
    if (iSQL.empty() || !Usable(db)) return -1;
    db->Execute(iSQL, iParams);
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CDB::DBGetData(const std::string& iSQL, VariantArray& oArray) {
  try {
    if (!DimensionedForTransfer(oArray)) return -1;
    QueryHandle query;
    RecordsetHandle rs;
    if (DBQDOpen(query, rs, iSQL) < 0) return -1;
    const Long rows = std::min(rs->RecordCount(), oArray.UBound(1) + 1);
    const int columns = std::min<Long>(rs->FieldCount(), oArray.UBound(2) + 1);
    for (Long r = 0; r < rows; ++r) {
      rs->SetAbsolutePosition(r);
      for (int c = 0; c < columns; ++c) oArray(r, c) = rs->Value(c);
    }
    if (DBQDClose(query, rs) != 0) return -1;
    return rows;
  } catch (...) {
    return -1;
  }
}

Long CDB::DBSetData(const std::string& iSQL, const VariantArray& iArray) {
  try {
    if (!DimensionedForTransfer(iArray) || iSQL.empty()) return -1;
    const DatabaseHandle& db = State().db;
    if (!Usable(db)) return -1;
    store::Transaction all(*db);
    QueryHandle query;
    RecordsetHandle rs;
    if (DBQDOpen(query, rs, iSQL) < 0) return -1;
    const int columns = std::min<Long>(rs->FieldCount(), iArray.UBound(2) + 1);
    auto writeRow = [&](Long r) {
      for (int c = 0; c < columns; ++c) rs->SetValue(c, iArray(r, c));
      rs->Update();
    };
    Long processed = 0;
    if (rs->RecordCount() > 0) {
      // Existing rows are never supplemented: extra array rows are dropped.
      processed = std::min(rs->RecordCount(), iArray.UBound(1) + 1);
      for (Long r = 0; r < processed; ++r) {
        rs->SetAbsolutePosition(r);
        rs->Edit();
        writeRow(r);
      }
    } else {
      processed = iArray.UBound(1) + 1;
      for (Long r = 0; r < processed; ++r) {
        rs->AddNew();
        writeRow(r);
      }
    }
    if (DBQDClose(query, rs) != 0) return -1;
    all.Commit();
    return processed;
  } catch (...) {
    return -1;
  }
}

Long CDB::DBGetDataForPrt(const std::string& iTBL, VariantArray& iArray, const DatabaseHandle& iMyDB) {
  if (!DimensionedForTransfer(iArray)) return -1;
  const Long result = ResultOrFailure("CDB.DBGetDataForPrt", Long{-1}, [&] {
    if (!iTBL.empty()) {
      StartExtraction(iTBL, iMyDB);
    } else {
      if (!Extraction().cursor) throw RuntimeError(err::kDbNoCurrentRecord, "no print extraction is running");
      Extraction().cursor->MoveNext();
    }
    return DeliverCurrentRow(iArray);
  });
  if (result < 0) CloseExtraction();
  return result;
}

std::vector<std::string> CDB::PrtColumnNames() const { return Extraction().columns; }

Variant CDB::GetProperties(std::string& oTitle, std::string& oSubgect) {
  return GetProperties(oTitle, oSubgect, State().db);
}

Variant CDB::GetProperties(std::string& oTitle, std::string& oSubgect, const DatabaseHandle& iMyDB) {
  oTitle.clear();
  oSubgect.clear();
  try {
    if (!iMyDB) return Variant(static_cast<Long>(kObjectNotSet));
    return Variant(ReadProperties(*iMyDB, oTitle, oSubgect));
  } catch (const RuntimeError& e) {
    oTitle.clear();
    oSubgect.clear();
    return Variant(static_cast<Long>(e.Number()));
  } catch (...) {
    return Variant(static_cast<Long>(store::dberr::kGeneric));
  }
}

Variant CDB::GetProperties(std::string& oTitle, std::string& oSubgect, const std::string& iMyDB) {
  oTitle.clear();
  oSubgect.clear();
  try {
    DatabaseHandle db = store::Database::Open(iMyDB, DataFileOptions(false));
    const Long result = ReadProperties(*db, oTitle, oSubgect);
    db->Close();
    return Variant(result);
  } catch (const RuntimeError& e) {
    oTitle.clear();
    oSubgect.clear();
    return Variant(static_cast<Long>(e.Number()));
  } catch (...) {
    return Variant(static_cast<Long>(store::dberr::kGeneric));
  }
}

Boolean CDB::IsThisYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect) {
  return IsYearDB(*this, 0, iTitle, iSubgect, State().db);
}
Boolean CDB::IsThisYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                          const DatabaseHandle& iMyDB) {
  return IsYearDB(*this, 0, iTitle, iSubgect, iMyDB);
}
Boolean CDB::IsThisYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                          const std::string& iMyDB) {
  return IsYearDB(*this, 0, iTitle, iSubgect, iMyDB);
}
Boolean CDB::IsPrevYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect) {
  return IsYearDB(*this, 1, iTitle, iSubgect, State().db);
}
Boolean CDB::IsPrevYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                          const DatabaseHandle& iMyDB) {
  return IsYearDB(*this, 1, iTitle, iSubgect, iMyDB);
}
Boolean CDB::IsPrevYearDB(const std::optional<std::string>& iTitle, const std::optional<std::string>& iSubgect,
                          const std::string& iMyDB) {
  return IsYearDB(*this, 1, iTitle, iSubgect, iMyDB);
}

Long CDB::DBCompact(const std::optional<std::string>& iPath) {
  try {
    const std::string path = PathOrDataFile(iPath);
    if (path.empty()) return -1;
    // Data on a server is compacted where it stands, without a copy.
    const std::string temp =
        store::IsServerLocation(path) ? std::string() : (fs::path(path).parent_path() / kCompactFileName).string();
    std::error_code ec;
    if (!temp.empty()) fs::remove(temp, ec);
    DatabaseHandle db = store::Database::Open(path, DataFileOptions(true));
    db->CompactInPlace(temp);
    return 0;
  } catch (...) {
    return -1;
  }
}

DatabaseHandle CDB::MyDataBase() const { return State().db; }

void CDB::SetMyDataBase(const DatabaseHandle& value) { State().db = value; }

DatabaseHandle ProcessDataBase() {
  DatabaseHandle db = State().db;
  if (!db || !db->IsOpen()) throw store::DbError(store::dberr::kObjectInvalid);
  return db;
}

std::string CDB::DBFILENAME() const { return State().settings.dataFilePath; }

std::string CDB::LOCALDBFILENAME() const { return State().settings.workDataFilePath; }

std::string CDB::DataCnct() const { return State().settings.connection; }

const std::vector<store::ScheduleClassEntry>& CDB::ScheduleClassList() const { return State().classTable; }

}  // namespace rudoru21
