// Several batches compute different returns on one shared (LAN) installation
// at the same time: every return of every batch is computed and stored, none
// is lost or left claimed, and the figures are those of a run alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CliRun.h"
#include "support/ScopedEnv.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

struct Batches {
  const char* name;
  int count;
};

const Batches kBatches[] = {{"TwoBatches", 2}, {"FourBatches", 4}};

void PrintTo(const Batches& b, std::ostream* os) { *os << b.name; }

constexpr int kReturnsPerBatch = 2;

// The salaried example for taxpayer `number`, as one line of --batch input.
std::string SalariedLine(int number) {
  json d = json::parse(FileBytes(ExamplePath("salaried.json")));
  d["taxpayer"]["number"] = std::to_string(number);
  return d.dump() + "\n";
}

class ConcurrentBatchTest : public testing::TestWithParam<Batches> {};

TEST_P(ConcurrentBatchTest, EveryReturnOfEveryBatchIsStored) {
  TestInstallation::Options options;
  options.layout = "LAN";
  // In memory where the machine has it: the turns are tested, not the disk's flushes.
  std::error_code ec;
  const ScopedEnv tmp("TMPDIR", std::filesystem::is_directory("/dev/shm", ec) ? std::optional<std::string>("/dev/shm")
                                                                               : std::nullopt);
  TestInstallation inst(options);
  const CliResult alone = RunCli({"compute", ExamplePath("salaried.json"), "--root", inst.Root(), "--json"});
  ASSERT_EQ(alone.exitCode, 0) << alone.err;
  const json expected = json::parse(alone.out)["totals"];

  const int batches = GetParam().count;
  std::vector<CliResult> results(static_cast<std::size_t>(batches));
  std::vector<std::thread> runs;
  for (int b = 0; b < batches; ++b) {
    std::string input;
    for (int n = 0; n < kReturnsPerBatch; ++n) input += SalariedLine(2000 + 100 * b + n);
    runs.emplace_back([&results, &inst, b, input] {
      results[static_cast<std::size_t>(b)] = RunCli({"compute", "--batch", "--json", "--root", inst.Root()}, input);
    });
  }
  for (std::thread& t : runs) t.join();

  for (const CliResult& r : results) {
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(std::to_string(kReturnsPerBatch) + " returns computed, 0 failed"), std::string::npos) << r.err;
    std::size_t lines = 0;
    for (std::size_t at = r.out.find('\n'); at != std::string::npos; at = r.out.find('\n', at + 1)) ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(kReturnsPerBatch)) << r.out;
    for (std::size_t from = 0, at = r.out.find('\n'); at != std::string::npos; from = at + 1, at = r.out.find('\n', from)) {
      EXPECT_EQ(json::parse(r.out.substr(from, at - from))["totals"], expected) << "the figures of a run alone";
    }
  }
  const std::string data = inst.DataFile();
  const std::int64_t returns = 1 + batches * kReturnsPerBatch;
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(*) FROM DeclarationTbl"), returns);
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(*) FROM DeclarationTbl WHERE UsedFlg <> 0"), 0) << "a return left claimed";
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(*) FROM ClaimHolderTbl"), 0);
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(DISTINCT DecID) FROM SK_SinkokusyoTBL"), returns) << "a return's form lost";
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(DISTINCT DecID) FROM SyotokuUtiwakeTBL"), returns) << "a breakdown lost";
  EXPECT_EQ(QueryNumber(data, "SELECT COUNT(DISTINCT DecID) FROM GensenCyosyuTBL"), returns) << "a slip lost";
}

INSTANTIATE_TEST_SUITE_P(Runs, ConcurrentBatchTest, ::testing::ValuesIn(kBatches),
                         [](const ::testing::TestParamInfo<Batches>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rudoru21::test
