// Pure rules of the return record: type tests, DecType flags, kept bits and
// the form-change plan with its messages.
#include <gtest/gtest.h>

#include <cctype>

#include "declaration/mDeclarationT.h"

namespace rudoru21 {
namespace {

TEST(DeclarationRulesTest, TypeTestRule) {
  EXPECT_TRUE(GetTypeOfB_Type(0, 0));
  EXPECT_FALSE(GetTypeOfB_Type(1, 0));
  EXPECT_FALSE(GetTypeOfB_Type(32, 0));
  EXPECT_TRUE(GetTypeOfB_Type(3, 2));
  EXPECT_FALSE(GetTypeOfB_Type(5, 2));
  EXPECT_TRUE(GetTypeOfB_Type(13, 12));
}

TEST(DeclarationRulesTest, TypeTestsOnTheCurrentRecord) {
  struct Case {
    Long b_Type;
    bool a, b, blue, white, bunri, sonsitu, sonsituType;
  };
  const Case cases[] = {
      {0, true, false, false, true, false, false, false},
      {1, false, true, false, true, false, false, false},
      {3, false, true, true, false, false, false, false},
      {9, false, true, false, true, false, true, true},
      {12, false, false, false, true, true, true, false},
      {13, false, true, false, true, true, true, false},
      {35, false, true, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    mDeclarationT::Current().B_Type = c.b_Type;
    SCOPED_TRACE(c.b_Type);
    EXPECT_EQ(mDeclarationT::IsTypeA(), c.a);
    EXPECT_EQ(mDeclarationT::IsTypeB(), c.b);
    EXPECT_EQ(mDeclarationT::IsBlue(), c.blue);
    EXPECT_EQ(mDeclarationT::IsWhite(), c.white);
    EXPECT_EQ(mDeclarationT::IsBunri(), c.bunri);
    EXPECT_EQ(mDeclarationT::IsSonsitu(), c.sonsitu);
    EXPECT_EQ(mDeclarationT::IsSonsituType(), c.sonsituType);
  }
}

TEST(DeclarationRulesTest, SetTypeKeepsBlueAndBit32) {
  struct Case {
    Long current, given, expected;
  };
  const Case cases[] = {
      {35, 1, 35}, {35, 0, 0}, {0, 1, 1}, {2, 5, 7}, {34, 9, 43}, {1, 13, 13},
      // A caller that passes a kept bit does not carry into the next bit.
      {2, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(mDeclarationT::TypeWithKeptBits(c.current, c.given), c.expected) << c.current << " " << c.given;
  }
}

TEST(DeclarationRulesTest, DecTypeFlags) {
  struct SetCase {
    const char* before;
    Long position;
    const char* after;
  };
  const SetCase sets[] = {
      {"000", 3, "001"}, {"0", 3, "01"}, {"", 1, "1"}, {"", 4, "1"}, {"0000", 2, "0100"},
      {"0000", 1, "1000"}, {"0000", 4, "0001"}, {"01", 2, "01"}, {"000", 0, "000"}, {"000", -1, "000"},
  };
  for (const SetCase& c : sets) {
    EXPECT_EQ(mDeclarationT::WithDecTypeFlag(c.before, c.position), c.after) << c.before << " " << c.position;
  }
  EXPECT_TRUE(mDeclarationT::DecTypeFlag("0101", 2));
  EXPECT_TRUE(mDeclarationT::DecTypeFlag("0102", 4));
  EXPECT_FALSE(mDeclarationT::DecTypeFlag("0101", 1));
  EXPECT_FALSE(mDeclarationT::DecTypeFlag("0101", 5));
  EXPECT_FALSE(mDeclarationT::DecTypeFlag("0101", 0));
  EXPECT_FALSE(mDeclarationT::DecTypeFlag("0x01", 2));
  EXPECT_FALSE(mDeclarationT::DecTypeFlag("", 1));
}

TEST(DeclarationRulesTest, ClearRecordByLayout) {
  mDeclarationTBL r;
  r.DeclarationID = 7;
  r.DecType = "01";
  r.UsedFlg = true;
  r.OutputDate = Date(44000);
  r.MenGokeiSyotoku = Currency(5);
  mDeclarationT::ClearRecord(r, 1);
  EXPECT_EQ(r.DeclarationID, 0);
  EXPECT_EQ(r.DecType, "");
  EXPECT_FALSE(r.UsedFlg);
  EXPECT_TRUE(r.OutputDate.IsZero());
  EXPECT_EQ(r.MenGokeiSyotoku, Currency(0));
  EXPECT_EQ(r.B_Type, 0);
  mDeclarationT::ClearRecord(r, 2);
  EXPECT_EQ(r.B_Type, 0);
  for (Long sysType : {0, 3}) {
    mDeclarationT::ClearRecord(r, sysType);
    EXPECT_EQ(r.B_Type, 1) << sysType;
  }
}

struct PlanCase {
  const char* row;
  Long oldType, newType;
  Long copy, tusan, message;
};

class FormChangePlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(FormChangePlanTest, FirstMatchingRowApplies) {
  const PlanCase& c = GetParam();
  const auto plan = mDeclarationT::PlanFormChange(c.oldType, c.newType);
  EXPECT_EQ(plan.Copy, c.copy);
  EXPECT_EQ(plan.Tusan, c.tusan);
  EXPECT_EQ(plan.Message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, FormChangePlanTest,
    testing::Values(PlanCase{"B to A", 1, 0, 2, 0, 1}, PlanCase{"B to A, tables dropped", 13, 2, 2, 0, 1},
                    PlanCase{"A to A", 0, 0, 0, 0, 0}, PlanCase{"A to A, blue", 0, 2, 0, 0, 0},
                    PlanCase{"A to B plain", 0, 1, 1, 1, 2}, PlanCase{"A to B blue", 0, 3, 1, 1, 2},
                    PlanCase{"A to B third", 0, 5, 1, 2, 3}, PlanCase{"A to B third and fourth", 0, 13, 1, 2, 3},
                    PlanCase{"A to B fourth", 0, 9, 1, 2, 4}, PlanCase{"B third added", 1, 5, 0, 2, 0},
                    PlanCase{"B third added to fourth", 9, 13, 0, 2, 0},
                    PlanCase{"B fourth added", 1, 9, 0, 2, 7}, PlanCase{"B third swapped for fourth", 5, 9, 0, 2, 7},
                    PlanCase{"B third dropped from both", 13, 9, 0, 2, 7},
                    PlanCase{"B fourth kept", 9, 9, 0, 0, 0}, PlanCase{"B third kept", 5, 5, 0, 0, 0},
                    PlanCase{"B fourth dropped from both", 13, 5, 0, 0, 0},
                    PlanCase{"B plain kept", 1, 3, 0, 0, 0}, PlanCase{"B third dropped", 5, 1, 0, 1, 5},
                    PlanCase{"B fourth dropped", 9, 1, 0, 1, 5}, PlanCase{"B both dropped", 13, 3, 0, 1, 5}),
    [](const testing::TestParamInfo<PlanCase>& info) {
      std::string name;
      for (const char* p = info.param.row; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(DeclarationRulesTest, FormChangeMessages) {
  const std::string tail = "\r\n申告書Ｂの画面を開きます。\r\nよろしいですか？";
  EXPECT_EQ(mDeclarationT::FormChangeMessage(1),
            "申告書「 ＢからＡ 」に変更されたため\r\n入力済みの申告書ﾃﾞｰﾀをもとに申告書Ａ用に再計算します。\r\n"
            "\r\n申告書Ａの画面を開きます。\r\nよろしいですか？");
  const std::string two =
      "申告書「 ＡからＢ 」に変更されたため\r\n入力済みの申告書ﾃﾞｰﾀをもとに申告書Ｂ用に再計算します。\r\n";
  EXPECT_EQ(mDeclarationT::FormChangeMessage(2), two + tail);
  EXPECT_EQ(mDeclarationT::FormChangeMessage(3), two + "\r\n" + tail);
  const std::string lossNote =
      "\r\n「申告書Ｂ（損失申告用）第四表」の画面で、通算結果を入力してください。\r\n\r\n"
      "なお損失ありのときは、配当控除は配当所得の１０％と一律に計算します。\r\n"
      "この計算によらない場合は、配当控除を手入力してください。";
  EXPECT_EQ(mDeclarationT::FormChangeMessage(4),
            "申告書「 ＡからＢ 第四表(損失申告)あり 」に変更されたため\r\n入力済みの申告書ﾃﾞｰﾀをもとに申告書Ｂ用に再計算します。"
            "\r\nなお、所得金額の通算結果を手入力する必要があります。\r\n" +
                lossNote + "\r\n" + tail);
  EXPECT_EQ(mDeclarationT::FormChangeMessage(5), "申告書Ｂを再計算します。\r\n各項目の額を確認してください。\r\n\r\n" + tail);
  EXPECT_EQ(mDeclarationT::FormChangeMessage(7),
            "「第四表(損失申告) あり」が指定されました。\r\n所得金額の通算結果を手入力する必要があります。\r\n" + lossNote +
                "\r\n" + tail);
  for (Long none : {0, 6, 8, -1}) EXPECT_EQ(mDeclarationT::FormChangeMessage(none), "") << none;
}

TEST(DeclarationRulesTest, HandEntryMessageListsLabels) {
  EXPECT_EQ(mDeclarationT::HandEntryCheckMessage({"社会保険料控除", "配偶者控除"}),
            "「確定申告書Ａ」の画面で下記の控除額が手入力されています。\r\n"
            "申告書Ｂに変更した場合、これらの控除についての第一表および第二表の入力値はすべてクリアされます。\r\n"
            "\r\n    ・「社会保険料控除」\r\n    ・「配偶者控除」\r\n\r\nよろしいですか？");
}

}  // namespace
}  // namespace rudoru21
