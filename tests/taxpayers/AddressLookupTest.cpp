// Postal-code and municipality lookups over an address database holding an
// excerpt of the converted postal data (tests/data/address).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/RuntimeError.h"
#include "frame/CSYS.h"
#include "store/Database.h"
#include "store/DbError.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestData.h"
#include "support/TestInstallation.h"
#include "taxpayers/CAddressT.h"
#include "taxpayers/CMunicipalT.h"
#include "taxpayers/mAddressT.h"

namespace rudoru21::test {
namespace {

namespace fs = std::filesystem;

// getline yields no cell after a trailing tab, so an empty one is appended to keep the count equal
// to the columns: "a\tb\t" gives a, b and an empty cell.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, '\t')) cells.push_back(cell);
  if (!line.empty() && line.back() == '\t') cells.emplace_back();
  return cells;
}

// Adds the rows of a tab-separated excerpt (first line: the column names) to
// `table`; with `reversed`, last row first, so that only the queries' own
// order can put them back in order.
void Load(store::Database& db, const std::string& table, const std::string& excerpt, bool reversed) {
  std::ifstream in(TestDataPath("address/" + excerpt));
  // ASSERT_TRUE in a void helper ends only Load, not the calling test.
  ASSERT_TRUE(in) << excerpt;
  std::string line;
  std::getline(in, line);
  // The header's column names joined with commas, and one placeholder per column, make one
  // parameterized INSERT shared by every row.
  const std::vector<std::string> columns = Split(line);
  std::string names, marks;
  for (const std::string& c : columns) {
    names += (names.empty() ? "" : ", ") + c;
    marks += marks.empty() ? "?" : ", ?";
  }
  std::vector<std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    if (!line.empty()) rows.push_back(Split(line));
  }
  if (reversed) std::reverse(rows.begin(), rows.end());
  // All rows go in under one transaction; CommitTrans takes the level BeginTrans returned.
  const auto level = db.BeginTrans();
  for (const std::vector<std::string>& row : rows) {
    std::vector<Variant> values(row.begin(), row.end());
    // resize pads short rows with empty strings and cuts long ones, so the values always match the
    // placeholders.
    values.resize(columns.size(), Variant(std::string()));
    db.Execute("INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", values);
  }
  db.CommitTrans(level);
}

// A started installation whose work folder's address database holds the excerpt.
class AddressLookupTest : public ::testing::Test {
 protected:
  // The install_ member is built before SetUp runs; Initial must succeed and the work folder must
  // already hold adrdata.mdb.
  void SetUp() override {
    CSYS sys;
    ASSERT_EQ(sys.Initial(), 0);
    file_ = sys.WorkDir() + "adrdata.mdb";
    ASSERT_TRUE(fs::is_regular_file(file_));
  }

  // Each helper opens the file exclusively and closes it before returning, so the lookup objects
  // later open it on their own.
  void Fill(bool municipalities = true) {
    store::Database::OpenOptions exclusive;
    exclusive.exclusive = true;
    auto db = store::Database::Open(file_, exclusive);
    // The postal list's order of towns is the table's row order.
    Load(*db, "AddressTable", "AddressTable.tsv", /*reversed=*/false);
    if (municipalities) Load(*db, "MunicipalTable", "MunicipalTable.tsv", /*reversed=*/true);
    db->Close();
  }

  void Execute(const std::string& sql) {
    store::Database::OpenOptions exclusive;
    exclusive.exclusive = true;
    auto db = store::Database::Open(file_, exclusive);
    db->Execute(sql);
    db->Close();
  }

  TestInstallation install_;
  std::string file_;
};

struct Address {
  const char* postNo;
  const char* kenName;
  const char* cityName;
  const char* townName;
  const char* kenCode;
  const char* locPubEntCode;
};

// TaxOfficeCode is expected empty for every record, found or reset.
void ExpectRecord(const CAddressT& a, const Address& e) {
  EXPECT_EQ(a.PostNo(), e.postNo);
  EXPECT_EQ(a.KenName(), e.kenName);
  EXPECT_EQ(a.CityName(), e.cityName);
  EXPECT_EQ(a.TownName(), e.townName);
  EXPECT_EQ(a.KenCode(), e.kenCode);
  EXPECT_EQ(a.TaxOfficeCode(), "");
  EXPECT_EQ(a.LocPubEntCode(), e.locPubEntCode);
}

// The values a failed lookup leaves: empty texts, prefecture "00", municipality "00000".
const Address kReset{"", "", "", "", "00", "00000"};

// Each case expects ReadAddrInfo to return 0 and the record to hold the postal list's first
// matching row.
TEST_F(AddressLookupTest, KnownCodesGiveTheirAddressAndTheFirstTownWhereSeveralShareACode) {
  Fill();
  const Address cases[] = {
      {"1000001", "東京都", "千代田区", "千代田", "13", "13101"},
      {"1000000", "東京都", "千代田区", "", "13", "13101"},
      {"0600000", "北海道", "札幌市中央区", "", "01", "01101"},
      // Sixty-six towns share the code; the postal list's first one wins.
      {"4520961", "愛知県", "清須市", "春日明河原", "23", "23233"},
      // Two municipalities in two prefectures share the code.
      {"4980000", "愛知県", "弥富市", "", "23", "23235"},
      {"9071801", "沖縄県", "八重山郡与那国町", "与那国", "47", "47382"},
  };
  CAddressT address;
  for (const Address& c : cases) {
    SCOPED_TRACE(c.postNo);
    EXPECT_EQ(address.ReadAddrInfo(c.postNo), 0);
    ExpectRecord(address, c);
  }
}

// Codes of wrong length, with a hyphen, spaces, quotes or SQL text must all read as not found; a
// good lookup comes first each time so the reset is seen, not a record blank from construction.
TEST_F(AddressLookupTest, UnknownOrMalformedCodesGiveTheResetRecord) {
  Fill();
  CAddressT address;
  for (const char* code : {"9999999", "100-0001", "", "1000001 ", "100000", "10000011", "\"1000001\"",
                           "' OR '1'='1", "1000001\" OR PostNo<>\""}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(address.ReadAddrInfo("1000001"), 0);
    ASSERT_EQ(address.CityName(), "千代田区");
    // A failed lookup leaves nothing of the one before.
    EXPECT_EQ(address.ReadAddrInfo(code), 0);
    ExpectRecord(address, kReset);
  }
}

// A NULL and an empty municipality code both read as "00000", while both tax office codes read
// empty.
TEST_F(AddressLookupTest, ARowWithoutMunicipalityCodeReadsAsFiveZeros) {
  Execute("INSERT INTO AddressTable (PostNo, KenName, CityName, TownName, KenCode, TaxOfficeCode, LocPubEntCode) "
          "VALUES ('1110001', '東京都', '台東区', '西浅草', '13', NULL, NULL), "
          "('1110002', '東京都', '台東区', '清川', '13', '', '')");
  CAddressT address;
  for (const char* code : {"1110001", "1110002"}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(address.ReadAddrInfo(code), 0);
    EXPECT_EQ(address.CityName(), "台東区");
    EXPECT_EQ(address.TaxOfficeCode(), "");
    EXPECT_EQ(address.LocPubEntCode(), "00000");
  }
}

// With the file deleted, every read returns 0 with empty results, boxes records no message box,
// and the file is not created again.
TEST_F(AddressLookupTest, AMissingAddressDatabaseGivesResetRecordsAndEmptyListsWithoutAMessage) {
  MessageBoxRecorder boxes;
  fs::remove(file_);
  CAddressT address;
  EXPECT_EQ(address.ReadAddrInfo("1000001"), 0);
  ExpectRecord(address, kReset);
  CMunicipalT municipal;
  EXPECT_EQ(municipal.ReadKenList(), 0);
  EXPECT_EQ(municipal.KenCount(), 0);
  EXPECT_EQ(municipal.ReadCityList("13"), 0);
  EXPECT_EQ(municipal.CityCount(), 0);
  EXPECT_EQ(boxes.Count(), 0u);
  EXPECT_FALSE(fs::exists(file_));
}

// The handle the lookups share must refuse a DELETE with kReadOnly; write time and size are
// compared after the block ends both objects, and a new lookup still finds the row.
TEST_F(AddressLookupTest, TheFileIsOpenedReadOnlyAndLeftAsItWas) {
  Fill();
  const auto before = fs::last_write_time(file_);
  const auto size = fs::file_size(file_);
  {
    CAddressT address;
    CMunicipalT municipal;
    ASSERT_EQ(address.ReadAddrInfo("1000001"), 0);
    ASSERT_EQ(municipal.ReadCityList("13"), 0);
    store::Database* db = mAddressT::Database().Open();
    ASSERT_NE(db, nullptr);
    try {
      db->Execute("DELETE FROM AddressTable");
      ADD_FAILURE() << "the lookup's handle wrote to the file";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), store::dberr::kReadOnly);
    }
  }
  EXPECT_EQ(fs::last_write_time(file_), before);
  EXPECT_EQ(fs::file_size(file_), size);
  CAddressT again;
  EXPECT_EQ(again.ReadAddrInfo("1000001"), 0);
  EXPECT_EQ(again.TownName(), "千代田");
}

// The inner pair ends before the outer pair reads, so ending some objects must not close the file
// the others use.
TEST_F(AddressLookupTest, TheFileStaysOpenUntilTheLastObjectEnds) {
  Fill();
  CAddressT kept;
  CMunicipalT keptList;
  {
    CAddressT other;
    CMunicipalT otherList;
  }
  EXPECT_EQ(kept.ReadAddrInfo("1000001"), 0);
  EXPECT_EQ(kept.TownName(), "千代田");
  EXPECT_EQ(keptList.ReadKenList(), 0);
  EXPECT_EQ(keptList.KenCount(), 3);
}

// MunicipalTable was loaded in reverse, so only the query's ordering can give 01, 13, 47; type 0
// selects the prefecture list, and index 3 or -1 reads as "00" and "".
TEST_F(AddressLookupTest, PrefecturesComeOrderedByCode) {
  Fill();
  CMunicipalT municipal;
  ASSERT_EQ(municipal.ReadKenList(), 0);
  ASSERT_EQ(municipal.KenCount(), 3);
  const std::pair<const char*, const char*> expected[] = {{"01", "北海道"}, {"13", "東京都"}, {"47", "沖縄県"}};
  for (Long i = 0; i < 3; ++i) {
    EXPECT_EQ(municipal.KenCode(0, i), expected[i].first);
    EXPECT_EQ(municipal.KenName(0, i), expected[i].second);
    // The prefecture list carries no municipality members.
    EXPECT_EQ(municipal.LocPubEntCode(0, i), "00000");
    EXPECT_EQ(municipal.CityName(0, i), "");
    EXPECT_EQ(municipal.CityKana(0, i), "");
    EXPECT_EQ(municipal.CityIndex(0, i), "");
  }
  EXPECT_EQ(municipal.KenCode(0, 3), "00");
  EXPECT_EQ(municipal.KenName(0, -1), "");
}

TEST_F(AddressLookupTest, MunicipalitiesOfOnePrefectureComeOrderedByCode) {
  Fill();
  CMunicipalT municipal;
  ASSERT_EQ(municipal.ReadCityList("13"), 0);
  ASSERT_EQ(municipal.CityCount(), 62);
  // Codes must rise strictly across the list, and every row carries the prefecture it was read
  // for.
  for (Long i = 1; i < municipal.CityCount(); ++i) {
    EXPECT_LT(municipal.LocPubEntCode(1, i - 1), municipal.LocPubEntCode(1, i));
    EXPECT_EQ(municipal.KenCode(1, i), "13");
    EXPECT_EQ(municipal.KenName(1, i), "東京都");
  }
  EXPECT_EQ(municipal.LocPubEntCode(1, 0), "13101");
  EXPECT_EQ(municipal.CityName(1, 0), "千代田区");
  EXPECT_EQ(municipal.CityKana(1, 0), "チヨダク");
  EXPECT_EQ(municipal.CityIndex(1, 0), "タ");
  // Any type other than 0 reads the municipality list.
  EXPECT_EQ(municipal.CityName(7, 0), "千代田区");
  // One past the end and -1 both read as the reset values.
  for (Long outside : {municipal.CityCount(), Long{-1}}) {
    EXPECT_EQ(municipal.KenCode(1, outside), "00");
    EXPECT_EQ(municipal.LocPubEntCode(1, outside), "00000");
    EXPECT_EQ(municipal.CityName(1, outside), "");
  }
  // Another prefecture replaces the list; an unknown one empties it.
  ASSERT_EQ(municipal.ReadCityList("47"), 0);
  EXPECT_EQ(municipal.CityCount(), 41);
  EXPECT_EQ(municipal.CityName(1, 0), "那覇市");
  ASSERT_EQ(municipal.ReadCityList("99"), 0);
  EXPECT_EQ(municipal.CityCount(), 0);
  EXPECT_EQ(municipal.KenCode(1, 0), "00");
}

// Fill(false) leaves MunicipalTable empty, and the prefecture list then has no entries either; any
// index reads "00".
TEST_F(AddressLookupTest, AnEmptyTableGivesEmptyLists) {
  Fill(/*municipalities=*/false);
  CMunicipalT municipal;
  EXPECT_EQ(municipal.ReadKenList(), 0);
  EXPECT_EQ(municipal.KenCount(), 0);
  for (Long i : {0, 1, 46}) EXPECT_EQ(municipal.KenCode(0, i), "00");
  EXPECT_EQ(municipal.ReadCityList("13"), 0);
  EXPECT_EQ(municipal.CityCount(), 0);
}

}  // namespace
}  // namespace rudoru21::test
