// The form change: every row of the decision table, silent and with the
// user answering Yes and No, and the hand-entry question from form A to B.
#include <gtest/gtest.h>

#include <cctype>

#include "declaration/CDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21::test {
namespace {

using platform::MsgAnswer;

struct Row {
  const char* name;
  Long oldType, newType;
  Long copy, tusan, message;
};

const Row kRows[] = {
    {"BtoA", 1, 0, 2, 0, 1},
    {"AtoA", 0, 0, 0, 0, 0},
    {"AtoBPlain", 0, 3, 1, 1, 2},
    {"AtoBThird", 0, 5, 1, 2, 3},
    {"AtoBFourth", 0, 9, 1, 2, 4},
    {"BThirdAdded", 1, 5, 0, 2, 0},
    {"BFourthAdded", 1, 9, 0, 2, 7},
    {"BThirdReplacedByFourth", 13, 9, 0, 2, 7},
    {"BOtherWithTables", 9, 13, 0, 2, 0},
    {"BFourthKept", 9, 9, 0, 0, 0},
    {"BPlain", 1, 1, 0, 0, 0},
    {"BTablesDropped", 13, 1, 0, 1, 5},
};

class FormChangeTest : public testing::TestWithParam<Row> {};

TEST_P(FormChangeTest, SilentSetsTheOutputsAndShowsNothing) {
  const Row& row = GetParam();
  MessageBoxRecorder boxes(MsgAnswer::No);
  CDeclarationT d;
  Long copy = -9;
  Long tusan = -9;
  bool showDec = false;
  EXPECT_EQ(d.TypeChange(row.oldType, row.newType, copy, tusan, "title", true, &showDec), 0);
  EXPECT_EQ(copy, row.copy);
  EXPECT_EQ(tusan, row.tusan);
  EXPECT_FALSE(showDec);
  EXPECT_EQ(boxes.Count(), 0u);
}

TEST_P(FormChangeTest, AnsweringYesGoesOn) {
  const Row& row = GetParam();
  MessageBoxRecorder boxes(MsgAnswer::Yes);
  CDeclarationT d;
  Long copy = -9;
  Long tusan = -9;
  bool showDec = false;
  EXPECT_EQ(d.TypeChange(row.oldType, row.newType, copy, tusan, "申告書", std::nullopt, &showDec), 0);
  EXPECT_EQ(copy, row.copy);
  EXPECT_EQ(tusan, row.tusan);
  EXPECT_TRUE(showDec);
  if (row.message == 0) {
    EXPECT_EQ(boxes.Count(), 0u);
    return;
  }
  ASSERT_EQ(boxes.Count(), 1u);
  const auto& box = boxes.Requests()[0];
  EXPECT_EQ(box.text, mDeclarationT::FormChangeMessage(row.message));
  EXPECT_EQ(box.caption, "申告書");
  EXPECT_EQ(box.buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(box.icon, platform::MsgIcon::Question);
}

TEST_P(FormChangeTest, AnsweringNoDeclines) {
  const Row& row = GetParam();
  MessageBoxRecorder boxes(MsgAnswer::No);
  CDeclarationT d;
  Long copy = -9;
  Long tusan = -9;
  bool showDec = false;
  const Long result = d.TypeChange(row.oldType, row.newType, copy, tusan, "t", false, &showDec);
  EXPECT_EQ(copy, row.copy);
  EXPECT_EQ(tusan, row.tusan);
  EXPECT_EQ(result, row.message == 0 ? 0 : -2);
  EXPECT_EQ(showDec, row.message == 0);
  EXPECT_EQ(boxes.Count(), row.message == 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryRow, FormChangeTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

void MarkHandEntered(std::initializer_list<Long> rows) {
  for (Long r : rows) mSK_SinkokusyoT::RowA(r)->AutoCount = 1;
}

TEST(FormChangeHandEntryTest, AskedFromAToBListingTheClearedDeductions) {
  MarkHandEntered({15, 17, 21});
  MessageBoxRecorder boxes;
  boxes.QueueAnswers({MsgAnswer::Yes, MsgAnswer::Yes});
  CDeclarationT d;
  Long copy = 0;
  Long tusan = 0;
  EXPECT_EQ(d.TypeChange(0, 1, copy, tusan, "caption"), 0);
  ASSERT_EQ(boxes.Count(), 2u);
  const auto& question = boxes.Requests()[1];
  EXPECT_EQ(question.text, mDeclarationT::HandEntryCheckMessage({"社会保険料控除", "配偶者控除"}));
  EXPECT_EQ(question.caption, "caption");
  EXPECT_EQ(question.buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(question.icon, platform::MsgIcon::Question);
  EXPECT_EQ(question.defaultButton, platform::MsgDefault::Second);
}

TEST(FormChangeHandEntryTest, DecliningTheHandEntryQuestion) {
  MarkHandEntered({16, 19});
  MessageBoxRecorder boxes;
  boxes.QueueAnswers({MsgAnswer::Yes, MsgAnswer::No});
  CDeclarationT d;
  Long copy = 0;
  Long tusan = 0;
  bool showDec = false;
  EXPECT_EQ(d.TypeChange(0, 9, copy, tusan, "t", std::nullopt, &showDec), -2);
  EXPECT_TRUE(showDec);
  ASSERT_EQ(boxes.Count(), 2u);
  EXPECT_EQ(boxes.Requests()[1].text, mDeclarationT::HandEntryCheckMessage({"小規模企業共済等掛金控除", "寡婦、寡夫控除"}));
}

TEST(FormChangeHandEntryTest, OnlyListedRowsAndOnlyFromAToB) {
  MarkHandEntered({17, 18, 20, 22});
  MessageBoxRecorder boxes(MsgAnswer::Yes);
  CDeclarationT d;
  Long copy = 0;
  Long tusan = 0;
  EXPECT_EQ(d.TypeChange(0, 1, copy, tusan, "t"), 0);
  EXPECT_EQ(boxes.Count(), 1u);
  MarkHandEntered({15});
  boxes.Clear();
  EXPECT_EQ(d.TypeChange(1, 0, copy, tusan, "t"), 0);
  EXPECT_EQ(boxes.Count(), 1u);
  boxes.Clear();
  EXPECT_EQ(d.TypeChange(0, 1, copy, tusan, "t", true), 0);
  EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace
}  // namespace rudoru21::test
