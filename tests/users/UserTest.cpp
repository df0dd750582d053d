#include <gtest/gtest.h>

#include <string>

#include "users/CSysInfoT.h"
#include "users/CUserT.h"
#include "users/mUserT.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

class UserTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    mUserT::Current() = mUserTBL{};
  }
  // Adds a user without a password; its UserID.
  Long AddUser(const std::string& name, Long userNo = 1) {
    CUserT u;
    u.SetUserID(0);
    u.SetUserName(name);
    u.SetUserNo(userNo);
    u.SetPassword("");
    EXPECT_EQ(u.Save(), 0);
    return u.UserID();
  }
  Long Users() { return Count("SELECT COUNT(*) FROM UserTBL"); }
  std::string StoredPassword(const std::string& name) {
    return Db().Lookup("SELECT Password FROM UserTBL WHERE UserName = ?", {Variant(name)}).ToString();
  }
};

TEST_F(UserTest, SaveOfANewNameAddsTheUserAndKeepsItsID) {
  CUserT u;
  u.SetUserName("O'Brien");
  u.SetUserNo(7);
  u.SetAuthority(Manager);
  u.SetNoKyoNo(3);
  u.SetSisyoNo(4);
  EXPECT_EQ(u.Save(), 0);
  EXPECT_GT(u.UserID(), 0);
  EXPECT_EQ(Users(), 1);

  u.SetUserID(0);
  u.SetUserNo(0);
  EXPECT_EQ(u.Create(), 1);
  EXPECT_EQ(u.UserNo(), 7);
  EXPECT_EQ(u.Authority(), Manager);
  EXPECT_EQ(u.NoKyoNo(), 3);
  EXPECT_EQ(u.SisyoNo(), 4);
}

TEST_F(UserTest, SaveOfAnExistingNameWithoutAnIDReturns3AndChangesNothing) {
  AddUser("山田'; DROP TABLE UserTBL;--", 1);
  CUserT u;
  u.SetUserID(0);
  u.SetUserNo(99);
  EXPECT_EQ(u.Save(), 3);
  EXPECT_EQ(Users(), 1);
  EXPECT_EQ(Count("SELECT UserNo FROM UserTBL"), 1);
}

TEST_F(UserTest, SaveOfAnExistingUserWritesItsRow) {
  const Long id = AddUser("suzuki", 1);
  CUserT u;
  u.SetUserNo(2);
  EXPECT_EQ(u.Save(), 0);
  EXPECT_EQ(u.UserID(), id);
  EXPECT_EQ(Count("SELECT UserNo FROM UserTBL"), 2);
}

TEST_F(UserTest, SaveNeverOverwritesAnotherUserOfTheNewName) {
  AddUser("a", 1);
  AddUser("b", 2);
  CUserT u;  // holds "b"
  u.SetUserName("a");
  EXPECT_EQ(u.Save(), 3);
  EXPECT_EQ(Count("SELECT UserNo FROM UserTBL WHERE UserName = 'a'"), 1);

  u.SetUserName("c");  // a rename onto a free name
  EXPECT_EQ(u.Save(), -1);
  EXPECT_EQ(Users(), 2);
}

TEST_F(UserTest, CreateOfAnUnknownNameKeepsOnlyTheName) {
  CUserT u;
  u.SetUserID(12);
  u.SetUserNo(5);
  u.SetUserName("nobody");
  EXPECT_EQ(u.Create(), 0);
  EXPECT_EQ(u.UserID(), 0);
  EXPECT_EQ(u.UserNo(), 0);
  EXPECT_EQ(u.UserName(), "nobody");
}

TEST_F(UserTest, PasswordIsStoredAsASaltedSlowHash) {
  CUserT u;
  u.SetUserName("tanaka");
  u.SetPassword("s3cret");
  EXPECT_EQ(u.Save(), 0);
  const std::string stored = StoredPassword("tanaka");
  EXPECT_EQ(stored.rfind("pbkdf2-sha256$600000$", 0), 0u) << stored;
  EXPECT_EQ(stored.find("s3cret"), std::string::npos);
  u.SetPassword("");
  EXPECT_EQ(u.Create(), 1);
  EXPECT_EQ(u.Password(), stored) << "the stored form, never the clear text";
}

// A stored form with few iterations (made by an independent implementation
// for the password "山田 O'Brien") keeps these checks quick.
const std::string kStoredForm =
    "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
    "66cfb18a43b494e1b76c3d71adb3dcbe25dc12e3536fc619ac09816f13a158a1";

TEST_F(UserTest, CheckPasswordAcceptsOnlyTheUsersPassword) {
  Db().Execute("INSERT INTO UserTBL (UserName, Password) VALUES ('sato', ?)", {Variant(kStoredForm)});
  CUserT u;
  u.SetUserName("sato");
  EXPECT_EQ(u.Create(), 1);
  EXPECT_TRUE(u.CheckPassword("山田 O'Brien"));
  EXPECT_FALSE(u.CheckPassword("山田 O'brien"));
  EXPECT_FALSE(u.CheckPassword(""));
}

TEST_F(UserTest, AStoredFormWrittenBackKeepsThePassword) {
  Db().Execute("INSERT INTO UserTBL (UserName, Password) VALUES ('sato', ?)", {Variant(kStoredForm)});
  CUserT u;
  u.SetUserName("sato");
  EXPECT_EQ(u.Create(), 1);
  u.SetPassword(u.Password());  // what a front end does with every field
  u.SetUserNo(4);
  EXPECT_EQ(u.Save(), 0);
  EXPECT_EQ(StoredPassword("sato"), kStoredForm);
}

TEST_F(UserTest, AClearTextPasswordOfAnOlderFileIsHashedOnLoad) {
  Db().Execute("INSERT INTO UserTBL (UserName, Password) VALUES ('old', 'plain')");
  CUserT u;
  u.SetUserName("old");
  EXPECT_EQ(u.Create(), 1);
  EXPECT_EQ(u.Password().rfind("pbkdf2-sha256$600000$", 0), 0u);
  EXPECT_EQ(u.Save(), 0);
  EXPECT_EQ(StoredPassword("old"), u.Password());
}

TEST_F(UserTest, AUserWithoutAPasswordAcceptsOnlyTheEmptyText) {
  AddUser("guest");
  CUserT u;
  EXPECT_EQ(u.Password(), "");
  EXPECT_TRUE(u.CheckPassword(""));
  EXPECT_FALSE(u.CheckPassword("anything"));
  EXPECT_EQ(u.ReMove(), 0);
  EXPECT_EQ(Users(), 1) << "ReMove does nothing";
}

TEST_F(UserTest, SysInfoSaveOnAnEmptyTableAddsItsSingleRow) {
  CSysInfoT s;
  EXPECT_EQ(s.Create(), 0);
  EXPECT_EQ(s.DataID(), "");
  s.SetDataID("DATA-'1'");
  EXPECT_EQ(s.Save(), 0);
  s.SetDataID("DATA-2");
  EXPECT_EQ(s.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SysInfoTBL"), 1);
  s.SetDataID("");
  EXPECT_EQ(s.Create(), 1);
  EXPECT_EQ(s.DataID(), "DATA-2");
}

TEST_F(UserTest, WithoutADataFileEveryOperationFails) {
  TearDown();
  CUserT u;
  u.SetUserName("x");
  EXPECT_EQ(u.Create(), -1);
  EXPECT_EQ(u.Save(), -1);
  CSysInfoT s;
  EXPECT_EQ(s.Create(), -1);
  EXPECT_EQ(s.Save(), -1);
}

}  // namespace
}  // namespace rudoru21
