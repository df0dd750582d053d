/*
 * Checks the year-transition rules on fixed inputs. It moves the carried-loss grid, maps form
 * types, carries widow status, renews leases, compacts name groups and maps municipality codes,
 * then compares each result with hand-worked values. Each test builds its own inputs, so the tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CurrencyPrinter.h"
#include "yeartransition/NextYearRules.h"
#include "yeartransition/mNextYear.h"

namespace rudoru21::mNextYear {
namespace {

// Builds a grid with a known value in every cell: the kZennen column holds 10*r and the kHonnen
// column holds 5. The kYokunen column holds 1000*r only for rows 7 to 20 (row 7 holds 7000), and
// row 21 holds 999.
CarriedLossGrid GridWithYokunen() {
  CarriedLossGrid grid{};
  for (int r = 0; r < kGridRows; ++r) {
    grid[r][kZennen] = Currency(10 * r);
    grid[r][kHonnen] = Currency(5);
    grid[r][kYokunen] = r >= 7 && r < 21 ? Currency(1000 * r) : Currency();
  }
  grid[21][kYokunen] = Currency(999);
  return grid;
}

// With no losses from last year, the kYokunen amount of row r+7 moves to the kZennen column of row
// r (row 0 gets 7000 from row 7). The kHonnen column and row 21 are cleared.
TEST(CarriedLossGrid, LossesToCarryBecomeEarlierYearsAndNothingIsDeductedYet) {
  CarriedLossGrid grid = GridWithYokunen();
  MoveGridOneYear(grid, LossesOfLastYear{});
  for (int r = 0; r < 14; ++r) {
    EXPECT_EQ(grid[r][kZennen], Currency(1000 * (r + 7))) << "row " << r;
    EXPECT_EQ(grid[r][kHonnen], Currency()) << "row " << r;
    // After the move, rows 0 to 6 have nothing left in kYokunen, and rows 7 to 13 carry their new
    // kZennen amount forward.
    EXPECT_EQ(grid[r][kYokunen], r < 7 ? Currency() : grid[r][kZennen]) << "row " << r;
  }
  for (int r = 14; r < 21; ++r) EXPECT_EQ(grid[r][kZennen], Currency()) << "row " << r;
  EXPECT_EQ(grid[21][kYokunen], Currency());
}

// Losses are passed as negative amounts. The five detailed amounts default to 0, so each case sets
// only what it needs.
LossesOfLastYear Losses(bool blue, long long forestFinal, long long totalFinal, long long variable = 0,
                        long long nonForest = 0, long long forest = 0, long long residence = 0, long long casualty = 0) {
  LossesOfLastYear l;
  l.blue = blue;
  l.forestFinal = Currency(forestFinal);
  l.totalFinal = Currency(totalFinal);
  l.variable = Currency(variable);
  l.nonForest = Currency(nonForest);
  l.forest = Currency(forest);
  l.residence = Currency(residence);
  l.casualty = Currency(casualty);
  return l;
}

TEST(CarriedLossGrid, LastYearsOwnLossesFillTheNewestBlock) {
  struct Case {
    const char* name;
    LossesOfLastYear last;
    std::vector<std::pair<int, long long>> expected;  // rows 14 to 20 that are not 0
  };
  // On a blue return, a total loss of 1000000 with a forest loss of 300000 puts 700000 in row 14
  // and 300000 in row 15. A forest income fills nothing. On a white return, rows 16 to 20 take the
  // five detailed amounts as positive values. A blue return uses only the residence and casualty
  // amounts, in rows 19 and 20.
  const std::vector<Case> cases = {
      {"blue, forest loss within the total", Losses(true, -300000, -1000000), {{14, 700000}, {15, 300000}}},
      {"blue, forest income", Losses(true, 200000, -1000000), {}},
      {"blue, forest loss above the total", Losses(true, -300000, -100000), {{15, 300000}}},
      {"white", Losses(false, -300000, -1000000, -1, -2, 3, -4, -5), {{16, 1}, {17, 2}, {18, 3}, {19, 4}, {20, 5}}},
      {"blue with residence and casualty losses", Losses(true, 0, 10, -1, -2, -3, -4, -5), {{19, 4}, {20, 5}}},
  };
  for (const Case& c : cases) {
    CarriedLossGrid grid{};
    MoveGridOneYear(grid, c.last);
    for (int r = 14; r < 21; ++r) {
      long long want = 0;
      for (const auto& [row, amount] : c.expected) {
        if (row == r) want = amount;
      }
      // Both columns must match, so the new block is also ready to carry into the following year.
      EXPECT_EQ(grid[r][kZennen], Currency(want)) << c.name << ", row " << r;
      EXPECT_EQ(grid[r][kYokunen], Currency(want)) << c.name << ", row " << r;
    }
  }
}

TEST(FormTypeOfNewYear, LossTableStaysOnlyWhileLossesAreCarried) {
  struct Case {
    Long bType;
    bool carried;
    Long expected;
  };
  // With losses carried, 11 stays 11, 8 becomes 9, 15 becomes 11, 5 becomes 1 and 60 becomes 57.
  // Without carried losses, 11 becomes 3, while 0 and 34 stay as they are.
  for (const Case& c : {Case{11, true, 11}, Case{8, true, 9}, Case{11, false, 3}, Case{15, true, 11},
                        Case{5, true, 1}, Case{0, false, 0}, Case{34, false, 34}, Case{60, true, 57}}) {
    EXPECT_EQ(FormTypeOfNewYear(c.bType, c.carried), c.expected) << c.bType << (c.carried ? " carried" : "");
  }
  EXPECT_EQ(TaxpayerFormType(11), 9);
  EXPECT_EQ(TaxpayerFormType(3), 1);
}

TEST(WidowStatusOfNewYear, FollowsTheSingleParentRules) {
  struct Case {
    WidowStatus before;
    Long sex;
    WidowStatus expected;
  };
  const std::vector<Case> cases = {
      {{1, 1, 1, 1, 0}, 0, {0, 1, 0, 0, 1}},  // dependent child: single parent
      {{1, 1, 1, 1, 0}, 1, {0, 1, 0, 0, 1}},
      {{1, 1, 1, 0, 0}, 0, {0, 1, 1, 0, 0}},  // first sex code without a dependent child: nothing
      {{1, 3, 0, 0, 1}, 1, {0, 3, 0, 0, 0}},  // widowed, no child counted: nothing
      {{1, 3, 1, 0, 0}, 1, {1, 3, 0, 0, 0}},  // otherwise still a widow
      {{1, 2, 0, 0, 1}, 1, {1, 2, 0, 0, 0}},
  };
  // Only kafu, syotokuChild, fuyoSinzoku and hitorioya are compared. In every case syotokuChild
  // keeps its value, and hitorioya becomes 1 only for the two cases whose fourth field was 1.
  for (const Case& c : cases) {
    const WidowStatus s = WidowStatusOfNewYear(c.before, c.sex);
    EXPECT_EQ(s.kafu, c.expected.kafu);
    EXPECT_EQ(s.syotokuChild, c.expected.syotokuChild);
    EXPECT_EQ(s.fuyoSinzoku, c.expected.fuyoSinzoku);
    EXPECT_EQ(s.hitorioya, c.expected.hitorioya);
  }
}

TEST(LeaseOfNewYear, ALeaseEndingLastDecemberRunsOnForAsLongAgain) {
  // A lease from January 2019 to December 2020, moved into 2021, restarts in January 2021 and runs
  // two years again, to December 2022. A lease ending in December 2021, or one ending in November
  // 2020, is not renewed.
  const auto lease = LeaseOfNewYear({Date::FromYmd(2019, 1, 1), Date::FromYmd(2020, 12, 31)}, 2021);
  ASSERT_TRUE(lease.has_value());
  EXPECT_EQ(lease->start.Year(), 2021);
  EXPECT_EQ(lease->start.Month(), 1);
  EXPECT_EQ(lease->end.Year(), 2022);
  EXPECT_EQ(lease->end.Month(), 12);
  EXPECT_FALSE(LeaseOfNewYear({Date::FromYmd(2019, 1, 1), Date::FromYmd(2021, 12, 31)}, 2021).has_value());
  EXPECT_FALSE(LeaseOfNewYear({Date::FromYmd(2019, 1, 1), Date::FromYmd(2020, 11, 30)}, 2021).has_value());
}

TEST(CompactedNameGroups, NamesMoveUpWithinTheirGroup) {
  // A row numbered 1 starts a new group, and non-empty names move up within their group. With
  // {1,2,1,2,3}, the group {"", "a"} becomes {"a", ""} and the group {"b", "", "c"} becomes {"b",
  // "c", ""}.
  EXPECT_EQ(CompactedNameGroups({"", "a", "", "b"}, {1, 2, 3, 4}), (std::vector<std::string>{"a", "b", "", ""}));
  EXPECT_EQ(CompactedNameGroups({"", "a", "b", "", "c"}, {1, 2, 1, 2, 3}),
            (std::vector<std::string>{"a", "", "b", "c", ""}));
  // A group whose names keep their rows is left as it is (blank names included).
  EXPECT_EQ(CompactedNameGroups({"a", " ", " "}, {1, 2, 3}), (std::vector<std::string>{"a", " ", " "}));
}

TEST(NewMunicipalityCode, MapsChangedCodesForTaxpayersWhoFileElectronically) {
  // Returns 43100 only for this one postal code and 0 for every other code, so the cases can show
  // when the lookup is used.
  auto lookup = [](const std::string& zip) { return zip == "8600001" ? 43100 : 0; };
  struct Case {
    Long adr, etax;
    const char* zip;
    Long expected;
  };
  // An etax of 0 always gives 0. With etax 1, 23482 becomes 23213, 3305 becomes 3216 and 13101
  // stays the same. Codes 43201 and 0 take the lookup result when a postal code is given, and 0
  // stays 0 without one.
  for (const Case& c : {Case{23482, 1, "", 23213}, Case{23482, 0, "", 0}, Case{3305, 1, "", 3216},
                        Case{13101, 1, "", 13101}, Case{43201, 1, "8600001", 43100}, Case{0, 1, "8600001", 43100},
                        Case{0, 1, "", 0}, Case{0, 0, "8600001", 0}}) {
    EXPECT_EQ(NewMunicipalityCode(c.adr, c.etax, c.zip, lookup), c.expected) << c.adr << "/" << c.etax;
  }
}

}  // namespace
}  // namespace rudoru21::mNextYear
