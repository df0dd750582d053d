// A LAN installation whose shared data is on a PostgreSQL server, against the
// same installation with the data in a local SQLite file:
//   Claims/<place>   8 processes claim and release returns (each its own 16,
//                    in turn) as a front end does, 200 claims each;
//                    claims_per_s counts every process's claims, and
//                    refused_claims the claims that failed (the data's write
//                    lock not had within the busy timeout) and were retried
//   Batch4/<place>   1,000 generated returns computed by 4 `compute --batch`
//                    processes at once, 250 each, each as a user of its own
//                    (its own home and private work data file, as preparers
//                    at their own desks); returns_per_s counts the returns
//                    computed, failed_returns those the batch reported failed
//                    (the write lock not had in time: not computed, not
//                    retried)
// The program starts its own throwaway cluster with scripts/pg-test-cluster.sh
// in a folder under /tmp and stops it at the end (that cluster runs with
// fsync off, so the server's figures leave out its disk flushes).
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeneratedReturns.h"
#include "RatioReporter.h"
#include "declaration/CDeclarationT.h"
#include "frame/CSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Installer.h"

#ifndef RUDORU21_CLI_PATH
#error "RUDORU21_CLI_PATH names the rudoru21 command"
#endif
#ifndef RUDORU21_SOURCE_DIR
#error "RUDORU21_SOURCE_DIR names the source tree (scripts/pg-test-cluster.sh)"
#endif

namespace {

using namespace rudoru21;
namespace fs = std::filesystem;

constexpr int kClaimers = 8;
constexpr int kReturnsPerClaimer = 16;
constexpr int kClaimsPerProcess = 200;
constexpr int kBatchProcesses = 4;
constexpr int kBatchReturns = 1000;

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("bench set-up failed: " + what);
}

std::string MakeScratchFolder(const char* name) {
  std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
  Require(mkdtemp(pattern.data()) != nullptr, "scratch folder");
  return pattern;
}

// The throwaway cluster of the run.
class Cluster {
 public:
  Cluster() : dir_(MakeScratchFolder("rudoru21-bench-pg")) {
    Require(Script("start") == 0, "the cluster did not start (scripts/pg-test-cluster.sh)");
  }
  ~Cluster() { Script("stop"); }
  Cluster(const Cluster&) = delete;
  Cluster& operator=(const Cluster&) = delete;

  // A new, empty database; its URI.
  std::string NewDatabase() {
    const std::string name = "rudoru21_bench_" + std::to_string(++serial_);
    PGconn* pg = PQconnectdb(Uri("postgres").c_str());
    Require(PQstatus(pg) == CONNECTION_OK, "connect to the cluster");
    PGresult* res = PQexec(pg, ("CREATE DATABASE " + name).c_str());
    const bool made = PQresultStatus(res) == PGRES_COMMAND_OK;
    PQclear(res);
    PQfinish(pg);
    Require(made, "CREATE DATABASE " + name);
    return Uri(name);
  }

 private:
  int Script(const char* action) const {
    const std::string command = "bash '" RUDORU21_SOURCE_DIR "/scripts/pg-test-cluster.sh' " + std::string(action) +
                                " '" + dir_ + "' >/dev/null";
    return std::system(command.c_str());
  }
  std::string Uri(const std::string& database) const {
    return "postgresql:///" + database + "?host=" + dir_ + "&user=postgres";
  }

  std::string dir_;
  int serial_ = 0;
};

Cluster* cluster = nullptr;

// Points the per-user folders of this process (and its children) into `home`.
void UseHome(const std::string& home) {
  fs::create_directories(home + "/Documents");
  fs::create_directories(home + "/.local/share");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_DOCUMENTS_DIR", (home + "/Documents").c_str(), 1);
}

// A LAN installation in `root` (made afresh), its data on a new database of
// the cluster or in a file; the registry and the per-user folders of this
// process point into it.
store::InstallResult NewInstallation(const std::string& root, bool onServer) {
  fs::remove_all(root);
  UseHome(root + "/home");
  setenv("RUDORU21_REGISTRY", (root + "/registry.reg").c_str(), 1);
  store::InstallOptions o;
  o.root = root;
  o.layout = "LAN";
  o.dataPassword = "629";
  if (onServer) o.dataServer = cluster->NewDatabase();
  return store::Install(o);
}

// Waits for every child and takes the seconds since `began` as the
// iteration's time; 0 (the run marked failed) when a child failed: ended
// otherwise than with status 0 or `alsoDone`.
double TimeOfChildren(benchmark::State& state, const std::vector<pid_t>& children,
                      std::chrono::steady_clock::time_point began, int alsoDone = 0) {
  bool ok = true;
  for (pid_t pid : children) {
    int status = 0;
    const bool done = waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                      (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == alsoDone);
    if (!done) std::fprintf(stderr, "process %d ended with status %d\n", static_cast<int>(pid), status);
    ok = ok && done;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (!ok) {
    state.SkipWithError("a child process failed");
    return 0;
  }
  state.SetIterationTime(wall);
  return wall;
}

// One claimer: starts the engine, waits for the start byte, then claims and
// releases its returns in turn, a refused claim again; at the end it writes
// the number of refusals on `countFd`.
[[noreturn]] void Claimer(int index, int startFd, int countFd) {
  CSYS sys;
  if (sys.Initial() != 0 || CDB().Initial(&sys).ToLong() != 0 || CDB().DBOpen() != 0) _exit(2);
  char go = 0;
  if (read(startFd, &go, 1) != 1) _exit(3);
  int refused = 0;
  for (int n = 0; n < kClaimsPerProcess; ++n) {
    CDeclarationT d;
    d.Clear();
    d.SetKumiaiID(1 + index * kReturnsPerClaimer + n % kReturnsPerClaimer);
    d.SetDecYear(2021);
    d.SetUsedFlg(true);
    Long result = d.Create();
    for (int tries = 1; result == -1 && tries < 10; ++tries, ++refused) {
      d.SetUsedFlg(true);
      result = d.Create();
    }
    if (result != 1) {
      std::fprintf(stderr, "claimer %d: a claim gave %ld\n", index, static_cast<long>(result));
      _exit(4);
    }
    while (CDeclarationT().SetUsedFlg(d.DeclarationID(), false) != 0) {
      if (++refused > 1000) _exit(5);
    }
  }
  CDB().DBClose();
  if (write(countFd, &refused, sizeof refused) != static_cast<ssize_t>(sizeof refused)) _exit(6);
  _exit(0);
}

void Claims(benchmark::State& state, bool onServer) {
  const std::string folder = MakeScratchFolder("rudoru21-serverbench");
  for (auto _ : state) {
    const store::InstallResult inst = NewInstallation(folder + "/claims", onServer);
    {
      store::Database::OpenOptions open;
      open.password = "629";
      auto db = store::Database::Open(inst.dataFile, open);
      for (int k = 1; k <= kClaimers * kReturnsPerClaimer; ++k) {
        db->Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear, UsedFlg) VALUES (?, 2021, 0)", {Variant(Long{k})});
      }
      db->Close();
    }
    int start[2], counts[2];
    Require(pipe(start) == 0 && pipe(counts) == 0, "pipe");
    std::vector<pid_t> children;
    for (int i = 0; i < kClaimers; ++i) {
      const pid_t pid = fork();
      Require(pid >= 0, "fork");
      if (pid == 0) {
        close(start[1]);
        close(counts[0]);
        Claimer(i, start[0], counts[1]);
      }
      children.push_back(pid);
    }
    close(start[0]);
    close(counts[1]);
    // The engines start before the clock does.
    sleep(2);
    const auto began = std::chrono::steady_clock::now();
    Require(write(start[1], std::string(kClaimers, 'g').data(), kClaimers) == kClaimers, "start");
    close(start[1]);
    const double wall = TimeOfChildren(state, children, began);
    int refused = 0;
    for (int n = 0; read(counts[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);) refused += n;
    close(counts[0]);
    if (wall <= 0) break;
    state.counters["claims_per_s"] = kClaimers * kClaimsPerProcess / wall;
    state.counters["refused_claims"] = refused;
  }
  fs::remove_all(folder);
}

// The "N returns computed, M failed" line of a batch's standard error
// ({-1, -1} when it has none).
std::pair<int, int> BatchCounts(const std::string& errFile) {
  std::ifstream in(errFile);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.rfind(" returns computed, ");
  if (at == std::string::npos || at == 0) return {-1, -1};
  std::size_t begin = text.find_last_not_of("0123456789", at - 1) + 1;
  return {std::stoi(text.substr(begin, at - begin)), std::stoi(text.substr(at + 19))};
}

void Batch4(benchmark::State& state, bool onServer) {
  const std::string folder = MakeScratchFolder("rudoru21-serverbench");
  std::vector<std::string> inputs;
  for (int p = 0; p < kBatchProcesses; ++p) {
    inputs.push_back(folder + "/part" + std::to_string(p) + ".jsonl");
    std::ofstream out(inputs.back());
    for (int n = p; n < kBatchReturns; n += kBatchProcesses) out << bench::Description(n) << "\n";
  }
  for (auto _ : state) {
    const std::string root = folder + "/batch";
    NewInstallation(root, onServer);
    const auto began = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (const std::string& input : inputs) {
      const pid_t pid = fork();
      Require(pid >= 0, "fork");
      if (pid == 0) {
        UseHome(root + "/home" + std::to_string(children.size()));
        setenv("RUDORU21_TERMINAL_SESSION", "1", 1);
        const std::string command = "'" RUDORU21_CLI_PATH "' compute --batch --json --root '" + root + "' < '" + input +
                                    "' > /dev/null 2> '" + input + ".err'";
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      children.push_back(pid);
    }
    // Status 2: some returns failed, counted below.
    const double wall = TimeOfChildren(state, children, began, 2);
    if (wall <= 0) break;
    int computed = 0, failed = 0;
    for (const std::string& input : inputs) {
      const auto [c, f] = BatchCounts(input + ".err");
      if (c < 0) state.SkipWithError("a batch printed no count");
      computed += c;
      failed += f;
    }
    if (state.error_occurred()) break;
    state.counters["returns_per_s"] = computed / wall;
    state.counters["failed_returns"] = failed;
  }
  fs::remove_all(folder);
}

BENCHMARK_CAPTURE(Claims, File, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Claims, Server, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Batch4, File, false)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Batch4, Server, true)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Cluster own;
  cluster = &own;
  rudoru21::bench::RatioReporter reporter({
      {"claims, server / file (time for the same claims)", "Claims/Server", "Claims/File"},
      {"4-process batch of 1,000 returns, server / file", "Batch4/Server", "Batch4/File"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
