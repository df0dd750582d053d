#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include "platform/Progress.h"
#include "support/MessageBoxRecorder.h"

namespace rudoru21::platform {
namespace {

TEST(MessageBox, DefaultAnswerIsTheDefaultButton) {
  struct Case {
    MsgButtons buttons;
    MsgDefault def;
    MsgAnswer expected;
  };
  const std::vector<Case> cases = {
      {MsgButtons::Ok, MsgDefault::First, MsgAnswer::Ok},
      {MsgButtons::Ok, MsgDefault::Second, MsgAnswer::Ok},
      {MsgButtons::OkCancel, MsgDefault::First, MsgAnswer::Ok},
      {MsgButtons::OkCancel, MsgDefault::Second, MsgAnswer::Cancel},
      {MsgButtons::YesNo, MsgDefault::First, MsgAnswer::Yes},
      {MsgButtons::YesNo, MsgDefault::Second, MsgAnswer::No},
      {MsgButtons::YesNo, MsgDefault::Third, MsgAnswer::Yes},
      {MsgButtons::YesNoCancel, MsgDefault::Second, MsgAnswer::No},
      {MsgButtons::YesNoCancel, MsgDefault::Third, MsgAnswer::Cancel},
  };
  for (const auto& c : cases) {
    MessageBoxRequest r;
    r.buttons = c.buttons;
    r.defaultButton = c.def;
    EXPECT_EQ(DefaultAnswer(r), c.expected) << static_cast<int>(c.buttons) << "/" << static_cast<int>(c.def);
  }
  EXPECT_EQ(static_cast<int>(MsgAnswer::Yes), 6);
  EXPECT_EQ(static_cast<int>(MsgAnswer::No), 7);
}

TEST(MessageBox, TheDefaultHandlerPrintsAndAnswersTheDefaultButton) {
  MessageBoxRequest r{"データファイルを開けません。", "RUDORU21", MsgButtons::YesNo, MsgIcon::Question, MsgDefault::Second};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox(r), MsgAnswer::No);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("データファイルを開けません。"), std::string::npos);
}

TEST(MessageBox, TheRecorderRecordsAnswersFromItsQueueAndRestoresTheDefault) {
  MessageBoxRequest r{"続行しますか？", "", MsgButtons::YesNo, MsgIcon::Question, MsgDefault::First};
  {
    test::MessageBoxRecorder recorder(MsgAnswer::Cancel);
    recorder.QueueAnswers({MsgAnswer::No, MsgAnswer::Yes});
    EXPECT_EQ(ShowMessageBox(r), MsgAnswer::No);
    EXPECT_EQ(ShowMessageBox(r), MsgAnswer::Yes);
    EXPECT_EQ(ShowMessageBox(r), MsgAnswer::Cancel);
    recorder.SetFixedAnswer(std::nullopt);
    EXPECT_EQ(ShowMessageBox(r), MsgAnswer::Yes);
    ASSERT_EQ(recorder.Count(), 4u);
    EXPECT_EQ(recorder.Requests()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(recorder.Texts()[3], "続行しますか？");
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox(r), MsgAnswer::Yes);
  EXPECT_FALSE(::testing::internal::GetCapturedStderr().empty()) << "the default handler is back";
}

TEST(Progress, ReachesTheInstalledCallbackOnly) {
  ReportProgress(1, 2, "before");  // no callback: nothing happens
  std::vector<std::string> seen;
  SetProgressCallback([&](long done, long total, const std::string& label) {
    seen.push_back(std::to_string(done) + "/" + std::to_string(total) + " " + label);
  });
  ReportProgress(1, 3, "繰越");
  ReportProgress(3, 3, "done");
  SetProgressCallback(nullptr);
  ReportProgress(4, 4, "after");
  EXPECT_EQ(seen, (std::vector<std::string>{"1/3 繰越", "3/3 done"}));
}

}  // namespace
}  // namespace rudoru21::platform
