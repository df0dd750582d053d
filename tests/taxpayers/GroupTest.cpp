/*
 * Checks CGroupT against the group table of the data file TaxpayerFixture prepares: tests add
 * groups through Insert or plain SQL, then compare return codes and the record's fields. Groups
 * are keyed by the pair NoKyoNo and SisyoNo, while Create and Save go by GroupID. The codes seen
 * are 0 for success, 1 when Create finds its row or ChkAndAdj finds the default group, 3 when a
 * pair is taken or Save finds no row, and -1 once the data file is gone. A second fixture switches
 * the edition to check the cooperative words.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/CSYS.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/TaxpayerFixture.h"
#include "taxpayers/mGroupT.h"

namespace rudoru21 {
namespace {

class GroupTest : public test::TaxpayerFixture {
 protected:
  // Adds a group through Insert and returns its GroupID.
  Long AddGroup(Long noKyoNo, Long sisyoNo, const std::string& name) {
    CGroupT g;
    g.SetNoKyoNo(noKyoNo);
    g.SetSisyoNo(sisyoNo);
    g.SetDataName(name);
    EXPECT_EQ(g.Insert(), 0);
    return g.GroupID();
  }
};

// The first call adds the default group and returns 0, the second finds it and returns 1, leaving
// one group: GroupID 1, pair 0/0.
TEST_F(GroupTest, ChkAndAdjAddsTheDefaultGroupOnce) {
  CGroupT g;
  EXPECT_EQ(g.ChkAndAdj(), 0);
  EXPECT_EQ(g.ChkAndAdj(), 1);
  EXPECT_EQ(g.GroupCount(), 1);

  g.SetGroupID(1);
  EXPECT_EQ(g.Create(), 1);
  EXPECT_EQ(g.NoKyoNo(), 0);
  EXPECT_EQ(g.SisyoNo(), 0);
  EXPECT_EQ(g.DataName(), "グループなし");
}

TEST_F(GroupTest, MinIDRecOnAnEmptyTableIsMinusOne) {
  EXPECT_EQ(CGroupT().MinIDRec(), -1);
  EXPECT_EQ(CGroupT().MinIDRec(0, 0), -1);
}

// The lowest pair wins in NoKyoNo then SisyoNo order (3/9, then 5/1, then 5/2); a zero argument
// means no filter, so (0, 9) matches by SisyoNo alone.
TEST_F(GroupTest, MinIDRecTakesTheLowestPairAndFiltersOnlyOnNonZeroArguments) {
  const Long g52 = AddGroup(5, 2, "b");
  const Long g31 = AddGroup(3, 9, "a");
  const Long g51 = AddGroup(5, 1, "c");
  EXPECT_EQ(CGroupT().MinIDRec(), g31);
  EXPECT_EQ(CGroupT().MinIDRec(0, 0), g31);
  EXPECT_EQ(CGroupT().MinIDRec(5, 0), g51);
  EXPECT_EQ(CGroupT().MinIDRec(5, 2), g52);
  EXPECT_EQ(CGroupT().MinIDRec(0, 9), g31);
  EXPECT_EQ(CGroupT().MinIDRec(7, 0), -1);
}

TEST_F(GroupTest, InsertOfAnExistingPairAddsNothing) {
  const Long id = AddGroup(10, 20, "本所");
  EXPECT_GT(id, 0);
  EXPECT_EQ(CGroupT().GroupID(), id) << "the record holds the new GroupID";

  // g sets only the name, yet Insert meets pair 10/20, so a new record starts with the one stored
  // group's values.
  CGroupT g;
  g.SetDataName("other name");
  EXPECT_EQ(g.Insert(), 3);
  EXPECT_EQ(g.GroupCount(10, 20), 1);
  EXPECT_EQ(g.GroupCount(), 1);
}

// DuplicateCheck returns 3 only for a pair held by a group with another GroupID.
TEST_F(GroupTest, DuplicateCheckTellsOwnPairFromAnotherGroups) {
  const Long first = AddGroup(1, 1, "first");
  AddGroup(1, 2, "second");
  CGroupT g;
  g.SetGroupID(first);
  g.SetNoKyoNo(1);
  g.SetSisyoNo(1);
  EXPECT_EQ(g.DuplicateCheck(), 0) << "the record's own group";
  g.SetSisyoNo(2);
  EXPECT_EQ(g.DuplicateCheck(), 3) << "the pair of another group";
  g.SetSisyoNo(3);
  EXPECT_EQ(g.DuplicateCheck(), 0) << "a free pair";
}

// Save writes the row of the record's GroupID, and Create after blanking the name reads it back; a
// GroupID with no row gives 3.
TEST_F(GroupTest, SaveWritesTheRowOfTheGroupIDOr3WhenThereIsNone) {
  const Long id = AddGroup(4, 4, "old");
  CGroupT g;
  g.SetDataName("new");
  g.SetSisyoNo(5);
  EXPECT_EQ(g.Save(), 0);
  g.SetDataName("");
  EXPECT_EQ(g.Create(), 1);
  EXPECT_EQ(g.DataName(), "new");
  EXPECT_EQ(g.SisyoNo(), 5);

  g.SetGroupID(id + 100);
  EXPECT_EQ(g.Save(), 3);
}

TEST_F(GroupTest, CreateOfAnUnknownGroupKeepsTheKeysAndClearsTheName) {
  CGroupT g;
  g.SetGroupID(77);
  g.SetNoKyoNo(8);
  g.SetSisyoNo(9);
  g.SetDataName("stale");
  EXPECT_EQ(g.Create(), 0);
  EXPECT_EQ(g.GroupID(), 77);
  EXPECT_EQ(g.NoKyoNo(), 8);
  EXPECT_EQ(g.SisyoNo(), 9);
  EXPECT_EQ(g.DataName(), "");
}

// ReMove matches by pair, so GroupID 999 is ignored, and the KumiaiTbl row pointing to the deleted
// group stays.
TEST_F(GroupTest, ReMoveDeletesByPairAndLeavesTaxpayers) {
  const Long id = AddGroup(6, 1, "gone");
  AddGroup(6, 2, "stays");
  Db().Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo) VALUES (?, '1')", {Variant(id)});

  CGroupT g;
  g.SetGroupID(999);  // not used: the pair decides
  g.SetNoKyoNo(6);
  g.SetSisyoNo(1);
  EXPECT_EQ(g.ReMove(), 0);
  EXPECT_EQ(g.GroupCount(6), 1);
  EXPECT_EQ(g.GroupCount(std::nullopt, std::nullopt, id), 0);
  EXPECT_EQ(g.KumiaiCount(id), 1);
}

// std::nullopt leaves an argument out while 0 is a condition; the third argument filters by
// GroupID, and KumiaiCount() with none also counts the GroupID 0 row.
TEST_F(GroupTest, CountsFollowTheArgumentsGiven) {
  const Long a = AddGroup(1, 1, "a");
  AddGroup(1, 2, "b");
  AddGroup(2, 1, "c");
  Db().Execute("INSERT INTO KumiaiTbl (GroupID, KumiaiNo) VALUES (?, '1'), (?, '2'), (0, '3')",
               {Variant(a), Variant(a)});
  CGroupT g;
  EXPECT_EQ(g.GroupCount(), 3);
  EXPECT_EQ(g.GroupCount(1), 2);
  EXPECT_EQ(g.GroupCount(std::nullopt, 1), 2);
  EXPECT_EQ(g.GroupCount(1, 1, a), 1);
  EXPECT_EQ(g.GroupCount(0), 0) << "a given 0 is a condition";
  EXPECT_EQ(g.KumiaiCount(), 3);
  EXPECT_EQ(g.KumiaiCount(a), 2);
}

TEST_F(GroupTest, NamesWithQuotesAreOrdinaryData) {
  const std::string name = "O'Brien 山田'; DROP TABLE GroupTBL;--";
  AddGroup(3, 3, name);
  CGroupT g;
  g.SetDataName("");
  EXPECT_EQ(g.Create(), 1);
  EXPECT_EQ(g.DataName(), name);
  EXPECT_EQ(g.GroupCount(), 1);
}

// After the fixture's TearDown, every operation tried returns -1.
TEST_F(GroupTest, OperationsWithoutADataFileFail) {
  TearDown();
  CGroupT g;
  EXPECT_EQ(g.Create(), -1);
  EXPECT_EQ(g.Save(), -1);
  EXPECT_EQ(g.Insert(), -1);
  EXPECT_EQ(g.ReMove(), -1);
  EXPECT_EQ(g.DuplicateCheck(), -1);
  EXPECT_EQ(g.GroupCount(), -1);
  EXPECT_EQ(g.MinIDRec(), -1);
  EXPECT_EQ(g.KumiaiCount(), -1);
  EXPECT_EQ(g.ChkAndAdj(), -1);
}

TEST_F(GroupTest, CooperativeWordFollowsTheEditionNotTheData) {
  CGroupT g;
  EXPECT_EQ(g.NokyoName(), "農協");
  EXPECT_EQ(g.SiSyoName(), "支所");
}

// Passes the Umiko edition to the fixture; NokyoName changes while SiSyoName stays the same.
class FisheryGroupTest : public test::TaxpayerFixture {
 protected:
  FisheryGroupTest() : TaxpayerFixture(Fishery()) {}
  static test::TestInstallation::Options Fishery() {
    test::TestInstallation::Options o;
    o.edition = "Umiko";
    return o;
  }
};

TEST_F(FisheryGroupTest, CooperativeWordIsTheFisheryOne) {
  EXPECT_TRUE(CSYS().IsUmiko());
  EXPECT_EQ(CGroupT().NokyoName(), "漁協");
  EXPECT_EQ(CGroupT().SiSyoName(), "支所");
}

}  // namespace
}  // namespace rudoru21
