// The return record: load and claim, save, insert, remove and the flag updates.
#include <memory>

#include "declaration/CDeclarationT.h"
#include "declaration/DeclarationFixture.h"
#include "frame/ClassFactory.h"
#include "store/Recordset.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21::test {
namespace {

using DeclarationRecordTest = DeclarationFixture;

void Open(CDeclarationT& d, Long kumiaiID, Long decYear, bool claim) {
  d.Clear();
  d.SetKumiaiID(kumiaiID);
  d.SetDecYear(decYear);
  d.SetUsedFlg(claim);
}

TEST_F(DeclarationRecordTest, CreateWithoutAReturnKeepsTheKeysAndClearsTheRest) {
  CDeclarationT d;
  d.SetDeclarationID(99);
  d.SetB_Type(13);
  d.SetNaviMode("x");
  d.SetKumiaiID(5);
  d.SetDecYear(2021);
  d.SetUsedFlg(true);
  EXPECT_EQ(d.Create(), 0);
  EXPECT_EQ(d.KumiaiID(), 5);
  EXPECT_EQ(d.DecYear(), 2021);
  EXPECT_TRUE(d.UsedFlg());
  EXPECT_EQ(d.DeclarationID(), 0);
  EXPECT_EQ(d.NaviMode(), "");
  EXPECT_EQ(d.B_Type(), 0);  // stand-alone layout
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl"), 0);
}

TEST_F(DeclarationRecordTest, ClaimSetsTheFlagAndASecondClaimIsInUseButLoads) {
  const Long id = AddReturnRow(5, 2021, false, 35);
  CDeclarationT d;
  Open(d, 5, 2021, true);
  EXPECT_EQ(d.Create(), 1);
  EXPECT_EQ(d.DeclarationID(), id);
  EXPECT_TRUE(d.UsedFlg());
  EXPECT_TRUE(Column(id, "UsedFlg").ToBool());

  Open(d, 5, 2021, true);
  EXPECT_EQ(d.Create(), kInUse);
  EXPECT_EQ(d.DeclarationID(), id);
  EXPECT_EQ(d.B_Type(), 35);
  EXPECT_TRUE(d.UsedFlg());
  EXPECT_EQ(d.UserCount(), 1);
}

TEST_F(DeclarationRecordTest, LoadWithoutClaimLeavesTheFlag) {
  const Long id = AddReturnRow(5, 2021, false);
  CDeclarationT d;
  Open(d, 5, 2021, false);
  EXPECT_EQ(d.Create(), 1);
  EXPECT_FALSE(d.UsedFlg());
  EXPECT_FALSE(Column(id, "UsedFlg").ToBool());
}

TEST_F(DeclarationRecordTest, EveryColumnRoundTrips) {
  CDeclarationT d;
  Open(d, 7, 2021, false);
  d.SetSpec(3);
  d.SetDecType("0101");
  d.SetB_Type(13);
  d.SetTitle(4);
  d.SetNogyoSenjyu(2);
  d.SetNogyoHaigu(true);
  d.SetFudosanSenjyu(1);
  d.SetFudosanHaigu(true);
  d.SetOutputDate(Date::FromYmdHms(2022, 3, 15, 10, 30, 0));
  d.SetNaviMode("山田'; DROP TABLE DeclarationTbl;--");
  d.SetNogyoWari(50);
  d.SetFudosanWari(30);
  d.SetMen("メモ \"quoted\" 100%");
  d.SetMenCheck(1);
  d.SetNextUnNecessary(1);
  d.SetIryoKubun(2);
  ASSERT_EQ(d.Insert(), 0);
  const Long id = d.DeclarationID();
  ASSERT_NE(id, 0);
  d.SetETax(id, 9);

  Open(d, 7, 2021, false);
  ASSERT_EQ(d.Create(), 1);
  EXPECT_EQ(d.DeclarationID(), id);
  EXPECT_EQ(d.Spec(), 3);
  EXPECT_EQ(d.DecType(), "0101");
  EXPECT_EQ(d.B_Type(), 13);
  EXPECT_EQ(d.Title(), 4);
  EXPECT_EQ(d.NogyoSenjyu(), 2);
  EXPECT_TRUE(d.NogyoHaigu());
  EXPECT_EQ(d.FudosanSenjyu(), 1);
  EXPECT_TRUE(d.FudosanHaigu());
  EXPECT_EQ(d.OutputDate(), Date::FromYmdHms(2022, 3, 15, 10, 30, 0));
  EXPECT_EQ(d.NaviMode(), "山田'; DROP TABLE DeclarationTbl;--");
  EXPECT_EQ(d.NogyoWari(), 50);
  EXPECT_EQ(d.FudosanWari(), 30);
  EXPECT_EQ(d.GetMen(), "メモ \"quoted\" 100%");
  EXPECT_EQ(d.GetETax(), 9);
  EXPECT_EQ(d.MenCheck(), 1);
  EXPECT_EQ(d.NextUnNecessary(), 1);
  EXPECT_EQ(d.IryoKubun(), 2);
}

TEST_F(DeclarationRecordTest, SaveResults) {
  const Long id = AddReturnRow(5, 2021);
  CDeclarationT d;

  // A return exists but the record has no DeclarationID: nothing written.
  Open(d, 5, 2021, false);
  d.SetB_Type(9);
  EXPECT_EQ(d.Save(), 3);
  EXPECT_EQ(Column(id, "B_Type").ToLong(), 1);

  // The loaded return is written back by the holder of its claim.
  Open(d, 5, 2021, true);
  ASSERT_EQ(d.Create(), 1);
  d.SetB_Type(9);
  EXPECT_EQ(d.Save(), 0);
  EXPECT_EQ(Column(id, "B_Type").ToLong(), 9);

  // A DeclarationID whose row is gone.
  Open(d, 6, 2021, false);
  d.SetDeclarationID(12345);
  EXPECT_EQ(d.Save(), -1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl"), 1);

  // A record that belongs to another row than the taxpayer's return.
  Open(d, 5, 2021, false);
  d.SetDeclarationID(id + 1);
  EXPECT_EQ(d.Save(), -1);

  // A new return is added and reloaded with its DeclarationID.
  Open(d, 6, 2021, false);
  d.SetB_Type(3);
  EXPECT_EQ(d.Save(), 0);
  EXPECT_NE(d.DeclarationID(), 0);
  EXPECT_NE(d.DeclarationID(), id);
  EXPECT_EQ(Column(d.DeclarationID(), "B_Type").ToLong(), 3);
}

TEST_F(DeclarationRecordTest, InsertRefusesASecondReturnForTheYear) {
  AddReturnRow(5, 2021);
  CDeclarationT d;
  Open(d, 5, 2021, false);
  EXPECT_EQ(d.Insert(), 3);
  Open(d, 5, 2020, false);
  EXPECT_EQ(d.Insert(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE KumiaiID=5"), 2);
}

TEST_F(DeclarationRecordTest, RemoveDeletesTheReturnRowOnly) {
  const Long keep = AddReturnRow(5, 2020);
  const Long gone = AddReturnRow(5, 2021);
  db_->Execute("INSERT INTO GuidanceTBL (DecID, Q1) VALUES (?, 1)", {Variant(gone)});
  CDeclarationT d;
  Open(d, 5, 2021, false);
  ASSERT_EQ(d.Create(), 1);
  EXPECT_EQ(d.ReMove(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE DeclarationID=?", {Variant(gone)}), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE DeclarationID=?", {Variant(keep)}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL"), 1);
}

TEST_F(DeclarationRecordTest, InUseFlags) {
  const Long a = AddReturnRow(1, 2021, true);
  const Long b = AddReturnRow(2, 2021, false);
  AddReturnRow(3, 2021, true);
  CDeclarationT d;
  EXPECT_EQ(d.UserCount(), 2);
  EXPECT_EQ(d.SetUsedFlg(b, true), 0);
  EXPECT_EQ(d.UserCount(), 3);
  // Only this process's own claim is released by it.
  EXPECT_EQ(d.SetUsedFlg(a, false), kInUse);
  EXPECT_TRUE(Column(a, "UsedFlg").ToBool());
  EXPECT_EQ(d.SetUsedFlg(b, false), 0);
  EXPECT_FALSE(Column(b, "UsedFlg").ToBool());
  EXPECT_EQ(d.ClearUsedFlg(), 0);
  EXPECT_EQ(d.UserCount(), 0);
}

TEST_F(DeclarationRecordTest, DecIDChkAndAdjDeletesRowsWithoutTaxpayer) {
  AddReturnRow(1, 2021);
  CDeclarationT d;
  EXPECT_EQ(d.DecIDChkAndAdj(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl"), 1);
  AddReturnRow(0, 2021);
  AddReturnRow(0, 2020);
  EXPECT_EQ(d.DecIDChkAndAdj(), 2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl"), 1);
  EXPECT_EQ(d.DecIDChkAndAdj(), 0);
}

TEST_F(DeclarationRecordTest, SetETaxSetsTheRecordWhateverTheResult) {
  const Long id = AddReturnRow(1, 2021);
  CDeclarationT d;
  EXPECT_EQ(d.SetETax(id, 4), 0);
  EXPECT_EQ(Column(id, "ETax").ToLong(), 4);
  EXPECT_EQ(d.GetETax(), 4);
  db_->Close();
  EXPECT_EQ(d.SetETax(id, 5), -1);
  EXPECT_EQ(d.GetETax(), 5);
}

TEST_F(DeclarationRecordTest, GetETaxDataCopiesTheCursor) {
  const Long id = AddReturnRow(1, 2021);
  CDeclarationT d;
  d.SetETax(id, 2);
  std::unique_ptr<store::Recordset> set;
  EXPECT_EQ(d.GetETaxData("SELECT * FROM DeclarationTbl WHERE ETax=2 AND UsedFlg=False", set), 0);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->RecordCount(), 1);
  EXPECT_EQ(set->Value("DeclarationID").ToLong(), id);
  std::unique_ptr<store::Recordset> none;
  EXPECT_EQ(d.GetETaxData("SELECT * FROM DeclarationTbl WHERE ETax=3", none), -1);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(d.GetETaxData("SELECT * FROM NoSuchTable", none), -1);
}

TEST_F(DeclarationRecordTest, OperationsWithoutADataFileFail) {
  db_->Close();
  CDeclarationT d;
  Open(d, 1, 2021, true);
  EXPECT_EQ(d.Create(), -1);
  EXPECT_EQ(d.Save(), -1);
  EXPECT_EQ(d.Insert(), -1);
  EXPECT_EQ(d.ReMove(), -1);
  EXPECT_EQ(d.UserCount(), -1);
  EXPECT_EQ(d.SetUsedFlg(1, false), -1);
  EXPECT_EQ(d.ClearUsedFlg(), -1);
  EXPECT_EQ(d.DecIDChkAndAdj(), -1);
}

TEST_F(DeclarationRecordTest, FormTypeAndFlagsThroughTheClass) {
  CDeclarationT d;
  d.SetB_Type(35);
  d.SetTypeOfB_Type(1);
  EXPECT_EQ(d.B_Type(), 35);
  d.SetTypeOfB_Type(0);
  EXPECT_EQ(d.B_Type(), 0);
  EXPECT_TRUE(d.IsTypeA());
  EXPECT_TRUE(d.IsWhite());
  d.SetB_Type(1);
  EXPECT_TRUE(d.IsWhite());
  d.SetB_Type(12);
  EXPECT_FALSE(d.IsSonsituType());
  d.SetB_Type(9);
  EXPECT_TRUE(d.IsSonsituType());
  EXPECT_TRUE(d.GetTypeOfB_Type(0, 0));

  mKumiaiT::Current().B_Type = -1;
  d.SetB_Type(2);
  d.SetTypeOfB_Type(5);
  EXPECT_EQ(d.B_Type(), 7);
  EXPECT_EQ(mKumiaiT::Current().B_Type, 5);

  d.SetDecType("000");
  d.SetDecType(3);
  EXPECT_EQ(d.DecType(), "001");
  EXPECT_TRUE(d.GetDecType(3));
  d.SetDecType("0");
  d.SetDecType(3);
  EXPECT_EQ(d.DecType(), "01");
  EXPECT_FALSE(d.GetDecType(1));
  EXPECT_TRUE(d.GetDecType(2));
}

TEST_F(DeclarationRecordTest, ClearByLayoutAndSharedRecord) {
  CDeclarationT a;
  CDeclarationT b;
  a.SetB_Type(9);
  a.SetMen("x");
  EXPECT_EQ(b.B_Type(), 9);
  EXPECT_EQ(b.GetMen(), "x");
  EXPECT_EQ(b.Clear(), 0);
  EXPECT_EQ(a.B_Type(), 0);
  EXPECT_EQ(a.GetMen(), "");
}

TEST_F(DeclarationRecordTest, CreatableByRegisteredName) {
  AddReturnRow(5, 2021);
  CDeclarationT d;
  Open(d, 5, 2021, false);
  auto obj = CreateObject("RUDORU21.CDeclarationT");
  EXPECT_EQ(obj->Create(), 1);
  ASSERT_NE(obj->As<CDeclarationT>(), nullptr);
  EXPECT_NE(obj->As<CDeclarationT>()->DeclarationID(), 0);
}

class LanDeclarationRecordTest : public LanDeclarationFixture {};

TEST_F(LanDeclarationRecordTest, ClearGivesFormBOutsideTheStandAloneLayout) {
  CDeclarationT d;
  d.Clear();
  EXPECT_EQ(d.B_Type(), 1);
}

}  // namespace
}  // namespace rudoru21::test
