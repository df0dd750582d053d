#include "InsuranceRules2021.h"

namespace rudoru21::cli {

using namespace insurance2021;

Currency BandedDeduction(Currency premiums, std::span<const Band> bands, std::int64_t max) {
  if (premiums <= 0) return 0;
  for (const Band& band : bands) {
    if (premiums <= band.premiumsAtMost) return DivideToYen(premiums, band.divisor, Rounding::Up) + band.add;
  }
  return max;
}

namespace {

// One category with new and old contracts.
Currency CategoryDeduction(Currency newPremiums, Currency oldPremiums) {
  const Currency fromNew = BandedDeduction(newPremiums, kNewContractBands, kNewContractMax);
  const Currency fromOld = BandedDeduction(oldPremiums, kOldContractBands, kOldContractMax);
  return Max(Min(fromNew + fromOld, kCategoryMaxOfBoth), fromOld);
}

}  // namespace

LifeDeduction LifeInsuranceDeduction(const LifePremiums& p) {
  LifeDeduction d;
  d.general = CategoryDeduction(p.generalNew, p.generalOld);
  d.pension = CategoryDeduction(p.pensionNew, p.pensionOld);
  d.care = BandedDeduction(p.care, kNewContractBands, kNewContractMax);
  d.total = Min(d.general + d.pension + d.care, kLifeTotalMax);
  return d;
}

EarthquakeDeduction EarthquakeInsuranceDeduction(Currency earthquakePremiums, Currency longTermPremiums) {
  EarthquakeDeduction d;
  d.earthquake = Min(Max(earthquakePremiums, 0), kEarthquakeMax);
  d.longTerm = BandedDeduction(longTermPremiums, kLongTermBands, kLongTermMax);
  d.total = Min(d.earthquake + d.longTerm, kEarthquakeTotalMax);
  return d;
}

}  // namespace rudoru21::cli
