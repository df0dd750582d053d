// Whole-return load, save and removal: the walk over the schedule class table,
// its transaction, its log lines and message boxes.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "declaration/CDeclarationT.h"
#include "declaration/DeclarationFixture.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "declaration/StandInSchedules.h"
#include "frame/ClassFactory.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21::test {
namespace {

using platform::MsgAnswer;

class AllDataTest : public DeclarationFixture {
 protected:
  void SetUp() override {
    DeclarationFixture::SetUp();
    id_ = AddReturnRow(5, 2021);
    CDeclarationT d;
    d.SetKumiaiID(5);
    d.SetDecYear(2021);
    d.SetUsedFlg(true);  // claimed, as a front end opens a return it saves
    ASSERT_EQ(d.Create(), 1);
  }
  Long id_ = 0;
};

TEST_F(AllDataTest, EachOperationWalksTheWholeTableInOrder) {
  StandInsForAll();
  MessageBoxRecorder boxes;
  CDeclarationT d;
  EXPECT_EQ(d.CreateAllData(), 1);  // the last class expects one row
  EXPECT_EQ(CallsOf("Create"), TableOrder());
  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(CallsOf("Save"), TableOrder());
  EXPECT_EQ(d.ReMoveAllData(), 0);
  EXPECT_EQ(CallsOf("ReMove"), TableOrder());
  EXPECT_EQ(boxes.Count(), 0u);
  EXPECT_EQ(EventLog().find("【エラー】"), std::string::npos) << EventLog();
}

TEST_F(AllDataTest, ReadReportsUnexpectedCounts) {
  StandInsForAll({
      {"CNikuT", [](const std::string&, const std::string&) { return Long{0}; }},
      {"CSK_FuyoKojyoT", [](const std::string&, const std::string&) { return Long{5}; }},
      {"CPastDataT", [](const std::string&, const std::string&) { return Long{7}; }},  // not checked
  });
  CDeclarationT d;
  d.CreateAllData();
  const std::string log = EventLog();
  EXPECT_NE(log.find("【エラー】"), std::string::npos);
  EXPECT_NE(log.find("テーブル：CNikuTの件数が正しくありません(0/1件）(次年度更新や新規作成直後かもしれません),"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("テーブル：CSK_FuyoKojyoTの件数が正しくありません(5/8件）,"), std::string::npos) << log;
  EXPECT_EQ(log.find("CPastDataT"), std::string::npos);
  // Saving checks no counts.
  Calls().clear();
  const auto before = EventLog().size();
  d.SaveAllData();
  EXPECT_EQ(EventLog().size(), before);
}

TEST_F(AllDataTest, ReadWarnsWhenEveryIncomeRowIsZero) {
  StandInsForAll();
  CDeclarationT d;
  d.SetB_Type(0);
  d.CreateAllData();
  EXPECT_NE(EventLog().find("【警告】"), std::string::npos);
  EXPECT_NE(EventLog().find("収入および所得の金額が全て「０」です"), std::string::npos);
}

TEST_F(AllDataTest, NoWarningWhenAnIncomeRowOfTheFormIsSet) {
  StandInsForAll({{"CSK_SinkokusyoT", [](const std::string&, const std::string& m) {
                     if (m == "Create") mSK_SinkokusyoT::RowB(19)->Kingaku = Currency(1);
                     return Long{162};
                   }}});
  CDeclarationT d;
  d.SetB_Type(1);
  d.CreateAllData();
  EXPECT_EQ(EventLog().find("収入および所得の金額が全て「０」です"), std::string::npos);
}

TEST_F(AllDataTest, AStepThatRaisesOrCannotBeCreatedIsPassedOver) {
  StandInsForAll({
      {"CJyutakuTokuteiT2", [](const std::string&, const std::string&) -> Long { throw RuntimeError(5, "x"); }},
      {"CNinteiTyoukiT", [](const std::string&, const std::string&) { return Long{4}; }},
  });
  RegisterClass("CSK_TekiyoT", nullptr);  // a class no change has built yet
  MessageBoxRecorder boxes;
  CDeclarationT d;
  // The raising last class leaves the result of the one before it.
  EXPECT_EQ(d.SaveAllData(), 4);
  EXPECT_EQ(CallsOf("Save").size(), TableOrder().size() - 1);
  EXPECT_EQ(boxes.Count(), 0u);
  // The class that is not built and the class that failed are told apart.
  const std::string log = EventLog();
  EXPECT_NE(log.find("not built: CSK_TekiyoT.Write (429)"), std::string::npos) << log;
  EXPECT_NE(log.find("CJyutakuTokuteiT2.Write: error 5 x"), std::string::npos) << log;
}

TEST_F(AllDataTest, StopsAtTheFirstFailingClassWithTheBox) {
  StandInsForAll({{"CSK_BunriSyotokuT", [](const std::string&, const std::string&) { return Long{-1}; }}});
  MessageBoxRecorder boxes;
  CDeclarationT d;
  EXPECT_EQ(d.SaveAllData(), -1);
  const auto saves = CallsOf("Save");
  ASSERT_EQ(saves.size(), 10u);
  EXPECT_EQ(saves.back(), "CSK_BunriSyotokuT");
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Requests()[0].text,
            "データファイルへのアクセスに失敗しました。\r\n(テーブル名=RUDORU21.CSK_BunriSyotokuT,処理=Write)\r\n"
            "処理を中断します。\r\nメッセージＩＤ：-1");
  EXPECT_EQ(boxes.Requests()[0].caption, "確定申告システム");
  EXPECT_EQ(boxes.Requests()[0].buttons, platform::MsgButtons::Ok);
}

// A checked class whose load fails is logged with its result like any other
// wrong count, before the walk stops on it.
TEST_F(AllDataTest, AFailingLoadIsLoggedWithItsCountBeforeTheWalkStops) {
  StandInsForAll({{"CSK_BunriSyotokuT", [](const std::string&, const std::string&) { return Long{-1}; }}});
  MessageBoxRecorder boxes;
  CDeclarationT d;
  EXPECT_EQ(d.CreateAllData(), -1);
  EXPECT_EQ(CallsOf("Create").back(), "CSK_BunriSyotokuT");
  EXPECT_NE(EventLog().find("【エラー】"), std::string::npos);
  EXPECT_NE(EventLog().find("テーブル：CSK_BunriSyotokuTの件数が正しくありません(-1/6件）,"), std::string::npos)
      << EventLog();
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_NE(boxes.Texts()[0].find("(テーブル名=RUDORU21.CSK_BunriSyotokuT,処理=Read)"), std::string::npos);
}

TEST_F(AllDataTest, WarnsWhenTheReturnHasNoDeclarationID) {
  StandInsForAll();
  CDeclarationT d;
  d.SetDeclarationID(0);
  d.CreateAllData();
  EXPECT_NE(EventLog().find("DecIDが0です。(Read)"), std::string::npos) << EventLog();
}

TEST_F(AllDataTest, WritesOfEarlierClassesStayAndAFailingClassIsUndone) {
  auto writer = [this](Long q1) {
    return [this, q1](const std::string&, const std::string& m) -> Long {
      if (m == "Save") db_->Execute("INSERT INTO GuidanceTBL (DecID, Q1) VALUES (?, ?)", {Variant(id_), Variant(q1)});
      return 0;
    };
  };
  StandInsForAll({
      {"CPastDataT", writer(1)},
      {"CNikuT",
       [this](const std::string&, const std::string&) -> Long {
         db_->Execute("INSERT INTO GuidanceTBL (DecID, Q1) VALUES (?, 2)", {Variant(id_)});
         throw RuntimeError(5, "half done");
       }},
      {"CJyutakuKojyo2",
       [this](const std::string&, const std::string&) -> Long {
         db_->Execute("INSERT INTO GuidanceTBL (DecID, Q1) VALUES (?, 3)", {Variant(id_)});
         return -1;
       }},
  });
  MessageBoxRecorder boxes;
  CDeclarationT d;
  EXPECT_EQ(d.SaveAllData(), -1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL"), 1);
  EXPECT_EQ(Count("SELECT Q1 FROM GuidanceTBL"), 1);
}

// A process that dies in the middle of a whole-return save leaves the file as
// it was before.
TEST_F(AllDataTest, ACrashInTheMiddleOfASaveLeavesTheOldReturn) {
  ASSERT_EQ(CDeclarationT().SetUsedFlg(id_, false), 0);  // the child claims it
  db_->Close();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (CDB().DBOpen() != 0) _exit(2);
    CDeclarationT claim;
    claim.SetKumiaiID(5);
    claim.SetDecYear(2021);
    claim.SetUsedFlg(true);
    if (claim.Create() != 1) _exit(3);
    auto db = CDB().MyDataBase();
    const Long id = id_;
    StandInsForAll({
        {"CPastDataT",
         [db, id](const std::string&, const std::string&) -> Long {
           db->Execute("INSERT INTO GuidanceTBL (DecID, Q1) VALUES (?, 1)", {Variant(id)});
           db->Execute("UPDATE DeclarationTbl SET B_Type=9");
           return 0;
         }},
        {"CSK_SyotokuT", [](const std::string&, const std::string&) -> Long { _exit(0); }},
    });
    CDeclarationT().SaveAllData();
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  OpenDataFile();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL"), 0);
  EXPECT_EQ(Column(id_, "B_Type").ToLong(), 1);
}

TEST_F(AllDataTest, ReturnFormLoadUsesMasterCreateWhereTheListSaysSo) {
  const std::vector<std::string> formClasses = {
      "CIryoKojyoT",       "CSK_BunriSyotokuT",      "CSK_BunriTaisyokuT",  "CSK_BunriTekiyoT",      "CSK_FuyoKojyoT",
      "CSK_HaigusyaKojyoT", "CSK_HokenMeisaiT",      "CSK_JigyoSenjusyaT",  "CSK_JigyozeiT",         "CSK_JyuminzeiT",
      "CSK_KifukinKojyoT", "CSK_KinroSyogaiKojyoT", "CSK_KafuKojyoT",      "CSK_SeimeiKojyoT",      "CSK_SinkokusyoT",
      "CSK_SongaiKojyoT",  "CSK_SonsituT",          "CSK_SyakaiKojyoT",    "CSK_SyokiboKojyoT",     "CSK_SyotokuT",
      "CSK_TekiyoT",       "CSK_ZatsusonKojyoT",    "CSK_ZatsusonRisaiT",  "CSK_KifukinMeisaiT",    "CSK_SeitoKifukinKojyoT",
      "CSK_ZatsusonSaigaiT", "CSK_ZeirisiT",        "CSK_BunriHaitouT",    "CJyutakuTaisin",        "CJyutakuTokuteiT",
      "CNinteiTyoukiT",    "CJyutakuTokuteiT2",     "CJyutakuKojyo1",      "CSonekiTsusanT"};
  auto answer = [](const std::string&, const std::string&) { return Long{2}; };
  for (const auto& c : formClasses) StandInFor(c, answer);
  StandInFor("CSyotokuUtiwakeT", [](const std::string&, const std::string&) { return Long{6}; });
  MessageBoxRecorder boxes;
  CDeclarationT d;
  EXPECT_EQ(d.CreateSinkokuData(), 6);
  std::vector<std::string> expected;
  for (const auto& c : formClasses) expected.push_back(c + (c == "CSK_JigyoSenjusyaT" ? ".MasterCreate" : ".Create"));
  expected.push_back("CSyotokuUtiwakeT.MasterCreate");
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(boxes.Count(), 0u);

  Calls().clear();
  StandInFor("CSK_HokenMeisaiT", [](const std::string&, const std::string&) { return Long{-1}; });
  EXPECT_EQ(d.CreateSinkokuData(), -1);
  EXPECT_EQ(Calls().size(), 7u);
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Requests()[0].text, "mDeclarationTSinkokuTBLProc cls=RUDORU21.CSK_HokenMeisaiT proc=Read\r\nメッセージＩＤ：-1");
  EXPECT_EQ(boxes.Requests()[0].caption, "");
  EXPECT_EQ(boxes.Requests()[0].buttons, platform::MsgButtons::Ok);
}

TEST_F(AllDataTest, WithoutADataFileTheUserIsTold) {
  StandInsForAll();
  db_->Close();
  MessageBoxRecorder boxes;
  CDeclarationT d;
  EXPECT_EQ(d.SaveAllData(), -1);
  EXPECT_TRUE(CallsOf("Save").empty());
  EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(AllDataTest, StandAloneLayoutCopiesNoRows) {
  StandInsForAll();
  db_->Execute("INSERT INTO TotiJyotoTBL (DecID, DocKind, GyoNumber) VALUES (?, 1, 1)", {Variant(id_)});
  MessageBoxRecorder boxes;
  CDeclarationT d;
  d.CreateAllData();
  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM TotiJyotoTBL"), 1);
  EXPECT_EQ(boxes.Count(), 0u);
  EXPECT_EQ(EventLog().find("データ処理に失敗しました"), std::string::npos);
}


// The engine's own classes, without stand-ins: a new return is saved whole
// and loads back without a complaint from the classes that exist.
TEST_F(AllDataTest, ANewReturnSavesAndLoadsWithTheEnginesClasses) {
  MessageBoxRecorder boxes;
  CDeclarationT d;
  d.CreateAllData();
  EXPECT_NE(d.SaveAllData(), -1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM GuidanceTBL WHERE DecID=?", {Variant(id_)}), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SinkokusyoTBL WHERE DecID=?", {Variant(id_)}), 162);
  const std::size_t before = EventLog().size();
  d.CreateAllData();
  EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Requests()[0].text : "");
  EXPECT_EQ(EventLog().substr(before).find("件数が正しくありません"), std::string::npos) << EventLog();
}

}  // namespace
}  // namespace rudoru21::test
