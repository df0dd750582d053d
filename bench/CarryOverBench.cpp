// The carry-over of last year's data file with 10,000 returns (four kinds,
// every schedule the carry-over rolls forward) into this year's, against a
// baseline of raw SQLite: INSERT ... SELECT of the same tables from the
// attached file in one transaction, plus one pass of the per-return steps
// (mNextYear::RollReturnForward of every return, in one transaction).
// Report the ratio of the two times.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "frame/CSYS.h"
#include "store/CDB.h"
#include "store/Installer.h"
#include "store/Transaction.h"
#include "support/LastYearData.h"
#include "yeartransition/NextYearTables.h"
#include "yeartransition/mNextYear.h"

namespace {

using namespace rudoru21;

// RUDORU21_BENCH_RETURNS sets another count (for a quick look).
const int kReturns = [] {
  const char* given = getenv("RUDORU21_BENCH_RETURNS");
  return given != nullptr && atoi(given) > 0 ? atoi(given) : 10000;
}();

// A scratch 2020 + 2021 installation, last year's file filled, this year's
// file open as the engine's data file.
class Scratch {
 public:
  Scratch() {
    char pattern[] = "/tmp/rudoru21-carry-XXXXXX";
    root_ = mkdtemp(pattern);
    setenv("HOME", root_.c_str(), 1);
    store::InstallOptions o;
    o.root = root_;
    o.dataPassword = "629";
    o.year = 2020;
    last_ = store::Install(o).dataFile;
    o.year = 2021;
    const store::InstallResult now = store::Install(o);
    setenv("RUDORU21_REGISTRY", now.registryFile.c_str(), 1);
    store::Database::OpenOptions open;
    open.password = "629";
    auto db = store::Database::Open(last_, open);
    test::FillLastYearsFile(*db, kReturns);
    db->Close();
    CSYS sys;
    sys.Initial();
    CDB().Initial(&sys);
    CDB().DBOpen();
  }
  ~Scratch() {
    CDB().DBClose();
    std::filesystem::remove_all(root_);
  }
  const std::string& LastYearsFile() const { return last_; }

  // This year's file back to a state before any carry-over.
  void Forget() { ProcessDataBase()->Execute("DELETE FROM CarryOverTBL"); }

 private:
  std::string root_, last_;
};

Scratch& Installation() {
  static Scratch scratch;
  return scratch;
}

void CarryOver(benchmark::State& state) {
  Scratch& s = Installation();
  for (auto _ : state) {
    state.PauseTiming();
    s.Forget();
    state.ResumeTiming();
    mNextYear::Options options;
    options.prevDataFile = s.LastYearsFile();
    const mNextYear::Summary summary = mNextYear::CarryOver(options);
    if (summary.carried != kReturns) state.SkipWithError("not every return was carried");
  }
  state.SetItemsProcessed(state.iterations() * kReturns);
}
BENCHMARK(CarryOver)->Unit(benchmark::kSecond)->Iterations(1);

void RawInsertSelectAndOnePass(benchmark::State& state) {
  Scratch& s = Installation();
  store::Database& db = *ProcessDataBase();
  std::vector<std::string> tables = {"UserTBL", "GroupTBL", "KumiaiTbl", "DeclarationTbl"};
  for (std::string_view t : mNextYear::kCarriedTables) {
    if (db.TableExists(t)) tables.emplace_back(t);
  }
  const std::string thisYear = CDB().DBFILENAME();
  for (auto _ : state) {
    state.PauseTiming();
    for (const std::string& t : tables) db.Execute("DELETE FROM \"" + t + "\"");
    state.ResumeTiming();
    sqlite3* raw = nullptr;
    sqlite3_open(thisYear.c_str(), &raw);
    sqlite3_exec(raw, ("ATTACH DATABASE '" + s.LastYearsFile() + "' AS last").c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const std::string& t : tables) {
      sqlite3_exec(raw, ("INSERT INTO main.\"" + t + "\" SELECT * FROM last.\"" + t + "\"").c_str(), nullptr, nullptr,
                   nullptr);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    store::Transaction tx(db);
    const mNextYear::RollPlan plan = mNextYear::PlanRollForward(db);
    for (Long id = 1; id <= kReturns; ++id) mNextYear::RollReturnForward(db, id, plan);
    tx.Commit();
  }
  state.SetItemsProcessed(state.iterations() * kReturns);
}
BENCHMARK(RawInsertSelectAndOnePass)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
