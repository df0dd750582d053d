// Writing one return's 162 form rows: through the store's cursor (AddNew /
// Update, one transaction) against raw SQLite (one prepared INSERT, one
// transaction) on the same schema (the data file's table and its index). Prints the ratio of the two times after
// the table.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/Currency.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "RatioReporter.h"

namespace {

using namespace rudoru21;

// Rows 0-48 get SType 1, rows 49-115 get SType 2, and rows 116-161 get SType 3 (49, 67 and 46
// rows). Both benchmarks write the same values.
constexpr int kRows = 162;
// Both benchmarks insert into this table, so each row also updates the three-column index in both
// cases.
constexpr char kTable[] =
    "CREATE TABLE SK_SinkokusyoTBL (DecID LONG, SType LONG, GyoNumber LONG, RecName TEXT, Kingaku CURRENCY,"
    " RType LONG, AutoCount LONG, Text1 TEXT, Text2 TEXT, \"Check\" TEXT);"
    "CREATE INDEX SK_SinkokusyoTBL_DecID ON SK_SinkokusyoTBL (DecID, SType, GyoNumber)";

// Each benchmark function gets its own fresh data file with the table already created, and the
// destructor deletes the whole folder.
struct Scratch {
  Scratch() {
    char pattern[] = "/tmp/rudoru21-bench-XXXXXX";
    folder = mkdtemp(pattern);
    path = folder + "/bench.mdb";
    auto db = store::Database::Create(path, store::FileProperties{"redaduderov bench", "2021", std::nullopt, "1"});
    db->ExecuteScript(kTable);
  }
  ~Scratch() { std::filesystem::remove_all(folder); }
  std::string folder, path;
};

void StoreCursor(benchmark::State& state) {
  Scratch scratch;
  auto db = store::Database::Open(scratch.path, {});
  // A new DecID on each iteration means the SELECT opens on an empty set. Every row is therefore
  // added through AddNew, never by editing an existing row.
  Long dec = 0;
  for (auto _ : state) {
    ++dec;
    // All 162 Updates share this transaction until Commit, matching the single BEGIN IMMEDIATE ...
    // COMMIT of RawSqlite.
    store::Transaction t(*db);
    auto rs = db->OpenRecordset("SELECT * FROM SK_SinkokusyoTBL WHERE DecID = ?", {Variant(dec)});
    for (int i = 0; i < kRows; ++i) {
      rs->AddNew();
      rs->SetValue("DecID", Variant(dec));
      rs->SetValue("SType", Variant(Long{i < 49 ? 1 : i < 116 ? 2 : 3}));
      rs->SetValue("GyoNumber", Variant(Long{i + 1}));
      rs->SetValue("RecName", Variant("収入・給与"));
      rs->SetValue("Kingaku", Variant(Currency(1000 * i)));
      // RType, AutoCount, Text1 and Text2 are left unset here, the same columns RawSqlite leaves
      // out.
      rs->SetValue("Check", Variant("0"));
      rs->Update();
    }
    rs->Close();
    t.Commit();
  }
  // Counting rows rather than iterations makes the reported rate rows per second for both
  // benchmarks.
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(StoreCursor)->Unit(benchmark::kMillisecond);

void RawSqlite(benchmark::State& state) {
  Scratch scratch;
  sqlite3* db = nullptr;
  sqlite3_open(scratch.path.c_str(), &db);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO SK_SinkokusyoTBL (DecID, SType, GyoNumber, RecName, Kingaku, \"Check\")"
                     " VALUES (?, ?, ?, ?, ?, ?)",
                     -1, &insert, nullptr);
  int dec = 0;
  for (auto _ : state) {
    ++dec;
    // BEGIN IMMEDIATE takes the write lock at once, before the first INSERT.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kRows; ++i) {
      sqlite3_bind_int(insert, 1, dec);
      sqlite3_bind_int(insert, 2, i < 49 ? 1 : i < 116 ? 2 : 3);
      sqlite3_bind_int(insert, 3, i + 1);
      sqlite3_bind_text(insert, 4, "収入・給与", -1, SQLITE_STATIC);
      sqlite3_bind_int64(insert, 5, 1000LL * i);
      sqlite3_bind_text(insert, 6, "0", -1, SQLITE_STATIC);
      sqlite3_step(insert);
      // The statement is reset after each step so it can run again. All six parameters are bound
      // again on the next row anyway.
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(insert);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(RawSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The ratio line divides StoreCursor's time by RawSqlite's. For example, 2.0 would mean the
  // cursor path takes twice as long for the same 162 rows.
  return rudoru21::bench::RunWithRatios(
      argc, argv, {{"store cursor / raw SQLite, 162 new rows, one transaction", "StoreCursor", "RawSqlite"}});
}
