#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/ReturnState.h"
#include "frame/mSysCipher.h"

#include "declaration/CDeclarationT.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "support/TestInstallation.h"

namespace rudoru21::test {

// Makes taxpayer `kumiaiID`'s return of 2021 the current return, claimed by
// this process as a front end claims a return it saves; a claim this process
// kept from an earlier opening is released first, as the front end releases
// a return it leaves.
inline void ClaimReturn(CDeclarationT& d, Long kumiaiID) {
  d.Clear();
  d.SetKumiaiID(kumiaiID);
  d.SetDecYear(2021);
  ASSERT_EQ(d.Create(), 1);
  ASSERT_EQ(d.SetUsedFlg(d.DeclarationID(), false), 0);
  d.SetUsedFlg(true);
  ASSERT_EQ(d.Create(), 1);
}

// A fresh installation of the layout, started up as a front end starts it
// (CSYS.Initial, CDB.Initial, CDB.DBOpen), so that its data file is the
// process-wide database.
class DeclarationFixture : public testing::Test {
 public:
  // Opens a data or work file of the installation with the data file password.
  static std::shared_ptr<store::Database> OpenFile(const std::string& path) {
    store::Database::OpenOptions options;
    options.password = "629";
    return store::Database::Open(path, options);
  }

 protected:
  virtual const char* Layout() const { return "StandAlone"; }
  // The shared data on the test cluster (shared layouts).
  virtual bool DataOnServer() const { return false; }

  void SetUp() override {
    TestInstallation::Options options;
    options.layout = Layout();
    options.dataOnServer = DataOnServer();
    install_ = std::make_unique<TestInstallation>(options);
    CSYS sys;
    ASSERT_EQ(sys.Initial(), 0);
    ASSERT_EQ(CDB().Initial(&sys).ToLong(), 0);
    OpenDataFile();
  }

  // (Re)opens the data file as the process-wide database.
  void OpenDataFile() {
    ASSERT_EQ(CDB().DBOpen(), 0);
    db_ = CDB().MyDataBase();
  }

  // Adds a return row straight into the table; its DeclarationID.
  Long AddReturnRow(Long kumiaiID, Long decYear, bool usedFlg = false, Long b_Type = 1) {
    db_->Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear, UsedFlg, B_Type) VALUES (?, ?, ?, ?)",
                 {Variant(kumiaiID), Variant(decYear), Variant(usedFlg), Variant(b_Type)});
    return static_cast<Long>(db_->LastInsertId());
  }

  Variant Column(Long declarationID, const std::string& column) {
    return db_->Lookup("SELECT " + column + " FROM DeclarationTbl WHERE DeclarationID=?", {Variant(declarationID)});
  }

  // Opens taxpayer `kumiaiID`'s return of 2021 whole (Create, CreateAllData),
  // as a front end does after another return: claimed, so that it may be
  // saved (ClaimReturn).
  static void OpenWholeReturn(Long kumiaiID) {
    ResetReturnState();
    CDeclarationT d;
    ClaimReturn(d, kumiaiID);
    ASSERT_NE(d.CreateAllData(), -1);
  }

  // The keys of the entries in the personal-number store.
  static std::set<std::string> MyNumberStoreIDs() {
    store::Database::OpenOptions options;
    options.password = MyNumPassPhrase();
    auto sub = store::Database::Open(CSYS().MyNumDir() + kSubDataFileName, options);
    std::set<std::string> ids;
    auto rs = sub->OpenRecordset("SELECT MyNumID FROM MyNumInfo", {}, store::LockMode::ReadOnly);
    for (; !rs->IsEOF(); rs->MoveNext()) ids.insert(rs->Value(0).ToString());
    return ids;
  }

  static std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  Long Count(const std::string& sql, const std::vector<Variant>& params = {}) {
    return db_->Lookup(sql, params).ToLong();
  }

  // The event log of this process start ("" before the first line).
  static std::string EventLog() {
    std::ifstream in(SysBlock().EvLogFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::unique_ptr<TestInstallation> install_;
  std::shared_ptr<store::Database> db_;
};

class LanDeclarationFixture : public DeclarationFixture {
 protected:
  const char* Layout() const override { return "LAN"; }
};

}  // namespace rudoru21::test
