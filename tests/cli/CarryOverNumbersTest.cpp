// The personal numbers of the carried rows move from last year's store into
// this year's: every carried key reads the same number, no number is ever in
// clear in a file, a rerun adds nothing, and a store that does not open stops
// the run before anything changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "CliRun.h"
#include "frame/mSysCipher.h"
#include "store/Database.h"
#include "store/Installer.h"
#include "store/Recordset.h"
#include "support/LastYearData.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {
namespace {

constexpr const char* kDataPassword = "629";
constexpr int kReturns = 2;

// Key and number of each kind of row of return 1 (taxpayer 1).
struct Carried {
  const char* table;
  const char* key;
  const char* number;
};
const std::vector<Carried> kCarried = {
    {"KumiaiTbl", "0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A01", "123456789018"},
    {"SK_HaigusyaKojyoTBL", "0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A02", "234567890123"},
    {"SK_FuyoKojyoTBL", "0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A03", "345678901231"},
    {"SK_JigyoSenjusyaTBL", "0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A04", "456789012346"},
};
// An entry of last year's store that no carried row refers to.
constexpr const char* kStrayKey = "0A0A0A0A0A0A0A0A0A0A0A0A0A0A0A09";
constexpr const char* kStrayNumber = "567890123450";

std::shared_ptr<store::Database> Open(const std::string& file, const std::string& password) {
  store::Database::OpenOptions open;
  open.password = password;
  return store::Database::Open(file, open);
}

// 2020 and 2021 installed under `root` with the pass phrases given; last
// year's file filled and its store holding the numbers of kCarried.
store::InstallResult InstallBothYears(const std::string& root, const std::string& lastPhrase,
                                      const std::string& thisPhrase) {
  store::InstallOptions o;
  o.root = root;
  o.dataPassword = kDataPassword;
  o.year = 2020;
  o.passPhrase = lastPhrase;
  const store::InstallResult last = store::Install(o);
  o.year = 2021;
  o.passPhrase = thisPhrase;
  const store::InstallResult now = store::Install(o);

  auto data = Open(last.dataFile, kDataPassword);
  FillLastYearsFile(*data, kReturns);
  InsertRow(*data, "SK_JigyoSenjusyaTBL", {{"DecID", Variant(Long{1})}, {"GyoNumber", Variant(Long{1})}});
  for (const Carried& c : kCarried) {
    const std::string where = std::string(c.table) == "KumiaiTbl" ? "KumiaiID" : "DecID";
    data->Execute("UPDATE " + std::string(c.table) + " SET MyNumberID = ? WHERE " + where + " = 1", {Variant(c.key)});
  }
  data->Close();

  auto sub = Open(last.subFile, lastPhrase);
  std::map<std::string, std::string> entries = {{kStrayKey, kStrayNumber}};
  for (const Carried& c : kCarried) entries[c.key] = c.number;
  for (const auto& [key, number] : entries) {
    std::string stored;
    EXPECT_TRUE(EncRoderCodeWith(lastPhrase, number, stored));
    sub->Execute("INSERT INTO MyNumInfo (MyNumID, MyNumVal) VALUES (?, ?)", {Variant(key), Variant(stored)});
  }
  sub->Close();
  return now;
}

// This year's store of a stand-alone installation: in its work folder.
std::string ThisYearsStore(const store::InstallResult& now) { return now.workDir + store::SubFileName(2021); }

// The plain number stored under each key of this year's store.
std::map<std::string, std::string> StoredNumbers(const store::InstallResult& now, const std::string& phrase) {
  std::map<std::string, std::string> numbers;
  auto sub = Open(ThisYearsStore(now), phrase);
  auto rs = sub->OpenRecordset("SELECT MyNumID, MyNumVal FROM MyNumInfo", {}, store::LockMode::ReadOnly);
  for (; !rs->IsEOF(); rs->MoveNext()) {
    std::string plain;
    EXPECT_TRUE(DecRoderCodeWith(phrase, rs->Value(1).ToString(), plain));
    numbers[rs->Value(0).ToString()] = plain;
  }
  return numbers;
}

// The files under `root` that hold one of the numbers in clear.
std::vector<std::string> FilesWithNumbersInClear(const std::string& root) {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = FileBytes(entry.path().string());
    for (const Carried& c : kCarried) {
      if (bytes.find(c.number) != std::string::npos) found.push_back(entry.path().string() + ": " + c.table);
    }
  }
  return found;
}

struct PhraseCase {
  const char* name;
  const char* lastPhrase;
  const char* thisPhrase;
};

class CarryOverNumbersByPhrase : public testing::TestWithParam<PhraseCase> {};

TEST_P(CarryOverNumbersByPhrase, EveryCarriedKeyReadsLastYearsNumberAndARerunAddsNothing) {
  const PhraseCase& c = GetParam();
  TestInstallation home;
  const std::string root = home.Root() + "/both";
  const store::InstallResult now = InstallBothYears(root, c.lastPhrase, c.thisPhrase);
  const std::string lastStore = root + "/2020/program/" + store::SubFileName(2020);
  const std::string lastStoreBytes = FileBytes(lastStore);
  const std::vector<std::string> carryOver = {"carry-over", "--from", root + "/2020/data", "--root", root};

  const CliResult first = RunCli(carryOver);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_NE(first.out.find("personal numbers carried: 4"), std::string::npos) << first.out;
  std::map<std::string, std::string> expected;
  for (const Carried& k : kCarried) expected[k.key] = k.number;
  EXPECT_EQ(StoredNumbers(now, c.thisPhrase), expected);  // the stray entry stays behind
  for (const Carried& k : kCarried) {
    const std::string where = std::string(k.table) == "KumiaiTbl" ? "KumiaiID" : "DecID";
    EXPECT_EQ(QueryNumber(now.dataFile, "SELECT COUNT(*) FROM " + std::string(k.table) + " WHERE " + where +
                                            " = 1 AND MyNumberID = '" + k.key + "'"),
              1)
        << k.table;
  }
  if (std::string(c.lastPhrase) == c.thisPhrase) {
    // The enciphered text moves as it is.
    auto last = Open(lastStore, c.lastPhrase);
    auto mine = Open(ThisYearsStore(now), c.thisPhrase);
    const char* sql = "SELECT MyNumVal FROM MyNumInfo WHERE MyNumID = ?";
    for (const Carried& k : kCarried) {
      EXPECT_EQ(mine->Lookup(sql, {Variant(k.key)}).ToString(), last->Lookup(sql, {Variant(k.key)}).ToString());
    }
  }

  const CliResult rerun = RunCli(carryOver);
  ASSERT_EQ(rerun.exitCode, 0) << rerun.err;
  EXPECT_NE(rerun.out.find("personal numbers carried: 0"), std::string::npos) << rerun.out;
  EXPECT_EQ(StoredNumbers(now, c.thisPhrase), expected);

  EXPECT_EQ(FileBytes(lastStore), lastStoreBytes);
  EXPECT_EQ(FilesWithNumbersInClear(root), std::vector<std::string>{});
  for (const CliResult* r : {&first, &rerun}) {
    for (const Carried& k : kCarried) {
      EXPECT_EQ((r->out + r->err).find(k.number), std::string::npos);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Phrases, CarryOverNumbersByPhrase,
                         testing::Values(PhraseCase{"Differ", "Phrase020", "Phrase021"},
                                         PhraseCase{"Same", "SamePhras", "SamePhras"}),
                         [](const testing::TestParamInfo<PhraseCase>& info) { return std::string(info.param.name); });

TEST(CarryOverNumbers, OneTaxpayersFamilyNumbersAreCarriedAndItsOwnKeyCleared) {
  TestInstallation home;
  const std::string root = home.Root() + "/both";
  const store::InstallResult now = InstallBothYears(root, "Phrase020", "Phrase021");
  // Taxpayer 00001 is KumiaiID 1, the one whose rows hold the keys.
  const CliResult r = RunCli({"carry-over", "--from", root + "/2020/data", "--root", root, "--taxpayer", "00001"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::map<std::string, std::string> expected;
  for (std::size_t i = 1; i < kCarried.size(); ++i) expected[kCarried[i].key] = kCarried[i].number;
  EXPECT_EQ(StoredNumbers(now, "Phrase021"), expected);
  EXPECT_EQ(QueryNumber(now.dataFile, "SELECT COUNT(*) FROM KumiaiTbl WHERE MyNumberID <> ''"), 0);
}

// Taxpayers' passwords are kept enciphered with the year's pass phrase: a
// carried one is enciphered again with this year's, as the numbers are; one
// an older file kept in the clear is carried as it is.
struct PasswordCase {
  const char* name;
  const char* lastPhrase;
  const char* thisPhrase;
  bool oneTaxpayer;  // --taxpayer 00001
};

class CarryOverPasswords : public testing::TestWithParam<PasswordCase> {};

TEST_P(CarryOverPasswords, ReadAsTheyWereWithThisYearsPassPhrase) {
  const PasswordCase& c = GetParam();
  TestInstallation home;
  const std::string root = home.Root() + "/both";
  const store::InstallResult now = InstallBothYears(root, c.lastPhrase, c.thisPhrase);
  {
    std::string stored;
    ASSERT_TRUE(EncRoderCodeWith(c.lastPhrase, "secret", stored));
    auto data = Open(root + "/2020/data/viveraz2020.mdb", kDataPassword);
    data->Execute("UPDATE KumiaiTbl SET Password = ? WHERE KumiaiID = 1", {Variant(stored)});
    data->Execute("UPDATE KumiaiTbl SET Password = 'inclear' WHERE KumiaiID = 2");
    data->Close();
  }
  std::vector<std::string> args = {"carry-over", "--from", root + "/2020/data", "--root", root};
  if (c.oneTaxpayer) args.insert(args.end(), {"--taxpayer", "00001"});
  const CliResult r = RunCli(args);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string carried = QueryText(now.dataFile, "SELECT Password FROM KumiaiTbl WHERE KumiaiNo = '00001'");
  std::string plain;
  EXPECT_TRUE(DecRoderCodeWith(c.thisPhrase, carried, plain)) << carried;
  EXPECT_EQ(plain, "secret");
  if (!c.oneTaxpayer) {
    EXPECT_EQ(QueryText(now.dataFile, "SELECT Password FROM KumiaiTbl WHERE KumiaiNo = '00002'"), "inclear");
  }
  EXPECT_EQ((r.out + r.err).find("secret"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Phrases, CarryOverPasswords,
                         testing::Values(PasswordCase{"Differ", "Phrase020", "Phrase021", false},
                                         PasswordCase{"DifferOneTaxpayer", "Phrase020", "Phrase021", true}),
                         [](const testing::TestParamInfo<PasswordCase>& info) { return std::string(info.param.name); });

TEST(CarryOverNumbers, AStoreThatDoesNotOpenStopsTheRunBeforeAnythingChanges) {
  TestInstallation home;
  const std::string root = home.Root() + "/both";
  const store::InstallResult now = InstallBothYears(root, "Phrase020", "Phrase021");
  const std::string registry = FileBytes(now.registryFile);
  const std::string wrong = "\"MyNumPassPhrase\"=\"Wrong0000\"";
  std::string changed = registry;
  const std::string lastYears = "\"MyNumPassPhrase\"=\"Phrase020\"";
  ASSERT_NE(changed.find(lastYears), std::string::npos);
  changed.replace(changed.find(lastYears), lastYears.size(), wrong);
  std::ofstream(now.registryFile, std::ios::binary | std::ios::trunc) << changed;

  const CliResult r = RunCli({"carry-over", "--from", root + "/2020/data", "--root", root});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.err.find(store::SubFileName(2020)), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("MyNumPassPhrase"), std::string::npos) << r.err;
  EXPECT_EQ(QueryNumber(now.dataFile, "SELECT COUNT(*) FROM KumiaiTbl"), 0);
  EXPECT_EQ(QueryNumber(now.dataFile, "SELECT COUNT(*) FROM DeclarationTbl"), 0);
  EXPECT_EQ(StoredNumbers(now, "Phrase021"), (std::map<std::string, std::string>{}));
}

}  // namespace
}  // namespace rudoru21::test
