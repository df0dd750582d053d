#include "taxcalc/CalculationLinks.h"

namespace rudoru21::links {

Link<void(Currency)>& IncomeTaxForCredits() {
  static Link<void(Currency)> link("IncomeTaxForCredits");
  return link;
}

Link<Currency()>& HousingCredits() {
  static Link<Currency()> link("HousingCredits");
  return link;
}

Link<void(Currency, Currency, Currency)>& AmendedReturnFollows() {
  static Link<void(Currency, Currency, Currency)> link("AmendedReturnFollows");
  return link;
}

Link<FamilyFacts()>& Family() {
  static Link<FamilyFacts()> link("Family");
  return link;
}

Link<LossScheduleFigures()>& LossSchedule() {
  static Link<LossScheduleFigures()> link("LossSchedule");
  return link;
}

}  // namespace rudoru21::links
