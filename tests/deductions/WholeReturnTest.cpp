// The insurance and donation schedules in the whole-return load and save of
// the declaration, in the LAN layout, where the donation list also lives in
// the work data file while the return is open.
#include <gtest/gtest.h>

#include "core/ReturnState.h"
#include "declaration/CDeclarationT.h"
#include "declaration/DeclarationFixture.h"
#include "deductions/CSK_HokenMeisaiT.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/CSK_KifukinMeisaiT.h"
#include "deductions/CSK_SeimeiKojyoT.h"
#include "deductions/CSK_SeitoKifukinKojyoT.h"
#include "deductions/CSK_SongaiKojyoT.h"
#include "deductions/CSK_SyakaiKojyoT.h"
#include "deductions/CSK_SyokiboKojyoT.h"
#include "frame/mSYS.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21::test {
namespace {

class WholeReturnTest : public LanDeclarationFixture {
 protected:
  void SetUp() override {
    LanDeclarationFixture::SetUp();
    id_ = AddReturnRow(5, 2021);
    Open();
  }
  // Opens the return afresh (claimed), as the front end does after another return.
  void Open() {
    ResetReturnState();
    CDeclarationT d;
    ClaimReturn(d, 5);
    ASSERT_GE(d.CreateAllData(), 0);
  }
  Long WorkRows(const std::string& where) {
    auto work = OpenFile(SysBlock().WorkdataFile);
    return work->Lookup("SELECT COUNT(*) FROM SK_KifukinMeisaiTBL WHERE DecID=?" + where, {Variant(id_)}).ToLong();
  }
  Long id_ = 0;
};

TEST_F(WholeReturnTest, EveryScheduleSurvivesSaveAllDataAndReload) {
  CSK_SyakaiKojyoT().SetSyakaiKojyo_Kingaku(2, 45'000);
  CSK_SyokiboKojyoT().SetSyokiboKojyo_Kingaku(1, 240'000);
  CSK_SeimeiKojyoT().SetSeimeiKojyo(97'500);
  CSK_SongaiKojyoT().SetSongaiKojyo(41'000);
  CSK_HokenMeisaiT().SetHokenMeisaiJisin_Hoken(1, 30'000);
  CSK_KifukinKojyoT deduction;
  deduction.SetName("日本赤十字社");
  deduction.SetIppan(50'000);
  CSK_SeitoKifukinKojyoT credits;
  credits.SetSeitou(20'000);
  credits.SetKoueki(10'000);
  CSK_KifukinMeisaiT list;
  list.SetKifukinMeisaiSeito_Name(1, "party");
  list.SetKifukinMeisaiSeito_Kingaku(1, 20'000);

  CDeclarationT d;
  EXPECT_EQ(d.SaveAllData(), 0);
  // The work data file holds the list as well, so that a second save, which
  // copies the work file's rows into the data file first, keeps it.
  EXPECT_EQ(WorkRows(" AND Type=2"), 1);
  EXPECT_EQ(d.SaveAllData(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_KifukinMeisaiTBL WHERE DecID=?", {Variant(id_)}), 1);

  const std::size_t logBefore = EventLog().size();
  Open();
  EXPECT_EQ(CSK_SyakaiKojyoT().SyakaiKojyo_Kingaku(2), Currency(45'000));
  EXPECT_EQ(CSK_SyokiboKojyoT().SyokiboKojyo_Kingaku(1), Currency(240'000));
  EXPECT_EQ(CSK_SeimeiKojyoT().SeimeiKojyo(), Currency(97'500));
  EXPECT_EQ(CSK_SongaiKojyoT().SongaiKojyo(), Currency(41'000));
  EXPECT_EQ(CSK_HokenMeisaiT().HokenMeisaiJisin_Hoken(1), Currency(30'000));
  EXPECT_EQ(deduction.Name(), "日本赤十字社");
  EXPECT_EQ(deduction.Ippan(), Currency(50'000));
  EXPECT_EQ(credits.Seitou(), Currency(20'000));
  EXPECT_EQ(credits.Koueki(), Currency(10'000));
  EXPECT_EQ(list.KifukinMeisaiSeito_Name(1), "party");
  EXPECT_EQ(list.KifukinMeisaiSeito_Type(1), 2);
  EXPECT_EQ(WorkRows(""), 1);
  // Each class loads the rows the declaration expects of it.
  const std::string reloadLog = EventLog().substr(logBefore);
  for (const char* cls : {"CSK_SyakaiKojyoT", "CSK_SyokiboKojyoT", "CSK_SeimeiKojyoT", "CSK_SongaiKojyoT",
                          "CSK_KifukinKojyoT"}) {
    EXPECT_EQ(reloadLog.find(cls), std::string::npos) << reloadLog;
  }

  EXPECT_EQ(d.ReMoveAllData(), 0);
  for (const char* table : {"SK_SyakaiKojyoTBL", "SK_SyokiboKojyoTBL", "SK_SeimeiKojyoTbl", "SK_SongaiKojyoTbl",
                            "SK_HokenMeisaiTBL", "SK_KifukinKojyoTbl", "SK_SeitoKifukinKojyoTbl",
                            "SK_KifukinMeisaiTBL"}) {
    EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE DecID=?", {Variant(id_)}), 0) << table;
  }
}

}  // namespace
}  // namespace rudoru21::test
