#include "housing/Wiring.h"

#include <optional>

#include "declaration/ReturnLinks.h"
#include "housing/CJyutakuTaisin.h"
#include "housing/CJyutakuTokuteiT.h"
#include "housing/CJyutakuTokuteiT2.h"
#include "housing/CNinteiTyoukiT.h"
#include "housing/mJyutakuKojyoT.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21::housing {

// The housing loan credit writes its own row (CJyutakuKojyo1.Reflect); a
// change of the total income, which its conditions read, recomputes and
// rewrites it while a dwelling is entered. The housing credits row is the sum
// of the certified long-life housing credit (recomputed first: it takes what
// the tax leaves), the seismic retrofit credit and the two renovation
// classes' credits.
void ConnectLinks() {
  links::ReflectIncomeLinked().Connect("CJyutakuKojyo1", [] {
    if (!mJyutakuKojyoT::InUse()) return;
    mJyutakuKojyoT::Calculate();
    mJyutakuKojyoT::Reflect(std::nullopt, std::nullopt);
  });
  auto& credits = links::HousingCredits();
  credits.Connect("CNinteiTyoukiT", [] {
    CNinteiTyoukiT certified;
    certified.Calc();
    return certified.Kojyo();
  });
  credits.Connect("CJyutakuTaisin", [] { return CJyutakuTaisin().Kojyo(); });
  credits.Connect("CJyutakuTokuteiT", [] { return CJyutakuTokuteiT().Koujo(); });
  credits.Connect("CJyutakuTokuteiT2", [] {
    const CJyutakuTokuteiT2 renovation;
    return renovation.TaisinKoujyo() + renovation.Koujo();
  });
}

}  // namespace rudoru21::housing
