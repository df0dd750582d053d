// `rudoru21 compute --batch` on 1,000 generated returns in one process,
// against raw SQLite inserting the same rows per return (every row the batch
// stored under the return's DecID, its DeclarationTbl row and its taxpayer's
// KumiaiTbl row) in one transaction each. Reports returns per second and the
// ratio of the two times.
//
// With RUDORU21_BENCH_COMPARE=1 the same 1,000 returns are also computed one
// process per return into a second installation, and the stored form lines
// and the printed totals of both are compared (slow: about a minute).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeneratedReturns.h"
#include "store/Installer.h"

#ifndef RUDORU21_CLI_PATH
#error "RUDORU21_CLI_PATH names the rudoru21 command"
#endif

namespace {

using namespace rudoru21;

// RUDORU21_BENCH_RETURNS=N computes N returns instead (a quick look, or a
// profile of the command).
int ReturnCount() {
  // Reads the count once, and a missing, non-numeric, zero or negative value falls back to 1000,
  // since atoi gives 0 for text: "50" gives 50 and "abc" gives 1000.
  const char* n = std::getenv("RUDORU21_BENCH_RETURNS");
  return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : 1000;
}
// Initialised before main, so the loop, the input and every per-return counter divide by the same
// count.
const int kReturns = ReturnCount();

// Set-up steps throw instead of returning codes, so a broken step ends the benchmark before
// anything partial is timed.
void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("bench set-up failed: " + what);
}

// mkdtemp fills in the XXXXXX in place and creates the folder, so the changed pattern is the
// folder's path.
std::string MakeScratchFolder() {
  char pattern[] = "/tmp/rudoru21-batchbench-XXXXXX";
  Require(mkdtemp(pattern) != nullptr, "scratch folder");
  return pattern;
}

// Returns the path of the data file the new installation created, which the helpers below open
// directly with SQLite.
std::string NewInstallation(const std::string& root) {
  store::InstallOptions options;
  options.root = root;
  return store::Install(options).dataFile;
}

// Single quotes keep a path with blanks as one shell word in the command line handed to
// std::system.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Runs the command; returns its wall-clock seconds and adds its CPU seconds.
double RunCommand(const std::string& command, double& cpuSeconds) {
  // RUSAGE_CHILDREN counts only children already waited for, and std::system waits, so the
  // difference holds the shell and the command it ran: user 1.2 s to 3.0 s plus system 0.1 s to
  // 0.4 s adds 2.1 s.
  rusage before{}, after{};
  getrusage(RUSAGE_CHILDREN, &before);
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  // The wall time includes starting the shell and opening the redirected files.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  getrusage(RUSAGE_CHILDREN, &after);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  cpuSeconds += seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_stime);
  // The CPU time is added before the status check, so a failing command has still been measured
  // when it throws.
  Require(status == 0, "the command failed: " + command);
  return wall;
}

// Assignments put in front of each command, so the child process sees the scratch home and XDG
// folders; the trailing blank separates them from the command.
std::string Environment(const std::string& home) {
  return "HOME=" + Quoted(home) + " XDG_DATA_HOME=" + Quoted(home + "/.local/share") +
         " XDG_CONFIG_HOME=" + Quoted(home + "/.config") + " XDG_DOCUMENTS_DIR=" + Quoted(home + "/Documents") + " ";
}

// One value of a stored row, kept for re-inserting.
struct StoredRow {
  // Table name, used to rebuild the INSERT in InsertRaw.
  std::string table;
  // Copies from sqlite3_value_dup in column order, so they outlive the SELECT that read them and
  // bind to positional placeholders.
  std::vector<sqlite3_value*> values;
};

// The busy timeout makes a locked file wait up to 5000 ms instead of failing at once with
// SQLITE_BUSY.
sqlite3* OpenFile(const std::string& file) {
  sqlite3* db = nullptr;
  Require(sqlite3_open(file.c_str(), &db) == SQLITE_OK, "open " + file);
  sqlite3_busy_timeout(db, 5000);
  return db;
}

// Any step result other than SQLITE_ROW ends the list, and a NULL first column becomes an empty
// string.
std::vector<std::string> Column0(sqlite3* db, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3_stmt* st = nullptr;
  Require(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK, sql);
  while (sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    out.emplace_back(t != nullptr ? reinterpret_cast<const char*>(t) : "");
  }
  sqlite3_finalize(st);
  return out;
}

void Collect(sqlite3* db, const std::string& table, const std::string& where, sqlite3_int64 key,
             std::vector<StoredRow>& rows) {
  sqlite3_stmt* st = nullptr;
  // The table name is quoted and `where` is not, so `where` must be a plain column name; SELECT *
  // keeps declared column order, which the positional INSERT replays.
  const std::string sql = "SELECT * FROM \"" + table + "\" WHERE " + where + " = ?";
  Require(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK, sql);
  sqlite3_bind_int64(st, 1, key);
  while (sqlite3_step(st) == SQLITE_ROW) {
    StoredRow row{table, {}};
    for (int c = 0; c < sqlite3_column_count(st); ++c) row.values.push_back(sqlite3_value_dup(sqlite3_column_value(st, c)));
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(st);
}

// The rows of every return the batch stored, return by return.
std::vector<std::vector<StoredRow>> RowsPerReturn(const std::string& dataFile) {
  sqlite3* db = OpenFile(dataFile);
  const std::vector<std::string> tables = Column0(db,
      "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c "
      "WHERE m.type = 'table' AND c.name = 'DecID' ORDER BY m.name");
  std::vector<std::vector<StoredRow>> returns;
  // Each return comes as "DeclarationID KumiaiID" text and the stream splits it, so "7 3" gives
  // decID 7 and kumiaiID 3.
  for (const std::string& pair : Column0(db, "SELECT DeclarationID || ' ' || KumiaiID FROM DeclarationTbl")) {
    std::istringstream in(pair);
    sqlite3_int64 decID = 0, kumiaiID = 0;
    in >> decID >> kumiaiID;
    std::vector<StoredRow> rows;
    // Taxpayer row, then return row, then the DecID tables: InsertRaw inserts each return's rows
    // in exactly this order.
    Collect(db, "KumiaiTbl", "KumiaiID", kumiaiID, rows);
    Collect(db, "DeclarationTbl", "DeclarationID", decID, rows);
    for (const std::string& table : tables) Collect(db, table, "DecID", decID, rows);
    returns.push_back(std::move(rows));
  }
  sqlite3_close(db);
  return returns;
}

// An empty copy of the data file (same schema, same journal mode).
std::string EmptyCopy(const std::string& dataFile, const std::string& folder) {
  // Fixed name in the scratch folder, removed by BatchCompute after each iteration.
  const std::string copy = folder + "/raw.mdb";
  sqlite3* db = OpenFile(dataFile);
  // VACUUM INTO writes a new file with the schema and all rows; the deletes below then empty every
  // table.
  Require(sqlite3_exec(db, ("VACUUM INTO " + Quoted(copy)).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "copy");
  sqlite3_close(db);
  db = OpenFile(copy);
  // Names starting with sqlite_ are left out, so internal tables are not emptied.
  for (const std::string& table : Column0(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'")) {
    sqlite3_exec(db, ("DELETE FROM \"" + table + "\"").c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
  return copy;
}

// Raw SQLite: each return's rows inserted in one transaction.
double InsertRaw(const std::string& file, const std::vector<std::vector<StoredRow>>& returns, std::size_t& rowCount) {
  sqlite3* db = OpenFile(file);
  // The flushes the engine asks for with that journal: one per commit with the
  // rollback journal, none but at checkpoints with the write-ahead log.
  if (Column0(db, "PRAGMA journal_mode") == std::vector<std::string>{"wal"}) {
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  }
  const auto start = std::chrono::steady_clock::now();
  for (const std::vector<StoredRow>& rows : returns) {
    // IMMEDIATE takes the write lock when the transaction begins, not at the first insert.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const StoredRow& row : rows) {
      std::string sql = "INSERT INTO \"" + row.table + "\" VALUES (";
      // Prepared again for every row, with one placeholder per copied value: three values give
      // "VALUES (?, ?, ?)".
      for (std::size_t i = 0; i < row.values.size(); ++i) sql += i == 0 ? "?" : ", ?";
      sql += ")";
      sqlite3_stmt* st = nullptr;
      sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
      for (std::size_t i = 0; i < row.values.size(); ++i) sqlite3_bind_value(st, static_cast<int>(i) + 1, row.values[i]);
      Require(sqlite3_step(st) == SQLITE_DONE, "insert into " + row.table);
      sqlite3_finalize(st);
      // Added to, never reset, so callers pass a counter that starts at zero.
      ++rowCount;
    }
    Require(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "commit");
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sqlite3_close(db);
  return wall;
}

std::string StoredForms(const std::string& dataFile) {
  sqlite3* db = OpenFile(dataFile);
  const std::vector<std::string> forms = Column0(db,
      "SELECT k.KumiaiNo || ':' || s.SType || ':' || s.GyoNumber || '=' || ifnull(s.Kingaku, '') "
      "FROM SK_SinkokusyoTBL s JOIN DeclarationTbl d ON d.DeclarationID = s.DecID "
      "JOIN KumiaiTbl k ON k.KumiaiID = d.KumiaiID ORDER BY k.KumiaiNo, s.SType, s.GyoNumber");
  sqlite3_close(db);
  std::string all;
  for (const std::string& f : forms) all += f + "\n";
  return all;
}

// `text` without blanks (the batch's JSON lines are compact, the single
// report is spaced).
std::string WithoutBlanks(std::string text) {
  // Removes only space characters; tabs and newlines stay.
  std::erase(text, ' ');
  return text;
}

// Totals of each JSON line (the batch prints one per return).
std::vector<std::string> TotalsOf(const std::string& jsonLines) {
  std::vector<std::string> totals;
  std::istringstream in(jsonLines);
  for (std::string line; std::getline(in, line);) {
    // Keeps the rest of the line from the "totals": key onward and skips lines without it, so the
    // count check in BatchCompute notices missing lines.
    const std::size_t at = line.find("\"totals\":");
    if (at != std::string::npos) totals.push_back(line.substr(at));
  }
  return totals;
}

void CompareWithSingleRuns(const std::string& folder, const std::string& env, const std::string& lines,
                           const std::string& batchData, const std::string& batchOut) {
  // A separate installation, so the single runs never see rows the batch stored.
  const std::string root = folder + "/single";
  const std::string data = NewInstallation(root);
  std::string singleOut;
  double cpu = 0;
  std::istringstream in(lines);
  int n = 0;
  // The ++n runs once per line read, so n ends as the number of returns computed.
  for (std::string line; std::getline(in, line); ++n) {
    const std::string file = folder + "/one.json", out = folder + "/one.out";
    // The temporary stream is flushed and closed at the end of the statement, before the command
    // reads the file.
    std::ofstream(file) << line;
    RunCommand(env + Quoted(RUDORU21_CLI_PATH) + " compute " + Quoted(file) + " --root " + Quoted(root) +
                   " --json > " + Quoted(out),
               cpu);
    std::ifstream result(out);
    std::string text((std::istreambuf_iterator<char>(result)), std::istreambuf_iterator<char>());
    // Cuts from "totals": to the first closing brace after it and removes blanks, giving the same
    // compact form as the batch lines.
    const std::size_t at = text.find("\"totals\":");
    const std::size_t end = text.find('}', at);
    singleOut += WithoutBlanks(text.substr(at, end - at + 1)) + "\n";
  }
  std::string batchTotals;
  // The batch lines get the same cut, so both strings hold one totals object per return in input
  // order.
  for (const std::string& t : TotalsOf(batchOut)) batchTotals += WithoutBlanks(t.substr(0, t.find('}') + 1)) + "\n";
  const bool sameTotals = batchTotals == singleOut;
  const bool sameForms = StoredForms(batchData) == StoredForms(data);
  std::printf("\n%d returns, batch against one process per return: totals %s, stored form lines %s\n", n,
              sameTotals ? "identical" : "DIFFERENT", sameForms ? "identical" : "DIFFERENT");
}

void BatchCompute(benchmark::State& state) {
  const std::string folder = MakeScratchFolder();
  const std::string home = folder + "/home";
  std::filesystem::create_directories(home + "/.local/share");
  // This process's own HOME also points into the scratch folder, matching what Environment gives
  // the commands.
  setenv("HOME", home.c_str(), 1);
  const std::string env = Environment(home);
  std::string lines;
  // Built once, outside the loop: one JSON return per line, fed to the batch on standard input.
  for (int n = 0; n < kReturns; ++n) lines += bench::Description(n) + "\n";
  const std::string input = folder + "/returns.jsonl", output = folder + "/returns.out";
  std::ofstream(input) << lines;

  for (auto _ : state) {
    state.PauseTiming();
    // A new installation for every iteration, outside the timing, so the batch always starts from
    // an empty data file.
    const std::string root = folder + "/batch";
    std::filesystem::remove_all(root);
    const std::string dataFile = NewInstallation(root);
    state.ResumeTiming();
    double cpu = 0;
    // Standard error is discarded; with manual time, the wall seconds of this command are what the
    // benchmark reports.
    const double wall = RunCommand(env + Quoted(RUDORU21_CLI_PATH) + " compute --batch --json --root " + Quoted(root) +
                                       " < " + Quoted(input) + " > " + Quoted(output) + " 2>/dev/null",
                                   cpu);
    state.SetIterationTime(wall);
    state.PauseTiming();
    const std::string out = [&] {
      std::ifstream in(output);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    // A missing line means a return was not computed, so the rows and ratios would not describe
    // kReturns returns.
    if (TotalsOf(out).size() != static_cast<std::size_t>(kReturns)) {
      state.SkipWithError("the batch did not print a line per return");
      break;
    }
    const auto returns = RowsPerReturn(dataFile);
    std::size_t rows = 0;
    // The baseline replays exactly the rows the batch stored, into an emptied copy with the same
    // schema.
    const double raw = InsertRaw(EmptyCopy(dataFile, folder), returns, rows);
    // For example, 1000 returns in 4 s gives 250 returns per second, and a raw time of 0.5 s gives
    // a ratio of 8.
    state.counters["returns_per_s"] = kReturns / wall;
    state.counters["cpu_ms_per_return"] = cpu * 1000 / kReturns;
    state.counters["rows_per_return"] = static_cast<double>(rows) / kReturns;
    state.counters["raw_ms_per_return"] = raw * 1000 / kReturns;
    state.counters["ratio_to_raw"] = wall / raw;
    const char* compare = std::getenv("RUDORU21_BENCH_COMPARE");
    // Runs only when the value is exactly "1".
    if (compare != nullptr && std::string(compare) == "1") CompareWithSingleRuns(folder, env, lines, dataFile, out);
    // VACUUM INTO needs a target that does not exist or is empty, so the copy goes before the next
    // iteration makes one.
    std::filesystem::remove(folder + "/raw.mdb");
    state.ResumeTiming();
  }
  std::filesystem::remove_all(folder);
}
// Runs the body once and reports the seconds handed to SetIterationTime.
BENCHMARK(BatchCompute)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
