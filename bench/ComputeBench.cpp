// The engine on one full form B return, driven as a front end drives it:
//   - one amount written on the loaded return, and the recomputation it sets off;
//   - CalculateAB of the whole return, with the number of runs of the tax
//     computation it takes;
//   - CreateAllData + SaveAllData of the return, beside raw SQLite reading and
//     writing the same rows in one transaction.
// Ratios against the raw SQLite baseline measured in the same run are printed
// at the end. See bench/README.md for the figures and how to reproduce them.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "frame/CSYS.h"
#include "frame/R_QVRLOG.h"
#include "income/CSK_SyotokuT.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Installer.h"
#include "store/Transaction.h"
#include "taxcalc/mZei.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/CKumiaiT.h"
#include "RatioReporter.h"

namespace {

using namespace rudoru21;

void Require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("bench set-up failed: ") + what);
}

// One installation in a scratch folder with one full form B return, open and
// claimed for the whole process. The engine's state is process-wide, so every
// benchmark of this program works on the same return.
class LoadedReturn {
 public:
  static LoadedReturn& Get() {
    static LoadedReturn r;
    return r;
  }

  CDeclarationT& Declaration() { return declaration_; }
  Long DeclarationID() const { return declaration_.DeclarationID(); }
  const std::string& DataFile() const { return dataFile_; }

  ~LoadedReturn() {
    declaration_.SetUsedFlg(declaration_.DeclarationID(), false);
    cdb_.DBClose();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  LoadedReturn() {
    char pattern[] = "/tmp/rudoru21-computebench-XXXXXX";
    Require(mkdtemp(pattern) != nullptr, "scratch folder");
    folder_ = pattern;
    const std::string home = folder_ + "/home";
    std::filesystem::create_directories(home + "/.local/share");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").c_str(), 1);
    store::InstallOptions options;
    options.root = folder_ + "/inst";
    const store::InstallResult installed = store::Install(options);
    dataFile_ = installed.dataFile;
    setenv("RUDORU21_REGISTRY", installed.registryFile.c_str(), 1);

    CSYS sys;
    Require(sys.Initial() == 0, "start-up");
    R_QVRLOG log;
    sys.LogRead(log);
    Require(cdb_.Initial(&sys).ToLong() == 0 && cdb_.DBOpen() == 0, "data file");
    CGroupT group;
    group.ChkAndAdj();
    group.SetGroupID(1);
    Require(group.Create() == 1, "group");
    CKumiaiT taxpayer;
    taxpayer.Clear();
    taxpayer.SetKumiaiNo("1");
    taxpayer.SetUserName("測定 太郎");
    taxpayer.SetB_Type(3);
    Require(taxpayer.Insert() == 0, "taxpayer");

    declaration_.SetKumiaiID(taxpayer.KumiaiID());
    declaration_.SetDecYear(sys.ReportYear());
    declaration_.SetUsedFlg(true);
    Require(declaration_.Create() == 0, "new return");
    declaration_.SetB_Type(3);  // form B, blue
    Require(declaration_.Insert() == 0, "return added");
    Require(declaration_.CreateAllData() != -1, "return loaded");
    EnterFullReturn();
    Require(declaration_.SaveAllData() != -1 && declaration_.Save() == 0, "return saved");
  }

  // Every kind of income form B computes, the common deductions, withholding
  // and prepaid tax.
  void EnterFullReturn() {
    CSK_SyotokuT s;
    s.SetSyunyu(1, 12000000);
    s.SetKakuSyotoku(1, 3200000);
    s.SetSyunyu(3, 1800000);
    s.SetKakuSyotoku(3, 400000);
    s.SetSyunyu(4, 10000);
    s.SetSyunyu(5, 500000);
    s.SetSyunyu(6, 3000000);
    s.SetSyunyu(7, 800000);
    s.SetSyunyu(8, 200000);
    s.SetKeihi(8, 20000);
    s.SetSyunyu(10, 2000000);
    s.SetKeihi(10, 1000000);
    s.SetSyunyu(11, 1500000);
    s.SetKeihi(11, 200000);
    declaration_.CalculateAB();
    CSK_SinkokusyoT form;
    for (const auto& [id, amount] : std::vector<std::pair<Long, Long>>{
             {303, 900000}, {304, 240000}, {305, 40000}, {306, 30000}, {401, 120000}}) {
      form.SetSinkoku(id, amount);
    }
    form.SetSinkokuBAutoCount(54, 1);
    form.SetSinkokuB(54, 150000);
  }

  std::string folder_;
  std::string dataFile_;
  CDB cdb_;
  CDeclarationT declaration_;
};

// Runs of the tax computation since the counter was read last.
class RunCounter {
 public:
  RunCounter() : start_(mZei::RunCounts()) {}
  double Total() const { return static_cast<double>(mZei::RunCounts().total - start_.total); }
  double WithIncomes() const { return static_cast<double>(mZei::RunCounts().withIncomes - start_.withIncomes); }

 private:
  mZei::ComputationRuns start_;
};

void ReportRuns(benchmark::State& state, const RunCounter& runs) {
  const double n = static_cast<double>(state.iterations());
  state.counters["tax_runs"] = runs.Total() / n;
  state.counters["with_incomes"] = runs.WithIncomes() / n;
}

// One deduction amount changed on the form (social insurance, B-25): the
// entry screen's write, and the recomputation from the deductions down.
void WriteDeductionAmount(benchmark::State& state) {
  LoadedReturn::Get();
  CSK_SinkokusyoT form;
  Long amount = 900000;
  RunCounter runs;
  for (auto _ : state) {
    amount = amount == 900000 ? 900001 : 900000;
    form.SetSinkoku(303, amount);
  }
  ReportRuns(state, runs);
}
BENCHMARK(WriteDeductionAmount)->Unit(benchmark::kMicrosecond);

// One income amount changed (business income) and reflected onto the form,
// as the income summary screen does: the incomes are recomputed, each
// changed income line reruns the tax computation.
void WriteIncomeAmount(benchmark::State& state) {
  LoadedReturn::Get();
  CSK_SyotokuT summary;
  Long income = 3200000;
  RunCounter runs;
  for (auto _ : state) {
    income = income == 3200000 ? 3200001 : 3200000;
    summary.SetKakuSyotoku(1, income);
    summary.Reflect();
  }
  ReportRuns(state, runs);
}
BENCHMARK(WriteIncomeAmount)->Unit(benchmark::kMicrosecond);

// CalculateAB of the whole return after the salary changed (the usual case).
void CalculateABAfterChange(benchmark::State& state) {
  LoadedReturn& r = LoadedReturn::Get();
  CSK_SyotokuT summary;
  Long salary = 3000000;
  RunCounter runs;
  for (auto _ : state) {
    salary = salary == 3000000 ? 3004000 : 3000000;
    summary.SetSyunyu(6, salary);
    r.Declaration().CalculateAB();
  }
  ReportRuns(state, runs);
}
BENCHMARK(CalculateABAfterChange)->Unit(benchmark::kMicrosecond);

// CalculateAB of a return whose figures are consistent already.
void CalculateABUnchanged(benchmark::State& state) {
  LoadedReturn& r = LoadedReturn::Get();
  RunCounter runs;
  for (auto _ : state) r.Declaration().CalculateAB();
  ReportRuns(state, runs);
}
BENCHMARK(CalculateABUnchanged)->Unit(benchmark::kMicrosecond);

// The whole return loaded and saved, as opening and closing it does.
void CreateAndSaveAllData(benchmark::State& state) {
  LoadedReturn& r = LoadedReturn::Get();
  RunCounter runs;
  for (auto _ : state) {
    if (r.Declaration().CreateAllData() == -1 || r.Declaration().SaveAllData() == -1) {
      state.SkipWithError("whole-return load or save failed");
      break;
    }
  }
  ReportRuns(state, runs);
}
BENCHMARK(CreateAndSaveAllData)->Unit(benchmark::kMillisecond);

// The tables that hold rows of a return (a DecID column).
std::vector<std::string> TablesOfReturns(sqlite3* db) {
  std::vector<std::string> tables;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c "
                     "WHERE m.type = 'table' AND c.name = 'DecID' ORDER BY m.name",
                     -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return tables;
}

// The baseline: the rows of every table of the return (DecID) read and
// written back column by column with raw SQLite, in one transaction.
void RawSqliteSameRows(benchmark::State& state) {
  LoadedReturn& r = LoadedReturn::Get();
  sqlite3* db = nullptr;
  if (sqlite3_open(r.DataFile().c_str(), &db) != SQLITE_OK) {
    state.SkipWithError("open");
    return;
  }
  sqlite3_busy_timeout(db, 5000);
  const std::vector<std::string> tables = TablesOfReturns(db);
  const sqlite3_int64 decID = r.DeclarationID();
  std::int64_t rowsPerCall = 0;
  for (auto _ : state) {
    rowsPerCall = 0;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const std::string& table : tables) {
      sqlite3_stmt* select = nullptr;
      sqlite3_prepare_v2(db, ("SELECT rowid, * FROM \"" + table + "\" WHERE DecID = ?").c_str(), -1, &select, nullptr);
      sqlite3_bind_int64(select, 1, decID);
      const int columns = sqlite3_column_count(select);
      std::string update = "UPDATE \"" + table + "\" SET ";
      for (int c = 1; c < columns; ++c) {
        update += std::string(c > 1 ? ", " : "") + "\"" + sqlite3_column_name(select, c) + "\" = ?";
      }
      update += " WHERE rowid = ?";
      sqlite3_stmt* write = nullptr;
      sqlite3_prepare_v2(db, update.c_str(), -1, &write, nullptr);
      while (sqlite3_step(select) == SQLITE_ROW) {
        for (int c = 1; c < columns; ++c) sqlite3_bind_value(write, c, sqlite3_column_value(select, c));
        sqlite3_bind_int64(write, columns, sqlite3_column_int64(select, 0));
        sqlite3_step(write);
        sqlite3_reset(write);
        ++rowsPerCall;
      }
      sqlite3_finalize(write);
      sqlite3_finalize(select);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
  state.counters["rows"] = static_cast<double>(rowsPerCall);
}
BENCHMARK(RawSqliteSameRows)->Unit(benchmark::kMillisecond);

// A raw connection beside the engine's, for what the timing leaves out.
class RawConnection {
 public:
  explicit RawConnection(const std::string& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_busy_timeout(db_, 5000);
    tables_ = TablesOfReturns(db_);
  }
  ~RawConnection() { sqlite3_close(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  sqlite3* Handle() const { return db_; }
  const std::vector<std::string>& Tables() const { return tables_; }

  // Removes every row of the return, so that the next load finds a new one.
  void Empty(sqlite3_int64 decID) {
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const std::string& table : tables_) {
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db_, ("DELETE FROM \"" + table + "\" WHERE DecID = ?").c_str(), -1, &st, nullptr);
      sqlite3_bind_int64(st, 1, decID);
      sqlite3_step(st);
      sqlite3_finalize(st);
    }
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db_ = nullptr;
  std::vector<std::string> tables_;
};

// Removes every row of the return through the engine's own connection, as
// the raw baseline removes them through its own: neither then reads back the
// pages that another connection changed.
void EmptyThroughTheEngine(const std::vector<std::string>& tables, Long decID) {
  auto db = ProcessDataBase();
  store::Transaction tx(*db);
  for (const std::string& table : tables) {
    db->Execute("DELETE FROM \"" + table + "\" WHERE DecID = ?", {Variant(decID)});
  }
  tx.Commit();
}

// A new return (no row stored) loaded and saved whole: every row is added.
// The return's rows are removed between iterations, outside the timing; the
// return left behind is the new, empty one.
void CreateAndSaveNewReturn(benchmark::State& state) {
  LoadedReturn& r = LoadedReturn::Get();
  const std::vector<std::string> tables = RawConnection(r.DataFile()).Tables();
  for (auto _ : state) {
    state.PauseTiming();
    EmptyThroughTheEngine(tables, r.DeclarationID());
    state.ResumeTiming();
    if (r.Declaration().CreateAllData() == -1 || r.Declaration().SaveAllData() == -1) {
      state.SkipWithError("whole-return load or save failed");
      break;
    }
  }
}
BENCHMARK(CreateAndSaveNewReturn)->Unit(benchmark::kMillisecond);

// The baseline: raw SQLite adding the rows the engine stored for the new
// return (one prepared INSERT per table), in one transaction.
void RawSqliteNewReturn(benchmark::State& state) {
  LoadedReturn& r = LoadedReturn::Get();
  RawConnection raw(r.DataFile());
  const sqlite3_int64 decID = r.DeclarationID();
  struct Row {
    std::size_t table;
    std::vector<sqlite3_value*> values;
  };
  std::vector<Row> rows;
  std::vector<sqlite3_stmt*> inserts;
  for (std::size_t t = 0; t < raw.Tables().size(); ++t) {
    const std::string& table = raw.Tables()[t];
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(raw.Handle(), ("SELECT * FROM \"" + table + "\" WHERE DecID = ?").c_str(), -1, &select, nullptr);
    sqlite3_bind_int64(select, 1, decID);
    const int columns = sqlite3_column_count(select);
    while (sqlite3_step(select) == SQLITE_ROW) {
      Row row{t, {}};
      for (int c = 0; c < columns; ++c) row.values.push_back(sqlite3_value_dup(sqlite3_column_value(select, c)));
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    std::string insert = "INSERT INTO \"" + table + "\" VALUES (";
    for (int c = 0; c < columns; ++c) insert += c == 0 ? "?" : ", ?";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw.Handle(), (insert + ")").c_str(), -1, &st, nullptr);
    inserts.push_back(st);
  }
  for (auto _ : state) {
    state.PauseTiming();
    raw.Empty(decID);
    state.ResumeTiming();
    sqlite3_exec(raw.Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const Row& row : rows) {
      sqlite3_stmt* st = inserts[row.table];
      for (std::size_t c = 0; c < row.values.size(); ++c) sqlite3_bind_value(st, static_cast<int>(c) + 1, row.values[c]);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_exec(raw.Handle(), "COMMIT", nullptr, nullptr, nullptr);
  }
  for (sqlite3_stmt* st : inserts) sqlite3_finalize(st);
  for (Row& row : rows) {
    for (sqlite3_value* v : row.values) sqlite3_value_free(v);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(RawSqliteNewReturn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  try {
    LoadedReturn::Get();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return rudoru21::bench::RunWithRatios(
      argc, argv,
      {{"CreateAllData + SaveAllData / raw SQLite, same rows, one transaction (unchanged return)",
        "CreateAndSaveAllData", "RawSqliteSameRows"},
       {"CreateAllData + SaveAllData / raw SQLite inserting the rows (new return)", "CreateAndSaveNewReturn",
        "RawSqliteNewReturn"},
       {"CalculateAB after a change / one deduction amount written", "CalculateABAfterChange", "WriteDeductionAmount"},
       {"CalculateAB after a change / CalculateAB unchanged", "CalculateABAfterChange", "CalculateABUnchanged"}});
}
