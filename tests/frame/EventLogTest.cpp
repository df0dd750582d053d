#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "FrameInstallation.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"

namespace rudoru21 {
namespace {

using test::FrameInstallation;

struct KindCase {
  Integer kind;
  const char* mark;
};

class EventLineTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(EventLineTest, KindMarkUserTaxpayerMessageAndTime) {
  const KindCase& c = GetParam();
  EXPECT_EQ(FormatEventLine(c.kind, "taro", EventLogTaxpayer{}, "x", "2022/02/15 09:05:07"),
            std::string(c.mark) + ",taro,0,未選択,x,2022/02/15 09:05:07");
  EXPECT_EQ(FormatEventLine(c.kind, "taro", EventLogTaxpayer{1234, "山田 太郎"}, "x", "2022/02/15 09:05:07"),
            std::string(c.mark) + ",taro,1234,山田 太郎,x,2022/02/15 09:05:07");
}

TEST(EventLineNames, ControlCharactersOfNamesAndMessagesAreEscaped) {
  const std::string name = "\x1b]0;pwned\x07山田\xe2\x80\xae太郎\r";
  EXPECT_EQ(FormatEventLine(3, "ta\x1bro", EventLogTaxpayer{7, name}, "保存 " + name, "2022/02/15 09:05:07"),
            "【エラー】,ta\\x1Bro,7,\\x1B]0;pwned\\x07山田\\u202E太郎\\x0D,"
            "保存 \\x1B]0;pwned\\x07山田\\u202E太郎\\x0D,2022/02/15 09:05:07");
}

INSTANTIATE_TEST_SUITE_P(Kinds, EventLineTest,
                         ::testing::Values(KindCase{1, "【機能】"}, KindCase{2, "【警告】"}, KindCase{3, "【エラー】"},
                                           KindCase{7, "【その他】"}, KindCase{0, "【その他】"},
                                           KindCase{-1, "【その他】"}));

class EventLogTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(sys.Initial(), 0); }
  std::string LogText() const { return FrameInstallation::ReadFile(SysBlock().EvLogFile); }

  FrameInstallation inst;
  CSYS sys;
};

TEST_F(EventLogTest, EachCallAppendsOneLineEndedByCrLf) {
  ASSERT_FALSE(FrameInstallation::Exists(SysBlock().EvLogFile));  // created by the first line
  ASSERT_EQ(sys.SysEvLogWrite(EvLogKind::kWarning, "x"), 0);
  ASSERT_EQ(sys.SysEvLogWrite(7, "二行目"), 0);
  const std::string user = SysBlock().WindowsUserName;
  const std::regex expected("【警告】," + user + ",0,未選択,x,20[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n" +
                            "【その他】," + user + ",0,未選択,二行目,20[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9:]{8}\r\n");
  EXPECT_TRUE(std::regex_match(LogText(), expected)) << LogText();
}

TEST_F(EventLogTest, CurrentTaxpayerIsNamed) {
  SetEventLogTaxpayerSource([] { return EventLogTaxpayer{57, "佐藤 花子"}; });
  ASSERT_EQ(sys.SysEvLogWrite(EvLogKind::kFunction, "保存しました"), 0);
  SetEventLogTaxpayerSource(nullptr);
  EXPECT_EQ(LogText().find("【機能】," + SysBlock().WindowsUserName + ",57,佐藤 花子,保存しました,"), 0u);
}

TEST_F(EventLogTest, FailingTaxpayerSourceCountsAsNoTaxpayer) {
  SetEventLogTaxpayerSource([]() -> EventLogTaxpayer { throw std::runtime_error("no register"); });
  ASSERT_EQ(sys.SysEvLogWrite(EvLogKind::kWarning, "x"), 0);
  SetEventLogTaxpayerSource(nullptr);
  EXPECT_NE(LogText().find(",0,未選択,x,"), std::string::npos);
}

TEST_F(EventLogTest, PersonalNumbersAndLineBreaksNeverReachTheLog) {
  ASSERT_EQ(sys.SysEvLogWrite(EvLogKind::kError, "番号 123456789018 / 1234-5678-9018 / 1234 5678 9018 を保存\r\nできません"), 0);
  ASSERT_EQ(sys.SysEvLogWrite(EvLogKind::kError, "金額 1234567890123 件数 12345678901"), 0);
  const std::string text = LogText();
  EXPECT_EQ(text.find("123456789018"), std::string::npos);
  EXPECT_EQ(text.find("5678-9018"), std::string::npos);
  EXPECT_NE(text.find("番号 ************ / ****-****-**** / **** **** **** を保存  できません,"), std::string::npos);
  EXPECT_NE(text.find("金額 1234567890123 件数 12345678901,"), std::string::npos);  // other lengths stay
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
}

TEST_F(EventLogTest, MissingLogFolderFails) {
  std::filesystem::remove_all(inst.Install() + "log");
  EXPECT_EQ(sys.SysEvLogWrite(EvLogKind::kFunction, "x"), -1);
}

TEST(EventLogWithoutStartUpTest, Fails) {
  CSYS sys;
  EXPECT_EQ(sys.SysEvLogWrite(EvLogKind::kFunction, "x"), -1);
}

}  // namespace
}  // namespace rudoru21
