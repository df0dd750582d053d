#pragma once
// Statutory figures of the housing loan credit for the 2021 tax year, kept as
// data in one place: for each credit kind, the bands of the date the dwelling
// was first lived in with their balance limits and band codes, and for each
// band code the rate, addend and maximum of the credit. The bands of earlier
// residence years stay because a dwelling keeps the rules of the year it was
// first lived in for the whole credit period (租税特別措置法 第41条, as it
// stood in each year).
#include <cstdint>
#include <span>

#include "core/Types.h"

namespace rudoru21::housing2021 {

// What raises a limit or a maximum to its higher figure.
enum class RaisedBy {
  Nothing,
  Specified,           // TokuteiSyutoku: price with 8 % or 10 % consumption tax (特定取得)
  SpecifiedOrSpecial,  // TokuteiSyutoku or TokubetuTokutei (特別特定取得, 10 % tax)
};

// A band of residence dates of one credit kind. Dates are yyyymmdd, both ends
// included. With `yearEndTest` the dwelling must also have been lived in by
// 31 December of the report year.
struct ResidenceBand {
  int from;
  int to;
  bool yearEndTest;
  Long code;
  std::int64_t limit;
  std::int64_t raisedLimit;
  RaisedBy raisedBy;
};

// Code of a residence date that no band of its kind takes: no credit.
inline constexpr Long kNoCreditCode = 10;

// Kind 1, general acquisition (NTA No.1213, No.1214, No.1216 for 2021).
// From October 2019 the 10 % consumption tax bands (特別特定取得, 措置法41条⑬
// and 新型コロナ税特法6条の2) run 13 years; in 2021 every dwelling of the band
// is in its first ten years, so the 1 % rate and the maximum apply.
inline constexpr ResidenceBand kGeneralBands[] = {
    {20191001, 20221231, true, 66, 20'000'000, 40'000'000, RaisedBy::SpecifiedOrSpecial},
    {20150101, 20190930, true, 63, 20'000'000, 40'000'000, RaisedBy::SpecifiedOrSpecial},
    {20140401, 20141231, true, 62, 20'000'000, 40'000'000, RaisedBy::Specified},
    {20140101, 20141231, true, 61, 20'000'000, 20'000'000, RaisedBy::Nothing},
    {20130101, 20131231, true, 36, 20'000'000, 20'000'000, RaisedBy::Nothing},
    {20120101, 20121231, true, 35, 30'000'000, 30'000'000, RaisedBy::Nothing},
};

// Kind 2, the 15-year option of dwellings lived in during 2007 and 2008
// (措置法41条⑥, 控除期間の特例).
inline constexpr ResidenceBand kLongPeriodBands[] = {
    {20080101, 20081231, false, 32, 20'000'000, 20'000'000, RaisedBy::Nothing},
    {20070101, 20071231, false, 26, 25'000'000, 25'000'000, RaisedBy::Nothing},
};

// Kinds 3 and 5, specified renovation (特定増改築等住宅借入金等特別控除,
// 措置法41条の3の2, NTA No.1217, No.1218).
inline constexpr ResidenceBand kSpecifiedRenovationBands[] = {
    {20170101, 20211231, true, 39, 10'000'000, 10'000'000, RaisedBy::Nothing},
};

// Kind 6, certified long-life housing (認定長期優良住宅, 措置法41条⑩, NTA No.1213).
inline constexpr ResidenceBand kCertifiedBands[] = {
    {20191001, 20221231, true, 49, 30'000'000, 50'000'000, RaisedBy::SpecifiedOrSpecial},
    {20150101, 20190930, true, 46, 30'000'000, 50'000'000, RaisedBy::SpecifiedOrSpecial},
    {20140401, 20141231, true, 45, 30'000'000, 50'000'000, RaisedBy::Specified},
    {20140101, 20140331, true, 44, 30'000'000, 30'000'000, RaisedBy::Nothing},
    {20130101, 20131231, true, 43, 30'000'000, 30'000'000, RaisedBy::Nothing},
    {20120101, 20121231, true, 42, 40'000'000, 40'000'000, RaisedBy::Nothing},
};

// Kind 7, certified low-carbon housing (認定低炭素住宅, from 4 December 2012
// when its law took effect; 措置法41条⑩).
inline constexpr ResidenceBand kCertifiedLowCarbonBands[] = {
    {20191001, 20221231, true, 49, 30'000'000, 50'000'000, RaisedBy::SpecifiedOrSpecial},
    {20150101, 20190930, true, 46, 30'000'000, 50'000'000, RaisedBy::SpecifiedOrSpecial},
    {20140401, 20141231, true, 45, 30'000'000, 50'000'000, RaisedBy::Specified},
    {20140101, 20140331, true, 44, 30'000'000, 30'000'000, RaisedBy::Nothing},
    {20130101, 20131231, true, 52, 30'000'000, 30'000'000, RaisedBy::Nothing},
    {20121204, 20121231, true, 51, 40'000'000, 40'000'000, RaisedBy::Nothing},
};

// Kind 8, multi-generation renovation (多世帯同居改修工事, 措置法41条の3の2⑧, NTA No.1223).
inline constexpr ResidenceBand kMultiGenerationBands[] = {
    {20170101, 20211231, true, 71, 10'000'000, 10'000'000, RaisedBy::Nothing},
};

// The bands of a credit kind (Opt4) other than 4; empty for a kind outside 1 to 8.
std::span<const ResidenceBand> BandsOfKind(Long opt4);

// Kind 4, balance-tiered: the code follows the year-end balance, with one
// limit for every balance (dwellings of 1999 and 2000, 措置法41条 as it stood).
inline constexpr Long kBalanceTieredKind = 4;
struct BalanceTier {
  std::int64_t balanceAtMost;  // 0: no bound
  Long code;
};
inline constexpr BalanceTier kBalanceTiers[] = {{10'000'000, 28}, {20'000'000, 29}, {0, 30}};
inline constexpr std::int64_t kBalanceTieredLimit = 30'000'000;

// Credit by band code: Zandaka x rate + addend, at most the maximum. Two-tier
// codes give 2 % of the specified-renovation part (at most the cap) and 1 % of
// the rest of the balance (措置法41条の3の2: 特定増改築等の費用).
struct CreditCode {
  Long code;
  std::int64_t rate;  // 1/10,000 (100 = 1 %)
  std::int64_t addend;
  std::int64_t maximum;
  std::int64_t raisedMaximum;
  RaisedBy raisedBy;
  bool twoTier = false;
  std::int64_t cap = 0;  // two-tier: the specified part counted at 2 %, at most
  std::int64_t raisedCap = 0;
};

inline constexpr std::int64_t kTwoTierSpecifiedRate = 200;  // 2 %
inline constexpr std::int64_t kTwoTierOtherRate = 100;      // 1 %

inline constexpr CreditCode kCreditCodes[] = {
    {1, 100, 0, 300'000, 300'000, RaisedBy::Nothing},
    {2, 100, 0, 400'000, 400'000, RaisedBy::Nothing},
    {42, 100, 0, 400'000, 400'000, RaisedBy::Nothing},
    {51, 100, 0, 400'000, 400'000, RaisedBy::Nothing},
    {3, 100, 0, 500'000, 500'000, RaisedBy::Nothing},
    {8, 100, 0, 500'000, 500'000, RaisedBy::Nothing},
    {4, 75, 0, 375'000, 375'000, RaisedBy::Nothing},
    {9, 75, 0, 375'000, 375'000, RaisedBy::Nothing},
    {5, 200, 0, 350'000, 350'000, RaisedBy::Nothing},
    {28, 200, 0, 350'000, 350'000, RaisedBy::Nothing},
    {6, 100, 100'000, 350'000, 350'000, RaisedBy::Nothing},
    {29, 100, 100'000, 350'000, 350'000, RaisedBy::Nothing},
    {7, 50, 200'000, 350'000, 350'000, RaisedBy::Nothing},
    {30, 50, 200'000, 350'000, 350'000, RaisedBy::Nothing},
    {kNoCreditCode, 0, 0, 0, 0, RaisedBy::Nothing},
    {26, 40, 0, 100'000, 100'000, RaisedBy::Nothing},
    {32, 40, 0, 80'000, 80'000, RaisedBy::Nothing},
    {33, 100, 0, 500'000, 500'000, RaisedBy::Nothing},
    {34, 100, 0, 400'000, 400'000, RaisedBy::Nothing},
    {35, 100, 0, 300'000, 300'000, RaisedBy::Nothing},
    {36, 100, 0, 200'000, 200'000, RaisedBy::Nothing},
    {61, 100, 0, 200'000, 200'000, RaisedBy::Nothing},
    {43, 100, 0, 300'000, 300'000, RaisedBy::Nothing},
    {44, 100, 0, 300'000, 300'000, RaisedBy::Nothing},
    {52, 100, 0, 300'000, 300'000, RaisedBy::Nothing},
    {45, 100, 0, 300'000, 500'000, RaisedBy::Specified},
    {46, 100, 0, 300'000, 500'000, RaisedBy::SpecifiedOrSpecial},
    {47, 100, 0, 300'000, 500'000, RaisedBy::SpecifiedOrSpecial},
    {48, 100, 0, 300'000, 500'000, RaisedBy::SpecifiedOrSpecial},
    {49, 100, 0, 300'000, 500'000, RaisedBy::SpecifiedOrSpecial},
    {62, 100, 0, 200'000, 400'000, RaisedBy::Specified},
    {63, 100, 0, 200'000, 400'000, RaisedBy::SpecifiedOrSpecial},
    {64, 100, 0, 200'000, 400'000, RaisedBy::SpecifiedOrSpecial},
    {65, 100, 0, 200'000, 400'000, RaisedBy::SpecifiedOrSpecial},
    // 400,000 with TokubetuTokutei, else 400,000 with TokuteiSyutoku (as code 62).
    {66, 100, 0, 200'000, 400'000, RaisedBy::SpecifiedOrSpecial},
    {27, 0, 0, 120'000, 120'000, RaisedBy::Nothing, true, 2'000'000, 2'000'000},
    {37, 0, 0, 120'000, 120'000, RaisedBy::Nothing, true, 2'000'000, 2'000'000},
    {38, 0, 0, 120'000, 125'000, RaisedBy::Specified, true, 2'000'000, 2'500'000},
    {39, 0, 0, 120'000, 125'000, RaisedBy::SpecifiedOrSpecial, true, 2'000'000, 2'500'000},
    {71, 0, 0, 125'000, 125'000, RaisedBy::Nothing, true, 2'500'000, 2'500'000},
};

// The line of a band code; nullptr for a code the table does not have (the
// credit is then left as it is).
const CreditCode* CreditCodeOf(Long code);

// The credit is truncated to a whole 100 yen.
inline constexpr std::int64_t kCreditUnit = 100;

// Specified renovation (措置法41条の3の2): costs count only above the
// threshold, and the part credited at 2 % is capped. Before April 2014 the
// threshold was 300,000 and the cap 2,000,000.
inline constexpr int kRenovationOldRulesUntil = 20140331;
inline constexpr std::int64_t kRenovationOldThreshold = 300'000;
inline constexpr std::int64_t kRenovationThreshold = 500'000;
inline constexpr std::int64_t kRenovationCap = 2'000'000;
inline constexpr std::int64_t kRenovationRaisedCap = 2'500'000;
inline constexpr Long kMultiGenerationKind = 8;

// Residence-use ratio: a part of about 90 % or more counts as the whole
// (租税特別措置法関係通達 41-29).
inline constexpr std::int64_t kWholeUseFrom = 90;

// ---- Conditions of the credit (租税特別措置法第41条, 同施行令第26条) ----
// A year whose conditions are not met gives no credit, whatever the band.

// The year's total income (合計所得金額) at most this amount (措置法41条1項).
inline constexpr std::int64_t kIncomeLimit = 30'000'000;
// The dwelling's floor area, in m², at least this (施行令26条; for an
// extension or renovation, the floor area after the work) ...
inline constexpr std::int64_t kMinFloorArea = 50;
// ... and at least 1/kResidenceShareDivisor of it used only as the taxpayer's
// residence (同条); for an extension or renovation, at least that part of
// its cost spent on the residential part.
inline constexpr std::int64_t kResidenceShareDivisor = 2;
// An extension or renovation costs more than this, after subsidies
// (施行令26条, 増改築等). The specified-renovation kinds count their specified
// part instead when it is above its own threshold (措置法41条の3の2).
inline constexpr std::int64_t kRenovationCostAbove = 1'000'000;

// The 2021 special rule for homes of 40 m² to under 50 m² (新型コロナ税特法
// 第6条の2第4項): 10 % consumption tax (特別特定取得), the contract made in
// the special period, the home first lived in during 2021 or 2022, and a total
// income of the year of at most 10,000,000 (同条第5項).
inline constexpr std::int64_t kSmallHomeMinFloorArea = 40;
inline constexpr std::int64_t kSmallHomeIncomeLimit = 10'000'000;
inline constexpr int kSmallHomeLivedFrom = 20210101;
inline constexpr int kSmallHomeLivedTo = 20221231;
struct ContractPeriod {
  int from;  // yyyymmdd, both ends included
  int to;
};
// A house built to order (注文住宅の新築) ...
inline constexpr ContractPeriod kNewBuildContracts = {20201001, 20210930};
// ... a house bought (分譲住宅, 既存住宅) or an extension or renovation.
inline constexpr ContractPeriod kPurchaseContracts = {20201201, 20211130};
// The house's contract kind (KKeiyakuKbn); any other value is not known, and
// only a contract inside both periods counts.
inline constexpr Long kContractNewBuild = 1;
inline constexpr Long kContractPurchase = 2;

}  // namespace rudoru21::housing2021
