#include <gtest/gtest.h>

#include "core/Date.h"
#include "core/Variant.h"
#include "frame/mSYS.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {
namespace {

class KumiaiFlags : public ::testing::Test {
 protected:
  void SetUp() override {
    mKumiaiT::Current() = mKumiaiTBL{};
    SysBlock().ReportYear = 2021;
  }
  CKumiaiT k;
};

TEST_F(KumiaiFlags, ElderlyFromTheFirstOfJanuary1957ForReportYear2021) {
  k.SetBirthDay(Date::FromYmd(1957, 1, 1));
  EXPECT_TRUE(k.IsRonensya());
  k.SetBirthDay(Date::FromYmdHms(1957, 1, 1, 18, 0, 0));
  EXPECT_TRUE(k.IsRonensya()) << "the time of day does not count";
  k.SetBirthDay(Date::FromYmd(1957, 1, 2));
  EXPECT_FALSE(k.IsRonensya());
  k.SetBirthDay(Date());
  EXPECT_TRUE(k.IsRonensya()) << "no birth date counts as elderly";
}

TEST_F(KumiaiFlags, ElderlyLimitMovesWithTheReportYear) {
  k.SetBirthDay(Date::FromYmd(1958, 1, 1));
  SysBlock().ReportYear = 2022;
  EXPECT_TRUE(k.IsRonensya());
  SysBlock().ReportYear = 2001;
  k.SetBirthDay(Date::FromYmd(1937, 1, 1));
  EXPECT_TRUE(k.IsRonensya());
  k.SetBirthDay(Date::FromYmd(1937, 1, 2));
  EXPECT_FALSE(k.IsRonensya());
}

TEST_F(KumiaiFlags, KakuteiTypeWritesNothingWhileNotInAmendedMode) {
  k.SetSyuseiMode(2);
  k.SetKakuteiTypeA(true);
  EXPECT_EQ(k.SyuseiMode(), 2);
  EXPECT_FALSE(k.KakuteiTypeA());
  EXPECT_FALSE(k.KakuteiTypeB()) << "low bits without the mode bit mean nothing";

  Long argument = 3;
  k.SetKakuteiTypeB(argument, true);
  EXPECT_EQ(argument, 0) << "an argument out of amended mode becomes 0";
}

TEST_F(KumiaiFlags, KakuteiTypeSelectsTheFormInAmendedMode) {
  k.SetIsSyuseiMode(true);
  EXPECT_EQ(k.SyuseiMode(), 256);
  k.SetKakuteiTypeA(true);
  EXPECT_EQ(k.SyuseiMode(), 257);
  EXPECT_TRUE(k.KakuteiTypeA());
  k.SetKakuteiTypeA(false);
  EXPECT_EQ(k.SyuseiMode(), 258) << "false selects the other form";
  EXPECT_TRUE(k.KakuteiTypeB());
  k.SetKakuteiTypeB(false);
  EXPECT_EQ(k.SyuseiMode(), 257);
  k.SetIsSyuseiMode(false);
  EXPECT_EQ(k.SyuseiMode(), 1);
  EXPECT_FALSE(k.KakuteiTypeA());
}

TEST_F(KumiaiFlags, ArgumentFormsChangeTheArgumentAndLeaveTheRecord) {
  k.SetHaveDoc(0);
  Long haveForm = 0;
  k.SetHaveKSN_FGenka(haveForm, true);
  EXPECT_EQ(haveForm, 8);
  EXPECT_TRUE(k.HaveKSN_FGenka(haveForm));
  EXPECT_FALSE(k.HaveKSN_FGenka());
  EXPECT_EQ(k.HaveDoc(), 0);

  Long mode = 256;
  k.SetKakuteiTypeB(mode, true);
  EXPECT_EQ(mode, 258);
  EXPECT_TRUE(k.KakuteiTypeB(mode));
  EXPECT_EQ(k.SyuseiMode(), 0);
}

TEST_F(KumiaiFlags, HaveDocBitsAreIndependent) {
  k.SetHaveKSN_NSyusi(true);
  k.SetHaveKSN_NGenka(true);
  EXPECT_EQ(k.HaveDoc(), 5);
  k.SetHaveKSN_NSyusi(true);
  EXPECT_EQ(k.HaveDoc(), 5) << "setting a set bit keeps it";
  k.SetHaveKSN_NSyusi(false);
  k.SetHaveKSN_FSyusi(false);
  EXPECT_EQ(k.HaveDoc(), 4);
  EXPECT_TRUE(k.HaveKSN_NGenka());
  EXPECT_FALSE(k.HaveKSN_FSyusi());
}

TEST_F(KumiaiFlags, PaymentOrRefund) {
  EXPECT_TRUE(k.IsNozeiType());
  k.SetIsKanpuType(true);
  EXPECT_EQ(k.NozeiType(), 1);
  EXPECT_FALSE(k.IsNozeiType());

  EXPECT_TRUE(k.IsNozeiType(Variant("not a number")));
  EXPECT_TRUE(k.IsNozeiType(Variant::Null()));
  EXPECT_TRUE(k.IsNozeiType(Variant(Long{0})));
  EXPECT_FALSE(k.IsNozeiType(Variant(Long{1})));
  EXPECT_TRUE(k.IsKanpuType(Variant("1")));
  Variant area("x");
  k.SetIsKanpuType(area, false);
  EXPECT_EQ(area.ToLong(), 0);
  EXPECT_EQ(k.NozeiType(), 1) << "the record is left alone";
}

TEST_F(KumiaiFlags, GetTypeTestsTheRecordsFormBits) {
  k.SetB_Type(0);
  EXPECT_TRUE(k.GetType(0));
  EXPECT_FALSE(k.GetType(1));
  k.SetB_Type(1 | 4);
  EXPECT_FALSE(k.GetType(0));
  EXPECT_TRUE(k.GetType(1));
  EXPECT_TRUE(k.GetType(4));
  EXPECT_FALSE(k.GetType(2));
}

TEST_F(KumiaiFlags, NumberFormatsUseTheRecordWhenNoTextIsGiven) {
  k.SetKumiaiNo("00123");
  EXPECT_EQ(k.KumiaiNoZeroSuppress(), "123");
  EXPECT_EQ(k.KumiaiNoZeroFull(), "000000000123");
  EXPECT_EQ(k.KumiaiNoSpaceFull(), "         123");
  EXPECT_EQ(k.KumiaiNoZeroFull("123"), "000000000123");
  EXPECT_EQ(k.KumiaiNoZeroSuppress("000"), "");
}

TEST(NextKumiaiNo, SkipsWhatIsNotAWholeNumberOfDigits) {
  EXPECT_EQ(mKumiaiT::NextKumiaiNo({}), 1);
  EXPECT_EQ(mKumiaiT::NextKumiaiNo({"2", "10", "9"}), 11);
  EXPECT_EQ(mKumiaiT::NextKumiaiNo({"", "abc", "-5", "1.5", " 7 ", "1e9"}), 8);
  EXPECT_EQ(mKumiaiT::NextKumiaiNo({"2147483646"}), 2147483647);
  EXPECT_EQ(mKumiaiT::NextKumiaiNo({"2147483647"}), -1);
  EXPECT_EQ(mKumiaiT::NextKumiaiNo({"12", "2147483648"}), 13);
  EXPECT_EQ(mKumiaiT::NextKumiaiNo({"000000000000000000000000000031"}), 32);
}

}  // namespace
}  // namespace rudoru21
