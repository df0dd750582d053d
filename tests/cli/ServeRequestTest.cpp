// Requests that `serve` refuses as JSON-RPC 2.0 says, each answered with its
// error code, the session going on with the next request; and amounts with
// more decimals than an amount holds, refused rather than rounded.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

// The answers of a session fed `lines`, one per answered request.
std::vector<json> Answers(const TestInstallation& inst, const std::vector<std::string>& lines) {
  std::string input;
  for (const std::string& line : lines) input += line + "\n";
  const CliResult r = RunCli({"serve", "--root", inst.Root()}, input);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::vector<json> answers;
  std::istringstream out(r.out);
  for (std::string line; std::getline(out, line);) answers.push_back(json::parse(line));
  return answers;
}

const std::string kAlive = R"({"jsonrpc": "2.0", "method": "classes", "id": "alive"})";

struct BadRequest {
  const char* name;
  std::string line;
  int code;
};

void PrintTo(const BadRequest& c, std::ostream* os) { *os << c.name; }

const BadRequest kBadRequests[] = {
    {"IdAnObject", R"({"jsonrpc": "2.0", "method": "classes", "id": {"n": 1}})", -32600},
    {"IdAnArray", R"({"jsonrpc": "2.0", "method": "classes", "id": [1]})", -32600},
    {"IdTrue", R"({"jsonrpc": "2.0", "method": "classes", "id": true})", -32600},
    {"IdFalse", R"({"jsonrpc": "2.0", "method": "classes", "id": false})", -32600},
    {"IdTwice", R"({"jsonrpc": "2.0", "method": "classes", "id": 1, "id": 2})", -32600},
    {"MethodTwice", R"({"jsonrpc": "2.0", "method": "frobnicate", "method": "classes", "id": 1})", -32600},
    {"ParamTwice", R"({"jsonrpc": "2.0", "method": "create", "params": {"class": "x", "class": "CSYS"}, "id": 1})",
     -32600},
    {"NulByteBeforeMoreText",
     std::string(R"({"jsonrpc": "2.0", "method": "classes", "id": 1})") + std::string(1, '\0') + "garbage", -32700},
};

class ServeBadRequestTest : public ::testing::TestWithParam<BadRequest> {};

TEST_P(ServeBadRequestTest, IsAnsweredWithItsErrorAndIdNull) {
  const BadRequest& c = GetParam();
  TestInstallation inst;
  const std::vector<json> answers = Answers(inst, {c.line, kAlive});
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["error"]["code"], c.code) << answers[0].dump();
  EXPECT_TRUE(answers[0]["id"].is_null()) << answers[0].dump();
  EXPECT_FALSE(answers[0].contains("result")) << answers[0].dump();
  EXPECT_EQ(answers[1]["id"], "alive");
}

INSTANTIATE_TEST_SUITE_P(Requests, ServeBadRequestTest, ::testing::ValuesIn(kBadRequests),
                         [](const ::testing::TestParamInfo<BadRequest>& info) { return std::string(info.param.name); });

// An amount property takes a number or a decimal text of at most four
// decimals (1/10,000 yen); more would be rounded, so it is a type mismatch.
TEST(ServeAmountTest, MoreThanFourDecimalsAreRefusedNotRounded) {
  TestInstallation inst;
  const auto set = [](int id, const std::string& value) {
    return R"({"jsonrpc": "2.0", "method": "set", "id": )" + std::to_string(id) +
           R"(, "params": {"object": 1, "name": "SyunyuA", "args": [1], "value": )" + value + "}}";
  };
  const std::string get = R"({"jsonrpc": "2.0", "method": "get", "id": 9, "params": {"object": 1, "name": "SyunyuA", "args": [1]}})";
  const std::vector<json> answers =
      Answers(inst, {R"({"jsonrpc": "2.0", "method": "create", "id": 1, "params": {"class": "CSK_SyotokuT"}})",
                     set(2, "1.2345"), set(3, "1.23456"), set(4, "\"1.23456\""), set(5, "0.00001"), set(6, "\"7.50000\""),
                     get});
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_TRUE(answers[1]["result"].is_null()) << answers[1].dump();
  for (int i : {2, 3, 4}) {
    EXPECT_EQ(answers[i]["error"]["code"], 13) << answers[i].dump();
    EXPECT_NE(answers[i]["error"]["message"].get<std::string>().find("at most four decimals"), std::string::npos)
        << answers[i].dump();
  }
  EXPECT_TRUE(answers[5]["result"].is_null()) << answers[5].dump();  // trailing zeros are no decimals
  EXPECT_EQ(answers[6]["result"], "7.5");
}

}  // namespace
}  // namespace rudoru21::test
