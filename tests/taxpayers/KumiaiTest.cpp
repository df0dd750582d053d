#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/RuntimeError.h"
#include "core/VariantArray.h"
#include "declaration/CDeclarationT.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "platform/Registry.h"
#include "store/Database.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/CMyNumberT.h"
#include "taxpayers/TaxpayerFixture.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {
namespace {

namespace fs = std::filesystem;

const std::string kInjection = "山田'; DROP TABLE KumiaiTbl;--";

class KumiaiTest : public test::TaxpayerFixture {
 protected:
  // Adds a taxpayer of the current group through Insert; its KumiaiID.
  Long AddTaxpayer(const std::string& kumiaiNo, const std::string& name = "name",
                   const std::string& myNumber = "") {
    CKumiaiT k;
    k.Clear();
    k.SetKumiaiNo(kumiaiNo);
    k.SetUserName(name);
    k.SetMyNumber(myNumber);
    EXPECT_EQ(k.Insert(), 0) << kumiaiNo;
    return k.KumiaiID();
  }
  // Adds a bare row of the current group, without going through the store;
  // its KumiaiID.
  Long AddRow(const std::string& kumiaiNo, const std::string& name = "name") {
    Db().Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo, UserName) VALUES (?, ?, ?)",
                 {Variant(mGroupT::Current().GroupID), Variant(kumiaiNo), Variant(name)});
    return static_cast<Long>(Db().LastInsertId());
  }
  Long AddReturn(Long kumiaiID) {
    Db().Execute("INSERT INTO DeclarationTbl (KumiaiID, DecYear) VALUES (?, 2021)", {Variant(kumiaiID)});
    return static_cast<Long>(Db().LastInsertId());
  }
  Long Taxpayers() { return Count("SELECT COUNT(*) FROM KumiaiTbl"); }
  Long StoreEntries() {
    const std::string path = CSYS().MyNumDir() + kSubDataFileName;
    store::Database::OpenOptions open;
    open.password = MyNumPassPhrase();
    auto sub = store::Database::Open(path, open);
    const Long n = sub->Lookup("SELECT COUNT(*) FROM MyNumInfo").ToLong();
    sub->Close();
    return n;
  }
  // Moves the personal-number store away, so that it cannot be opened.
  void HideStore() { fs::rename(SubPath(), SubPath() + ".hidden"); }
  void RestoreStore() { fs::rename(SubPath() + ".hidden", SubPath()); }
  std::string SubPath() { return CSYS().MyNumDir() + kSubDataFileName; }
  std::string StoredPassword(Long kumiaiID) {
    const Variant v = Db().Lookup("SELECT Password FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(kumiaiID)});
    return v.IsNull() ? std::string() : v.ToString();
  }
};

TEST_F(KumiaiTest, InsertKeepsOnlyTheStoreKeyInTheTable) {
  const Long id = AddTaxpayer("007", "O'Brien", "123456789018");
  ASSERT_GT(id, 0);
  CKumiaiT k;
  const std::string key = k.MyNumberID();
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(k.MyNumber(), "123456789018") << "reloaded from the store";

  EXPECT_EQ(Db().Lookup("SELECT MyNumberID FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(id)}).ToString(), key);
  EXPECT_TRUE(Db().Lookup("SELECT MyNumber FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(id)}).IsNull());
  CMyNumberT store;
  store.SetMyNumID(key);
  ASSERT_EQ(store.Read(), 0);
  EXPECT_EQ(store.MyNumVal(), "123456789018");
}

TEST_F(KumiaiTest, QuotedNamesAndNumbersAreStoredFoundAndRenumbered) {
  AddTaxpayer("1'1", kInjection);
  AddTaxpayer("2", "O'Brien");
  EXPECT_EQ(Taxpayers(), 2);

  CKumiaiT k;
  k.Clear();
  k.SetKumiaiNo("1'1");
  ASSERT_EQ(k.Create(), 1);
  EXPECT_EQ(k.UserName(), kInjection);
  EXPECT_EQ(k.ChangeKumiaiNo("3' OR '1'='1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE KumiaiNo = ?", {Variant("3' OR '1'='1")}), 1);
  EXPECT_EQ(k.GetDecIDByKumiaiNo("3' OR '1'='1"), 0);
  EXPECT_EQ(k.ReMove(), 0);
  EXPECT_EQ(Taxpayers(), 1) << "only the renumbered taxpayer is gone";
}

TEST_F(KumiaiTest, InsertOfAnExistingNumberReturns3AndStoresNoNumber) {
  AddTaxpayer("5", "first", "123456789018");
  const Long entries = StoreEntries();
  CKumiaiT k;
  k.Clear();
  k.SetKumiaiNo("5");
  k.SetMyNumber("999999999999");
  EXPECT_EQ(k.Insert(), 3);
  EXPECT_EQ(Taxpayers(), 1);
  EXPECT_EQ(StoreEntries(), entries);
  EXPECT_EQ(k.MyNumberID(), "");
}

TEST_F(KumiaiTest, InsertWhoseNumberCannotBeStoredAddsNoRow) {
  HideStore();
  CKumiaiT k;
  k.Clear();
  k.SetKumiaiNo("8");
  k.SetMyNumber("123456789018");
  EXPECT_EQ(k.Insert(), -1);
  EXPECT_EQ(Taxpayers(), 0);
  EXPECT_EQ(k.MyNumberID(), "");
  RestoreStore();
  EXPECT_EQ(StoreEntries(), 0);
}

TEST_F(KumiaiTest, SaveAddsANewTaxpayerThenUpdatesIt) {
  CKumiaiT k;
  k.Clear();
  k.SetKumiaiNo("12");
  k.SetUserName("new");
  k.SetBirthDay(Date::FromYmd(1960, 4, 1));
  k.SetMyNumber("123456789018");
  EXPECT_EQ(k.Save(), 0);
  const Long id = k.KumiaiID();
  EXPECT_GT(id, 0);
  const std::string key = k.MyNumberID();

  k.SetUserName("changed");
  k.SetMyNumber("");
  EXPECT_EQ(k.Save(), 0);
  k.Clear();
  k.SetKumiaiNo("12");
  ASSERT_EQ(k.Create(), 1);
  EXPECT_EQ(k.KumiaiID(), id);
  EXPECT_EQ(k.UserName(), "changed");
  EXPECT_EQ(k.BirthDay(), Date::FromYmd(1960, 4, 1));
  EXPECT_EQ(k.MyNumberID(), key) << "the same store entry is rewritten";
  EXPECT_EQ(k.MyNumber(), "");
  EXPECT_EQ(Taxpayers(), 1);
}

TEST_F(KumiaiTest, SaveDoesNotOverwriteAnotherTaxpayerWithTheSameNumber) {
  AddTaxpayer("1", "one");
  AddTaxpayer("2", "two");
  CKumiaiT k;  // holds taxpayer "2"
  k.SetKumiaiNo("1");
  EXPECT_EQ(k.Save(), 3);
  k.Clear();
  k.SetKumiaiNo("1");
  ASSERT_EQ(k.Create(), 1);
  EXPECT_EQ(k.UserName(), "one");
}

TEST_F(KumiaiTest, SaveAfterAFailedNumberReadKeepsTheStoredNumber) {
  AddTaxpayer("3", "three", "123456789018");
  HideStore();
  CKumiaiT k;
  k.Clear();
  k.SetKumiaiNo("3");
  ASSERT_EQ(k.Create(), 1);
  EXPECT_EQ(k.MyNumber(), "");
  k.SetUserName("renamed");
  EXPECT_EQ(k.Save(), 0);
  RestoreStore();
  k.Clear();
  k.SetKumiaiNo("3");
  ASSERT_EQ(k.Create(), 1);
  EXPECT_EQ(k.UserName(), "renamed");
  EXPECT_EQ(k.MyNumber(), "123456789018");
}

TEST_F(KumiaiTest, ReMoveDeletesTheRowAndItsStoreEntryOnly) {
  AddTaxpayer("1", "one", "123456789018");
  const Long keep = AddTaxpayer("2", "two", "234567890123");
  const Long ret = AddReturn(keep);
  EXPECT_EQ(StoreEntries(), 2);
  CKumiaiT k;
  k.Clear();
  k.SetKumiaiNo("1");
  ASSERT_EQ(k.Create(), 1);
  EXPECT_EQ(k.ReMove(), 0);
  EXPECT_EQ(Taxpayers(), 1);
  EXPECT_EQ(StoreEntries(), 1);
  EXPECT_EQ(CKumiaiT().GetDecIDByKumiaiNo("2"), ret);
}

TEST_F(KumiaiTest, ReMoveOfAnUnloadedRecordLeavesOtherNumbersAlone) {
  AddTaxpayer("1", "one", "123456789018");
  CKumiaiT k;
  k.Clear();  // KumiaiID 0
  k.SetKumiaiNo("404");
  EXPECT_EQ(k.ReMove(), 0);
  EXPECT_EQ(StoreEntries(), 1);
  EXPECT_EQ(Taxpayers(), 1);
}

TEST_F(KumiaiTest, ChangeKumiaiNoRefusesAnotherTaxpayersNumber) {
  AddTaxpayer("1");
  AddTaxpayer("2");
  CKumiaiT k;  // holds "2"
  EXPECT_EQ(k.ChangeKumiaiNo("1"), 3);
  EXPECT_EQ(k.KumiaiNo(), "2");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE KumiaiNo = '1'"), 1);
  EXPECT_EQ(k.ChangeKumiaiNo(""), -1);
  EXPECT_EQ(k.ChangeKumiaiNo("2"), 0) << "its own number";
  EXPECT_EQ(k.ChangeKumiaiNo("20"), 0);
  EXPECT_EQ(k.KumiaiNo(), "20");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE KumiaiNo = '20'"), 1);
  k.SetKumiaiNo("404");
  EXPECT_EQ(k.ChangeKumiaiNo("21"), -1) << "no taxpayer has the record's number";
  EXPECT_EQ(k.KumiaiNo(), "404");
}

TEST_F(KumiaiTest, TaxpayerNumbersAreUniqueOnlyWithinAGroup) {
  CGroupT g;
  ASSERT_EQ(g.ChkAndAdj(), 0);
  AddTaxpayer("1");
  g.SetNoKyoNo(5);
  g.SetSisyoNo(5);
  ASSERT_EQ(g.Insert(), 0);
  AddTaxpayer("1");
  EXPECT_EQ(Taxpayers(), 2);
  EXPECT_EQ(CKumiaiT().GroupID(), g.GroupID());
  EXPECT_EQ(CKumiaiT().KumiaiCount(), 1) << "taxpayers of group 1";
}

TEST_F(KumiaiTest, GetNewKumiaiNoOrdersNumericallyOverAllGroups) {
  CKumiaiT k;
  EXPECT_EQ(k.GetNewKumiaiNo(), 1);
  AddRow("2");
  AddRow("10");
  AddRow("9");
  EXPECT_EQ(k.GetNewKumiaiNo(), 11);
  mGroupT::Current().GroupID = 2;
  AddRow("0040");
  AddRow("abc");
  AddRow("99999999999999");  // beyond a Long: skipped
  EXPECT_EQ(k.GetNewKumiaiNo(), 41);
}

TEST_F(KumiaiTest, GetKumiaiListIsInTextOrderAndLeavesRowZero) {
  const Long k9 = AddRow("9", "nine");
  const Long k10 = AddRow("10", "ten");
  const Long r1 = AddReturn(k10);
  const Long r2 = AddReturn(k10);
  VariantArray list(5, 3);
  list(0, 0) = Variant("header");
  EXPECT_EQ(CKumiaiT().GetKumiaiList(list), 3);
  EXPECT_EQ(list(0, 0), Variant("header"));
  EXPECT_EQ(list(1, 0).ToLong(), k10);
  EXPECT_EQ(list(1, 1).ToString(), "10");
  EXPECT_EQ(list(1, 2).ToString(), "ten");
  EXPECT_EQ(list(1, 3).ToLong(), r1);
  EXPECT_EQ(list(2, 3).ToLong(), r2);
  EXPECT_EQ(list(3, 0).ToLong(), k9);
  EXPECT_EQ(list(3, 3).ToLong(), 0) << "no return";
  EXPECT_TRUE(list(4, 0).IsEmpty());

  VariantArray shortList(2, 3);
  EXPECT_EQ(CKumiaiT().GetKumiaiList(shortList), 2);
  VariantArray noRows(0, 3);
  EXPECT_EQ(CKumiaiT().GetKumiaiList(noRows), 0);
  EXPECT_TRUE(noRows(0, 0).IsEmpty());
}

TEST_F(KumiaiTest, ReturnLookUps) {
  const Long none = AddRow("1");
  const Long one = AddRow("2");
  const Long two = AddRow("3");
  const Long r = AddReturn(one);
  AddReturn(two);
  AddReturn(two);
  CKumiaiT k;
  EXPECT_EQ(k.GetDecIDByKumiaiNo("1"), 0) << "no return";
  EXPECT_EQ(k.GetDecIDByKumiaiNo("2"), r);
  EXPECT_EQ(k.GetDecIDByKumiaiNo("3"), 0) << "two returns: not exactly one row";
  EXPECT_EQ(k.GetDecIDByKumiaiNo("2", 9), 0) << "another group";

  Long kumiaiID = -5, decID = -5;
  k.GetTopKumiai(kumiaiID, decID);
  EXPECT_EQ(kumiaiID, none);
  EXPECT_EQ(decID, 0);
  k.GetTopKumiai(kumiaiID, decID, 9);
  EXPECT_EQ(kumiaiID, 0);
  EXPECT_EQ(decID, 0);
  k.GetDecIDByKumiai(one, decID);
  EXPECT_EQ(decID, r);
  k.GetDecIDByKumiai(0, decID, 1);
  EXPECT_EQ(decID, 0) << "the top taxpayer has no return";
}

TEST_F(KumiaiTest, GyomuStatusLivesInTheTable) {
  CKumiaiT k;
  k.SetKumiaiID(AddRow("1"));
  EXPECT_EQ(k.GyomuStatus(), 0);
  k.SetGyomuStatus(3);
  EXPECT_EQ(Count("SELECT GyomuStatus FROM KumiaiTbl"), 3);
  EXPECT_EQ(k.GyomuStatus(), 3);
  k.Clear();
  EXPECT_EQ(k.GyomuStatus(), 0) << "no taxpayer loaded";
}

TEST_F(KumiaiTest, ClearMyNumberOfOneTaxpayerAndOfAll) {
  const Long a = AddTaxpayer("1", "a", "123456789018");
  AddTaxpayer("2", "b", "234567890123");
  AddTaxpayer("3", "c", "345678901234");
  CKumiaiT k;
  EXPECT_EQ(k.ClearMyNumber(a), 0);
  EXPECT_EQ(StoreEntries(), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE MyNumberID <> ''"), 3) << "IDs kept";

  EXPECT_EQ(k.ClearMyNumber(std::nullopt, true), 0);
  EXPECT_EQ(StoreEntries(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE MyNumberID <> ''"), 0);
  EXPECT_EQ(k.MyNumber(), "") << "the loaded taxpayer's number is gone too";
}

TEST_F(KumiaiTest, KumiaiIDChkAndAdjRemovesRowsWithoutAKey) {
  AddRow("1");
  Db().Execute("INSERT INTO KumiaiTbl (KumiaiID, GroupID, KumiaiNo) VALUES (0, 1, 'x')");
  CKumiaiT k;
  EXPECT_EQ(k.KumiaiIDChkAndAdj(), 1);
  EXPECT_EQ(k.KumiaiIDChkAndAdj(), 0);
  EXPECT_EQ(Taxpayers(), 1);
}

TEST_F(KumiaiTest, ClearResetsToTheCurrentGroup) {
  CKumiaiT k;
  k.SetB_Type(0);
  k.SetUserName("x");
  k.SetSyogaiKbn(2);
  mGroupT::Current().GroupID = 7;
  k.Clear();
  EXPECT_EQ(k.B_Type(), 1);
  EXPECT_EQ(k.UserName(), "");
  EXPECT_EQ(k.SyogaiKbn(), 0);
  EXPECT_EQ(k.GroupID(), 7);
}

TEST_F(KumiaiTest, ThePasswordIsStoredEncipheredAndReadBackAsGiven) {
  CKumiaiT k;
  k.Clear();
  k.SetKumiaiNo("1");
  k.SetPassword("eTax-4821");
  ASSERT_EQ(k.Insert(), 0);
  const Long id = k.KumiaiID();
  const std::string stored = StoredPassword(id);
  EXPECT_EQ(stored.find("4821"), std::string::npos) << stored;
  EXPECT_EQ(stored.back(), '\r');

  CKumiaiT reader;
  ASSERT_EQ(reader.CreateByKumiaiID(id), 1);
  EXPECT_EQ(reader.Password(), "eTax-4821");
  ASSERT_EQ(reader.Save(), 0);
  ASSERT_EQ(reader.CreateByKumiaiID(id), 1);
  EXPECT_EQ(reader.Password(), "eTax-4821") << "not enciphered twice";
}

TEST_F(KumiaiTest, APasswordOfAnOlderFileIsEncipheredByTheNextSave) {
  const Long id = AddRow("2");
  Db().Execute("UPDATE KumiaiTbl SET Password = 'plain' WHERE KumiaiID = ?", {Variant(id)});
  CKumiaiT k;
  ASSERT_EQ(k.CreateByKumiaiID(id), 1);
  EXPECT_EQ(k.Password(), "plain");
  ASSERT_EQ(k.Save(), 0);
  EXPECT_NE(StoredPassword(id), "plain");
  ASSERT_EQ(k.CreateByKumiaiID(id), 1);
  EXPECT_EQ(k.Password(), "plain");
}

TEST_F(KumiaiTest, APasswordThatCannotBeEncipheredIsNotWritten) {
  const Long id = AddRow("3");
  ASSERT_TRUE(platform::Registry::WriteText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue, ""));
  mKumiaiTBL record;
  record.KumiaiNo = "3";
  record.Password = "secret";
  auto rs = Db().OpenRecordset("SELECT * FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(id)});
  rs->Edit();
  EXPECT_THROW(mKumiaiT::WriteRow(*rs, record), RuntimeError);
  rs->CancelUpdate();
  EXPECT_EQ(StoredPassword(id), "");
}

TEST_F(KumiaiTest, AFormChangeOfTheReturnIsKeptWithTheTaxpayer) {
  const Long id = AddTaxpayer("1");
  CKumiaiT k;
  ASSERT_EQ(k.CreateByKumiaiID(id), 1);
  ASSERT_EQ(k.B_Type(), 1);
  CDeclarationT d;
  d.SetB_Type(2 + 32);
  d.SetTypeOfB_Type(5);
  EXPECT_EQ(d.B_Type(), 39) << "the return keeps its blue and bit-32 marks";
  EXPECT_EQ(k.B_Type(), 5) << "the taxpayer takes the form as given";
  ASSERT_EQ(k.Save(), 0);
  EXPECT_EQ(Db().Lookup("SELECT B_Type FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(id)}).ToLong(), 5);
}

TEST_F(KumiaiTest, TheEventLogNamesTheLoadedTaxpayer) {
  const Long id = AddTaxpayer("1", "鈴木");
  ASSERT_EQ(SysEvLogWrite(EvLogKind::kFunction, "opened"), 0);
  CKumiaiT().Clear();
  ASSERT_EQ(SysEvLogWrite(EvLogKind::kFunction, "closed"), 0);
  std::ifstream in(SysBlock().EvLogFile, std::ios::binary);
  const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string named = ",";
  named += std::to_string(id);
  named += ",鈴木,opened,";
  EXPECT_NE(log.find(named), std::string::npos) << log;
  EXPECT_NE(log.find(",0,未選択,closed,"), std::string::npos) << log;
}

}  // namespace
}  // namespace rudoru21
