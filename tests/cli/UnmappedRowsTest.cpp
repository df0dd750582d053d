// Stored rows that no schedule maps (a slot number beyond or below a
// schedule's slots), written by another program or version, stay through the
// load and save of the whole return.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

// The return of the installation's one taxpayer.
constexpr const char* kReturn = "(SELECT MAX(DeclarationID) FROM DeclarationTbl)";

struct UnmappedRow {
  const char* name;
  const char* table;
  const char* columns;  // besides DecID
  const char* values;
  const char* where;    // finds the row as written
};

const UnmappedRow kUnmappedRows[] = {
    {"FormRowBeyondFormA", "SK_SinkokusyoTBL", "SType, GyoNumber, RecName, Kingaku", "1, 60, 'kept', 1234",
     "SType = 1 AND GyoNumber = 60 AND RecName = 'kept' AND Kingaku = 1234"},
    {"ThirdTableRowBeyondItsRows", "SK_SinkokusyoTBL", "SType, GyoNumber, Kingaku", "3, 99, 1234",
     "SType = 3 AND GyoNumber = 99 AND Kingaku = 1234"},
    {"IncomeKindBeyond22", "SK_SyotokuTBL", "CyohyoID, GyoNumber, Syurui, Syunyu", "3, 40, 40, 1234",
     "GyoNumber = 40 AND Syunyu = 1234"},
    {"SocialInsuranceSlot9", "SK_SyakaiKojyoTBL", "CyohyoID, GyoNumber, Kingaku", "0, 9, 1234",
     "GyoNumber = 9 AND Kingaku = 1234"},
    {"PensionSlot4", "NenkinTBL", "GyoNumber, Name, Syunyu", "4, 'kept', 1234",
     "GyoNumber = 4 AND Name = 'kept' AND Syunyu = 1234"},
    {"DependantSlot12", "SK_FuyoKojyoTBL", "CyohyoID, GyoNumber, Name", "0, 12, 'kept'", "GyoNumber = 12 AND Name = 'kept'"},
    {"DependantSlot0", "SK_FuyoKojyoTBL", "CyohyoID, GyoNumber, Name", "0, 0, 'kept'", "GyoNumber = 0 AND Name = 'kept'"},
    {"AmendmentSlot7", "SK_SyuseiSinkokuNoTBL", "SyuseiNo", "7", "SyuseiNo = 7"},
};

void PrintTo(const UnmappedRow& c, std::ostream* os) { *os << c.name; }

void Execute(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

class UnmappedRowsTest : public ::testing::TestWithParam<UnmappedRow> {};

TEST_P(UnmappedRowsTest, StayThroughTheLoadAndSaveOfTheReturn) {
  const UnmappedRow& c = GetParam();
  TestInstallation inst;
  const std::string example = ExamplePath("salaried.json");
  ASSERT_EQ(RunCli({"compute", example, "--root", inst.Root()}).exitCode, 0);
  const std::string table = c.table;
  const std::string count = "SELECT COUNT(*) FROM " + table + " WHERE DecID = " + kReturn + " AND " + c.where;
  ASSERT_NO_FATAL_FAILURE(Execute(inst.DataFile(), "INSERT INTO " + table + " (DecID, " + c.columns + ") VALUES (" +
                                                      kReturn + ", " + c.values + ")"));
  ASSERT_EQ(QueryNumber(inst.DataFile(), count), 1);

  for (int run = 0; run < 2; ++run) {
    const CliResult r = RunCli({"compute", example, "--root", inst.Root(), "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"refund\":10304"), std::string::npos) << r.out;
  }
  EXPECT_EQ(QueryNumber(inst.DataFile(), count), 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnmappedRowsTest, ::testing::ValuesIn(kUnmappedRows),
                         [](const ::testing::TestParamInfo<UnmappedRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rudoru21::test
