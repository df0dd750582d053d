// Loading, saving and removing a whole return: the work-file copy of the LAN
// layouts and the walk over the schedule class table.
#include <optional>
#include <string>
#include <vector>

#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationDb.h"
#include "declaration/FormLayout.h"
#include "declaration/ReturnClaims.h"
#include "frame/ClassFactory.h"
#include "frame/ResumeNext.h"
#include "frame/mSYS.h"
#include "platform/MessageBox.h"
#include "store/CDB.h"
#include "store/DbError.h"
#include "store/Recordset.h"
#include "store/Transaction.h"

namespace rudoru21 {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kProgIdPrefix = "RUDORU21.";
constexpr const char* kSystemTitle = "確定申告システム";

enum class Operation { Read, Write, Delete };

const char* OperationName(Operation op) {
  switch (op) {
    case Operation::Read: return "Read";
    case Operation::Write: return "Write";
    case Operation::Delete: return "Delete";
  }
  return "";
}

void ShowWarning(const std::string& text) {
  platform::MessageBoxRequest request;
  request.text = text;
  request.caption = kSystemTitle;
  request.buttons = platform::MsgButtons::Ok;
  request.icon = platform::MsgIcon::Exclamation;
  platform::ShowMessageBox(request);
}

// The event log reports its own failure by its result, which a whole-return
// operation has no better use for than going on.
void LogLine(Integer kind, const std::string& message) { (void)SysEvLogWrite(kind, message); }

// ---------------------------------------------------------------------------
// Work-file step

// The detail tables a LAN user edits in the work data file, in copy order.
const char* const kWorkFileTables[] = {
    "GenkaTBL",      "IkuseiTBL",       "IryoUtiwakeTBL",      "JyotoMeisaiTBL", "SyotokuUtiwakeTBL",
    "SyuUtiFdsnTBL", "KessanTBL",       "OtherKeihiTBL",       "PLTBL",          "SisanTBL",
    "TokusyuTBL",    "TotiJyotoTBL",    "BukkenTBL",           "GensenCyosyuTBL", "SK_JigyoSenjusyaTBL",
    "IryoOmutuTBL",  "SK_ZatsusonSaigaiTBL", "SK_KifukinMeisaiTBL",
};

constexpr const char* kOpReadDelete = "元DB→ワークDB：ワークDBデータ削除";
constexpr const char* kOpReadCopy = "元DB→ワークDB：ワークへコピー";
constexpr const char* kOpWriteDelete = "ワークDB→元DB：元DBデータ削除";
constexpr const char* kOpWriteCopy = "ワークDB→元DB：元DBへコピー";
constexpr const char* kOpDelete = "データ削除：元DBデータ削除";

// Raised by a table step whose source and destination do not define the
// table alike, or when the two files are of different schema versions.
RuntimeError LayoutMismatch(const std::string& what) {
  return RuntimeError(store::dberr::kUnrecognisedFormat, what);
}

void LogTableFailure(const char* operation, const std::string& table, long code) {
  LogLine(EvLogKind::kError, std::string("データ処理に失敗しました 操作：") + operation + "、テーブル名：" + table +
                         "、エラーコード：" + std::to_string(code));
}

long ErrorNumber() {
  try {
    throw;
  } catch (const RuntimeError& e) {
    return e.Number();
  } catch (...) {
    return store::dberr::kGeneric;
  }
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The rows are copied by position, so both files must define the table with
// the same columns in the same order.
void RequireSameColumns(const store::Database& from, const store::Database& to, const std::string& table) {
  const auto a = from.TableColumns(table);
  const auto b = to.TableColumns(table);
  if (a.empty() || b.empty()) throw RuntimeError(store::dberr::kTableNotFound, "no table " + table);
  if (a.size() != b.size()) throw LayoutMismatch("the two files define " + table + " differently");
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!SameNameIgnoringCase(a[i].name, b[i].name)) throw LayoutMismatch("the two files define " + table + " differently");
  }
}

// Copies the rows of one return, column by position. Table names are the
// constants above, never text from outside.
void CopyRows(store::Database& from, store::Database& to, const std::string& table, Long decID) {
  RequireSameColumns(from, to, table);
  const std::string sql = "SELECT * FROM " + table + " WHERE DecID=?";
  auto source = from.OpenRecordset(sql, {Variant(decID)}, store::LockMode::ReadOnly);
  auto target = to.OpenRecordset(sql, {Variant(decID)}, store::LockMode::Optimistic);
  const int columns = target->FieldCount();
  if (source->FieldCount() != columns) throw LayoutMismatch("column count of " + table);
  for (Long n = source->RecordCount(); n > 0; --n) {
    target->AddNew();
    for (int c = 0; c < columns; ++c) target->SetValue(c, source->Value(c));
    target->Update();
    if (n > 1) source->MoveNext();
  }
  target->Close();
}

void DeleteReturnRows(store::Database& db, const std::string& table, Long decID) {
  db.Execute("DELETE FROM " + table + " WHERE DecID=?", {Variant(decID)});
}

// Runs one table step in its own savepoint of `db`: a step that fails leaves
// the file as it was before it and writes the error line; the next table runs.
template <class F>
void TableStep(store::Database& db, const std::string& table, F&& step) {
  const char* operation = "";
  try {
    store::Transaction tx(db);
    step(operation);
    tx.Commit();
  } catch (...) {
    LogTableFailure(operation, table, ErrorNumber());
  }
}

void DropLocalCopies(store::Database& work) {
  for (const std::string table : kWorkFileTables) {
    ResumeNext("CDeclarationT.DropLocalCopies", [&] { work.Execute("DROP TABLE IF EXISTS " + std::string("L") + table); });
  }
}

bool SameSchemaVersion(const store::Database& a, const store::Database& b) {
  return a.Property(store::Database::kSchemaVersion) == b.Property(store::Database::kSchemaVersion);
}

// Data file -> work file: every row of the work file goes, then the return's
// rows come in. The work file changes in one transaction.
void ReadIntoWorkFile(store::Database& data, Long decID) {
  auto work = mDeclarationT::OpenWorkDb();
  const bool sameSchema = SameSchemaVersion(data, *work);
  store::Transaction tx(*work);
  DropLocalCopies(*work);
  for (const std::string table : kWorkFileTables) {
    TableStep(*work, table, [&](const char*& op) {
      op = kOpReadDelete;
      work->Execute("DELETE FROM " + table);
    });
  }
  for (const std::string table : kWorkFileTables) {
    TableStep(*work, table, [&](const char*& op) {
      op = kOpReadCopy;
      if (!sameSchema) throw LayoutMismatch("the work data file is of another schema version");
      CopyRows(data, *work, table, decID);
    });
  }
  tx.Commit();
  work->Close();
}

// Work file -> data file: for each table the return's rows in the data file
// are replaced by those of the work file, both in one savepoint, so that a
// table whose copy fails keeps its old rows.
void WriteFromWorkFile(store::Database& data, Long decID) {
  auto work = mDeclarationT::OpenWorkDb();
  const bool sameSchema = SameSchemaVersion(data, *work);
  {
    store::Transaction tx(*work);
    DropLocalCopies(*work);
    tx.Commit();
  }
  for (const std::string table : kWorkFileTables) {
    TableStep(data, table, [&](const char*& op) {
      op = kOpWriteCopy;
      if (!sameSchema) throw LayoutMismatch("the work data file is of another schema version");
      RequireSameColumns(*work, data, table);
      op = kOpWriteDelete;
      DeleteReturnRows(data, table, decID);
      op = kOpWriteCopy;
      CopyRows(*work, data, table, decID);
    });
  }
  work->Close();
}

// The work-file step of a whole-return operation. 0, or the failure code that
// stops the operation: -1 for a "Write" with no return held in the work file,
// the engine's error number when the work data file cannot be opened.
Long WorkFileStep(Operation op, store::Database& data) {
  Long& held = mDeclarationT::WorkFileDeclarationID();
  try {
    switch (op) {
      case Operation::Read:
        held = mDeclarationT::DeclarationID();
        ReadIntoWorkFile(data, held);
        return 0;
      case Operation::Write:
        if (held == 0) return -1;
        WriteFromWorkFile(data, held);
        return 0;
      case Operation::Delete:
        for (const std::string table : kWorkFileTables) {
          TableStep(data, table, [&](const char*& step) {
            step = kOpDelete;
            DeleteReturnRows(data, table, mDeclarationT::DeclarationID());
          });
        }
        return 0;
    }
  } catch (...) {
    const long code = ErrorNumber();
    return code == 0 ? -1 : static_cast<Long>(code);
  }
  return 0;
}

void ShowWorkFileFailure(Long code) {
  ShowWarning(std::string("作業データデータファイルへのアクセスに失敗しました。") + kCrLf + "処理を中断します。" + kCrLf +
              "メッセージＩＤ：" + std::to_string(code));
}

// ---------------------------------------------------------------------------
// The class walk

bool AllIncomeRowsZero() {
  CSK_SinkokusyoT form;
  const bool formB = mDeclarationT::IsTypeB();
  const Long last = formB ? layout::FormB::kLastLineOfEmptyCheck : layout::FormA::kLastLineOfEmptyCheck;
  for (Long n = 1; n <= last; ++n) {
    if ((formB ? form.SinkokuB(n) : form.SinkokuA(n)) != Currency(0)) return false;
  }
  return true;
}

void CheckLoadedCount(std::string_view cls, Long result, Long expected) {
  if (expected <= 0 || result == expected) return;
  std::string line = "テーブル：" + std::string(cls) + "の件数が正しくありません" + "(" + std::to_string(result) + "/" +
                     std::to_string(expected) + "件）";
  if (result == 0) line += "(次年度更新や新規作成直後かもしれません)";
  LogLine(EvLogKind::kError, line);
}

Long RunOperation(AutomationObject& obj, Operation op) {
  switch (op) {
    case Operation::Read: return obj.Create();
    case Operation::Write: return obj.Save();
    case Operation::Delete: return obj.ReMove();
  }
  return -1;
}

struct WalkOutcome {
  Long result = 0;
  std::optional<std::string> failedClass;  // the class whose result was -1
};

// One step per class, each in its own savepoint: a step that raises is
// undone and passed over (the routine's result stays as it was), a step that
// returns -1 is undone and ends the walk. A class or member that is not built
// is logged as such, apart from real failures (frame/ResumeNext.h).
template <class Table, class Step>
WalkOutcome WalkClasses(store::Database& db, const Table& table, std::string_view operation, Step&& step,
                        Long initialResult = 0) {
  WalkOutcome out;
  out.result = initialResult;
  for (const auto& entry : table) {
    const std::string cls(entry.className);
    const std::string member = cls + "." + std::string(operation);
    Long stepResult = 0;
    bool ran = false;
    try {
      store::Transaction tx(db);
      ran = ResumeNext(member, [&] {
        auto obj = CreateObject(kProgIdPrefix + cls);
        stepResult = step(*obj, entry);
      });
      if (ran && stepResult != -1) {
        tx.Commit();
      } else {
        tx.Rollback();
      }
    } catch (...) {
      RecordSwallowedError(member, CurrentErrorReport());
      ran = false;
    }
    if (!ran) continue;
    out.result = stepResult;
    if (out.result == -1) {
      out.failedClass = cls;
      break;
    }
  }
  return out;
}

void ClearMedicalDetailCheckFile() {
  ResumeNext("CIryoUtiwakeT.CheckDBName",
             [] { CreateObject("RUDORU21.CIryoUtiwakeT")->Let("CheckDBName", Variant(std::string())); });
}

// The data file could not be opened for the operation or could not keep its
// result (no transaction, a failed commit): nothing of the operation is in
// the file, and the user is told so.
void ReportDataFileFailure(const std::string& opName, long code) {
  LogLine(EvLogKind::kError, "データファイルへのアクセスに失敗しました。(処理=" + opName + ",メッセージＩＤ：" +
                         std::to_string(code) + ")");
  ShowWarning(std::string("データファイルへのアクセスに失敗しました。") + kCrLf + "処理を中断します。" + kCrLf +
              "メッセージＩＤ：" + std::to_string(code));
}

// Whether this process may write the whole return (step "Write") or remove
// it ("Delete"): a save needs the return's claim, a removal that no other
// user holds it (a holder that died holds nothing). Loading needs neither.
bool MayChangeReturn(Operation op, Long decID) {
  switch (op) {
    case Operation::Read: return true;
    case Operation::Write: {
      // The work-file step writes back the return the work file holds.
      const Long inWorkFile = mDeclarationT::HasSeparateWorkFile() ? mDeclarationT::WorkFileDeclarationID() : 0;
      return claims::HeldByThisProcess(decID) && (inWorkFile == 0 || claims::HeldByThisProcess(inWorkFile));
    }
    case Operation::Delete: return !claims::ClaimedByAnother(decID) || claims::HolderIsGone(decID);
  }
  return false;
}

// A whole-return save or removal refused for the claim: the event log names
// the holder, and the user is told.
Long RefuseForClaim(Operation op, Long decID) {
  const Long result = claims::RefuseUnheld(decID, std::string("CDeclarationT.") +
                                                      (op == Operation::Write ? "SaveAllData" : "ReMoveAllData"));
  std::string why;
  ResumeNext("CDeclarationT.AllData", [&] { why = claims::WhyNotHeld(decID); });
  ShowWarning(std::string(op == Operation::Write ? "申告データを保存できません。" : "申告データを削除できません。") +
              kCrLf + "他の利用者が使用中か、この処理で使用中にしていない申告データです。" + kCrLf + why);
  return result;
}

Long AllDataProc(Operation op) {
  const std::string opName = OperationName(op);
  std::shared_ptr<store::Database> db;
  std::optional<store::Transaction> tx;
  try {
    db = ProcessDataBase();
    tx.emplace(*db);
  } catch (...) {
    ReportDataFileFailure(opName, ErrorNumber());
    return -1;
  }

  bool allowed = false;
  try {
    allowed = MayChangeReturn(op, mDeclarationT::DeclarationID());
  } catch (...) {
    tx->Rollback();
    ReportDataFileFailure(opName, ErrorNumber());
    return -1;
  }
  if (!allowed) {
    tx->Rollback();
    return RefuseForClaim(op, mDeclarationT::DeclarationID());
  }

  if (mDeclarationT::HasSeparateWorkFile()) {
    const Long code = WorkFileStep(op, *db);
    if (code != 0) {
      tx->Rollback();
      ShowWorkFileFailure(code);
      return code;
    }
  }

  ClearMedicalDetailCheckFile();

  WalkOutcome outcome = WalkClasses(*db, CDB().ScheduleClassList(), opName, [&](AutomationObject& obj, const auto& entry) {
    const Long result = RunOperation(obj, op);
    // A failed load (-1) is a wrong count too: it is logged before the walk stops.
    if (op == Operation::Read) {
      CheckLoadedCount(entry.className, result, entry.expectedRows);
      if (entry.className == "CSK_SinkokusyoT" && AllIncomeRowsZero()) {
        LogLine(EvLogKind::kWarning, "収入および所得の金額が全て「０」です");
      }
    }
    return result;
  });

  if (mDeclarationT::DeclarationID() == 0) LogLine(EvLogKind::kWarning, "DecIDが0です。(" + opName + ")");

  try {
    tx->Commit();
  } catch (...) {
    ReportDataFileFailure(opName, ErrorNumber());
    return -1;
  }

  if (outcome.failedClass) {
    ShowWarning(std::string("データファイルへのアクセスに失敗しました。") + kCrLf + "(テーブル名=" + kProgIdPrefix +
                *outcome.failedClass + ",処理=" + opName + ")" + kCrLf + "処理を中断します。" + kCrLf +
                "メッセージＩＤ：" + "-1");
    return -1;
  }
  return outcome.result;
}

// The schedules the return form needs, loaded by CreateSinkokuData.
struct FormClass {
  std::string_view className;
  Long expectedRows;
};
const FormClass kReturnFormClasses[] = {
    {"CIryoKojyoT", 0},          {"CSK_BunriSyotokuT", 0},     {"CSK_BunriTaisyokuT", 0},   {"CSK_BunriTekiyoT", 0},
    {"CSK_FuyoKojyoT", 0},       {"CSK_HaigusyaKojyoT", 0},    {"CSK_HokenMeisaiT", 0},     {"CSK_JigyoSenjusyaT", 0},
    {"CSK_JigyozeiT", 0},        {"CSK_JyuminzeiT", 0},        {"CSK_KifukinKojyoT", 0},    {"CSK_KinroSyogaiKojyoT", 0},
    {"CSK_KafuKojyoT", 0},       {"CSK_SeimeiKojyoT", 0},      {"CSK_SinkokusyoT", 0},      {"CSK_SongaiKojyoT", 0},
    {"CSK_SonsituT", 0},         {"CSK_SyakaiKojyoT", 0},      {"CSK_SyokiboKojyoT", 0},    {"CSK_SyotokuT", 0},
    {"CSK_TekiyoT", 0},          {"CSK_ZatsusonKojyoT", 0},    {"CSK_ZatsusonRisaiT", 0},   {"CSK_KifukinMeisaiT", 0},
    {"CSK_SeitoKifukinKojyoT", 0}, {"CSK_ZatsusonSaigaiT", 0}, {"CSK_ZeirisiT", 0},         {"CSK_BunriHaitouT", 0},
    {"CJyutakuTaisin", 0},       {"CJyutakuTokuteiT", 0},      {"CNinteiTyoukiT", 0},       {"CJyutakuTokuteiT2", 0},
    {"CJyutakuKojyo1", 0},       {"CSonekiTsusanT", 0},
};

Long SinkokuTBLProc(Operation op) {
  const std::string opName = OperationName(op);
  WalkOutcome outcome;
  try {
    auto db = ProcessDataBase();
    store::Transaction tx(*db);
    outcome = WalkClasses(*db, kReturnFormClasses, opName, [&](AutomationObject& obj, const FormClass& entry) {
      if (op == Operation::Read && entry.className == "CSK_JigyoSenjusyaT") return obj.Invoke("MasterCreate");
      return RunOperation(obj, op);
    });
    if (!outcome.failedClass && op == Operation::Read) {
      const FormClass breakdown[] = {{"CSyotokuUtiwakeT", 0}};
      outcome = WalkClasses(
          *db, breakdown, "MasterCreate",
          [](AutomationObject& obj, const FormClass&) { return obj.Invoke("MasterCreate"); }, outcome.result);
    }
    tx.Commit();
  } catch (...) {
    outcome.result = -1;
  }
  if (outcome.failedClass) {
    platform::MessageBoxRequest request;
    request.text = "mDeclarationTSinkokuTBLProc cls=" + std::string(kProgIdPrefix) + *outcome.failedClass +
                   " proc=" + opName + kCrLf + "メッセージＩＤ：" + "-1";
    platform::ShowMessageBox(request);
    return -1;
  }
  return outcome.result;
}

}  // namespace

Long CDeclarationT::CreateAllData() {
  const Long result = AllDataProc(Operation::Read);
  CalculateAB();
  return result;
}

Long CDeclarationT::SaveAllData() { return AllDataProc(Operation::Write); }

Long CDeclarationT::ReMoveAllData() { return AllDataProc(Operation::Delete); }

Long CDeclarationT::CreateSinkokuData() {
  const Long result = SinkokuTBLProc(Operation::Read);
  CalculateAB();
  return result;
}

}  // namespace rudoru21
