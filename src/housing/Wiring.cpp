#include "housing/Wiring.h"

#include "housing/CJyutakuTaisin.h"
#include "housing/CJyutakuTokuteiT.h"
#include "housing/CJyutakuTokuteiT2.h"
#include "housing/CNinteiTyoukiT.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21::housing {

void ConnectLinks() {
  auto& credits = links::HousingCredits();
  credits.Connect("CNinteiTyoukiT", [] {
    CNinteiTyoukiT certified;
    certified.Calc();
    return certified.Kojyo();
  });
  credits.Connect("CJyutakuTaisin", [] { return CJyutakuTaisin().Kojyo(); });
  credits.Connect("CJyutakuTokuteiT", [] { return CJyutakuTokuteiT().Koujo(); });
  credits.Connect("CJyutakuTokuteiT2", [] {
    CJyutakuTokuteiT2 renovation;
    return renovation.TaisinKoujyo() + renovation.Koujo();
  });
}

}  // namespace rudoru21::housing
