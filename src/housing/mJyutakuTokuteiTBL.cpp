#include "housing/mJyutakuTokuteiTBL.h"

#include <cstdint>

#include "frame/ResumeNext.h"
#include "housing/HousingRounding.h"
#include "housing/RetrofitRules.h"
#include "housing/RetrofitTables2021.h"

namespace rudoru21::housing {
namespace {

using namespace retrofit2021;

constexpr const char* kMember = "JyutakuTokutei.Calc";

// The base after the taxpayer's share, when the share is less than the whole.
Currency Shared(const mJyutakuTokuteiTBL& r, Currency base) { return SharedPrice(base, r.Bunsi, r.Bunbo); }

std::int64_t LimitWithSolar(Long solar, std::int64_t limit, std::int64_t solarLimit) {
  return solar != 0 ? solarLimit : limit;
}

// The smallest of the base, the cost (or limit amount) and the statutory limit.
Currency Limited(Currency base, Currency cost, std::int64_t limit) { return Min(Min(base, cost), Currency(limit)); }

// A part of the rules from April 2014: `base` becomes the standard cost less
// subsidies above the threshold, after the share; the credit is a tenth of it
// within the cost and the limit.
void ComputePart(const mJyutakuTokuteiTBL& r, Currency standardCost, Currency subsidies, Currency cost,
                 std::int64_t limit, Currency& base, Currency& credit) {
  ResumeNext(kMember, [&] {
    base = Shared(r, NetAbove(standardCost, subsidies, kRenovationThreshold));
    credit = TenthToHundred(Limited(base, cost, limit));
  });
}

}  // namespace

void ComputeRenovationParts(mJyutakuTokuteiTBL& r) {
  ComputePart(r, r.Hyojun1, r.Hojokin, r.Hiyou1, LimitWithSolar(r.Taiyoukou, kEnergySavingLimit, kEnergySavingSolarLimit),
              r.Calc1, r.SubKoujyo1);
  ComputePart(r, r.Hyojun2, r.Kofukin, r.Hiyou2, kBarrierFreeLimit, r.Calc2, r.SubKoujyo2);
  ComputePart(r, r.Hyojun3, r.Hjokin3, r.Hiyou3, kMultiGenerationLimit, r.Calc3, r.Koujyo3);
}

void ComputeEarliestRenovation(mJyutakuTokuteiTBL& r) {
  const std::int64_t partOneLimit = LimitWithSolar(r.Taiyoukou, kEarliestPartLimit, kEarliestSolarPartLimit);
  ResumeNext(kMember, [&] {
    const Currency net = NetAbove(r.Hiyou1, r.Hojokin, kRenovationEarliestThreshold);
    const Currency base = net != 0 ? Min(r.Hyojun1, net) : Currency(0);
    r.Calc1 = Min(Fix(Shared(r, base)), Currency(partOneLimit));
    r.SubKoujyo1 = TenthToHundred(r.Calc1);
  });
  ResumeNext(kMember, [&] {
    const Currency base = Min(NetAbove(r.Hiyou2, r.Kofukin, kRenovationEarliestThreshold), r.Hyojun2);
    r.Calc2 = Min(Fix(Shared(r, base)), Currency(kEarliestPartLimit));
    r.SubKoujyo2 = TenthToHundred(r.Calc2);
  });
  ResumeNext(kMember, [&] {
    const std::int64_t maximum = LimitWithSolar(r.Taiyoukou, kEarliestCreditMaximum, kEarliestSolarCreditMaximum);
    r.Koujo = Min(r.SubKoujyo1 + r.SubKoujyo2, Currency(maximum));
  });
}

void ComputeSeismicPart(mJyutakuTokuteiTBL& r) {
  r.TaisinKoujyo = 0;
  ResumeNext(kMember, [&] {
    const Currency base = SeismicBase(SeismicRule::CostLessSubsidies, r.TaisinHiyou, r.TaisinGendo, r.TaisinHojokin);
    r.TaisinKoujyo = TenthToHundred(base, kSeismicMaximum);
  });
}

void ComputeDurabilityParts(mJyutakuTokuteiTBL& r) {
  r.TaikyuKoujyo2 = 0;
  ResumeNext(kMember, [&] {
    const Currency accompanying = NetAbove(r.TaisinIppanHiyou, r.TaisinIppanHojokin, kRenovationThreshold);
    const Currency durability = NetAbove(r.TaikyuHiyou2, r.TaikyuHojo2, kRenovationThreshold);
    r.TaikyuCalc2 = Shared(r, accompanying + durability);
    const std::int64_t limit = LimitWithSolar(r.Taiyoukou2, kDurabilityLimit, kDurabilitySolarLimit);
    r.TaikyuKoujyo2 = TenthToHundred(Limited(r.TaikyuCalc2, r.TaikyuGend2, limit));
  });
  r.TaikyuKoujyo3 = 0;
  ResumeNext(kMember, [&] {
    const Currency seismic = NetAbove(r.TaisinHiyou3, r.TaisinHojokin3, kRenovationThreshold);
    const Currency other = NetAbove(r.IppanHiyou3, r.IppanHojokin3, kRenovationThreshold);
    const Currency durability = NetAbove(r.TaikyuHiyou3, r.TaikyuHojo3, kRenovationThreshold);
    r.TaikyuCalc3 = Shared(r, seismic + other + durability);
    const std::int64_t limit = LimitWithSolar(r.Taiyoukou3, kDurabilityCombinedLimit, kDurabilityCombinedSolarLimit);
    r.TaikyuKoujyo3 = TenthToHundred(Limited(r.TaikyuCalc3, r.TaikyuGend3, limit));
  });
}

}  // namespace rudoru21::housing
