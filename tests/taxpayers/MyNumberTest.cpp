#include "taxpayers/CMyNumberT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "platform/Crypto.h"
#include "platform/Registry.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestInstallation.h"

namespace rudoru21 {
namespace {

namespace fs = std::filesystem;
using test::TestInstallation;

constexpr char kNumber[] = "123456789018";
constexpr char kOtherNumber[] = "987654321098";

// A started installation with its data file open as the process-wide database.
class MyNumberTest : public ::testing::Test {
 protected:
  explicit MyNumberTest(TestInstallation::Options options = {}) : install_(options) {}

  void SetUp() override {
    ASSERT_EQ(CSYS().Initial(), 0);
    const CSYS sys;
    ASSERT_EQ(CDB().Initial(&sys).ToLong(), 0);
    ASSERT_EQ(CDB().DBOpen(), 0);
  }
  void TearDown() override { CDB().DBClose(); }

  static std::string SubFile() { return CSYS().MyNumDir() + kSubDataFileName; }
  static store::Database& Data() { return *CDB().MyDataBase(); }

  // A second connection to the sub database, to look at what is stored.
  static std::shared_ptr<store::Database> OpenSub() {
    store::Database::OpenOptions options;
    options.password = MyNumPassPhrase();
    return store::Database::Open(SubFile(), options);
  }
  static long long EntryCount() { return OpenSub()->Lookup("SELECT COUNT(*) FROM MyNumInfo").ToLong(); }
  static std::set<std::string> EntryIDs() {
    std::set<std::string> ids;
    auto rs = OpenSub()->OpenRecordset("SELECT MyNumID FROM MyNumInfo", {}, store::LockMode::ReadOnly);
    for (; !rs->IsEOF(); rs->MoveNext()) ids.insert(rs->Value(0).ToString());
    return ids;
  }
  static void SetPassPhrase(const std::string& passPhrase) {
    ASSERT_TRUE(platform::Registry::WriteText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue, passPhrase));
  }
  static void InsertEntry(const std::string& id, const std::string& stored) {
    OpenSub()->Execute("INSERT INTO MyNumInfo (MyNumID, MyNumVal) VALUES (?, ?)", {Variant(id), Variant(stored)});
  }

  // Saves a number as a new entry and returns its ID.
  static std::string SaveNew(const std::string& number) {
    CMyNumberT store;
    store.SetMyNumID("");
    store.SetMyNumVal(number);
    EXPECT_EQ(store.Save(), 0);
    return store.MyNumID();
  }

  TestInstallation install_;
};

bool IsUpperHex(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'); });
}

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::perms AccessBits(const std::string& path) { return fs::status(path).permissions() & fs::perms::all; }

constexpr fs::perms kOwnerReadWrite = fs::perms::owner_read | fs::perms::owner_write;

TEST_F(MyNumberTest, SaveOfANewEntryGivesAFreshIdAndLeavesTheCipherText) {
  CMyNumberT store;
  store.SetMyNumID("");
  store.SetMyNumVal(kNumber);
  ASSERT_EQ(store.Save(), 0);

  const std::string id = store.MyNumID();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(IsUpperHex(id)) << id;
  const std::string stored = store.MyNumVal();
  EXPECT_NE(stored, kNumber);
  EXPECT_EQ(stored.find(kNumber), std::string::npos);
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(stored.back(), '\r');
  std::string plain;
  ASSERT_TRUE(DecRoderCode(stored, plain));
  EXPECT_EQ(plain, kNumber);

  // The row holds exactly the cipher text left in MyNumVal.
  EXPECT_EQ(OpenSub()->Lookup("SELECT MyNumVal FROM MyNumInfo WHERE MyNumID = ?", {Variant(id)}).ToString(), stored);

  store.SetMyNumID("");
  store.SetMyNumVal(kNumber);
  ASSERT_EQ(store.Save(), 0);
  EXPECT_NE(store.MyNumID(), id);
  EXPECT_EQ(EntryCount(), 2);
}

TEST_F(MyNumberTest, SaveUnderAnExistingIdReplacesItsNumber) {
  const std::string id = SaveNew(kNumber);
  CMyNumberT store;
  store.SetMyNumID(id);
  store.SetMyNumVal(kOtherNumber);
  ASSERT_EQ(store.Save(), 0);
  EXPECT_EQ(store.MyNumID(), id);
  EXPECT_EQ(EntryCount(), 1);

  store.SetMyNumVal("");
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumVal(), kOtherNumber);
}

TEST_F(MyNumberTest, SaveOfAnEmptyNumberStoresAnEmptyEntry) {
  const std::string id = SaveNew("");
  EXPECT_EQ(id.size(), 32u);
  CMyNumberT store;
  store.SetMyNumID(id);
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumID(), id);
  EXPECT_EQ(store.MyNumVal(), "");
}

TEST_F(MyNumberTest, ReadGivesThePlainNumberBack) {
  const std::string id = SaveNew(kNumber);
  CMyNumberT store;
  store.SetMyNumID(id);
  store.SetMyNumVal("stale");
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumID(), id);
  EXPECT_EQ(store.MyNumVal(), kNumber);
}

TEST_F(MyNumberTest, ReadOfAnUnknownOrEmptyIdLeavesBothFieldsEmpty) {
  SaveNew(kNumber);
  for (const std::string id : {"0123456789ABCDEF0123456789ABCDEF", "", "' OR ''='"}) {
    SCOPED_TRACE(id);
    CMyNumberT store;
    store.SetMyNumID(id);
    store.SetMyNumVal(kOtherNumber);
    EXPECT_EQ(store.Read(), 0);
    EXPECT_EQ(store.MyNumID(), "");
    EXPECT_EQ(store.MyNumVal(), "");
  }
}

TEST_F(MyNumberTest, ReadOfATextThatCannotBeDecipheredGivesAnEmptyNumber) {
  const platform::Bytes tooLong(100, 0x41);
  const std::vector<std::string> texts = {"not Base64 at all!\r", platform::Base64Encode(tooLong)};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string id = "BAD" + std::to_string(i);
    InsertEntry(id, texts[i]);
    CMyNumberT store;
    store.SetMyNumID(id);
    store.SetMyNumVal(kOtherNumber);
    EXPECT_EQ(store.Read(), 0);
    EXPECT_EQ(store.MyNumID(), id);
    EXPECT_EQ(store.MyNumVal(), "");
  }
}

TEST_F(MyNumberTest, ReMoveDeletesOnlyItsEntryAndNothingForAnEmptyId) {
  const std::string first = SaveNew(kNumber);
  const std::string second = SaveNew(kOtherNumber);
  CMyNumberT store;
  store.SetMyNumID("");
  EXPECT_EQ(store.ReMove(), 0);
  EXPECT_EQ(EntryCount(), 2);

  store.SetMyNumID(first);
  EXPECT_EQ(store.ReMove(), 0);
  EXPECT_EQ(EntryIDs(), std::set<std::string>{second});

  EXPECT_EQ(store.ReMoveAll(), 0);
  EXPECT_EQ(EntryCount(), 0);
}

TEST_F(MyNumberTest, DataIdIsEmptyUntilSetAndKeptInOneRow) {
  CMyNumberT store;
  EXPECT_EQ(store.GetDataID(), "");
  EXPECT_EQ(store.SetDataID("first"), 0);
  EXPECT_EQ(store.SetDataID("second"), 0);
  EXPECT_EQ(store.GetDataID(), "second");
  EXPECT_EQ(OpenSub()->Lookup("SELECT COUNT(*) FROM SysInfoTBL").ToLong(), 1);
}

TEST_F(MyNumberTest, AdjMyNumKeepsReferencedEntriesAndDeletesTheRest) {
  const std::string taxpayer = SaveNew("100000000001");
  const std::string spouse = SaveNew("100000000002");
  const std::string dependant = SaveNew("100000000003");
  const std::string employee = SaveNew("100000000004");
  const std::string orphan = SaveNew("100000000005");
  Data().Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo, MyNumberID) VALUES (1, '1', ?)", {Variant(taxpayer)});
  Data().Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo, MyNumberID) VALUES (1, '2', NULL)");
  Data().Execute("INSERT INTO SK_HaigusyaKojyoTBL (DecID, MyNumberID) VALUES (1, ?)", {Variant(spouse)});
  Data().Execute("INSERT INTO SK_FuyoKojyoTBL (DecID, GyoNumber, MyNumberID) VALUES (1, 1, ?)", {Variant(dependant)});
  Data().Execute("INSERT INTO SK_FuyoKojyoTBL (DecID, GyoNumber, MyNumberID) VALUES (1, 2, '')");
  Data().Execute("INSERT INTO SK_JigyoSenjusyaTBL (DecID, GyoNumber, MyNumberID) VALUES (1, 1, ?)", {Variant(employee)});

  CMyNumberT store;
  EXPECT_EQ(store.AdjMyNum(), 0);
  EXPECT_EQ(EntryIDs(), (std::set<std::string>{taxpayer, spouse, dependant, employee}));
  EXPECT_FALSE(EntryIDs().contains(orphan));

  store.SetMyNumID(dependant);
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumVal(), "100000000003");
}

TEST_F(MyNumberTest, AdjMyNumOfAnEmptyStoreSucceedsWithoutLookingFurther) {
  CDB().DBClose();
  CMyNumberT store;
  EXPECT_EQ(store.AdjMyNum(), 0);
}

TEST_F(MyNumberTest, AdjMyNumDeletesNothingWhenAReferenceListCannotBeRead) {
  const std::string orphan = SaveNew(kNumber);
  Data().Execute("DROP TABLE SK_JigyoSenjusyaTBL");
  {
    CMyNumberT store;
    EXPECT_EQ(store.AdjMyNum(), -1);
  }
  EXPECT_EQ(EntryIDs(), std::set<std::string>{orphan});

  CDB().DBClose();
  CMyNumberT store;
  EXPECT_EQ(store.AdjMyNum(), -1);
  EXPECT_EQ(EntryIDs(), std::set<std::string>{orphan});
}

TEST_F(MyNumberTest, SaveStoresNothingWhenTheNumberCannotBeEnciphered) {
  const std::string passPhrase = MyNumPassPhrase();
  {
    CMyNumberT store;
    // The pass phrase disappears after the store was opened.
    SetPassPhrase("");
    store.SetMyNumID("");
    store.SetMyNumVal(kNumber);
    EXPECT_EQ(store.Save(), -1);
    EXPECT_EQ(store.MyNumID(), "");
    EXPECT_EQ(store.MyNumVal(), kNumber);
  }
  SetPassPhrase(passPhrase);
  EXPECT_EQ(EntryCount(), 0);
}

TEST_F(MyNumberTest, WhenTheStoreCannotBeOpenedEveryOperationFails) {
  const std::string id = SaveNew(kNumber);
  const std::string passPhrase = MyNumPassPhrase();
  SetPassPhrase("wrongpass");
  test::MessageBoxRecorder boxes;
  CMyNumberT store;
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_NE(boxes.Texts()[0].find("3031"), std::string::npos);
  EXPECT_EQ(boxes.Texts()[0].find(passPhrase), std::string::npos);

  store.SetMyNumID(id);
  store.SetMyNumVal(kOtherNumber);  // an earlier entry's number must not survive a failed read
  EXPECT_EQ(store.Read(), -1);
  EXPECT_EQ(store.MyNumVal(), "");
  store.SetMyNumVal(kOtherNumber);
  EXPECT_EQ(store.Save(), -1);
  EXPECT_EQ(store.ReMove(), -1);
  EXPECT_EQ(store.ReMoveAll(), -1);
  EXPECT_EQ(store.GetDataID(), "");
  EXPECT_EQ(store.SetDataID("x"), -1);
  EXPECT_EQ(store.AdjMyNum(), -1);

  SetPassPhrase(passPhrase);
  EXPECT_EQ(EntryIDs(), std::set<std::string>{id});
}

TEST_F(MyNumberTest, AMissingStoreFileIsReportedAndNeverCreated) {
  fs::remove(SubFile());
  test::MessageBoxRecorder boxes;
  CMyNumberT store;
  EXPECT_EQ(boxes.Count(), 1u);
  store.SetMyNumVal(kNumber);
  EXPECT_EQ(store.Save(), -1);
  EXPECT_FALSE(fs::exists(SubFile()));
}

TEST_F(MyNumberTest, ObjectsCreatedWhileAnotherExistsShareTheOpenStore) {
  CMyNumberT outer;
  { CMyNumberT inner; }
  outer.SetMyNumID("");
  outer.SetMyNumVal(kNumber);
  EXPECT_EQ(outer.Save(), 0);
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(MyNumberTest, NoFileOfTheInstallationHoldsThePlainNumber) {
  const std::string id = SaveNew(kNumber);
  Data().Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo, MyNumberID) VALUES (1, '1', ?)", {Variant(id)});
  {
    CMyNumberT store;
    store.SetMyNumID(id);
    ASSERT_EQ(store.Read(), 0);
    ASSERT_EQ(store.MyNumVal(), kNumber);
    EXPECT_EQ(store.AdjMyNum(), 0);
  }
  CDB().DBClose();
  for (const auto& entry : fs::recursive_directory_iterator(install_.Root())) {
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(FileBytes(entry.path()).find(kNumber), std::string::npos) << entry.path();
  }
}

TEST_F(MyNumberTest, TheStoreIsReadableByItsOwnerOnly) {
  EXPECT_EQ(AccessBits(SubFile()), kOwnerReadWrite);
  SaveNew(kNumber);
  EXPECT_EQ(AccessBits(SubFile()), kOwnerReadWrite);
}

// The start-up copy is its owner's alone whatever the mode of the installed
// file, and an existing copy that others could read is restricted.
TEST_F(MyNumberTest, StartUpMakesTheStoreReadableByItsOwnerOnly) {
  const std::string installed = CSYS().InstallDir() + kSubDataFileName;
  ASSERT_NE(installed, SubFile());
  const fs::perms readableByAll = kOwnerReadWrite | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(installed, readableByAll, fs::perm_options::replace);
  fs::remove(SubFile());
  ASSERT_EQ(CSYS().Initial(), 0);
  ASSERT_TRUE(fs::exists(SubFile()));
  EXPECT_EQ(AccessBits(SubFile()), kOwnerReadWrite);

  fs::permissions(SubFile(), readableByAll, fs::perm_options::replace);
  ASSERT_EQ(CSYS().Initial(), 0);
  EXPECT_EQ(AccessBits(SubFile()), kOwnerReadWrite);
}

class MyNumberLanTest : public MyNumberTest {
 protected:
  MyNumberLanTest() : MyNumberTest(LanOptions()) {}
  static TestInstallation::Options LanOptions() {
    TestInstallation::Options options;
    options.edition = "Noren";
    options.layout = "LAN";
    return options;
  }
};

TEST_F(MyNumberLanTest, TheUsersStoreLiesInTheDocumentsFolderReadableByItsOwnerOnly) {
  EXPECT_EQ(CSYS().MyNumDir().rfind(install_.HomeDir() + "Documents/", 0), 0u) << CSYS().MyNumDir();
  EXPECT_EQ(AccessBits(SubFile()), kOwnerReadWrite);
  const std::string id = SaveNew(kNumber);
  CMyNumberT store;
  store.SetMyNumID(id);
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumVal(), kNumber);
}

// Earlier versions kept one store for every installation in the year's
// folder above the installation's own; an installation whose store is still
// empty takes that one over when it opens with its pass phrase.
TEST_F(MyNumberLanTest, TheStoreEarlierVersionsSharedIsTakenOver) {
  const std::string id = SaveNew(kNumber);
  CDB().DBClose();
  const std::string earlier =
      (fs::path(CSYS().MyNumDir()).parent_path().parent_path() / kSubDataFileName).string();
  fs::rename(SubFile(), earlier);
  ASSERT_EQ(CSYS().Initial(), 0);
  EXPECT_EQ(AccessBits(SubFile()), kOwnerReadWrite);
  EXPECT_EQ(EntryCount(), 1);
  CMyNumberT store;
  store.SetMyNumID(id);
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumVal(), kNumber);
}

}  // namespace
}  // namespace rudoru21
