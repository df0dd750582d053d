// The conditions of the housing loan credit that the band table does not
// carry: the year's total income, the dwelling's floor area and its use, and
// the cost of an extension or renovation.
#include "housing/HousingRounding.h"
#include "housing/HousingTables2021.h"
#include "housing/mJyutakuKojyoT.h"
#include "income/CSK_SyotokuT.h"

namespace rudoru21::mJyutakuKojyoT {
namespace {

namespace law = housing2021;
using housing::DateKey;

bool IsRenovation(const mJyutakuKojyo1TBL& r) { return r.Opt1 != 1; }

bool Within(int date, law::ContractPeriod period) { return date >= period.from && date <= period.to; }

// A contract of an unknown kind counts only inside both periods.
bool ContractInSpecialPeriod(const mJyutakuKojyo1TBL& r) {
  if (IsRenovation(r)) return Within(DateKey(r.ZKeiyakuDate), law::kPurchaseContracts);
  const int contract = DateKey(r.KKeiyakuDate);
  switch (r.KKeiyakuKbn) {
    case law::kContractNewBuild:
      return Within(contract, law::kNewBuildContracts);
    case law::kContractPurchase:
      return Within(contract, law::kPurchaseContracts);
    default:
      return Within(contract, law::kNewBuildContracts) && Within(contract, law::kPurchaseContracts);
  }
}

// The 2021 special rule for homes of 40 m² to under 50 m², apart from its
// income limit.
bool SmallHomeRuleApplies(const mJyutakuKojyo1TBL& r) {
  if (r.TokubetuTokutei == 0) return false;
  const int lived = DateKey(ResidenceDate());
  return lived >= law::kSmallHomeLivedFrom && lived <= law::kSmallHomeLivedTo && ContractInSpecialPeriod(r);
}

bool AtLeast(Currency area, std::int64_t squareMetres) { return area >= Currency(squareMetres); }

// At least half of the house's floor area is the residence: by the areas when
// both are entered, else by the residence-use ratio the caller entered.
bool HouseHalfUsedAsResidence(const mJyutakuKojyo1TBL& r) {
  if (r.KMen > 0 && r.KUtiMen > 0) return r.KUtiMen * Currency(law::kResidenceShareDivisor) >= r.KMen;
  if (FlagOf(kBitRateInput) == 1)
    return Balance(kRowHouse).KyojyuWariai * Currency(law::kResidenceShareDivisor) >= Currency(100);
  return false;
}

bool IsSpecifiedRenovationKind(Long opt4) { return opt4 == 3 || opt4 == 5 || opt4 == law::kMultiGenerationKind; }

// A specified-renovation kind whose specified part passed its own threshold
// qualifies by that part; every other renovation needs the cost above
// 1,000,000.
bool RenovationCostQualifies(const mJyutakuKojyo1TBL& r) {
  if (IsSpecifiedRenovationKind(r.Opt4) && r.THiyo > 0) return true;
  return RenovationCostAfterSubsidies(r) > Currency(law::kRenovationCostAbove);
}

}  // namespace

Currency RenovationCostAfterSubsidies(const mJyutakuKojyo1TBL& r) {
  const Currency before = BeforeSubsidies(r.ZSyutokuMae, Currency(0));
  return before != 0 ? Max(before - r.ZSyutokuHojyo, Currency(0)) : r.ZHiyo;
}

Currency RenovationWholeCost(const mJyutakuKojyo1TBL& r) { return r.ZSyutokuMae != 0 ? r.ZSyutokuMae : r.ZHiyo; }

bool InUse() { return DateKey(ResidenceDate()) != 0; }

CreditCondition UnmetCondition() {
  const mJyutakuKojyo1TBL& r = Current();
  const Currency income = CSK_SyotokuT().GoukeiSyotoku();
  if (income > Currency(law::kIncomeLimit)) return CreditCondition::kIncomeAboveLimit;
  const Currency floorArea = IsRenovation(r) ? r.ZMen : r.KMen;
  if (!AtLeast(floorArea, law::kMinFloorArea)) {
    if (!AtLeast(floorArea, law::kSmallHomeMinFloorArea) || !SmallHomeRuleApplies(r))
      return CreditCondition::kFloorAreaTooSmall;
    if (income > Currency(law::kSmallHomeIncomeLimit)) return CreditCondition::kIncomeAboveSmallHomeLimit;
  }
  if (!IsRenovation(r)) {
    return HouseHalfUsedAsResidence(r) ? CreditCondition::kMet : CreditCondition::kResidenceUnderHalf;
  }
  if (!RenovationCostQualifies(r)) return CreditCondition::kRenovationCostTooLow;
  if (r.ZUtiHiyo * Currency(law::kResidenceShareDivisor) < RenovationWholeCost(r))
    return CreditCondition::kRenovationResidenceUnderHalf;
  return CreditCondition::kMet;
}

const char* CreditConditionText(CreditCondition condition) {
  switch (condition) {
    case CreditCondition::kMet:
      return "met";
    case CreditCondition::kIncomeAboveLimit:
      return "total income above 30,000,000";
    case CreditCondition::kIncomeAboveSmallHomeLimit:
      return "total income above 10,000,000 for a home under 50 m²";
    case CreditCondition::kFloorAreaTooSmall:
      return "floor area under 50 m² (40 m² under the 2021 special rule) or not entered";
    case CreditCondition::kResidenceUnderHalf:
      return "less than half the floor area used as the residence";
    case CreditCondition::kRenovationCostTooLow:
      return "renovation cost of 1,000,000 or less after subsidies";
    case CreditCondition::kRenovationResidenceUnderHalf:
      return "less than half the renovation cost spent on the residence";
  }
  return "";
}

}  // namespace rudoru21::mJyutakuKojyoT
