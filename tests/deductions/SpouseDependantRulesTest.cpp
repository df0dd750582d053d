// The spouse deduction and the special spouse deduction on both sides of
// every band bound, the dependants' categories on both sides of every age
// cut-off, the counts of dependants, and the rows the two schedules feed.
#include <gtest/gtest.h>

#include <string>

#include "declaration/CSK_SinkokusyoT.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "deductions/mSK_KafuKojyoT.h"
#include "deductions/mSK_HaigusyaKojyoT.h"
#include "income/CSK_SyotokuT.h"
#include "income/InMemoryReturn.h"
#include "income/mSK_SyotokuT.h"
#include "support/CurrencyPrinter.h"
#include "taxpayers/CKumiaiT.h"

namespace rudoru21 {
namespace {

const Date kNotElderly = Date::FromYmd(1952, 1, 2);  // 69 at the end of 2021
const Date kElderly = Date::FromYmd(1952, 1, 1);     // 70 at the end of 2021

mHaigusyaKojyoTBL Spouse(long long income, Date born = kNotElderly) {
  mHaigusyaKojyoTBL r;
  r.Haigusya = 1;
  r.Name = "山田 花子";
  r.BirthDay = born;
  r.HaigusyaSyotoku = Currency(income);
  return r;
}

TEST(SpouseRulesTest, EveryBandOnBothSidesOfItsBounds) {
  struct Case {
    long long taxpayer, spouse;
    Date born;
    long long spouseDeduction, special;
    Long haigusyaKubun, tokubetsuKubun;
  };
  const Case cases[] = {
      // The spouse deduction by the taxpayer's total income.
      {9'000'000, 480'000, kNotElderly, 380'000, 0, 1, 1},
      {9'000'000, 480'000, kElderly, 480'000, 0, 1, 1},
      {9'000'001, 480'000, kNotElderly, 260'000, 0, 1, 1},
      {9'000'001, 480'000, kElderly, 320'000, 0, 1, 1},
      {9'500'000, 0, kElderly, 320'000, 0, 1, 1},
      {9'500'001, 0, kNotElderly, 130'000, 0, 1, 1},
      {9'500'001, 0, kElderly, 160'000, 0, 1, 1},
      {10'000'000, 0, kNotElderly, 130'000, 0, 1, 1},
      {10'000'001, 0, kElderly, 0, 0, 1, 0},
      // A loss is within the limit as much as 0.
      {5'000'000, -200'000, kNotElderly, 380'000, 0, 1, 1},
      // The special spouse deduction by the spouse's total income.
      {9'000'000, 480'001, kElderly, 0, 380'000, 0, 1},
      {9'000'000, 950'000, kNotElderly, 0, 380'000, 0, 1},
      {9'000'000, 950'001, kNotElderly, 0, 360'000, 0, 1},
      {9'000'000, 1'000'000, kNotElderly, 0, 360'000, 0, 1},
      {9'000'000, 1'000'001, kNotElderly, 0, 310'000, 0, 1},
      {9'000'000, 1'050'001, kNotElderly, 0, 260'000, 0, 1},
      {9'000'000, 1'100'001, kNotElderly, 0, 210'000, 0, 1},
      {9'000'000, 1'150'001, kNotElderly, 0, 160'000, 0, 1},
      {9'000'000, 1'200'001, kNotElderly, 0, 110'000, 0, 1},
      {9'000'000, 1'250'001, kNotElderly, 0, 60'000, 0, 1},
      {9'000'000, 1'300'001, kNotElderly, 0, 30'000, 0, 1},
      {9'000'000, 1'330'000, kNotElderly, 0, 30'000, 0, 1},
      {9'000'000, 1'330'001, kNotElderly, 0, 0, 0, 1},
      // ... and the taxpayer's.
      {9'000'001, 480'001, kNotElderly, 0, 260'000, 0, 1},
      {9'000'001, 950'001, kNotElderly, 0, 240'000, 0, 1},
      {9'500'000, 1'330'000, kNotElderly, 0, 20'000, 0, 1},
      {9'500'001, 950'000, kNotElderly, 0, 130'000, 0, 1},
      {9'500'001, 1'050'001, kNotElderly, 0, 90'000, 0, 1},
      {10'000'000, 1'330'000, kNotElderly, 0, 10'000, 0, 1},
      {10'000'000, 1'330'001, kNotElderly, 0, 0, 0, 1},
      {10'000'001, 480'001, kNotElderly, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::string what = "taxpayer " + std::to_string(c.taxpayer) + ", spouse " + std::to_string(c.spouse) +
                             (c.born == kElderly ? " (elderly)" : "");
    mHaigusyaKojyoTBL r = Spouse(c.spouse, c.born);
    const Currency amount = mSK_HaigusyaKojyoT::Calc(r, Currency(c.taxpayer), 2021);
    EXPECT_EQ(r.HaigusyaKojyo, Currency(c.spouseDeduction)) << what;
    EXPECT_EQ(r.TokubetsuKojyo, Currency(c.special)) << what;
    EXPECT_EQ(amount, Currency(c.spouseDeduction + c.special)) << what;
    EXPECT_EQ(r.HaigusyaKubun, c.haigusyaKubun) << what;
    EXPECT_EQ(r.TokubetsuKubun, c.tokubetsuKubun) << what;
  }
}

TEST(SpouseRulesTest, NoDeductionWithoutASpouseThatCounts) {
  const auto without = [](auto change) {
    mHaigusyaKojyoTBL r = Spouse(300'000);
    r.HaigusyaKojyo = Currency(1);
    r.TokubetsuKojyo = Currency(1);
    change(r);
    const Currency amount = mSK_HaigusyaKojyoT::Calc(r, Currency(5'000'000), 2021);
    return amount == Currency(0) && r.HaigusyaKojyo == Currency(0) && r.TokubetsuKojyo == Currency(0) &&
           r.TokubetsuKubun == 1;
  };
  EXPECT_TRUE(without([](mHaigusyaKojyoTBL& r) { r.Haigusya = 0; }));
  EXPECT_TRUE(without([](mHaigusyaKojyoTBL& r) { r.Name.clear(); }));
  EXPECT_TRUE(without([](mHaigusyaKojyoTBL& r) { r.BirthDay = Date(); }));
  EXPECT_TRUE(without([](mHaigusyaKojyoTBL& r) { r.Cyosei = 1; }));
  EXPECT_FALSE(without([](mHaigusyaKojyoTBL&) {}));
}

TEST(DependantRulesTest, CategoriesFallOnTheRightSideOfEveryAgeCutOff) {
  struct Case {
    Date born;
    Long current, code;
    long long deduction;
  };
  const Case cases[] = {
      {Date::FromYmd(2021, 12, 31), 4, 0, 0},
      {Date::FromYmd(2006, 1, 2), 4, 0, 0},        // 15
      {Date::FromYmd(2006, 1, 1), 0, 4, 380'000},  // 16
      {Date::FromYmd(2003, 1, 2), 8, 4, 380'000},  // 18
      {Date::FromYmd(2003, 1, 1), 1, 8, 630'000},  // 19
      {Date::FromYmd(1999, 1, 2), 0, 8, 630'000},  // 22
      {Date::FromYmd(1999, 1, 1), 8, 4, 380'000},  // 23
      {Date::FromYmd(1952, 1, 2), 12, 4, 380'000}, // 69
      {Date::FromYmd(1952, 1, 1), 14, 16, 580'000},
      {Date::FromYmd(1952, 1, 1), 13, 16, 580'000},
      {Date::FromYmd(1952, 1, 1), 12, 12, 480'000},
      {Date::FromYmd(1940, 6, 1), 1, 12, 480'000},
      {Date::FromYmd(1952, 1, 1), 0, 0, 0},        // not claimed stays so
  };
  for (const Case& c : cases) {
    const Long code = mSK_FuyoKojyoT::CategoryAtYearEnd(c.born, c.current, 2021);
    EXPECT_EQ(code, c.code) << c.born.ToIso() << " from code " << c.current;
    EXPECT_EQ(mSK_FuyoKojyoT::DeductionOfCategory(code), Currency(c.deduction)) << c.born.ToIso();
  }
  EXPECT_EQ(mSK_FuyoKojyoT::DeductionOfCategory(17), Currency(0));
  EXPECT_EQ(mSK_FuyoKojyoT::DeductionOfCategory(-1), Currency(0));
}

class SpouseDependantTest : public test::InMemoryReturnTest {
 protected:
  SpouseDependantTest() : InMemoryReturnTest(7) {}
  static void SetTotalIncome(long long yen) { mSK_SyotokuT::Head().GoukeiSyotoku = Currency(yen); }
  CSK_SinkokusyoT form;
  CSK_HaigusyaKojyoT spouse;
  CSK_FuyoKojyoT dependants;
};

TEST_F(SpouseDependantTest, ReMakeWritesTheSpouseRowAndItsMark) {
  spouse.SetHaigusya(1);
  spouse.SetName("山田 花子");
  spouse.SetBirthDay(kElderly);
  spouse.SetHaigusyaSyotoku(300'000);
  SetTotalIncome(9'000'000);
  spouse.ReMake();
  EXPECT_EQ(form.Sinkoku(310), Currency(480'000));
  EXPECT_EQ(form.SinkokuKubun(310), "0");

  spouse.SetHaigusyaSyotoku(1'000'000);
  spouse.ReMake();
  EXPECT_EQ(form.Sinkoku(310), Currency(360'000));
  EXPECT_EQ(form.SinkokuKubun(310), "1");

  spouse.SetCyosei(1);
  spouse.ReMake();
  EXPECT_EQ(form.Sinkoku(310), Currency(0));
  EXPECT_EQ(form.SinkokuKubun(310), "0");
}

TEST_F(SpouseDependantTest, AHandEnteredSpouseRowStopsReMakeAltogether) {
  spouse.SetHaigusya(1);
  spouse.SetName("山田 花子");
  spouse.SetBirthDay(kNotElderly);
  spouse.SetHaigusyaKojyo(5);
  spouse.SetTokubetsuKubun(7);
  form.SetSinkokuAAutoCount(21, 1);
  form.SetSinkokuA(21, Currency(123));
  SetTotalIncome(2'000'000);
  spouse.ReMake();
  EXPECT_EQ(spouse.HaigusyaKojyo(), Currency(5));
  EXPECT_EQ(spouse.TokubetsuKubun(), 7);
  EXPECT_EQ(form.Sinkoku(310), Currency(123));
}

TEST_F(SpouseDependantTest, TheCalculationWritesBothRowsFromTheFamily) {
  spouse.SetHaigusya(1);
  spouse.SetName("山田 花子");
  spouse.SetBirthDay(kNotElderly);
  spouse.SetHaigusyaSyotoku(500'000);
  dependants.SetName(1, "山田 一郎");
  dependants.SetBirthDay(1, Date::FromYmd(2001, 4, 1));
  dependants.SetName(2, "山田 次郎");
  dependants.SetBirthDay(2, Date::FromYmd(2010, 4, 1));
  dependants.NenjiKoshin();
  CSK_SyotokuT().SetSyunyuA(1, 9'000'000);
  mSK_SyotokuT::CalculateAB();
  // Salary 9,000,000 less the salary deduction 1,950,000 and the
  // income-adjustment deduction of a dependant under 23, 50,000.
  EXPECT_EQ(form.SinkokuA(7), Currency(7'000'000));
  EXPECT_EQ(form.SinkokuAKubun(1), "1");
  EXPECT_EQ(form.Sinkoku(310), Currency(380'000));  // special spouse deduction, first bands
  EXPECT_EQ(form.SinkokuKubun(310), "1");
  EXPECT_EQ(form.Sinkoku(312), Currency(630'000));

  dependants.SetBirthDay(1, Date::FromYmd(1998, 4, 1));  // 23
  dependants.SetBirthDay(2, Date());                      // an under-16 counts as well
  mSK_SyotokuT::CalculateAB();
  EXPECT_EQ(form.SinkokuA(7), Currency(7'050'000));
}

TEST_F(SpouseDependantTest, YearUpdateLeavesSlotsWithoutABirthDateAlone) {
  dependants.SetHaigusya(3, 6);
  dependants.SetFuyoKojyo(3, 1);
  dependants.SetBirthDay(4, Date::FromYmd(2006, 1, 1));
  dependants.NenjiKoshin();
  EXPECT_EQ(dependants.Haigusya(3), 6);
  EXPECT_EQ(dependants.FuyoKojyo(3), Currency(1));
  EXPECT_EQ(dependants.Haigusya(4), 4);
  EXPECT_EQ(dependants.FuyoKojyo(4), Currency(380'000));
}

TEST_F(SpouseDependantTest, CountsOfDependantsUnderAndOver16) {
  dependants.SetName(1, "一");
  dependants.SetBirthDay(1, Date::FromYmd(2006, 1, 2));  // 15
  dependants.SetBirthDay(2, Date::FromYmd(2010, 1, 1));  // nameless, still under 16
  dependants.SetName(3, "三");
  dependants.SetBirthDay(3, Date::FromYmd(2006, 1, 1));  // 16
  dependants.SetName(4, "  ");
  dependants.SetBirthDay(4, Date::FromYmd(1990, 1, 1));  // blank name: not counted
  dependants.SetName(5, "五");                           // no birth date
  EXPECT_EQ(dependants.U16Cnt(), 2);
  EXPECT_EQ(dependants.fuyoCnt(), 1);
}

TEST_F(SpouseDependantTest, SlotPropertiesOutsideOneToEightReadEmptyAndIgnoreWrites) {
  dependants.SetName(9, "x");
  dependants.SetMyNumber(0, "123456789018");
  EXPECT_EQ(dependants.Name(9), "");
  EXPECT_EQ(dependants.MyNumber(0), "");
  EXPECT_EQ(dependants.GyoNumber(8), 8);
  dependants.Clear();
  EXPECT_EQ(dependants.DecID(1), 7);
  EXPECT_EQ(dependants.Sex(1), 0);
}

TEST_F(SpouseDependantTest, SpouseBesideTheWidowAndSingleParentDeduction) {
  CSK_KafuKojyoT widow;
  EXPECT_FALSE(spouse.IsKojyoExist());
  EXPECT_TRUE(spouse.IsKojyoOK());
  SetTotalIncome(1'000'000);
  CKumiaiT().SetSex(mSK_KafuKojyoT::kFemale);
  widow.SetKafuUti(1);
  widow.SetKafu(1);
  ASSERT_TRUE(widow.IsKojyoExist());
  EXPECT_FALSE(spouse.IsKojyoOK());
  form.SetSinkokuAAutoCount(19, 1);  // the widow row by hand
  EXPECT_TRUE(spouse.IsKojyoOK());
  spouse.SetHaigusya(1);
  EXPECT_TRUE(spouse.IsKojyoExist());
}

TEST_F(SpouseDependantTest, ClearGivesTheEmptySpouse) {
  spouse.SetName("x");
  spouse.SetSex(0);
  spouse.SetTokubetsuKubun(0);
  EXPECT_EQ(spouse.Clear(), 0);
  EXPECT_EQ(spouse.DecID(), 7);
  EXPECT_EQ(spouse.Name(), "");
  EXPECT_EQ(spouse.Sex(), 1);
  EXPECT_EQ(spouse.TokubetsuKubun(), 1);
}

}  // namespace
}  // namespace rudoru21
