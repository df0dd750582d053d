#pragma once
#include <array>
#include <cstdint>
#include <optional>

#include "core/Currency.h"
#include "core/Date.h"

// Statutory figures of the depreciation schedule of the 2021 statements:
// the rate tables by useful life, the residual values and limits of assets
// acquired under the rules before April 2007, and the dates that choose a
// table. Everything the depreciation rules take from the law lives here.
namespace rudoru21::depreciation2021 {

// The useful lives the rate tables below hold (耐用年数 2 to 50 years, the
// lives of the buildings, structures, machines, vehicles, tools and living
// assets of agriculture and letting); a longer life carries its rate with it.
inline constexpr int kFirstTabledLife = 2;
inline constexpr int kLastTabledLife = 50;
inline constexpr std::size_t kTabledLives = kLastTabledLife - kFirstTabledLife + 1;

// 減価償却資産の耐用年数等に関する省令 別表第八 (平成十九年四月一日以後に
// 取得をされた減価償却資産の定額法の償却率表): the straight-line rate by
// useful life, in thousandths.
inline constexpr std::array<std::int64_t, kTabledLives> kStraightLineRate{{
    500, 334, 250, 200, 167, 143, 125, 112, 100, 91,  // 2 to 11 years
    84,  77,  72,  67,  63,  59,  56,  53,  50,  48,  // 12 to 21
    46,  44,  42,  40,  39,  38,  36,  35,  34,  33,  // 22 to 31
    32,  31,  30,  29,  28,  28,  27,  26,  25,  25,  // 32 to 41
    24,  24,  23,  23,  22,  22,  21,  21,  20,       // 42 to 50
}};

// One line of a declining-balance table: the rate and the revised rate in
// thousandths, the guarantee rate in hundred-thousandths (0 where the table
// has none).
struct DecliningLine {
  std::int64_t rate;
  std::int64_t revisedRate;
  std::int64_t guaranteeRate;
};

// 同 別表第十 (平成二十四年四月一日以後に取得をされた減価償却資産の定率法の
// 償却率、改定償却率及び保証率の表): the 200 % declining balance.
inline constexpr std::array<DecliningLine, kTabledLives> kDeclining200{{
    {1000, 0, 0},     {667, 1000, 11089}, {500, 1000, 12499}, {400, 500, 10800}, {333, 334, 9911},  // 2-6
    {286, 334, 8680}, {250, 334, 7909},   {222, 250, 7126},   {200, 250, 6552},  {182, 200, 5992},  // 7-11
    {167, 200, 5566}, {154, 167, 5180},   {143, 167, 4854},   {133, 143, 4565},  {125, 143, 4294},  // 12-16
    {118, 125, 4038}, {111, 112, 3884},   {105, 112, 3693},   {100, 112, 3486},  {95, 100, 3335},   // 17-21
    {91, 100, 3182},  {87, 91, 3052},     {83, 84, 2969},     {80, 84, 2841},    {77, 84, 2716},    // 22-26
    {74, 77, 2624},   {71, 72, 2568},     {69, 72, 2463},     {67, 72, 2366},    {65, 67, 2286},    // 27-31
    {63, 67, 2216},   {61, 63, 2161},     {59, 63, 2097},     {57, 59, 2051},    {56, 59, 1974},    // 32-36
    {54, 56, 1950},   {53, 56, 1882},     {51, 53, 1860},     {50, 53, 1791},    {49, 50, 1741},    // 37-41
    {48, 50, 1694},   {47, 48, 1664},     {45, 46, 1664},     {44, 46, 1634},    {43, 44, 1601},    // 42-46
    {43, 44, 1532},   {42, 44, 1499},     {41, 42, 1475},     {40, 42, 1440},                       // 47-50
}};

// 同 別表第九 (平成十九年四月一日から平成二十四年三月三十一日までの間に取得を
// された減価償却資産の定率法の償却率、改定償却率及び保証率の表): the 250 %
// declining balance.
inline constexpr std::array<DecliningLine, kTabledLives> kDeclining250{{
    {1000, 0, 0},     {833, 1000, 2789},  {625, 1000, 5274}, {500, 1000, 6249}, {417, 500, 5776},  // 2-6
    {357, 500, 5496}, {313, 334, 5111},   {278, 334, 4731},  {250, 334, 4448},  {227, 250, 4123},  // 7-11
    {208, 250, 3870}, {192, 200, 3633},   {179, 200, 3389},  {167, 200, 3217},  {156, 167, 3063},  // 12-16
    {147, 167, 2905}, {139, 143, 2757},   {132, 143, 2616},  {125, 143, 2517},  {119, 125, 2408},  // 17-21
    {114, 125, 2296}, {109, 112, 2226},   {104, 112, 2157},  {100, 112, 2058},  {96, 100, 1989},   // 22-26
    {93, 100, 1902},  {89, 91, 1866},     {86, 91, 1803},    {83, 84, 1766},    {81, 84, 1688},    // 27-31
    {78, 84, 1655},   {76, 77, 1585},     {74, 77, 1532},    {71, 72, 1532},    {69, 72, 1494},    // 32-36
    {68, 72, 1425},   {66, 67, 1393},     {64, 67, 1370},    {63, 67, 1317},    {61, 63, 1306},    // 37-41
    {60, 63, 1261},   {58, 59, 1248},     {57, 59, 1210},    {56, 59, 1175},    {54, 56, 1175},    // 42-46
    {53, 56, 1153},   {52, 53, 1126},     {51, 53, 1102},    {50, 53, 1072},                       // 47-50
}};

inline constexpr std::int64_t kRateDenominator = 1000;
inline constexpr std::int64_t kGuaranteeDenominator = 100000;

// 所得税法施行令第百二十条の二: the methods above apply to assets acquired on
// or after 1 April 2007 (平成十九年四月一日); the 200 % table to those acquired
// on or after 1 April 2012 (平成二十四年四月一日, 同令附則 平成二三年政令第
// 三百八十二号).
inline constexpr int kLaterRulesYear = 2007;
inline constexpr int kLaterRulesMonth = 4;
inline constexpr int kDeclining200Year = 2012;
inline constexpr int kDeclining200Month = 4;

// Assets acquired before April 2007 (所得税法施行令第百二十条, 第百三十四条
// as in force before the 2007 revision): residual value 10 % of the cost,
// depreciated down to the limit of 5 % of the cost; once there, the rest less
// 1 yen over 60 months (同令第百三十四条第二項). Cattle and horses keep their
// residual value as their limit, at most 100,000 yen (同令別表 牛馬の残存価額).
inline constexpr std::int64_t kEarlierResidualPercent = 10;
inline constexpr std::int64_t kEarlierLimitPercent = 5;
inline constexpr std::int64_t kFiveYearRuleMonths = 60;
inline constexpr std::int64_t kCattleResidualCap = 100000;
// Every asset keeps a book value of 1 yen (備忘価額, 同令第百三十四条).
inline constexpr std::int64_t kMemorandumValue = 1;

// 一括償却資産 (同令第百三十九条): a third of the cost in each of three years.
inline constexpr std::int64_t kLumpSumYears = 3;

// The rates of one tabled useful life under one table.
struct Rates {
  Currency rate;            // 償却率
  Currency revisedRate;     // 改定償却率 (0 where the table has none)
  std::int64_t guarantee;   // 保証率, in hundred-thousandths
};

// Whether an acquisition date falls under the table of the 200 % declining
// balance, rather than the 250 % one (for assets acquired from April 2007).
bool UnderDeclining200(Date acquired);

// The straight-line rate of a tabled life; nullopt outside 2 to 50 years.
std::optional<Rates> StraightLineRates(int life);
// The declining-balance rates of a tabled life for an asset acquired on
// `acquired` (200 % or 250 % table); nullopt outside 2 to 50 years.
std::optional<Rates> DecliningRates(int life, Date acquired);
// 償却保証額: the cost times the guarantee rate, rounded down to the yen.
Currency GuaranteeAmount(Currency cost, std::int64_t guarantee);

}  // namespace rudoru21::depreciation2021
