// The command on a data file: returns kept and updated, form changes, the
// default installation, the table output and the failures of the engine.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "CliRun.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

using nlohmann::json;

// Runs one SQL statement on the data file to set up a state the command cannot produce; an ASSERT
// failure here returns from this helper only, and the calling test goes on.
void Execute(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Reads the description from stdin ("-"); on a nonzero exit the test fails and a null json comes
// back, which callers check with is_null before reading.
json ComputeJson(const TestInstallation& inst, const std::string& description) {
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  return r.exitCode == 0 ? json::parse(r.out) : json();
}

std::int64_t Line(const json& doc, int row) { return doc["rows"][row - 1]["amount"]; }
bool Hand(const json& doc, int row) { return doc["rows"][row - 1]["hand"]; }

// Salary only, with social insurance (303), life insurance (305) and withholding (401) entered by
// hand; the first run gives a refund of 10,304.
const char* const kSalaried = R"({
  "taxpayer": {"number": "1001", "name": "山田 太郎"},
  "form": "A",
  "income": [{"kind": 6, "receipts": 5500000}],
  "rows": [{"id": 303, "amount": 800000}, {"id": 305, "amount": 40000}, {"id": 401, "amount": 180300}]
})";

TEST(ComputeReturnTest, SecondRunWithTheSameNumberUpdatesTheReturn) {
  TestInstallation inst;
  const json first = ComputeJson(inst, kSalaried);
  ASSERT_FALSE(first.is_null());
  EXPECT_EQ(first["totals"]["refund"], 10304);

  // A higher salary, and the life insurance entry dropped.
  const json second = ComputeJson(inst, R"({
    "taxpayer": {"number": "1001"},
    "form": "A",
    "income": [{"kind": 6, "receipts": 6000000}],
    "rows": [{"id": 303, "amount": 800000}, {"id": 401, "amount": 180300}]
  })");
  ASSERT_FALSE(second.is_null());
  // The same taxpayer number, so the stored return is reused and rewritten rather than a second
  // one added.
  EXPECT_EQ(second["declaration_id"], first["declaration_id"]);
  // Receipts of 6,000,000 give salary income of 4,360,000, so 1,640,000 is taken off in this band.
  EXPECT_EQ(Line(second, 7), 4360000);
  EXPECT_EQ(Line(second, 17), 0);
  EXPECT_FALSE(Hand(second, 17));
  // Deductions of 1,280,000 are social insurance 800,000 plus the basic 480,000; taxable income of
  // 3,080,000 at 10 % less 97,500 gives tax of 210,500.
  EXPECT_EQ(Line(second, 28), 1280000);
  EXPECT_EQ(Line(second, 30), 210500);
  // 210,500 × 1.021 = 214,920.5, kept as 214,920; less withholding of 180,300 this leaves 34,620,
  // reported to the hundred as 34,600.
  EXPECT_EQ(second["totals"]["tax_and_reconstruction"], 214920);
  EXPECT_EQ(second["totals"]["to_pay"], 34600);
  EXPECT_EQ(second["totals"]["refund"], 0);

  const std::string id = std::to_string(second["declaration_id"].get<int>());
  const std::string& file = inst.DataFile();
  // One declaration and one taxpayer record after two runs; UsedFlg 0 shows the run let go of the
  // return, and this declaration holds 162 lines in SK_SinkokusyoTBL.
  EXPECT_EQ(QueryNumber(file, "SELECT COUNT(*) FROM DeclarationTbl"), 1);
  EXPECT_EQ(QueryNumber(file, "SELECT COUNT(*) FROM KumiaiTbl"), 1);
  EXPECT_EQ(QueryNumber(file, "SELECT UsedFlg FROM DeclarationTbl WHERE DeclarationID=" + id), 0);
  EXPECT_EQ(QueryNumber(file, "SELECT COUNT(*) FROM SK_SinkokusyoTBL WHERE DecID=" + id), 162);
  EXPECT_EQ(QueryNumber(file, "SELECT Kingaku FROM SK_SinkokusyoTBL WHERE DecID=" + id + " AND SType=1 AND GyoNumber=1"),
            6000000);
  EXPECT_EQ(QueryNumber(file, "SELECT Kingaku FROM SK_SinkokusyoTBL WHERE DecID=" + id + " AND SType=1 AND GyoNumber=42"),
            34600);
}

TEST(ComputeReturnTest, ReturnMovesToFormBWhenTheDescriptionSaysSo) {
  TestInstallation inst;
  const json first = ComputeJson(inst, kSalaried);
  ASSERT_FALSE(first.is_null());
  const json second = ComputeJson(inst, R"({
    "taxpayer": {"number": "1001"},
    "form": "B",
    "income": [{"kind": 1, "receipts": 2000000, "income": 500000}, {"kind": 6, "receipts": 5500000}],
    "rows": [{"id": 303, "amount": 800000}, {"id": 401, "amount": 180300}]
  })");
  ASSERT_FALSE(second.is_null());
  EXPECT_EQ(second["form"], "B");
  EXPECT_EQ(second["declaration_id"], first["declaration_id"]);
  // Form B reports 67 lines, and the declaration id is unchanged, so the same return changed form.
  EXPECT_EQ(second["rows"].size(), 67u);
  EXPECT_EQ(Line(second, 13), 500000);
  EXPECT_EQ(Line(second, 18), 3960000);
  EXPECT_EQ(Line(second, 24), 4460000);
  EXPECT_EQ(Line(second, 25), 800000);
  EXPECT_EQ(Line(second, 27), 0);  // the life insurance of form A is not described any more
  // Taxable income is 4,460,000 − 1,280,000 = 3,180,000; at 10 % less 97,500 that is 220,500; ×
  // 1.021 gives 225,130, and less 180,300 this leaves 44,830, reported as 44,800.
  EXPECT_EQ(Line(second, 40), 220500);
  EXPECT_EQ(Line(second, 50), 225130);
  EXPECT_EQ(Line(second, 53), 44800);
  EXPECT_EQ(second["totals"]["to_pay"], 44800);
  // B_Type 1 in DeclarationTbl records the move to form B in the data file.
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT B_Type FROM DeclarationTbl"), 1);
}

TEST(ComputeReturnTest, DescriptionWithoutNumberMakesANewTaxpayer) {
  TestInstallation inst;
  // No taxpayer number, so each of the two runs creates its own taxpayer and return; receipts of
  // 1,000,000 give salary income of 450,000.
  const char* description = R"({"form": "A", "income": [{"kind": 6, "receipts": 1000000}]})";
  const json a = ComputeJson(inst, description);
  const json b = ComputeJson(inst, description);
  ASSERT_FALSE(a.is_null());
  ASSERT_FALSE(b.is_null());
  EXPECT_NE(a["taxpayer_number"], b["taxpayer_number"]);
  EXPECT_NE(a["declaration_id"], b["declaration_id"]);
  EXPECT_EQ(Line(a, 7), 450000);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM DeclarationTbl"), 2);
}

TEST(ComputeReturnTest, TableShowsThousandsHandMarksAndTheSummary) {
  TestInstallation inst;
  // Without --json the command prints a table, and the description is read from the example's path
  // instead of stdin.
  const CliResult r = RunCli({"compute", ExamplePath("salaried.json"), "--root", inst.Root()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("of taxpayer 1001 (山田 太郎), form A"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("  15  社会保険料控除"), std::string::npos) << r.out;
  // The asterisk follows an amount entered by hand, while an amount that ends its line carries no
  // mark.
  EXPECT_NE(r.out.find("800,000 *"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("3,960,000\n"), std::string::npos) << r.out;
  for (const char* line : {"Taxable income", "Reconstruction special income tax", "Withholding", "Refund"}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
  }
  // rfind takes the last "Refund", the summary's, and 10,304 is looked for only after it, so a
  // figure elsewhere in the table cannot match.
  const std::size_t refund = r.out.rfind("Refund");
  EXPECT_NE(r.out.find("10,304", refund), std::string::npos) << r.out;
}

TEST(ComputeReturnTest, WithoutRootTheDefaultInstallationInTheUsersDataFolderIsUsed) {
  TestInstallation inst;  // points HOME and XDG_DATA_HOME into its folder
  // RUDORU21_REGISTRY is unset for this test's scope, so with no --root the command must fall back
  // to the default installation.
  const ScopedEnv noRegistry("RUDORU21_REGISTRY", std::nullopt);
  // The run is expected to create registry.reg and a data file under this folder and to leave the
  // test installation's own data file with no declaration.
  const std::string root = inst.HomeDir() + ".local/share/rudoru21/default";
  const CliResult r = RunCli({"compute", ExamplePath("pensioner.json"), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(json::parse(r.out)["totals"]["to_pay"], 14800);
  EXPECT_TRUE(std::filesystem::exists(root + "/registry.reg"));
  const std::string dataFile = root + "/2021/data/viveraz2021.mdb";
  EXPECT_EQ(QueryNumber(dataFile, "SELECT COUNT(*) FROM DeclarationTbl"), 1);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM DeclarationTbl"), 0);
}

TEST(ComputeReturnTest, SharedLayoutComputesThroughTheWorkFile) {
  TestInstallation::Options options;
  // The LAN layout computes through a work file; the checks read the data file to see that the
  // results were written back and the return released (UsedFlg 0).
  options.layout = "LAN";
  TestInstallation inst(options);
  const CliResult r = RunCli({"compute", ExamplePath("business.json"), "--root", inst.Root(), "--json"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const json doc = json::parse(r.out);
  EXPECT_EQ(doc["totals"]["refund"], 40776);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM SK_SinkokusyoTBL"), 162);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT UsedFlg FROM DeclarationTbl"), 0);
}

TEST(ComputeReturnTest, ReturnHeldByAnotherUserIsLeftAlone) {
  TestInstallation inst;
  ASSERT_FALSE(ComputeJson(inst, kSalaried).is_null());
  // Marks the stored return as held by another user by setting UsedFlg directly.
  Execute(inst.DataFile(), "UPDATE DeclarationTbl SET UsedFlg=1");
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, kSalaried);
  // Exit code 1, and the flag is still 1 afterwards, so the run neither computed the return nor
  // released the other user's hold.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("in use by another user"), std::string::npos) << r.err;
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT UsedFlg FROM DeclarationTbl"), 1);
}

TEST(ComputeReturnTest, DataFileThatCannotBeOpenedGivesOneAndTheEventLog) {
  TestInstallation inst;
  // Overwrites the data file with 4,096 bytes of 'x' so it cannot be opened as a database.
  std::ofstream(inst.DataFile(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()}, kSalaried);
  EXPECT_EQ(r.exitCode, 1);
  const std::string marker = "see the event log ";
  const std::size_t at = r.err.find(marker);
  ASSERT_NE(at, std::string::npos) << r.err;
  // The log path runs from the end of the marker to the end of that line, and the log must contain
  // "compute:".
  const std::string log = r.err.substr(at + marker.size(), r.err.find('\n', at) - at - marker.size());
  EXPECT_NE(FileBytes(log).find("compute:"), std::string::npos) << log;
}

// The medical, status and casualty sections: their schedules' figures, the
// breakdown in the data file, and a later run without them emptying them.
TEST(ComputeReturnTest, DeductionSectionsFillTheirSchedulesAndALaterRunWithoutThemEmptiesThem) {
  TestInstallation::Options options;
  options.layout = "LAN";
  TestInstallation inst(options);
  const json doc = ComputeJson(inst, R"({
    "taxpayer": {"number": "2001", "disability": 1},
    "form": "A",
    "income": [{"kind": 8, "receipts": 1800000}],
    "medical": {"items": [{"patient": "本人", "payee": "A病院", "paid": 120000, "reimbursed": 20000},
                          {"patient": "本人", "payee": "B薬局", "paid": 50000}]},
    "status": {"single_parent": true},
    "casualty": {"loss": 1000000, "reimbursed": 200000, "disaster_expenses": 600000}
  })");
  ASSERT_FALSE(doc.is_null());
  const json& medical = doc["schedules"]["medical"];
  EXPECT_EQ(medical["regime"], 1);
  EXPECT_EQ(medical["items"], 2);
  // 170,000 paid less 20,000 reimbursed is 150,000, and above the threshold of 90,000 the
  // deduction is 60,000.
  EXPECT_EQ(medical["expenses"], 170000);
  EXPECT_EQ(medical["reimbursements"], 20000);
  EXPECT_EQ(medical["threshold"], 90000);
  EXPECT_EQ(medical["deduction"], 60000);
  EXPECT_EQ(doc["schedules"]["working_student_disability"]["disability"], 270000);
  EXPECT_EQ(doc["schedules"]["widow_single_parent"]["kind"], "single parent");
  const json& casualty = doc["schedules"]["casualty"];
  // A loss of 1,000,000 less 200,000 reimbursed gives the loss formula 620,000, and disaster
  // expenses of 600,000 give 550,000; the deduction takes the larger, 620,000.
  EXPECT_EQ(casualty["loss_formula"], 620000);
  EXPECT_EQ(casualty["disaster_formula"], 550000);
  EXPECT_EQ(casualty["deduction"], 620000);
  EXPECT_EQ(Line(doc, 26), 60000);
  EXPECT_EQ(Line(doc, 25), 620000);
  EXPECT_EQ(Line(doc, 19), 350000);
  EXPECT_EQ(Line(doc, 20), 270000);
  EXPECT_EQ(doc["rows"][18]["kubun"], "1");
  EXPECT_EQ(Line(doc, 28), 60000 + 620000 + 350000 + 270000 + 480000);
  // The medical items are stored one row each in IryoUtiwakeTBL, their paid amounts summing
  // 120,000 + 50,000.
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT SUM(Siharai) FROM IryoUtiwakeTBL"), 170000);

  // With disability 0 and no sections, the lines go to 0 and the medical breakdown rows are
  // deleted (count 0) rather than blanked.
  const json again = ComputeJson(inst, R"({"taxpayer": {"number": "2001", "disability": 0}, "form": "A",
                                          "income": [{"kind": 8, "receipts": 1800000}]})");
  ASSERT_FALSE(again.is_null());
  for (int line : {19, 20, 25, 26}) EXPECT_EQ(Line(again, line), 0) << line;
  EXPECT_EQ(again["schedules"]["medical"]["items"], 0);
  EXPECT_EQ(QueryNumber(inst.DataFile(), "SELECT COUNT(*) FROM IryoUtiwakeTBL"), 0);
}

TEST(ComputeReturnTest, WorkingStudentAtTheIncomeLimitAndSpecifiedMedicines) {
  TestInstallation inst;
  // Salary income is receipts less 550,000 in this band.
  const auto run = [&](long long salary) {
    // Both runs reuse taxpayer 2002, so the second updates the first one's return; regime 2 with
    // 150,000 paid fills the medical schedule.
    return ComputeJson(inst, R"({"taxpayer": {"number": "2002"}, "form": "A", "income": [{"kind": 6, "receipts": )" +
                                 std::to_string(salary) + R"(}], "status": {"working_student": true},
                                 "medical": {"regime": 2, "paid": 150000}})");
  };
  // Receipts of 1,300,000 give salary income of 750,000, where the working student deduction of
  // 270,000 still applies; one more yen gives 750,001 and drops it to 0.
  const json at = run(1'300'000);
  ASSERT_FALSE(at.is_null());
  EXPECT_EQ(Line(at, 14), 750000);
  EXPECT_EQ(Line(at, 20), 270000);
  EXPECT_EQ(Line(at, 26), 88000);
  EXPECT_EQ(at["rows"][25]["kubun"], "1");
  EXPECT_EQ(at["schedules"]["medical"]["threshold"], 12000);
  const json above = run(1'300'001);
  ASSERT_FALSE(above.is_null());
  EXPECT_EQ(Line(above, 14), 750001);
  EXPECT_EQ(Line(above, 20), 0);
  EXPECT_EQ(above["schedules"]["working_student_disability"]["working_student"], 0);
}

TEST(ComputeReturnTest, TableShowsTheSchedulesFigures) {
  TestInstallation inst;
  const CliResult r = RunCli({"compute", "-", "--root", inst.Root()},
                             R"({"form": "A", "income": [{"kind": 8, "receipts": 1800000}], "medical": {"paid": 150000}})");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Figures are searched from the schedule heading on, so 60,000 must appear in the medical
  // section: 150,000 paid less the 90,000 threshold at receipts of 1,800,000.
  const std::size_t at = r.out.find("Schedule medical");
  ASSERT_NE(at, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("threshold", at), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("60,000", at), std::string::npos) << r.out;
}

// A name holding an escape sequence, a carriage return and a right-to-left
// override is stored as given, and neither output hands those to the terminal.
TEST(ComputeReturnTest, ControlCharactersInNamesAreStoredAsGivenAndShownEscaped) {
  TestInstallation inst;
  const std::string name = "\x1b[2J山田\xe2\x80\xae\r";
  const std::string description = R"({"taxpayer": {"number": "31", "name": "\u001b[2J山田\u202e\r"}, "form": "A",
    "breakdown": [{"kind": 6, "payer": "\u001b]0;x\u0007会社\u202e", "receipts": 1000000}]})";
  const CliResult table = RunCli({"compute", "-", "--root", inst.Root()}, description);
  ASSERT_EQ(table.exitCode, 0) << table.err;
  EXPECT_NE(table.out.find("(\\x1B[2J山田\\u202E\\x0D)"), std::string::npos) << table.out;
  const CliResult asJson = RunCli({"compute", "-", "--root", inst.Root(), "--json"}, description);
  ASSERT_EQ(asJson.exitCode, 0) << asJson.err;
  // No raw escape, carriage return, bell or override byte reaches either output, yet the payer
  // parsed back from the JSON equals the raw string, so the JSON carries them as escapes.
  for (const std::string& raw : {std::string("\x1b"), std::string("\r"), std::string("\x07"), std::string("\xe2\x80\xae")}) {
    EXPECT_EQ(table.out.find(raw), std::string::npos);
    EXPECT_EQ(asJson.out.find(raw), std::string::npos);
  }
  EXPECT_EQ(json::parse(asJson.out)["breakdown"][0]["payer"], "\x1b]0;x\x07会社\xe2\x80\xae");
  EXPECT_EQ(QueryText(inst.DataFile(), "SELECT UserName FROM KumiaiTbl"), name);

  // A refused description quotes what it was given, escaped too.
  const CliResult refused = RunCli({"compute", "-", "--root", inst.Root()}, R"({"form": "\u001b[2J"})");
  // A refused description ends with exit code 2, and its error quotes the bad value escaped, with
  // no raw escape byte.
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("\\x1B[2J"), std::string::npos) << refused.err;
  EXPECT_EQ(refused.err.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace rudoru21::test
