#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/ReturnClaims.h"
#include "declaration/mDeclarationT.h"
#include "income/CSK_SyotokuT.h"
#include "losses/LossReturn.h"
#include "statements/CKS_GenkaCalcT.h"
#include "statements/GenkaRows.h"
#include "statements/mKS_GenkaCalcT.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Transaction.h"
#include "support/CurrencyPrinter.h"
#include "support/DataFileTest.h"
#include "support/LastYearData.h"
#include "support/TestData.h"
#include "yeartransition/CPastDataT.h"
#include "yeartransition/NextYearTables.h"
#include "yeartransition/mNextYear.h"
#include "yeartransition/mPastDataT.h"

namespace rudoru21 {
namespace {

constexpr int kReturns = 8;

test::TestInstallation::Options WithLastYear() {
  test::TestInstallation::Options o;
  o.withPreviousYear = true;
  return o;
}

// This year's installation with last year's beside it, last year's file
// filled with kReturns returns; this year's file open as the data file.
class CarryOverTest : public test::DataFileTest {
 protected:
  CarryOverTest() : DataFileTest(WithLastYear()) {}

  void SetUp() override {
    DataFileTest::SetUp();
    store::Database::OpenOptions o;
    o.password = "629";
    auto last = store::Database::Open(LastYearsFile(), o);
    test::FillLastYearsFile(*last, kReturns);
    last->Close();
  }

  std::string LastYearsFile() const { return install_.PreviousYear()->dataFile; }

  mNextYear::Summary Carry(bool withUsers = true) {
    mNextYear::Options options;
    options.prevDataFile = LastYearsFile();
    options.withUsers = withUsers;
    return mNextYear::CarryOver(options);
  }

  Currency Amount(const std::string& sql, const std::vector<Variant>& params = {}) {
    const Variant v = Db().Lookup(sql, params);
    return v.IsNull() ? Currency() : v.ToCurrency();
  }
};

TEST_F(CarryOverTest, EveryReturnIsCarriedAndRolledIntoTheNewYear) {
  // Rows of this year's file that the carry-over replaces or empties.
  test::InsertRow(Db(), "UserTBL", {{"UserName", Variant(std::string("今年の利用者"))}});
  test::InsertRow(Db(), "SK_SyuseiSinkokuTBL", {{"DecID", Variant(Long{99})}});
  const std::string before = test::FileBytes(LastYearsFile());

  const mNextYear::Summary s = Carry();
  EXPECT_EQ(s.total, kReturns);
  EXPECT_EQ(s.carried, kReturns);
  EXPECT_EQ(s.failed, 0);
  EXPECT_EQ(test::FileBytes(LastYearsFile()), before) << "last year's file changed";

  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE DecYear = 2021 AND Spec = 4 AND UsedFlg = 0"
                  " AND OutputDate IS NULL AND ETax = 0"),
            kReturns);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE JanJusyo1 = '同上' AND SofuTokki = ''"), kReturns);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM UserTBL WHERE UserName = '前年の利用者'"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM UserTBL WHERE UserName = '今年の利用者'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SyuseiSinkokuTBL"), 0) << "a table in no list starts empty";
  // The rows that only served the roll-forward are gone.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SinkokusyoTBL"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_SonsitsuSonekiTBL"), 0);

  // Form A return 1: last year's figures kept, dependant now 19, spouse and disability reset.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PastDataTBL WHERE DecID = 1 AND ReportYear = 2020"), 3);
  EXPECT_EQ(Amount("SELECT Kingaku2 FROM PastDataTBL WHERE DecID = 1 AND TotalID = 1"), Currency(3560000));
  EXPECT_EQ(Amount("SELECT Kingaku8 FROM PastDataTBL WHERE DecID = 1 AND TotalID = 1"), Currency(-35000));
  EXPECT_EQ(Count("SELECT Haigusya FROM SK_FuyoKojyoTBL WHERE DecID = 1"), 8) << "specified dependant at 19";
  EXPECT_EQ(Count("SELECT Joken FROM SK_HaigusyaKojyoTBL WHERE DecID = 1"), 6);
  EXPECT_EQ(Count("SELECT Haigusya FROM SK_HaigusyaKojyoTBL WHERE DecID = 1"), 1);
  EXPECT_EQ(Amount("SELECT HaigusyaKojyo FROM SK_HaigusyaKojyoTBL WHERE DecID = 1"), Currency());
  EXPECT_EQ(Amount("SELECT KinroSyogaiKojyo FROM SK_KinroSyogaiKojyoTbl WHERE DecID = 1"), Currency(270000));
  EXPECT_EQ(Amount("SELECT SyogaiKojyo FROM SK_KinroSyogaiKojyoTbl WHERE DecID = 1"), Currency());
  EXPECT_EQ(Amount("SELECT Kingaku FROM SK_SyakaiKojyoTBL WHERE DecID = 1"), Currency());
  EXPECT_EQ(Amount("SELECT Syunyu FROM SK_SyotokuTBL WHERE DecID = 1"), Currency());

  // Loss return 2: the grid moved one year, last year's losses added, still a loss return.
  for (Long r = 0; r < 14; ++r) {
    EXPECT_EQ(Amount("SELECT Zennen FROM SK_SonsitsuKurikosiTBL WHERE DecID = 2 AND GyoNumber = ?", {Variant(r + 1)}),
              Currency(1000 * (r + 7)))
        << "row " << r;
  }
  EXPECT_EQ(Amount("SELECT Zennen FROM SK_SonsitsuKurikosiTBL WHERE DecID = 2 AND GyoNumber = 15"), Currency(700000));
  EXPECT_EQ(Amount("SELECT Zennen FROM SK_SonsitsuKurikosiTBL WHERE DecID = 2 AND GyoNumber = 16"), Currency(300000));
  EXPECT_EQ(Amount("SELECT SUM(Honnen) FROM SK_SonsitsuKurikosiTBL WHERE DecID = 2"), Currency());
  EXPECT_EQ(Count("SELECT B_Type FROM DeclarationTbl WHERE DeclarationID = 2"), 11);
  // A return that is not a loss return keeps no carried losses.
  EXPECT_EQ(Amount("SELECT SUM(ABS(Zennen) + ABS(Yokunen)) FROM SK_SonsitsuKurikosiTBL WHERE DecID <> 2 AND DecID <> 7"),
            Currency());

  // Return 3: single parent, municipality merged, re-residence ended, housing carried part.
  EXPECT_EQ(Count("SELECT Hitorioya FROM SK_RonenKafuKojyoTbl WHERE DecID = 3"), 1);
  EXPECT_EQ(Count("SELECT Kafu FROM SK_RonenKafuKojyoTbl WHERE DecID = 3"), 0);
  EXPECT_EQ(Count("SELECT AdrCode FROM KumiaiTbl WHERE KumiaiID = 3"), 23213);
  EXPECT_EQ(Count("SELECT JanAdrCode FROM KumiaiTbl WHERE KumiaiID = 3"), 23213);
  EXPECT_EQ(Count("SELECT Opt2 FROM JyutakuKojyo1TBL WHERE DecID = 3"), 1);
  EXPECT_EQ(Count("SELECT Opt4 FROM JyutakuKojyo1TBL WHERE DecID = 3"), 1);
  EXPECT_EQ(Amount("SELECT MisumiKojyo FROM NinteiTyoukiTBL WHERE DecID = 3"), Currency(50000));
  EXPECT_EQ(Amount("SELECT Kurikosi FROM NinteiTyoukiTBL WHERE DecID = 3"), Currency());
  EXPECT_EQ(Db().Lookup("SELECT Name FROM SK_HokenMeisaiTBL WHERE DecID = 3 AND GyoNumber = 1").ToString(), "保険2");
  EXPECT_EQ(Db().Lookup("SELECT Name FROM SK_HokenMeisaiTBL WHERE DecID = 3 AND GyoNumber = 2").ToString(), "保険4");
  EXPECT_EQ(Db().Lookup("SELECT Name FROM SK_HokenMeisaiTBL WHERE DecID = 3 AND GyoNumber = 4").ToString(), "");

  // Return 4: the amended taxpayer leaves amendment mode on form A.
  EXPECT_EQ(Count("SELECT SyuseiMode FROM KumiaiTbl WHERE KumiaiID = 4"), 0);
  EXPECT_EQ(Count("SELECT B_Type FROM DeclarationTbl WHERE DeclarationID = 4"), 0);
  EXPECT_EQ(Count("SELECT Kingaku9 FROM PastDataTBL WHERE DecID = 4 AND TotalID = 1"), 257);
}

// The same 2021 return typed by hand: taxpayer and return kHandID, whose
// rows a preparer enters for the new year.
constexpr Long kHandID = 100;
using Rows = std::vector<std::pair<std::string, Variant>>;
Variant Yen(long long amount) { return Variant(Currency(amount)); }

void TypeRow(store::Database& db, const std::string& table, Rows row) {
  row.insert(row.begin(), {"DecID", Variant(kHandID)});
  test::InsertRow(db, table, row);
}

void TypeTaxpayerAndReturn(store::Database& db, Long sex, Long taxpayerType, Long returnType) {
  test::InsertRow(db, "KumiaiTbl", {{"GroupID", Variant(Long{1})}, {"KumiaiNo", Variant(std::string("hand"))},
                                    {"KumiaiID", Variant(kHandID)}, {"Sex", Variant(sex)},
                                    {"BirthDay", Variant(Date::FromYmd(1970, 4, 1))}, {"B_Type", Variant(taxpayerType)}});
  test::InsertRow(db, "DeclarationTbl", {{"DeclarationID", Variant(kHandID)}, {"KumiaiID", Variant(kHandID)},
                                         {"DecYear", Variant(Long{2021})}, {"B_Type", Variant(returnType)}});
}

// What every kind has: the salary line, the pension contribution's kind and
// the child, 19 at the end of 2021: a specified dependant, whose deduction the
// dependants' screen works out as the child is entered.
void TypeCommonRows(store::Database& db) {
  TypeRow(db, "SK_SyotokuTBL", {{"GyoNumber", Variant(Long{6})}, {"Syurui", Variant(Long{6})}});
  TypeRow(db, "SK_SyakaiKojyoTBL", {{"GyoNumber", Variant(Long{1})}, {"Kind", Variant(std::string("国民年金"))}});
  TypeRow(db, "SK_FuyoKojyoTBL", {{"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("子"))},
                                  {"BirthDay", Variant(Date::FromYmd(2002, 5, 1))}, {"Haigusya", Variant(Long{8})},
                                  {"FuyoKojyo", Yen(630000)}});
}

void TypeSpouse(store::Database& db, const Date& birthday) {
  TypeRow(db, "SK_HaigusyaKojyoTBL", {{"Name", Variant(std::string("配偶者"))}, {"BirthDay", Variant(birthday)},
                                      {"Joken", Variant(Long{6})}, {"Haigusya", Variant(Long{1})},
                                      {"HaigusyaKubun", Variant(Long{1})}, {"TokubetsuKubun", Variant(Long{1})}});
}

void TypeSalariedFormA(store::Database& db) {
  TypeTaxpayerAndReturn(db, 1, 0, 0);
  TypeCommonRows(db);
  TypeSpouse(db, Date::FromYmd(1972, 1, 1));
  TypeRow(db, "SK_KinroSyogaiKojyoTbl", {{"KinroKojyo", Yen(270000)}, {"KinroSyogaiKojyo", Yen(270000)}});
}

// The losses of 2018 to 2020 still to deduct, as the preparer reads them off
// last year's loss schedule.
void TypeBlueLoss(store::Database& db) {
  TypeTaxpayerAndReturn(db, 0, 1 | 8, 1 | 2 | 8);
  TypeCommonRows(db);
  for (Long r = 0; r < 22; ++r) {
    const long long zennen = r < 14 ? 1000 * (r + 7) : r == 14 ? 700000 : r == 15 ? 300000 : 0;
    TypeRow(db, "SK_SonsitsuKurikosiTBL", {{"GyoNumber", Variant(r + 1)}, {"Zennen", Yen(zennen)}});
  }
}

// Single parent now; the certified housing's part left from 2020 carried.
void TypeWidow(store::Database& db) {
  TypeTaxpayerAndReturn(db, 1, 1, 1);
  TypeCommonRows(db);
  TypeRow(db, "SK_RonenKafuKojyoTbl", {{"Hitorioya", Variant(Long{1})}});
  TypeRow(db, "JyutakuKojyo1TBL", {{"Opt2", Variant(Long{1})}, {"Opt4", Variant(Long{1})}});
  TypeRow(db, "NinteiTyoukiTBL", {{"Date", Variant(Date::FromYmd(2019, 6, 1))}, {"Kouzou", Variant(Long{1})},
                                  {"MisumiKojyo", Yen(50000)}});
  for (Long g = 1; g <= 4; ++g) {
    TypeRow(db, "SK_HokenMeisaiTBL", {{"GyoNumber", Variant(g)}, {"Type", Variant(Long{3})},
                                      {"Name", Variant(std::string(g == 1 ? "保険2" : g == 2 ? "保険4" : ""))}});
  }
}

void TypeAmended(store::Database& db) {
  TypeTaxpayerAndReturn(db, 0, 0, 0);
  TypeCommonRows(db);
}

void TypeEverySchedule(store::Database& db) {
  TypeTaxpayerAndReturn(db, 1, 1 | 2, 1 | 2);
  TypeCommonRows(db);
  TypeSpouse(db, Date::FromYmd(1975, 8, 1));
  TypeRow(db, "SK_RonenKafuKojyoTbl", {{"Kafu", Variant(Long{0})}});
  TypeRow(db, "SK_KinroSyogaiKojyoTbl", {});
  TypeRow(db, "SK_JigyoSenjusyaTBL", {{"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("専従者"))},
                                      {"Zokugara", Variant(std::string("妻"))}});
  TypeRow(db, "SK_ZeirisiTbl", {{"Name", Variant(std::string("税理士"))}});
  TypeRow(db, "SK_JyuminzeiTBL", {{"SenName", Variant(std::string("専従者"))}});
  TypeRow(db, "SyotokuUtiwakeTBL", {{"GyoNumber", Variant(Long{1})}, {"Syurui", Variant(Long{7})},
                                    {"Syubetu", Variant(Long{1})}, {"Syumoku", Variant(std::string("年金"))}});
  TypeRow(db, "JyutakuKojyo1TBL", {{"Opt2", Variant(Long{1})}, {"Opt4", Variant(Long{1})}});
  TypeRow(db, "JyutakuKojyo2TBL", {{"GyoNumber", Variant(Long{1})}});
  TypeRow(db, "JyutakuKojyo3TBL", {{"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("銀行"))}});
  TypeRow(db, "JyutakuSyomeisyoTBL", {{"GyoNumber", Variant(Long{1})}});
  TypeRow(db, "SK_SeimeiKojyoTbl", {});
  TypeRow(db, "SK_SongaiKojyoTbl", {});
  TypeRow(db, "NinteiTyoukiTBL", {});
  for (Long g = 1; g <= 2; ++g) {
    TypeRow(db, "SK_HokenMeisaiTBL", {{"GyoNumber", Variant(g)}, {"Type", Variant(Long{1})},
                                      {"Name", Variant("生命保険" + std::to_string(g))}});
  }
  TypeRow(db, "IryoUtiwakeTBL", {{"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("本人"))},
                                 {"Siharaisaki", Variant(std::string("病院"))}});
  // The truck as the depreciation screen takes it in 2021: opening at 990,000.
  CKS_GenkaCalcT calculator;
  mKS_GenkaCalcT::Record() = mKS_GenkaCalcTBL{};
  calculator.SetCyohyoID(mKS_GenkaCalcT::kAgricultureStatement);
  calculator.SetGSyutokuDate(Date::FromYmd(2019, 4, 1));
  calculator.SetNSyutokuG(Currency(1'200'000));
  calculator.SetNKisyuZan(Currency(990'000));
  calculator.SetNTaiyoYear(10);
  calculator.SetGHouhouComb(mKS_GenkaCalcT::Method::kStraightLine);
  calculator.SetNSyokyakuR(Currency::Parse("0.1"));
  calculator.SetNKasituke(Currency(100));
  calculator.GenkaCalc(Variant(false));
  statements::GenkaTBLRow truck;
  truck.ShokyakuID = 1;
  truck.Name1 = "トラック";
  truck.asset = mKS_GenkaCalcT::Record();
  std::vector<statements::GenkaTBLRow> rows{truck};
  statements::ReplaceGenkaRows(db, kHandID, mKS_GenkaCalcT::kAgricultureStatement, rows);
}

// The 2021 figures, entered alike on both returns once loaded.
void EnterSalary() {
  CSK_SyotokuT().SetSyunyuA(layout::SummaryLineOfKind(IncomeKind::kSalary, false), Currency(5'000'000));
}

void EnterBusinessIncome() {
  CSK_SyotokuT summary;
  const Long line = layout::SummaryLineOfKind(IncomeKind::kBusiness, true);
  summary.SetSyunyu(line, Currency(8'000'000));
  summary.SetKeihi(line, Currency(5'000'000));
  summary.SetKakuSyotoku(line, Currency(3'000'000));
}

// The agriculture statement's income after the year's depreciation of the
// return's assets.
void EnterAgricultureIncome() {
  Currency depreciation;
  for (const statements::GenkaTBLRow& row : statements::LoadGenkaRows(*CDB().MyDataBase(), mDeclarationT::DeclarationID())) {
    depreciation += row.asset.NKeihi;
  }
  CSK_SyotokuT summary;
  const Long line = layout::SummaryLineOfKind(IncomeKind::kAgriculture, true);
  summary.SetSyunyu(line, Currency(6'000'000));
  summary.SetKakuSyotoku(line, Currency(3'000'000) - depreciation);
}

struct ByHandCase {
  const char* name;
  test::ReturnKind kind;
  void (*type)(store::Database&);
  void (*enterYear)();
  // A figure that shows a carried answer acting: its form row and amount.
  Long row;
  long long amount;
};

void PrintTo(const ByHandCase& c, std::ostream* os) { *os << c.name; }

const ByHandCase kByHandCases[] = {
    {"SalariedFormA", test::ReturnKind::kSalariedFormA, TypeSalariedFormA, EnterSalary, layout::FormA::kDependants,
     630000},
    // The losses still carried: 7,000 to 20,000 of the earlier years, 700,000 and 300,000 of 2020.
    {"BlueLoss", test::ReturnKind::kBlueLoss, TypeBlueLoss, EnterBusinessIncome, layout::FormB::kLossCarriedForward,
     1189000},
    {"WidowSingleParent", test::ReturnKind::kWidow, TypeWidow, EnterBusinessIncome, layout::FormB::kWidowSingleParent,
     350000},
    {"WidowCertifiedHousing", test::ReturnKind::kWidow, TypeWidow, EnterBusinessIncome,
     layout::FormB::kHousingRetrofitCredit, 50000},
    {"Amended", test::ReturnKind::kAmended, TypeAmended, EnterSalary, layout::FormA::kDependants, 630000},
    // 3,000,000 less the truck's 120,000 of 2021.
    {"EverySchedule", test::ReturnKind::kEverySchedule, TypeEverySchedule, EnterAgricultureIncome,
     layout::FormB::kAgricultureIncome, 2880000},
};

// Loads the 2021 return of the taxpayer as a front end does, enters the
// year's figures, computes it (with the loss schedule of a loss return) and
// gives its form rows (form A or B, as the return is).
std::vector<Currency> ComputedForm(Long kumiaiID, void (*enterYear)()) {
  CDeclarationT d;
  d.Clear();
  d.SetKumiaiID(kumiaiID);
  d.SetDecYear(2021);
  EXPECT_EQ(d.Create(), 1) << "taxpayer " << kumiaiID;
  d.CreateAllData();
  enterYear();
  d.CalculateAB();
  losses::ComputeLossReturn();
  const CSK_SinkokusyoT form;
  const bool formB = mDeclarationT::IsTypeB();
  std::vector<Currency> rows;
  for (Long n = 1; n <= (formB ? layout::FormB::kRows : layout::FormA::kRows); ++n) {
    rows.push_back(formB ? form.SinkokuB(n) : form.SinkokuA(n));
  }
  return rows;
}

class CarriedVersusByHand : public CarryOverTest, public testing::WithParamInterface<ByHandCase> {};

TEST_P(CarriedVersusByHand, ACarriedReturnComputesAsTheSameReturnEnteredByHand) {
  const ByHandCase& c = GetParam();
  ASSERT_EQ(Carry().carried, kReturns);
  const Long carriedID = static_cast<Long>(c.kind) + 1;
  ASSERT_EQ(test::KindOfReturn(carriedID), c.kind);
  {
    store::Transaction typing(Db());
    c.type(Db());
    typing.Commit();
  }

  const std::vector<Currency> carried = ComputedForm(carriedID, c.enterYear);
  const std::vector<Currency> byHand = ComputedForm(kHandID, c.enterYear);
  ASSERT_EQ(carried.size(), byHand.size()) << "the two returns are not on the same form";
  for (std::size_t n = 0; n < carried.size(); ++n) {
    EXPECT_EQ(carried[n], byHand[n]) << "row " << n + 1 << " (carried, by hand)";
  }
  EXPECT_EQ(carried[c.row - 1], Currency(c.amount)) << "row " << c.row;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CarriedVersusByHand, testing::ValuesIn(kByHandCases),
                         [](const testing::TestParamInfo<ByHandCase>& info) { return std::string(info.param.name); });

TEST_F(CarryOverTest, RunningAgainSkipsTheCarriedReturnsAndChangesNothing) {
  ASSERT_EQ(Carry().carried, kReturns);
  const std::string once = test::DumpDataFile(Db());
  const mNextYear::Summary again = Carry();
  EXPECT_EQ(again.carried, 0);
  EXPECT_EQ(again.skipped, kReturns);
  ASSERT_FALSE(again.notCarried.empty());
  EXPECT_EQ(again.notCarried.front().reason, "already carried");
  EXPECT_EQ(test::DumpDataFile(Db()), once);
}

TEST_F(CarryOverTest, AStoppedRunIsFinishedByTheNextAsIfItHadNotStopped) {
  // The run stops after three returns, as a killed process would: the
  // returns of the batch it was in are not kept.
  mNextYear::Options options;
  options.prevDataFile = LastYearsFile();
  options.returnsPerCommit = 2;
  struct Stop {};
  EXPECT_THROW(mNextYear::CarryOver(options,
                                    [](Long done, Long) {
                                      if (done == 3) throw Stop{};
                                    }),
               Stop);
  EXPECT_TRUE(mNextYear::CarryOverStarted(Db(), LastYearsFile()));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl"), 2);
  const mNextYear::Summary rest = Carry();
  EXPECT_EQ(rest.carried, kReturns - 2);
  EXPECT_EQ(rest.skipped, 2);
  const std::string resumed = test::DumpDataFile(Db());

  // The same carry-over in one go on a fresh copy of this year's file.
  Db().Execute("DELETE FROM CarryOverTBL");
  ASSERT_EQ(Carry().carried, kReturns);
  EXPECT_EQ(test::DumpDataFile(Db()), resumed);
}

TEST_F(CarryOverTest, DepreciationAndFamilyEmployeesRollIntoTheNewYear) {
  {
    store::Database::OpenOptions o;
    o.password = "629";
    auto last = store::Database::Open(LastYearsFile(), o);
    // A tractor bought 15 April 2020 (nine months of 2020 depreciated), and
    // an asset sold in 2020, which ends with last year.
    statements::GenkaTBLRow tractor =
        test::StraightLineAsset(1, "トラクター", Date::FromYmd(2020, 4, 15), Currency(), Currency(1'110'000));
    tractor.KichuZoka = Currency(1'200'000);
    statements::GenkaTBLRow sold = tractor;
    sold.ShokyakuID = 2;
    sold.Name1 = "売却した車";
    sold.asset.GJyokyakuComb = 1;
    std::vector<statements::GenkaTBLRow> rows{tractor, sold};
    statements::ReplaceGenkaRows(*last, 2, mKS_GenkaCalcT::kAgricultureStatement, rows);
    test::InsertRow(*last, "SK_JigyoSenjusyaTBL",
                    {{"DecID", Variant(Long{2})}, {"GyoNumber", Variant(Long{1})},
                     {"Name", Variant(std::string("専従者"))}, {"Zokugara", Variant(std::string("妻"))},
                     {"Text", Variant(std::string("農業 12月"))}, {"Kingaku", Variant(Currency(860'000))}});
    last->Close();
  }

  ASSERT_EQ(Carry().carried, kReturns);

  const std::vector<statements::GenkaTBLRow> carried = statements::LoadGenkaRows(Db(), 2);
  ASSERT_EQ(carried.size(), 1u) << "the sold asset ends with last year";
  EXPECT_EQ(carried[0].Name1, "トラクター");
  EXPECT_EQ(carried[0].asset.NKisyuZan, Currency(1'110'000)) << "this year opens at last year's closing value";
  EXPECT_EQ(carried[0].asset.GKikanNum, 12);
  EXPECT_EQ(carried[0].asset.NTouki, Currency(120'000));
  EXPECT_EQ(carried[0].KichuZoka, Currency()) << "last year's additions are not this year's";
  EXPECT_EQ(Db().Lookup("SELECT Name FROM SK_JigyoSenjusyaTBL WHERE DecID = 2").ToString(), "専従者");
  EXPECT_EQ(Db().Lookup("SELECT Zokugara FROM SK_JigyoSenjusyaTBL WHERE DecID = 2").ToString(), "妻");
  EXPECT_EQ(Amount("SELECT Kingaku FROM SK_JigyoSenjusyaTBL WHERE DecID = 2"), Currency()) << "the year's amount";
  EXPECT_TRUE(Db().Lookup("SELECT Text FROM SK_JigyoSenjusyaTBL WHERE DecID = 2").IsNull());
}

TEST_F(CarryOverTest, EveryCarriedScheduleArrivesAndTheYearsOwnSchedulesStartEmpty) {
  constexpr Long kEvery = 5;
  ASSERT_EQ(test::KindOfReturn(kEvery), test::ReturnKind::kEverySchedule);
  {
    // Last year's returns use every schedule table the carry-over keeps.
    auto last = mNextYear::OpenEarlierFile(LastYearsFile(), std::string("629"));
    for (const std::string_view table : mNextYear::kCarriedTables) {
      ASSERT_TRUE(last->TableExists(table)) << table;
      EXPECT_GT(last->Lookup("SELECT COUNT(*) FROM \"" + std::string(table) + "\"").ToLong(), 0)
          << table << " has no row in last year's file";
    }
    last->Close();
  }
  ASSERT_EQ(Carry().carried, kReturns);

  auto rows = [&](std::string_view table) {
    return Count("SELECT COUNT(*) FROM \"" + std::string(table) + "\" WHERE DecID = ?", {Variant(kEvery)});
  };
  for (const std::string_view table : mNextYear::kCarriedTables) {
    const bool rollOnly = std::find(mNextYear::kRollOnlyTables.begin(), mNextYear::kRollOnlyTables.end(), table) !=
                          mNextYear::kRollOnlyTables.end();
    if (rollOnly) {
      EXPECT_EQ(rows(table), 0) << table;
    } else {
      EXPECT_GT(rows(table), 0) << table << " was not carried";
    }
  }
  // What the user enters anew each year: not carried.
  for (const char* table : {"JyutakuKojyoSaiTBL", "SK_KifukinKojyoTbl", "IryoKojyoTbl", "SK_BunriSyotokuTBL",
                            "SK_JigyozeiTbl", "SK_TekiyoTbl"}) {
    EXPECT_EQ(rows(table), 0) << table;
  }
  // The kept schedules with the year's figures reset.
  const std::string where = " WHERE DecID = " + std::to_string(kEvery);
  EXPECT_EQ(Db().Lookup("SELECT Name FROM SK_ZeirisiTbl" + where).ToString(), "税理士");
  EXPECT_EQ(Db().Lookup("SELECT SenName FROM SK_JyuminzeiTBL" + where).ToString(), "専従者");
  EXPECT_EQ(Amount("SELECT SenKyuyo + HaitoToku FROM SK_JyuminzeiTBL" + where), Currency());
  EXPECT_EQ(Count("SELECT Syubetu FROM SyotokuUtiwakeTBL" + where), 1) << "pension rows are public pensions";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SyotokuUtiwakeTBL" + where + " AND Syurui = 18"), 0);
  EXPECT_EQ(Amount("SELECT SUM(Syunyu) FROM SyotokuUtiwakeTBL" + where), Currency());
  EXPECT_EQ(Amount("SELECT Zandaka1 + Zandaka2 FROM JyutakuKojyo2TBL" + where), Currency());
  EXPECT_EQ(Amount("SELECT TandokuZandaka FROM JyutakuKojyo3TBL" + where), Currency());
  EXPECT_EQ(Amount("SELECT Zandaka FROM JyutakuSyomeisyoTBL" + where), Currency());
  EXPECT_TRUE(Db().Lookup("SELECT SyomeiDate FROM JyutakuSyomeisyoTBL" + where).IsNull());
  EXPECT_EQ(Amount("SELECT IppanHoken_New + SeimeiKojyo FROM SK_SeimeiKojyoTbl" + where), Currency());
  EXPECT_EQ(Amount("SELECT JisinHoken FROM SK_SongaiKojyoTbl" + where), Currency());
  EXPECT_EQ(Db().Lookup("SELECT Siharaisaki FROM IryoUtiwakeTBL" + where).ToString(), "病院");
  EXPECT_EQ(Amount("SELECT Siharai FROM IryoUtiwakeTBL" + where), Currency());
  EXPECT_EQ(Db().Lookup("SELECT 期首日 FROM KessanTBL" + where).ToDate(), Date::FromYmd(2021, 1, 1));
  EXPECT_TRUE(Db().Lookup("SELECT 提出日 FROM KessanTBL" + where).IsNull());
  EXPECT_EQ(Amount("SELECT 決算額 FROM PLTBL" + where), Currency());
  EXPECT_EQ(Count("SELECT Number1 FROM OtherKeihiTBL" + where), 4);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PastDataTBL" + where + " AND ReportYear = 2016"), 0) << "four years kept";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PastDataTBL" + where + " AND ReportYear = 2019"), 1);
  const std::vector<statements::GenkaTBLRow> assets = statements::LoadGenkaRows(Db(), kEvery);
  ASSERT_EQ(assets.size(), 1u);
  EXPECT_EQ(assets[0].asset.NKisyuZan, Currency(990'000));
}

TEST_F(CarryOverTest, UsersStayWhenTheyAreExcluded) {
  test::InsertRow(Db(), "UserTBL", {{"UserName", Variant(std::string("今年の利用者"))}});
  ASSERT_EQ(Carry(/*withUsers=*/false).carried, kReturns);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM UserTBL WHERE UserName = '今年の利用者'"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM UserTBL WHERE UserName = '前年の利用者'"), 0);
}

TEST_F(CarryOverTest, OneTaxpayerReplacesItsCounterpartAndLeavesTheRest) {
  ASSERT_EQ(Carry().carried, kReturns);
  Db().Execute("UPDATE SK_FuyoKojyoTBL SET Name = '今年の入力' WHERE DecID = 5");
  mNextYear::Options options;
  options.prevDataFile = LastYearsFile();
  options.taxpayerNo = "00005";
  const mNextYear::Summary s = mNextYear::CarryOver(options);
  EXPECT_EQ(s.carried, 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE KumiaiNo = '00005'"), 1);
  EXPECT_EQ(Count("SELECT KumiaiID FROM KumiaiTbl WHERE KumiaiNo = '00005'"), 5) << "the taxpayer keeps its number";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl WHERE KumiaiID = 5"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl"), kReturns);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE Name = '今年の入力'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE KumiaiNo = '00005' AND MyNumberID = ''"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM PastDataTBL WHERE ReportYear = 2020"), 3 * kReturns);
}

// The returns one taxpayer's carry-over would replace are another user's
// while that user holds them: nothing is replaced until the claim is gone.
TEST_F(CarryOverTest, OneTaxpayerWhoseReturnIsInUseIsNotReplaced) {
  ASSERT_EQ(Carry().carried, kReturns);
  Db().Execute("UPDATE SK_FuyoKojyoTBL SET Name = '今年の入力' WHERE DecID = 5");
  Db().Execute("UPDATE DeclarationTbl SET UsedFlg = -1 WHERE DeclarationID = 5");  // held, no holder recorded
  mNextYear::Options options;
  options.prevDataFile = LastYearsFile();
  options.taxpayerNo = "00005";
  EXPECT_THROW(mNextYear::CarryOver(options), std::exception);
  EXPECT_EQ(CPastDataT().NextYearImport(LastYearsFile(), 5, 5, 5, 5), -1);
  EXPECT_GT(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE Name = '今年の入力'"), 0) << "the return was replaced";
  std::optional<claims::Holder> holder;
  ASSERT_EQ(claims::ReleaseAbandonedClaim(5, holder), claims::ReleaseOutcome::Released);
  EXPECT_EQ(mNextYear::CarryOver(options).carried, 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE Name = '今年の入力'"), 0);
}

TEST_F(CarryOverTest, ImportPutsOneReturnOntoAnExistingReturnOfThisYear) {
  test::InsertRow(Db(), "KumiaiTbl", {{"GroupID", Variant(Long{1})}, {"KumiaiNo", Variant(std::string("new"))},
                                      {"KumiaiID", Variant(Long{50})}, {"MyNumberID", Variant(std::string("x"))}});
  test::InsertRow(Db(), "DeclarationTbl", {{"DeclarationID", Variant(Long{60})}, {"KumiaiID", Variant(Long{50})},
                                           {"DecYear", Variant(Long{2021})}});
  test::InsertRow(Db(), "SK_FuyoKojyoTBL", {{"DecID", Variant(Long{60})}, {"Name", Variant(std::string("今年の入力"))}});
  test::InsertRow(Db(), "SK_FuyoKojyoTBL", {{"DecID", Variant(Long{61})}, {"Name", Variant(std::string("他の申告"))}});
  ASSERT_EQ(CPastDataT().NextYearImport(LastYearsFile(), 50, 60, 3, 3), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE KumiaiID = 50 AND KumiaiNo = '00003' AND MyNumberID = ''"), 1);
  EXPECT_EQ(Count("SELECT KumiaiID FROM DeclarationTbl WHERE DeclarationID = 60"), 50);
  EXPECT_EQ(Count("SELECT DecYear FROM DeclarationTbl WHERE DeclarationID = 60"), 2021);
  EXPECT_EQ(Count("SELECT Hitorioya FROM SK_RonenKafuKojyoTbl WHERE DecID = 60"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE Name = '今年の入力'"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM SK_FuyoKojyoTBL WHERE Name = '他の申告'"), 1) << "other returns stay";
  EXPECT_EQ(CPastDataT().NextYearImport(LastYearsFile(), 50, 60, 3, 999), -1);
}

TEST_F(CarryOverTest, RefusesAFileThatIsNotLastYears) {
  mNextYear::Options options;
  options.prevDataFile = install_.DataFile();  // this year's own file
  EXPECT_THROW(mNextYear::CarryOver(options), std::exception);
  options.prevDataFile = install_.Root() + "/missing.mdb";
  EXPECT_THROW(mNextYear::CarryOver(options), std::exception);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM CarryOverTBL"), 0);
  EXPECT_EQ(CPastDataT().NextYear(Variant(install_.Root() + "/missing.mdb")), -1);
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = test::FileBytes(entry.path().string());
  }
  return files;
}

// Last year's file as a 2020 program left it: closed, or with commits still
// in its write-ahead log (a 2020 process killed before it closed the file).
struct LastYearsState {
  const char* name;
  bool logLeftBehind;
};

const LastYearsState kLastYearsStates[] = {{"Closed", false}, {"KilledWithItsLog", true}};

void PrintTo(const LastYearsState& s, std::ostream* os) { *os << s.name; }

class LastYearsFolderTest : public CarryOverTest, public ::testing::WithParamInterface<LastYearsState> {};

// A 2020 process renames a taxpayer and is killed before it closes the file:
// the change is only in the log beside the file.
void RenameInALeftLog(const std::string& file) {
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) _exit(2);
    if (sqlite3_exec(db, "UPDATE KumiaiTbl SET UserName = 'ログの中の名前' WHERE KumiaiID = 1", nullptr, nullptr,
                     nullptr) != SQLITE_OK) {
      _exit(3);
    }
    _exit(0);  // killed: the file is never closed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Last year's file is only read: no file appears beside it and none beside
// it changes; a log left beside it is read all the same.
TEST_P(LastYearsFolderTest, NothingIsWrittenBesideLastYearsFile) {
  const std::string folder = install_.PreviousYear()->dataDir;
  if (GetParam().logLeftBehind) {
    RenameInALeftLog(LastYearsFile());
    ASSERT_TRUE(std::filesystem::exists(LastYearsFile() + "-wal"));
  }
  const auto before = FolderFiles(folder);
  const mNextYear::Summary s = Carry();
  EXPECT_EQ(s.carried, kReturns);
  std::vector<std::string> names;
  for (const auto& [name, bytes] : FolderFiles(folder)) names.push_back(name);
  std::vector<std::string> namesBefore;
  for (const auto& [name, bytes] : before) namesBefore.push_back(name);
  EXPECT_EQ(names, namesBefore) << "files appeared beside last year's file";
  EXPECT_TRUE(FolderFiles(folder) == before) << "a file beside last year's file changed";
  if (GetParam().logLeftBehind) {
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KumiaiTbl WHERE UserName = 'ログの中の名前'"), 1) << "the log was read";
  }
  for (const auto& [name, bytes] : FolderFiles(install_.Result().workDir)) {
    EXPECT_EQ(name.find("rudoru21-copy-"), std::string::npos) << "the private copy stayed";
  }
}

INSTANTIATE_TEST_SUITE_P(States, LastYearsFolderTest, ::testing::ValuesIn(kLastYearsStates),
                         [](const ::testing::TestParamInfo<LastYearsState>& info) { return std::string(info.param.name); });

// The year a 2020 file's return must not have: it would be rolled into the
// wrong year.
struct WrongYear {
  const char* name;
  const char* decYear;  // SQL for the value
};

const WrongYear kWrongYears[] = {{"Year2019", "2019"}, {"Year2021", "2021"}, {"NoYear", "NULL"}};

void PrintTo(const WrongYear& w, std::ostream* os) { *os << w.name; }

class WrongYearTest : public CarryOverTest, public ::testing::WithParamInterface<WrongYear> {};

TEST_P(WrongYearTest, AFileHoldingAReturnOfAnotherYearIsRefusedWhole) {
  {
    store::Database::OpenOptions o;
    o.password = "629";
    auto last = store::Database::Open(LastYearsFile(), o);
    last->Execute(std::string("UPDATE DeclarationTbl SET DecYear = ") + GetParam().decYear + " WHERE DeclarationID = 3");
    last->Close();
  }
  try {
    Carry();
    ADD_FAILURE() << "carried";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("return 3"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Count("SELECT COUNT(*) FROM DeclarationTbl"), 0) << "nothing is carried";
  EXPECT_EQ(Count("SELECT COUNT(*) FROM CarryOverTBL"), 0);
  mNextYear::Options one;
  one.prevDataFile = LastYearsFile();
  one.taxpayerNo = "00003";
  EXPECT_THROW(mNextYear::CarryOver(one), std::exception) << "nor one taxpayer";
}

INSTANTIATE_TEST_SUITE_P(Years, WrongYearTest, ::testing::ValuesIn(kWrongYears),
                         [](const ::testing::TestParamInfo<WrongYear>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rudoru21
