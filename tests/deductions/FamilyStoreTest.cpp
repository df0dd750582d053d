// The spouse and the dependants through a whole-return save and reload, in
// the stand-alone and the shared layout, with their personal numbers kept
// enciphered in the personal-number store and only its keys in the rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/DeclarationFixture.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "frame/ClassFactory.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "platform/Registry.h"
#include "support/CurrencyPrinter.h"
#include "support/MessageBoxRecorder.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21::test {
namespace {

namespace fs = std::filesystem;

constexpr char kSpouseNumber[] = "123456789018";
constexpr char kChildNumber[] = "987654321093";
constexpr char kParentNumber[] = "111111111118";

class FamilyStoreTest : public DeclarationFixture {
 protected:
  void SetUp() override {
    DeclarationFixture::SetUp();
    decID_ = AddReturnRow(5, 2021);
    Open();
  }
  // Opens the return afresh, as the front end does after another return.
  void Open() { OpenWholeReturn(5); }
  static void SaveAll() { ASSERT_NE(CDeclarationT().SaveAllData(), -1); }

  static std::set<std::string> StoreIDs() { return MyNumberStoreIDs(); }
  std::string TextOf(const std::string& sql, const std::vector<Variant>& params) {
    const Variant v = db_->Lookup(sql, params);
    return v.IsNull() ? std::string() : v.ToString();
  }
  std::string SpouseRowID() {
    return TextOf("SELECT MyNumberID FROM SK_HaigusyaKojyoTBL WHERE DecID=?", {Variant(decID_)});
  }
  std::string DependantRowID(Long slot) {
    return TextOf("SELECT MyNumberID FROM SK_FuyoKojyoTBL WHERE DecID=? AND GyoNumber=?",
                  {Variant(decID_), Variant(slot)});
  }

  // A spouse and three dependants, two of them with personal numbers.
  static void EnterFamily() {
    CSK_HaigusyaKojyoT spouse;
    spouse.SetHaigusya(1);
    spouse.SetName("山田 花子");
    spouse.SetFuri("ヤマダ ハナコ");
    spouse.SetBirthDay(Date::FromYmd(1960, 5, 1));
    spouse.SetHaigusyaSyotoku(300'000);
    spouse.SetSyogaiKbn(1);
    spouse.SetBekyoAddr("東京都千代田区");
    spouse.SetMyNumber(kSpouseNumber);
    CSK_FuyoKojyoT dependants;
    dependants.SetName(1, "山田 一郎");
    dependants.SetZokugara(1, "子");
    dependants.SetBirthDay(1, Date::FromYmd(2002, 4, 1));
    dependants.SetMyNumber(1, kChildNumber);
    dependants.SetName(2, "山田 二郎");
    dependants.SetBirthDay(2, Date::FromYmd(2012, 4, 1));
    dependants.SetName(3, "山田 太一");
    dependants.SetZokugara(3, "父");
    dependants.SetBirthDay(3, Date::FromYmd(1945, 1, 1));
    dependants.SetHaigusya(3, 13);
    dependants.SetMyNumber(3, kParentNumber);
    dependants.NenjiKoshin();
  }

  Long decID_ = 0;
};

class FamilyLayoutTest : public FamilyStoreTest, public ::testing::WithParamInterface<const char*> {
 protected:
  const char* Layout() const override { return GetParam(); }
};

TEST_P(FamilyLayoutTest, TheFamilyAndItsNumbersSurviveSaveAndReload) {
  MessageBoxRecorder boxes;
  EnterFamily();
  SaveAll();
  Open();
  EXPECT_EQ(boxes.Count(), 0u);

  CSK_HaigusyaKojyoT spouse;
  EXPECT_EQ(spouse.Haigusya(), 1);
  EXPECT_EQ(spouse.Name(), "山田 花子");
  EXPECT_EQ(spouse.Furi(), "ヤマダ ハナコ");
  EXPECT_EQ(spouse.BirthDay(), Date::FromYmd(1960, 5, 1));
  EXPECT_EQ(spouse.HaigusyaSyotoku(), Currency(300'000));
  EXPECT_EQ(spouse.SyogaiKbn(), 1);
  EXPECT_EQ(spouse.BekyoAddr(), "東京都千代田区");
  EXPECT_EQ(spouse.MyNumber(), kSpouseNumber);
  EXPECT_EQ(spouse.MyNumberID().size(), 32u);
  CSK_FuyoKojyoT dependants;
  EXPECT_EQ(dependants.Name(1), "山田 一郎");
  EXPECT_EQ(dependants.Zokugara(1), "子");
  EXPECT_EQ(dependants.Haigusya(1), 8);
  EXPECT_EQ(dependants.FuyoKojyo(1), Currency(630'000));
  EXPECT_EQ(dependants.MyNumber(1), kChildNumber);
  EXPECT_EQ(dependants.Haigusya(2), 0);
  EXPECT_EQ(dependants.MyNumber(2), "");
  EXPECT_EQ(dependants.MyNumberID(2), "");
  EXPECT_EQ(dependants.Haigusya(3), 16);
  EXPECT_EQ(dependants.FuyoKojyo(3), Currency(580'000));
  EXPECT_EQ(dependants.MyNumber(3), kParentNumber);
  EXPECT_EQ(dependants.GyoNumber(8), 8);

  // The rows hold the keys, the store the enciphered numbers, nothing else.
  EXPECT_EQ(SpouseRowID(), spouse.MyNumberID());
  EXPECT_EQ(DependantRowID(1), dependants.MyNumberID(1));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE DecID=?", {Variant(decID_)}), 8);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_HaigusyaKojyoTBL WHERE MyNumber IS NOT NULL AND MyNumber <> ''"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE MyNumber IS NOT NULL AND MyNumber <> ''"), 0);
  EXPECT_EQ(StoreIDs(), (std::set<std::string>{spouse.MyNumberID(), dependants.MyNumberID(1),
                                               dependants.MyNumberID(3)}));

  CDB().DBClose();
  for (const auto& entry : fs::recursive_directory_iterator(install_->Root())) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = FileBytes(entry.path());
    for (const char* number : {kSpouseNumber, kChildNumber, kParentNumber}) {
      EXPECT_EQ(bytes.find(number), std::string::npos) << number << " in " << entry.path();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FamilyLayoutTest, ::testing::Values("StandAlone", "LAN"));

TEST_F(FamilyStoreTest, AnEntryGoesWhenNoRowRefersToItAnyMore) {
  EnterFamily();
  SaveAll();
  Open();
  CSK_HaigusyaKojyoT spouse;
  CSK_FuyoKojyoT dependants;
  const std::string spouseID = spouse.MyNumberID();
  const std::string childID = dependants.MyNumberID(1);
  const std::string parentID = dependants.MyNumberID(3);

  // A changed number stays under its key; a slot that loses its name gives
  // up its number; a cleared spouse gives up hers.
  dependants.SetMyNumber(3, kSpouseNumber);
  dependants.SetName(1, "");
  spouse.Clear();
  SaveAll();
  EXPECT_EQ(StoreIDs(), std::set<std::string>{parentID});
  EXPECT_EQ(SpouseRowID(), "");
  EXPECT_EQ(DependantRowID(1), "");
  EXPECT_EQ(DependantRowID(3), parentID);
  Open();
  EXPECT_EQ(dependants.MyNumber(3), kSpouseNumber);
  EXPECT_EQ(spouse.MyNumber(), "");
  EXPECT_NE(spouseID, childID);

  // A new spouse number gets a new key.
  spouse.SetMyNumber(kSpouseNumber);
  EXPECT_EQ(spouse.Save(), 0);
  EXPECT_EQ(StoreIDs().size(), 2u);
  EXPECT_FALSE(StoreIDs().contains(spouseID));
}

TEST_F(FamilyStoreTest, RemovingTheRowsRemovesTheirEntries) {
  EnterFamily();
  SaveAll();
  CSK_HaigusyaKojyoT spouse;
  CSK_FuyoKojyoT dependants;
  EXPECT_EQ(StoreIDs().size(), 3u);
  EXPECT_EQ(spouse.ReMove(), 0);
  EXPECT_EQ(dependants.ReMove(), 0);
  EXPECT_TRUE(StoreIDs().empty());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL"), 0);
}

TEST_F(FamilyStoreTest, ClearMyNumberRemovesTheNumbersAndWithClearIDTheKeys) {
  EnterFamily();
  SaveAll();
  Open();
  CSK_HaigusyaKojyoT spouse;
  CSK_FuyoKojyoT dependants;
  const std::string parentID = dependants.MyNumberID(3);

  EXPECT_EQ(spouse.ClearMyNumber(decID_ + 1, true), 0);  // another return: nothing
  EXPECT_EQ(StoreIDs().size(), 3u);
  EXPECT_EQ(spouse.ClearMyNumber(decID_, true), 0);
  EXPECT_EQ(SpouseRowID(), "");
  EXPECT_EQ(spouse.MyNumber(), "");
  EXPECT_EQ(spouse.MyNumberID(), "");
  EXPECT_EQ(dependants.ClearMyNumber(0, false), 0);
  EXPECT_TRUE(StoreIDs().empty());
  EXPECT_EQ(DependantRowID(3), parentID);  // the key stays without bClearID
  EXPECT_EQ(dependants.MyNumber(3), "");

  SaveAll();
  Open();
  EXPECT_EQ(spouse.MyNumber(), "");
  EXPECT_EQ(dependants.MyNumber(1), "");
  EXPECT_EQ(dependants.MyNumber(3), "");
}

TEST_F(FamilyStoreTest, ANumberTheStoreCannotGiveIsLeftAsItIs) {
  EnterFamily();
  SaveAll();
  const std::string passPhrase = MyNumPassPhrase();
  ASSERT_TRUE(platform::Registry::WriteText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue, "wrongpass"));
  {
    MessageBoxRecorder boxes;
    Open();
    EXPECT_EQ(boxes.Count(), 2u);  // one for each schedule, not one for each person
    CSK_FuyoKojyoT dependants;
    EXPECT_EQ(dependants.MyNumber(1), "");
    const std::string childID = dependants.MyNumberID(1);
    dependants.SetZokugara(1, "長男");
    const std::size_t shown = boxes.Count();
    SaveAll();
    EXPECT_EQ(DependantRowID(1), childID);  // kept, not replaced by an empty number
    EXPECT_EQ(CSK_HaigusyaKojyoT().Save(), 0);
    EXPECT_EQ(boxes.Count(), shown);  // nothing to store: the store is not opened

    // A number that cannot be stored fails the save and changes nothing.
    dependants.SetMyNumber(2, kChildNumber);
    EXPECT_EQ(dependants.Save(), -1);
    EXPECT_EQ(dependants.MyNumberID(2), "");
    EXPECT_EQ(dependants.MyNumber(2), kChildNumber);
  }
  ASSERT_TRUE(platform::Registry::WriteText(SysSettingsKey(kTaxYear, false), kMyNumPassPhraseValue, passPhrase));
  Open();
  EXPECT_EQ(CSK_FuyoKojyoT().Zokugara(1), "長男");
  EXPECT_EQ(CSK_FuyoKojyoT().MyNumber(1), kChildNumber);
  EXPECT_EQ(CSK_HaigusyaKojyoT().MyNumber(), kSpouseNumber);
}

class DependantCountTest : public DeclarationFixture {};

TEST_F(DependantCountTest, GetFuyoCntCountsEveryReturnOfTheNumberUpToTheFirstNamelessRow) {
  db_->Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo, KumiaiID) VALUES (1, '77', 10), (2, '77', 11)");
  const Long first = AddReturnRow(10, 2021);
  const Long second = AddReturnRow(10, 2020);
  const Long otherGroup = AddReturnRow(11, 2021);
  const auto add = [&](Long decID, Long slot, const char* name, Date born) {
    db_->Execute("INSERT INTO SK_FuyoKojyoTBL (DecID, GyoNumber, Name, BirthDay) VALUES (?, ?, ?, ?)",
                 {Variant(decID), Variant(slot), Variant(std::string(name)), Variant(born)});
  };
  add(first, 1, "一", Date::FromYmd(2010, 1, 1));       // under 16
  add(second, 1, "二", Date::FromYmd(1990, 1, 1));
  add(first, 2, "三", Date::FromYmd(2006, 1, 1));       // 16
  add(second, 2, "", Date::FromYmd(1990, 1, 1));        // the walk stops here
  add(first, 3, "四", Date::FromYmd(1980, 1, 1));
  add(otherGroup, 1, "五", Date::FromYmd(1980, 1, 1));  // another group
  mKumiaiT::Current().GroupID = 1;

  CSK_FuyoKojyoT dependants;
  Long young = -1, older = -1;
  EXPECT_EQ(dependants.GetFuyoCnt("77", young, older), 5);
  EXPECT_EQ(young, 1);
  EXPECT_EQ(older, 2);
  EXPECT_EQ(dependants.GetFuyoCnt("78", young, older), 0);
  EXPECT_EQ(young, 0);
  EXPECT_EQ(older, 0);
}

}  // namespace
}  // namespace rudoru21::test
