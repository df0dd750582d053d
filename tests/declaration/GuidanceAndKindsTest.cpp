// Guidance answers of a return and the income-kind lists.
#include "declaration/CGuidanceT.h"
#include "declaration/CSyuruiT.h"
#include "declaration/DeclarationFixture.h"
#include "frame/ClassFactory.h"

namespace rudoru21::test {
namespace {

using GuidanceTest = DeclarationFixture;

TEST_F(GuidanceTest, CreateWithoutARowThenSaveAddsIt) {
  const Long id = AddReturnRow(5, 2021);
  mDeclarationT::Current().DeclarationID = id;
  CGuidanceT g;
  g.SetQ3(7);
  g.SetDecID(99);
  EXPECT_EQ(g.Create(), 0);
  EXPECT_EQ(g.DecID(), id);
  EXPECT_EQ(g.Q3(), 0);
  EXPECT_EQ(g.Q21(), 0);
  g.SetQ1(1);
  g.SetQ21(-4);
  EXPECT_EQ(g.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL WHERE DecID=?", {Variant(id)}), 1);

  g.SetQ1(0);
  g.SetQ21(0);
  EXPECT_EQ(g.Create(), 1);
  EXPECT_EQ(g.Q1(), 1);
  EXPECT_EQ(g.Q21(), -4);
  g.SetQ11(11);
  EXPECT_EQ(g.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL"), 1);
  EXPECT_EQ(Count("SELECT Q11 FROM GuidanceTBL WHERE DecID=?", {Variant(id)}), 11);
}

TEST_F(GuidanceTest, SaveWithoutDecIDWritesNothing) {
  CGuidanceT g;
  g.SetQ2(3);
  EXPECT_EQ(g.Save(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL"), 0);
}

TEST_F(GuidanceTest, SaveGoesToTheRecordsOwnReturn) {
  const Long first = AddReturnRow(5, 2021);
  const Long second = AddReturnRow(6, 2021);
  mDeclarationT::Current().DeclarationID = first;
  CGuidanceT g;
  ASSERT_EQ(g.Create(), 0);
  g.SetQ5(5);
  mDeclarationT::Current().DeclarationID = second;
  EXPECT_EQ(g.Save(), 0);
  EXPECT_EQ(Count("SELECT Q5 FROM GuidanceTBL WHERE DecID=?", {Variant(first)}), 5);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL WHERE DecID=?", {Variant(second)}), 0);
}

TEST_F(GuidanceTest, RemoveKeepsTheRowAndFailuresReport) {
  const Long id = AddReturnRow(5, 2021);
  db_->Execute("INSERT INTO GuidanceTBL (DecID, Q1) VALUES (?, 1)", {Variant(id)});
  mDeclarationT::Current().DeclarationID = id;
  auto g = CreateObject("RUDORU21.CGuidanceT");
  EXPECT_EQ(g->Create(), 1);
  EXPECT_EQ(g->ReMove(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL"), 1);
  db_->Close();
  EXPECT_EQ(g->Create(), -1);
  EXPECT_EQ(g->Save(), -1);
}

using IncomeKindsTest = DeclarationFixture;

TEST_F(IncomeKindsTest, ListCounts) {
  CSyuruiT kinds;
  EXPECT_EQ(kinds.Count(frmUtiwakeB), 12);
  EXPECT_EQ(kinds.Count(frmutiwakeA), 6);
  EXPECT_EQ(kinds.Count(frmHaitoSyotokuB), 7);
  EXPECT_EQ(kinds.Count(frmHaitoSyotokuA), 1);
  EXPECT_EQ(kinds.Count(frmBunriSyotoku), 10);
  // Form B kinds plus kind 21, although kind 21 is separately taxed.
  EXPECT_EQ(kinds.Count(frmUtiwakeB + frmBunriSyotoku), 13);
  for (Long notAList : {0, 3, 32, -1}) EXPECT_EQ(kinds.Count(notAList), -1) << notAList;
}

TEST_F(IncomeKindsTest, GetDataCopiesIdAndNameInListOrder) {
  CSyuruiT kinds;
  VariantArray a(5, 1);
  EXPECT_EQ(kinds.GetData(frmutiwakeA, a), 6);
  const Long expected[] = {6, 7, 8, 5, 11, 22};
  for (Long r = 0; r < 6; ++r) EXPECT_EQ(a(r, 0).ToLong(), expected[r]) << r;
  EXPECT_EQ(a(0, 1).ToString(), "給与");

  VariantArray b(16, 1);
  EXPECT_EQ(kinds.GetData(frmUtiwakeB + frmBunriSyotoku, b), 13);
  EXPECT_EQ(b(11, 0).ToLong(), 21);
  EXPECT_EQ(b(12, 0).ToLong(), 22);
  EXPECT_TRUE(b(13, 0).IsEmpty());
}

TEST_F(IncomeKindsTest, GetDataStopsAtTheArrayBounds) {
  CSyuruiT kinds;
  VariantArray three(2, 3);
  EXPECT_EQ(kinds.GetData(frmBunriSyotoku, three), 3);
  EXPECT_EQ(three(2, 0).ToLong(), 14);
  EXPECT_TRUE(three(2, 2).IsEmpty());

  VariantArray oneRow(0, 1);
  EXPECT_EQ(kinds.GetData(frmBunriSyotoku, oneRow), -1);
  VariantArray oneColumn(3, 0);
  EXPECT_EQ(kinds.GetData(frmBunriSyotoku, oneColumn), -1);
  VariantArray undimensioned;
  EXPECT_EQ(kinds.GetData(frmBunriSyotoku, undimensioned), -1);
  VariantArray fine(3, 1);
  EXPECT_EQ(kinds.GetData(3, fine), -1);
  EXPECT_TRUE(fine(0, 0).IsEmpty());
}

}  // namespace
}  // namespace rudoru21::test
