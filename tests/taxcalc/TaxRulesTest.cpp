// The rules of the 2021 first-table computation, checked against figures
// worked out by hand from the rate table.
#include <gtest/gtest.h>

#include "taxcalc/mZei.h"
#include "support/CurrencyPrinter.h"

namespace rudoru21::mZei {
namespace {

// Parses decimal text into a Currency, so cases can give amounts with fractions of a yen, such as
// "24000000.0001", that the integer constructor can't express.
Currency C(const char* text) { return Currency::Parse(text); }

// Each bracket is checked one thousand below its lower bound and at it, so a wrong threshold or
// subtracted amount shows up: 3,299,000 x 10 % - 97,500 = 232,400, while 3,300,000 x 20 % -
// 427,500 = 232,500.
TEST(TaxOnTaxable, EveryBoundOnBothSides) {
  struct Case {
    std::int64_t taxable;
    std::int64_t tax;
  };
  // The last case, 999,999,999,000 x 45 % - 4,796,000 = 449,995,203,550, checks the top bracket
  // far beyond 32-bit range.
  const Case cases[] = {
      {0, 0},
      {1'000, 50},
      {1'949'000, 97'450},          // 5 %
      {1'950'000, 97'500},          // 10 % - 97,500
      {3'299'000, 232'400},
      {3'300'000, 232'500},         // 20 % - 427,500
      {6'949'000, 962'300},
      {6'950'000, 962'500},         // 23 % - 636,000
      {8'999'000, 1'433'770},
      {9'000'000, 1'434'000},       // 33 % - 1,536,000
      {17'999'000, 4'403'670},
      {18'000'000, 4'404'000},      // 40 % - 2,796,000
      {39'999'000, 13'203'600},
      {40'000'000, 13'204'000},     // 45 % - 4,796,000
      {100'000'000, 40'204'000},
      {999'999'999'000, 449'995'203'550},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TaxOnTaxable(Currency(c.taxable)), Currency(c.tax)) << c.taxable;
  }
}

// A negative taxable amount yields zero, not a negative tax from the 5 % bracket.
TEST(TaxOnTaxable, NegativeAmountHasNoTax) {
  EXPECT_EQ(TaxOnTaxable(Currency(-1'000'000)), Currency(0));
}

TEST(TaxOnTaxable, FractionOfAYenIsDropped) {
  // 1,234,567 x 5 % = 61,728.35
  EXPECT_EQ(TaxOnTaxable(Currency(1'234'567)), Currency(61'728));
  // 2,000,001 x 10 % - 97,500 = 102,500.1
  EXPECT_EQ(TaxOnTaxable(Currency(2'000'001)), Currency(102'500));
}

TEST(TaxOnTaxable, ProductIsAMoneyValueBeforeTheFractionIsDropped) {
  // A taxable amount entered by hand with fractions of a yen: 19.999 x 5 % =
  // 0.99995, a money value of 1.0000 (half to even), tax 1; 39.999 gives 2.
  EXPECT_EQ(TaxOnTaxable(Currency::Parse("19.999")), Currency(1));
  // 39.999 x 5 % = 1.99995; half to even rounds the fourth decimal up to 2.0000, giving 2, where
  // truncating the raw product would give 1.
  EXPECT_EQ(TaxOnTaxable(Currency::Parse("39.999")), Currency(2));
  EXPECT_EQ(TaxOnTaxable(Currency::Parse("19.998")), Currency(0));  // 0.9999
}

// The bands are 480,000 up to and including 24,000,000, then 320,000 up to 24,500,000, 160,000 up
// to 25,000,000 and 0 above. Each bound is tested at and just over it, and "24000000.0001" shows
// the comparison uses the exact money value, not whole yen; negative income keeps the full
// 480,000.
TEST(BasicDeductionFor, Bands) {
  struct Case {
    const char* income;
    std::int64_t deduction;
  };
  const Case cases[] = {
      {"-500000", 480'000},  {"0", 480'000},        {"24000000", 480'000},
      {"24000000.0001", 320'000}, {"24000001", 320'000}, {"24500000", 320'000},
      {"24500001", 160'000}, {"25000000", 160'000}, {"25000001", 0},
      {"999999999999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BasicDeductionFor(C(c.income)), Currency(c.deduction)) << c.income;
}

// TaxableIncomeFor subtracts the deductions, truncates to a whole thousand and floors at zero:
// 5,000,000 - 2,654,322 = 2,345,678 becomes 2,345,000.
TEST(TaxableIncomeFor, TruncatesToWholeThousandAndFloorsAtZero) {
  EXPECT_EQ(TaxableIncomeFor(Currency(2'345'678), Currency(0)), Currency(2'345'000));
  EXPECT_EQ(TaxableIncomeFor(Currency(5'000'000), Currency(2'654'322)), Currency(2'345'000));
  // A deduction one yen above income gives -1, floored to 0.
  EXPECT_EQ(TaxableIncomeFor(Currency(1'000'000), Currency(1'000'001)), Currency(0));
  EXPECT_EQ(TaxableIncomeFor(Currency(999), Currency(0)), Currency(0));
  // Fractions of a yen never carry into the thousands: 1,000.9999 gives 1,000.
  EXPECT_EQ(TaxableIncomeFor(C("1000.9999"), Currency(0)), Currency(1'000));
  EXPECT_EQ(TaxableIncomeFor(Currency(999'999'999'999), Currency(0)), Currency(999'999'999'000));
}

// The tax is base x 2.1 % truncated to the yen: 47 x 0.021 = 0.987 gives 0, 48 gives 1.008 and so
// 1, and 328,500 gives 6,898.5 and so 6,898.
TEST(ReconstructionTaxFor, TwoPointOnePercentWithYenFractionsDropped) {
  struct Case {
    const char* base;
    const char* tax;
  };
  const Case cases[] = {
      {"1000000", "21000"}, {"99", "2"},       {"47", "0"},     {"48", "1"},  // 47 x 0.021 = 0.987
      {"0", "0"},           {"328500", "6898"}, {"999999999999", "20999999999"},
      {"1000.5", "21"},     // 21.0105
  };
  for (const Case& c : cases) EXPECT_EQ(ReconstructionTaxFor(C(c.base)), C(c.tax)) << c.base;
}

// The cases fit this rule: unless flat, the dividends are the top slice of the taxable amount, the
// part at or below 10,000,000 credited at 10 % and the part above at 5 %, the sum rounded up to
// the yen. E.g. 1,000,001 of 10,500,000 has 500,000 above (25,000) and 500,001 below (50,000.1):
// 75,000.1, up to 75,001.
TEST(DividendCreditFor, RatesAndRoundingUp) {
  struct Case {
    const char* dividends;
    const char* taxable;
    bool flat;
    const char* credit;
  };
  // With flat set, all dividends take 10 % whatever the taxable amount, and negative dividends
  // give no credit.
  const Case cases[] = {
      {"1000001", "9000000", false, "100001"},   // 100,000.1 rounded up
      {"1000001", "10500000", false, "75001"},   // 50,000.1 + 25,000
      {"1000000", "10000000", false, "100000"},  // at the bound all at 10 %
      {"1000000", "11000000", false, "50000"},   // all at 5 %
      {"1000000", "12000000", false, "50000"},
      {"0", "5000000", false, "0"},
      {"1", "0", false, "1"},                    // 0.1 rounded up
      {"999999999999", "999999999999", false, "50000500000"},  // 10 % of 10M + 5 % of the rest
      {"999999999999", "0", false, "100000000000"},            // 99,999,999,999.9 up
      {"1000001", "50000000", true, "100001"},
      {"-5000", "0", true, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DividendCreditFor(C(c.dividends), C(c.taxable), c.flat), C(c.credit))
        << c.dividends << " / " << c.taxable << (c.flat ? " flat" : "");
  }
}

// The balance is tax minus foreign credit, withholding and any prepaid tax; an amount to pay is
// truncated to whole hundreds, while a refund keeps its yen, e.g. 100,000 - 112,345 refunds
// 12,345.
TEST(SettleTax, PayRefundPrepaidAndDeferral) {
  struct Case {
    const char* name;
    std::int64_t tax, foreign, withholding;
    // An empty prepaid marks form A, where declaredTax stays 0; any value, even 0, marks form B,
    // whose declaredTax is the tax less credits, truncated to hundreds when positive (12,345 to
    // 12,300) and kept whole when negative (-12,345).
    std::optional<std::int64_t> prepaid;
    std::int64_t deferredIn;
    // A deferral is kept only when it is at most half of a positive amount to pay, and paidByDue
    // is then the rest: of 12,300, 6,150 leaves 6,150 and 6,100 leaves 6,200, while 6,200 is
    // cleared; a negative deferral counts as none.
    std::int64_t declared, pay, refund, deferred, paidByDue;
  };
  // With form B the prepaid tax comes off the truncated declared tax: 12,300 - 20,000 refunds
  // 7,700, not the 7,655 the raw tax would give.
  const Case cases[] = {
      {"form A pays whole hundreds", 12'345, 0, 0, std::nullopt, 0, 0, 12'300, 0, 0, 0},
      {"form A refunds to the yen", 100'000, 0, 112'345, std::nullopt, 0, 0, 0, 12'345, 0, 0},
      {"nothing due", 50'000, 10'000, 40'000, std::nullopt, 0, 0, 0, 0, 0, 0},
      {"foreign credit counted", 30'000, 5'000, 10'000, std::nullopt, 0, 0, 15'000, 0, 0, 0},
      {"form B declared tax", 12'345, 0, 0, 0, 0, 12'300, 12'300, 0, 0, 0},
      {"form B with prepaid tax", 12'345, 0, 0, 5'000, 0, 12'300, 7'300, 0, 0, 0},
      {"form B prepaid above the tax", 12'345, 0, 0, 20'000, 0, 12'300, 0, 7'700, 0, 0},
      {"form B refund keeps yen", 10'000, 0, 22'345, 0, 0, -12'345, 0, 12'345, 0, 0},
      {"deferral above half cleared", 12'345, 0, 0, std::nullopt, 6'200, 0, 12'300, 0, 0, 0},
      {"deferral at half kept", 12'300, 0, 0, std::nullopt, 6'150, 0, 12'300, 0, 6'150, 6'150},
      {"deferral below half kept", 12'345, 0, 0, std::nullopt, 6'100, 0, 12'300, 0, 6'100, 6'200},
      {"no tax to pay clears deferral", 0, 0, 1'000, std::nullopt, 500, 0, 0, 1'000, 0, 0},
      {"negative deferral means nothing", 12'300, 0, 0, std::nullopt, -100, 0, 12'300, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Rebuilds the optional as Currency so an absent prepaid stays absent instead of becoming 0,
    // which would mean form B.
    const std::optional<Currency> prepaid = c.prepaid ? std::optional<Currency>(Currency(*c.prepaid)) : std::nullopt;
    const Settlement s = SettleTax(Currency(c.tax), Currency(c.foreign), Currency(c.withholding), prepaid,
                                   Currency(c.deferredIn));
    EXPECT_EQ(s.declaredTax, Currency(c.declared)) << c.name;
    EXPECT_EQ(s.amountToPay, Currency(c.pay)) << c.name;
    EXPECT_EQ(s.refund, Currency(c.refund)) << c.name;
    EXPECT_EQ(s.deferred, Currency(c.deferred)) << c.name;
    EXPECT_EQ(s.paidByDueDate, Currency(c.paidByDue)) << c.name;
  }
}

// Rows 40, 42 and 43 fill the carried-loss fields; any other row n goes to income[n - 12], so row
// 12 is index 0.
ThirdTableIncomes Incomes(std::initializer_list<std::pair<int, std::int64_t>> rows) {
  ThirdTableIncomes in;
  for (const auto& [row, amount] : rows) {
    if (row == 40) in.stockLossDeducted = Currency(amount);
    else if (row == 42) in.dividendLossDeducted = Currency(amount);
    else if (row == 43) in.futuresLossDeducted = Currency(amount);
    else in.income[static_cast<std::size_t>(row - 12)] = Currency(amount);
  }
  return in;
}

// Fills the first slots in order; unlisted slots keep their value-initialized Currency.
std::array<Currency, 8> Taxable(std::initializer_list<std::int64_t> v) {
  std::array<Currency, 8> out{};
  std::size_t i = 0;
  for (std::int64_t x : v) out[i++] = Currency(x);
  return out;
}

// Deductions come off comprehensive income first, then short-term (general before reduced),
// long-term (general, specified, light), unlisted then listed stocks, and on to retirement last,
// each part truncated to a thousand. E.g. 1,500,000 against 1,000,000 comprehensive leaves
// 500,000: 400,000 clears the general short-term part and 100,000 cuts the reduced 600,500 to
// 500,500, shown as 500,000.
TEST(ThirdTableTaxableIncomes, DeductionsAbsorbedInTheFixedOrder) {
  struct Case {
    const char* name;
    std::int64_t comprehensive, deductions;
    ThirdTableIncomes incomes;
    std::array<Currency, 8> taxable;
  };
  const Case cases[] = {
      {"comprehensive absorbs all", 5'000'500, 1'000'000, Incomes({{12, 300'999}, {14, 2'000'999}}),
       Taxable({4'000'000, 300'000, 2'000'000, 0, 0, 0, 0, 0})},
      {"short-term land next, general before reduced", 1'000'000, 1'500'000,
       Incomes({{12, 400'000}, {13, 600'500}, {14, 800'000}}),
       Taxable({0, 500'000, 800'000, 0, 0, 0, 0, 0})},
      {"then long-term: general, specified, light", 0, 2'500'000,
       Incomes({{12, 500'000}, {14, 700'000}, {15, 900'000}, {16, 1'000'000}}),
       Taxable({0, 0, 600'000, 0, 0, 0, 0, 0})},
      {"negative short-term general netted with the reduced part", 0, 100'000,
       Incomes({{12, -300'000}, {13, 800'000}}), Taxable({0, 400'000, 0, 0, 0, 0, 0, 0})},
      {"negative long-term part nets the three into general", 0, 0,
       Incomes({{14, 1'000'000}, {15, -400'000}, {16, 300'000}}), Taxable({0, 0, 900'000, 0, 0, 0, 0, 0})},
      {"stocks: unlisted before listed after its carried loss", 0, 300'000,
       Incomes({{17, 200'000}, {18, 1'000'000}, {40, 400'000}}), Taxable({0, 0, 0, 500'000, 0, 0, 0, 0})},
      {"dividends, futures, forest, retirement last", 0, 2'000'000,
       Incomes({{19, 800'000}, {42, 100'000}, {20, 900'000}, {43, 200'000}, {21, 600'000}, {22, 5'000'000}}),
       Taxable({0, 0, 0, 0, 0, 0, 0, 5'000'000})},
      {"each part truncated separately", 0, 0, Incomes({{12, 100'999}, {13, 100'999}}),
       Taxable({0, 200'000, 0, 0, 0, 0, 0, 0})},
      {"a forest loss does not add to the deductions", 0, 100'000, Incomes({{21, -500'000}, {22, 1'000'000}}),
       Taxable({0, 0, 0, 0, 0, 0, 0, 900'000})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ThirdTableTaxableIncomes(Currency(c.comprehensive), Currency(c.deductions), c.incomes), c.taxable)
        << c.name;
  }
}

// Rates are general 15 %, specified 10 % to 20,000,000 and 15 % above, light 10 % to 60,000,000
// and 15 % above: 30,000,000 specified gives 2,000,000 + 1,500,000. With 1,000,000 left after
// comprehensive income, 300,000 clears short-term, leaving general 300,000 x 15 % = 45,000 plus
// specified 100,000.
TEST(LongTermCapitalGainsTax, RatesOfTheThreeParts) {
  struct Case {
    const char* name;
    std::int64_t comprehensive, deductions;
    ThirdTableIncomes incomes;
    std::int64_t tax;
  };
  const Case cases[] = {
      {"general 15 %", 5'000'000, 1'000'000, Incomes({{14, 2'000'999}}), 300'000},
      {"specified 10 % up to 20M", 5'000'000, 1'000'000, Incomes({{15, 20'000'000}}), 2'000'000},
      {"specified above 20M", 5'000'000, 1'000'000, Incomes({{15, 30'000'000}}), 3'500'000},
      {"light 10 % up to 60M", 5'000'000, 1'000'000, Incomes({{16, 60'000'000}}), 6'000'000},
      {"light above 60M", 5'000'000, 1'000'000, Incomes({{16, 70'000'000}}), 7'500'000},
      {"remaining deductions reduce short-term first, then general", 1'000'000, 2'000'000,
       Incomes({{12, 300'000}, {14, 1'000'000}, {15, 1'000'000}}), 45'000 + 100'000},
      {"deductions reach the specified part", 0, 1'500'000, Incomes({{14, 1'000'000}, {15, 1'000'000}}), 50'000},
      {"negative parts are not taxed", 5'000'000, 0, Incomes({{14, -1'000'000}}), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LongTermCapitalGainsTax(Currency(c.comprehensive), Currency(c.deductions), c.incomes), Currency(c.tax))
        << c.name;
  }
}

// The cases fit the argument order new declared tax, new pay, new refund, previous declared tax,
// previous pay, previous refund; thirdPeriod is (pay - refund) now minus before, truncated to
// hundreds toward zero: 12,345 - (0 - 30,000) = 42,345 gives 42,300.
TEST(AmendedIncreasesFor, AgainstThePreviousReturn) {
  // Previous: pay 0, refund 30,000; now pay 12,345.
  AmendedIncreases inc = AmendedIncreasesFor(Currency(50'000), Currency(12'345), Currency(0), Currency(20'000),
                                             Currency(0), Currency(30'000));
  EXPECT_EQ(inc.declaredTax, Currency(30'000));
  EXPECT_EQ(inc.thirdPeriod, Currency(42'300));
  // Previous pay 10,000; now refund 5,050: -15,050 truncated toward zero.
  inc = AmendedIncreasesFor(Currency(-5'050), Currency(0), Currency(5'050), Currency(10'000), Currency(10'000),
                            Currency(0));
  EXPECT_EQ(inc.declaredTax, Currency(-15'050));
  EXPECT_EQ(inc.thirdPeriod, Currency(-15'000));
}

}  // namespace
}  // namespace rudoru21::mZei
