#include "yeartransition/mNextYear.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>

#include "core/RuntimeError.h"
#include "declaration/ReturnClaims.h"
#include "store/DbError.h"
#include "frame/CSYS.h"
#include "frame/ResumeNext.h"
#include "platform/Environment.h"
#include "platform/Registry.h"
#include "store/CDB.h"
#include "store/Installer.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "taxpayers/CAddressT.h"
#include "yeartransition/CarriedNumbers.h"
#include "yeartransition/NextYearRules.h"
#include "yeartransition/NextYearTables.h"

namespace rudoru21::mNextYear {

namespace {

constexpr Long kRunning = 1;
// Rows are added several to a statement, up to this many values (well within
// SQLite's limit on bound parameters).
constexpr std::size_t kValuesPerInsert = 900;

constexpr Long kFinished = 2;
// The data file subject names the year it is of.
constexpr Long kSourceYearOffset = 1;

std::string Lower(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsSystemTable(const std::string& name) {
  const std::string lower = Lower(name);
  return lower.rfind("msys", 0) == 0 || lower.rfind("sqlite_", 0) == 0;
}


template <class List>
bool InList(const List& list, std::string_view name) {
  return std::any_of(list.begin(), list.end(), [&](std::string_view n) { return SameName(n, name); });
}

// Copies rows between the two files by the columns both tables have, the
// statements prepared once per table.
class RowCopier {
 public:
  RowCopier(store::Database& source, store::Database& target) : source_(source), target_(target) {}

  // Copies the rows of `table` that `where` selects (bound `params`),
  // writing `value` (when given) into the column `column` of each. The number
  // copied; 0 when either file lacks the table.
  // Copies the rows of return `decID` of a table keyed by DecID, renumbered
  // `targetDecID`; a return without rows there costs no statement.
  Long CopyReturnRows(std::string_view table, Long decID, Long targetDecID) {
    const Plan& plan = PlanOf(table);
    if (plan.columns.empty() || !plan.sourceHasRows) return 0;
    if (!ReturnsWithRows(table, plan).count(decID)) return 0;
    return Copy(table, " WHERE DecID = ?", {Variant(decID)}, "DecID", targetDecID);
  }

  Long Copy(std::string_view table, const std::string& where, const std::vector<Variant>& params,
            std::string_view column = {}, std::optional<Long> value = std::nullopt) {
    const Plan& plan = PlanOf(table);
    if (plan.columns.empty() || !plan.sourceHasRows) return 0;
    std::optional<std::size_t> replaced;
    for (std::size_t i = 0; value && i < plan.columns.size(); ++i) {
      if (SameName(plan.columns[i], column)) replaced = i;
    }
    auto rs = source_.OpenRecordset(plan.select + where, params, store::LockMode::ReadOnly);
    const std::size_t width = plan.columns.size();
    const std::size_t rowsPerInsert = std::max<std::size_t>(1, kValuesPerInsert / width);
    std::vector<Variant> values;
    Long copied = 0, pending = 0;
    auto flush = [&] {
      if (pending == 0) return;
      std::string sql = plan.insert;
      for (Long i = 0; i < pending; ++i) sql.append(i == 0 ? "" : ", ").append(plan.tuple);
      target_.Execute(sql, values);
      values.clear();
      pending = 0;
    };
    for (Long n = rs->RecordCount(); n > 0; --n) {
      for (std::size_t i = 0; i < width; ++i) {
        values.push_back(replaced && *replaced == i ? Variant(*value) : rs->Value(static_cast<int>(i)));
      }
      ++copied;
      if (++pending == static_cast<Long>(rowsPerInsert)) flush();
      if (n > 1) rs->MoveNext();
    }
    flush();
    return copied;
  }

 private:
  struct Plan {
    std::vector<std::string> columns;
    std::string select;
    std::string insert;  // up to VALUES; one tuple per row follows
    std::string tuple;   // "(?, ?, ...)"
    bool sourceHasRows = false;
  };

  const Plan& PlanOf(std::string_view table) {
    const std::string key = Lower(table);
    if (auto found = plans_.find(key); found != plans_.end()) return found->second;
    Plan plan;
    std::set<std::string> sourceColumns;
    for (const auto& c : source_.TableColumns(table)) sourceColumns.insert(Lower(c.name));
    std::string list, marks;
    for (const auto& c : target_.TableColumns(table)) {
      if (!sourceColumns.count(Lower(c.name))) continue;
      if (!plan.columns.empty()) list.append(", ");
      list.append(Quoted(c.name));
      marks += plan.columns.empty() ? "?" : ", ?";
      plan.columns.push_back(c.name);
    }
    plan.select = "SELECT " + list + " FROM " + Quoted(table);
    plan.sourceHasRows =
        !plan.columns.empty() && !source_.Lookup("SELECT 1 FROM " + Quoted(table) + " LIMIT 1").IsNull();
    plan.insert = "INSERT INTO " + Quoted(table) + " (" + list + ") VALUES ";
    plan.tuple = "(" + marks + ")";
    return plans_.emplace(key, std::move(plan)).first->second;
  }

  // The returns that have rows in `table` of last year's file, read once:
  // the file is opened read-only and does not change during the run.
  const std::unordered_set<Long>& ReturnsWithRows(std::string_view table, const Plan& plan) {
    const std::string key = Lower(table);
    if (auto found = returnsWithRows_.find(key); found != returnsWithRows_.end()) return found->second;
    std::unordered_set<Long> ids;
    const bool keyed = std::any_of(plan.columns.begin(), plan.columns.end(),
                                   [](const std::string& c) { return SameName(c, "DecID"); });
    if (keyed) {
      auto rs = source_.OpenRecordset("SELECT DISTINCT DecID FROM " + Quoted(table) + " WHERE DecID IS NOT NULL", {},
                                      store::LockMode::ReadOnly);
      for (; !rs->IsEOF(); rs->MoveNext()) ids.insert(rs->Value(0).ToLong());
    }
    return returnsWithRows_.emplace(key, std::move(ids)).first->second;
  }

  store::Database& source_;
  store::Database& target_;
  std::map<std::string, Plan> plans_;
  std::map<std::string, std::unordered_set<Long>> returnsWithRows_;
};

// Last year's file, which must be a data file of last year holding returns
// of last year only: a return of another year would be rolled into the wrong
// year, so nothing is carried.
std::shared_ptr<store::Database> OpenLastYearsFile(const Options& options) {
  auto source = OpenEarlierFile(options.prevDataFile, options.password);
  const Long lastYear = CSYS().ReportYear() - kSourceYearOffset;
  const std::string subject = source->Property(store::Database::kSubject);
  if (subject != std::to_string(lastYear)) {
    throw RuntimeError(store::dberr::kUnrecognisedFormat,
                       options.prevDataFile + " is not a data file of " + std::to_string(lastYear) +
                           " (its year is \"" + subject + "\")");
  }
  const Long otherYears =
      source->Lookup("SELECT COUNT(*) FROM DeclarationTbl WHERE DecYear IS NULL OR DecYear <> ?", {Variant(lastYear)})
          .ToLong();
  if (otherYears > 0) {
    auto first = source->OpenRecordset(
        "SELECT DeclarationID, DecYear FROM DeclarationTbl WHERE DecYear IS NULL OR DecYear <> ? ORDER BY DeclarationID",
        {Variant(lastYear)}, store::LockMode::ReadOnly);
    const std::string year = first->Value(1).IsNull() ? std::string("none") : std::to_string(first->Value(1).ToLong());
    throw RuntimeError(store::dberr::kUnrecognisedFormat,
                       options.prevDataFile + " holds " + std::to_string(otherYears) + " return(s) of another year than " +
                           std::to_string(lastYear) + " (return " + std::to_string(first->Value(0).ToLong()) +
                           " is of year " + year + "): nothing was carried");
  }
  return source;
}

Long JournalState(store::Database& target, const std::string& prevDataFile) {
  const Variant v = target.Lookup("SELECT State FROM CarryOverTBL WHERE SourceFile = ?", {Variant(prevDataFile)});
  return v.IsNull() ? 0 : v.ToLong();
}

void EmptyTable(store::Database& db, std::string_view table, std::optional<Long> decID = std::nullopt) {
  if (!db.TableExists(table)) return;
  if (decID && !SameName(table, "BokiImportTBL")) {
    bool keyed = false;
    for (const auto& c : db.TableColumns(table)) keyed = keyed || SameName(c.name, "DecID");
    if (!keyed) return;
    db.Execute("DELETE FROM " + Quoted(table) + " WHERE DecID = ?", {Variant(*decID)});
    return;
  }
  db.Execute("DELETE FROM " + Quoted(table));
}

// Resets the carried taxpayers (all, or one): addresses of last year's
// return and the municipality code of the new year.
void ResetTaxpayers(store::Database& target, std::optional<Long> kumiaiID) {
  const std::string which = kumiaiID ? " WHERE KumiaiID = ?" : "";
  const std::vector<Variant> params = kumiaiID ? std::vector<Variant>{Variant(*kumiaiID)} : std::vector<Variant>{};
  target.Execute("UPDATE KumiaiTbl SET JanJusyo1 = '同上', JanJusyo2 = NULL, JanJusyoCheck = 0, SofuTokki = ''" +
                     std::string(kumiaiID ? ", MyNumberID = ''" : "") + which,
                 params);
  std::unique_ptr<CAddressT> addresses;
  auto zipLookup = [&addresses](const std::string& zip) -> Long {
    Long code = 0;
    ResumeNext("CPastDataT.NextYear", [&] {
      if (!addresses) addresses = std::make_unique<CAddressT>();
      if (addresses->ReadAddrInfo(zip) != 0) return;
      const std::string found = addresses->LocPubEntCode();
      code = found.empty() ? 0 : static_cast<Long>(std::stol(found));
    });
    return code;
  };
  auto rs = target.OpenRecordset("SELECT KumiaiID, AdrCode, eTaxCheck, ZipCode, JanAdrCode FROM KumiaiTbl" + which, params);
  for (Long n = rs->RecordCount(); n > 0; --n) {
    const Variant adr = rs->Value("AdrCode"), etax = rs->Value("eTaxCheck"), zip = rs->Value("ZipCode");
    const Long code = NewMunicipalityCode(adr.IsNull() ? 0 : adr.ToLong(), etax.IsNull() ? 0 : etax.ToLong(),
                                          zip.IsNull() ? "" : zip.ToString(), zipLookup);
    rs->Edit();
    rs->SetValue("AdrCode", Variant(code));
    rs->SetValue("JanAdrCode", Variant(code));
    rs->Update();
    if (n > 1) rs->MoveNext();
  }
  rs->Close();
}

// The whole-file step of a full run, committed with its journal row.
void ReplaceMasters(store::Database& target, RowCopier& copier, const Options& options) {
  store::Transaction tx(target);
  for (const std::string& table : target.TableNames()) {
    if (IsSystemTable(table) || InList(kKeptTables, table)) continue;
    if (SameName(table, kUserTable) && !options.withUsers) continue;
    EmptyTable(target, table);
  }
  if (options.withUsers) copier.Copy(kUserTable, "", {});
  copier.Copy(kGroupTable, "", {});
  copier.Copy(kTaxpayerTable, "", {});
  ResetTaxpayers(target, std::nullopt);
  ReEncipherTaxpayerPasswords(target, std::nullopt);
  target.Execute("DELETE FROM CarryOverTBL WHERE SourceFile = ?", {Variant(options.prevDataFile)});
  // The times are bound rather than asked of the storage engine, whose
  // functions differ between a file and a server.
  target.Execute("INSERT INTO CarryOverTBL (SourceFile, State, Started) VALUES (?, ?, ?)",
                 {Variant(options.prevDataFile), Variant(kRunning), Variant(platform::Now())});
  tx.Commit();
}

struct SourceReturn {
  Long decID = 0;
  Long kumiaiID = 0;
  std::string taxpayerNo;
};

std::vector<SourceReturn> ReturnsToCarry(store::Database& source, const std::optional<Long>& kumiaiID) {
  std::vector<SourceReturn> returns;
  auto rs = source.OpenRecordset(
      "SELECT D.DeclarationID, D.KumiaiID, K.KumiaiNo FROM DeclarationTbl AS D LEFT JOIN KumiaiTbl AS K"
      " ON K.KumiaiID = D.KumiaiID" +
          std::string(kumiaiID ? " WHERE D.KumiaiID = ?" : "") + " ORDER BY D.DeclarationID",
      kumiaiID ? std::vector<Variant>{Variant(*kumiaiID)} : std::vector<Variant>{}, store::LockMode::ReadOnly);
  for (Long n = rs->RecordCount(); n > 0; --n) {
    const Variant no = rs->Value(2);
    returns.push_back({rs->Value(0).ToLong(), rs->Value(1).IsNull() ? 0 : rs->Value(1).ToLong(),
                       no.IsNull() ? "" : no.ToString()});
    if (n > 1) rs->MoveNext();
  }
  return returns;
}

// Copies one return and its carried rows under `targetDecID` (and, when
// given, this year's taxpayer `targetKumiaiID`), and rolls it forward.
void CarryReturn(store::Database& target, RowCopier& copier, const RollPlan& plan, const SourceReturn& r,
                 Long targetDecID, std::optional<Long> targetKumiaiID = std::nullopt) {
  store::Transaction tx(target);
  copier.Copy(kReturnTable, " WHERE DeclarationID = ?", {Variant(r.decID)}, "DeclarationID", targetDecID);
  if (targetKumiaiID) {
    target.Execute("UPDATE DeclarationTbl SET KumiaiID = ? WHERE DeclarationID = ?",
                   {Variant(*targetKumiaiID), Variant(targetDecID)});
  }
  for (std::string_view table : kCarriedTables) {
    copier.CopyReturnRows(table, r.decID, targetDecID);
  }
  RollReturnForward(target, targetDecID, plan);
  tx.Commit();
}

// A return of this year's file that another user has open is not replaced
// from under them: raises 3218 naming the holder (a holder that died holds
// nothing; a claim without a holder waits for an administrator's release).
void RefuseReturnInUse(Long decID) {
  if (claims::ClaimedByAnother(decID) && !claims::HolderIsGone(decID)) {
    throw RuntimeError(store::dberr::kLocked, "this year's " + claims::WhyNotHeld(decID) + ": it is not replaced");
  }
}

// Removes a return of this year's file with its rows of every table the
// carry-over does not leave alone.
void RemoveReturn(store::Database& target, Long decID) {
  for (const std::string& table : target.TableNames()) {
    if (!IsSystemTable(table) && !InList(kKeptTables, table)) EmptyTable(target, table, decID);
  }
  target.Execute("DELETE FROM DeclarationTbl WHERE DeclarationID = ?", {Variant(decID)});
}

// The one taxpayer of an import: this year's taxpayer of the same group and
// number takes last year's record (its KumiaiID kept), or last year's record
// is added. Its returns of this year's file are removed with their rows.
// Returns this year's KumiaiID.
Long ReplaceTaxpayer(store::Database& source, store::Database& target, RowCopier& copier, Long sourceKumiaiID) {
  const Variant group = source.Lookup("SELECT GroupID FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(sourceKumiaiID)});
  const Variant number = source.Lookup("SELECT KumiaiNo FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(sourceKumiaiID)});
  const Variant existing =
      target.Lookup("SELECT KumiaiID FROM KumiaiTbl WHERE GroupID = ? AND KumiaiNo = ?", {group, number});
  if (!existing.IsNull()) {
    const Long id = existing.ToLong();
    auto returns = target.OpenRecordset("SELECT DeclarationID FROM DeclarationTbl WHERE KumiaiID = ?", {Variant(id)},
                                        store::LockMode::ReadOnly);
    for (Long n = returns->RecordCount(); n > 0; --n) {
      RefuseReturnInUse(returns->Value(0).ToLong());
      RemoveReturn(target, returns->Value(0).ToLong());
      if (n > 1) returns->MoveNext();
    }
    target.Execute("DELETE FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(id)});
    copier.Copy(kTaxpayerTable, " WHERE KumiaiID = ?", {Variant(sourceKumiaiID)}, "KumiaiID", id);
    return id;
  }
  // A new taxpayer of this year's file: its number follows the file's.
  const Long id = target.Lookup(
      "SELECT MAX(COALESCE((SELECT MAX(KumiaiID) FROM KumiaiTbl), 0),"
      " COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'KumiaiTbl'), 0)) + 1").ToLong();
  copier.Copy(kTaxpayerTable, " WHERE KumiaiID = ?", {Variant(sourceKumiaiID)}, "KumiaiID", id);
  return id;
}

Summary ImportTaxpayer(store::Database& source, store::Database& target, RowCopier& copier, const Options& options,
                       const Progress& progress) {
  const Variant found = source.Lookup("SELECT KumiaiID FROM KumiaiTbl WHERE KumiaiNo = ? ORDER BY KumiaiID",
                                      {Variant(*options.taxpayerNo)});
  if (found.IsNull()) {
    throw RuntimeError(store::dberr::kNoCurrentRecord, "there is no taxpayer " + *options.taxpayerNo + " in " + options.prevDataFile);
  }
  const Long sourceKumiaiID = found.ToLong();
  const std::vector<SourceReturn> returns = ReturnsToCarry(source, sourceKumiaiID);
  Summary summary;
  summary.total = static_cast<Long>(returns.size());
  // The taxpayer's own key is cleared below; the family rows keep theirs.
  summary.numbersCopied = CopyCarriedNumbers(
      LastYearsNumberStore(),
      CarriedNumberKeys(source, false, "SELECT DeclarationID FROM DeclarationTbl WHERE KumiaiID = ?",
                        {Variant(sourceKumiaiID)}),
      true);
  const RollPlan plan = PlanRollForward(target);
  store::Transaction tx(target);
  const Long kumiaiID = ReplaceTaxpayer(source, target, copier, sourceKumiaiID);
  for (const SourceReturn& r : returns) {
    // A new number, never one an earlier return of this file had.
    const Long decID = target.Lookup(
        "SELECT MAX(COALESCE((SELECT MAX(DeclarationID) FROM DeclarationTbl), 0),"
        " COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'DeclarationTbl'), 0)) + 1").ToLong();
    CarryReturn(target, copier, plan, r, decID, kumiaiID);
    ++summary.carried;
    if (progress) progress(summary.carried, summary.total);
  }
  ResetTaxpayers(target, kumiaiID);
  ReEncipherTaxpayerPasswords(target, kumiaiID);
  tx.Commit();
  return summary;
}

}  // namespace

void ImportReturn(const Options& options, Long toKumiaiID, Long toDecID, Long fromKumiaiID, Long fromDecID) {
  store::Database& target = *ProcessDataBase();
  auto source = OpenLastYearsFile(options);
  auto exists = [](store::Database& db, const char* sql, Long id) { return !db.Lookup(sql, {Variant(id)}).IsNull(); };
  if (!exists(*source, "SELECT 1 FROM DeclarationTbl WHERE DeclarationID = ?", fromDecID) ||
      !exists(*source, "SELECT 1 FROM KumiaiTbl WHERE KumiaiID = ?", fromKumiaiID) ||
      !exists(target, "SELECT 1 FROM DeclarationTbl WHERE DeclarationID = ?", toDecID) ||
      !exists(target, "SELECT 1 FROM KumiaiTbl WHERE KumiaiID = ?", toKumiaiID)) {
    throw RuntimeError(store::dberr::kNoCurrentRecord, "the taxpayer or the return to import is missing");
  }
  CopyCarriedNumbers(LastYearsNumberStore(), CarriedNumberKeys(*source, false, "SELECT ?", {Variant(fromDecID)}),
                     true);
  RowCopier copier(*source, target);
  const RollPlan plan = PlanRollForward(target);
  store::Transaction tx(target);
  RefuseReturnInUse(toDecID);
  target.Execute("DELETE FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(toKumiaiID)});
  copier.Copy(kTaxpayerTable, " WHERE KumiaiID = ?", {Variant(fromKumiaiID)}, "KumiaiID", toKumiaiID);
  RemoveReturn(target, toDecID);
  CarryReturn(target, copier, plan, {fromDecID, fromKumiaiID, {}}, toDecID, toKumiaiID);
  ResetTaxpayers(target, toKumiaiID);
  ReEncipherTaxpayerPasswords(target, toKumiaiID);
  tx.Commit();
}

std::shared_ptr<store::Database> OpenEarlierFile(const std::string& path, const std::optional<std::string>& password) {
  store::Database::OpenOptions open;
  open.readOnly = true;
  // Last year's file stays as it was: not even a log appears beside it.
  open.leaveNoTrace = true;
  open.copyFolder = CSYS().WorkDir();
  open.password =
      password ? password : platform::Registry::ReadText(store::SettingsKey(CSYS().ReportYear()), "DataPassword");
  return store::Database::Open(path, open);
}

bool CarryOverStarted(store::Database& target, const std::string& prevDataFile) {
  return target.TableExists(kJournalTable) && JournalState(target, prevDataFile) != 0;
}

Summary CarryOver(const Options& options, const Progress& progress) {
  store::Database& target = *ProcessDataBase();
  if (!target.TableExists(kJournalTable)) {
    throw RuntimeError(store::dberr::kTableNotFound, "this year's data file lacks CarryOverTBL (run setup again)");
  }
  auto source = OpenLastYearsFile(options);
  RowCopier copier(*source, target);
  if (options.taxpayerNo) return ImportTaxpayer(*source, target, copier, options, progress);

  // The store first: an entry no row refers to yet is harmless, a row whose
  // key resolves to nothing is a lost number. Entries carried by an earlier
  // run (and perhaps edited since) are left as they are.
  const Long numbersCopied = CopyCarriedNumbers(
      LastYearsNumberStore(), CarriedNumberKeys(*source, true, "SELECT DeclarationID FROM DeclarationTbl", {}), false);
  if (!CarryOverStarted(target, options.prevDataFile)) ReplaceMasters(target, copier, options);
  const std::vector<SourceReturn> returns = ReturnsToCarry(*source, std::nullopt);
  const RollPlan plan = PlanRollForward(target);
  Summary summary;
  summary.total = static_cast<Long>(returns.size());
  summary.numbersCopied = numbersCopied;
  Long done = 0;
  std::optional<store::Transaction> batch;
  Long inBatch = 0;
  for (const SourceReturn& r : returns) {
    if (!batch) batch.emplace(target);
    ReturnResult result{r.decID, r.taxpayerNo, Outcome::Carried, {}};
    if (!target.Lookup("SELECT 1 FROM DeclarationTbl WHERE DeclarationID = ?", {Variant(r.decID)}).IsNull()) {
      result.outcome = Outcome::Skipped;
      result.reason = "already carried";
    } else if (target.Lookup("SELECT 1 FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(r.kumiaiID)}).IsNull()) {
      result.outcome = Outcome::Skipped;
      result.reason = "its taxpayer is not in last year's file";
    } else {
      try {
        CarryReturn(target, copier, plan, r, r.decID);
      } catch (const std::exception& e) {
        result.outcome = Outcome::Failed;
        result.reason = e.what();
      }
    }
    switch (result.outcome) {
      case Outcome::Carried: ++summary.carried; break;
      case Outcome::Skipped: ++summary.skipped; break;
      case Outcome::Failed: ++summary.failed; break;
    }
    if (result.outcome != Outcome::Carried) summary.notCarried.push_back(std::move(result));
    if (++inBatch >= options.returnsPerCommit) {
      batch->Commit();
      batch.reset();
      inBatch = 0;
    }
    if (progress) progress(++done, summary.total);
  }
  if (batch) batch->Commit();
  if (summary.failed == 0) {
    target.Execute("UPDATE CarryOverTBL SET State = ?, Finished = ? WHERE SourceFile = ?",
                   {Variant(kFinished), Variant(platform::Now()), Variant(options.prevDataFile)});
  }
  return summary;
}

}  // namespace rudoru21::mNextYear
