// The housing loan credit: the balance table, the specified-renovation
// amounts, the band code and the credit, and the credit's row on the form.
#include <algorithm>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "frame/CSYS.h"
#include "frame/ResumeNext.h"
#include "housing/HousingRounding.h"
#include "housing/HousingTables2021.h"
#include "housing/mJyutakuKojyoT.h"

namespace rudoru21 {

namespace housing2021 {

std::span<const ResidenceBand> BandsOfKind(Long opt4) {
  switch (opt4) {
    case 1:
      return kGeneralBands;
    case 2:
      return kLongPeriodBands;
    case 3:
    case 5:
      return kSpecifiedRenovationBands;
    case 6:
      return kCertifiedBands;
    case 7:
      return kCertifiedLowCarbonBands;
    case 8:
      return kMultiGenerationBands;
    default:
      return {};
  }
}

const CreditCode* CreditCodeOf(Long code) {
  const auto* it = std::find_if(std::begin(kCreditCodes), std::end(kCreditCodes),
                                [code](const CreditCode& c) { return c.code == code; });
  return it == std::end(kCreditCodes) ? nullptr : it;
}

}  // namespace housing2021

namespace mJyutakuKojyoT {
namespace {

using housing2021::RaisedBy;

constexpr const char* kCalculate = "CJyutakuKojyo1.Calculate";

bool IsCreditKind(Long opt4) { return opt4 >= 1 && opt4 <= 8; }

using housing::DateKey;

// 31 December of the report year as yyyymmdd; 0 when the year is unknown, so
// that no year-end test passes.
int ReportYearEnd() {
  const Long year = CSYS().ReportYear();
  return year > 0 ? year * 10000 + 1231 : 0;
}

bool IsRaised(RaisedBy by, const mJyutakuKojyo1TBL& r) {
  switch (by) {
    case RaisedBy::Nothing:
      return false;
    case RaisedBy::Specified:
      return r.TokuteiSyutoku != 0;
    case RaisedBy::SpecifiedOrSpecial:
      return r.TokuteiSyutoku != 0 || r.TokubetuTokutei != 0;
  }
  return false;
}

bool LivedInByYearEnd(int residence) { return residence <= ReportYearEnd(); }

// The first band of the record's credit kind that takes its residence date.
const housing2021::ResidenceBand* MatchingBand(const mJyutakuKojyo1TBL& r) {
  const int residence = DateKey(ResidenceDate());
  for (const housing2021::ResidenceBand& band : housing2021::BandsOfKind(r.Opt4)) {
    if (residence < band.from || residence > band.to) continue;
    if (band.yearEndTest && !LivedInByYearEnd(residence)) continue;
    return &band;
  }
  return nullptr;
}

Long BalanceTieredCode(Currency zandaka) {
  for (const housing2021::BalanceTier& tier : housing2021::kBalanceTiers) {
    if (tier.balanceAtMost == 0 || zandaka <= Currency(tier.balanceAtMost)) return tier.code;
  }
  return housing2021::kNoCreditCode;
}

// The gift-special amount of a balance row (deducted from its price).
Currency GiftSpecial(Long row) { return row == kRowRenovation ? Balance(kRowHouseAndLand).Taika1 : Balance(row).Total; }

// Rows 1, 2 and 4 take their price from the record; row 3's gift-special
// amount is rows 1 and 2's together.
void TakePrices(const mJyutakuKojyo1TBL& r) {
  if (r.Opt1 == 1) {
    Balance(kRowHouse).Taika1 = r.KSyutoku;
    Balance(kRowLand).Taika1 = r.TSyutoku;
    Balance(kRowRenovation).Taika1 = 0;
    Balance(kRowHouseAndLand).Total = Balance(kRowHouse).Total + Balance(kRowLand).Total;
  } else {
    Balance(kRowHouse).Taika1 = 0;
    Balance(kRowLand).Taika1 = 0;
    Balance(kRowRenovation).Taika1 = RenovationCostAfterSubsidies(r);
  }
}

Currency NetPrice(Long row) {
  if (row == kRowHouseAndLand) return NetPrice(kRowHouse) + NetPrice(kRowLand);
  return Max(Balance(row).Taika2 - GiftSpecial(row), Currency(0));
}

Currency DerivedRatio(Long row, const mJyutakuKojyo1TBL& r) {
  switch (row) {
    case kRowHouse:
      return housing::WholeUseRatio(housing::AreaRatio(r.KUtiMen, r.KMen));
    case kRowLand:
      return housing::WholeUseRatio(housing::AreaRatio(r.TUtiMen, r.TMen));
    default:
      return housing::WholeUseRatio(housing::AreaRatio(r.ZUtiHiyo, RenovationWholeCost(r)));
  }
}

// Row 3 applies the house's and the land's ratios: one ratio when they agree,
// else the balance split by price into a house part (Bunsi) and a land part
// (Bunbo), each with its own ratio.
void ResidentialBalanceOfJointRow() {
  mJyutakuKojyo2TBL& joint = Balance(kRowHouseAndLand);
  const mJyutakuKojyo2TBL& house = Balance(kRowHouse);
  const mJyutakuKojyo2TBL& land = Balance(kRowLand);
  if (house.KyojyuWariai == land.KyojyuWariai) {
    joint.KyojyuWariai = house.KyojyuWariai;
    joint.Zandaka3 = housing::ApplyRatio(joint.Sukunai, joint.KyojyuWariai);
    return;
  }
  joint.KyojyuWariai = 0;
  joint.Bunsi =
      housing::ApplyRatio(housing::SharedPrice(joint.Sukunai, house.Taika2, joint.Taika2), house.KyojyuWariai);
  joint.Bunbo = housing::ApplyRatio(housing::SharedPrice(joint.Sukunai, land.Taika2, joint.Taika2), land.KyojyuWariai);
  joint.Zandaka3 = joint.Bunsi + joint.Bunbo;
}

void ComputeBalanceRow(Long row, const mJyutakuKojyo1TBL& r) {
  mJyutakuKojyo2TBL& b = Balance(row);
  b.Taika2 = row == kRowHouseAndLand ? Balance(kRowHouse).Taika2 + Balance(kRowLand).Taika2
                                     : housing::SharedPrice(b.Taika1, b.Bunsi, b.Bunbo);
  if (FlagOf(kBitRentai) == 0) {
    b.FutanWariai = 100;
    b.Zandaka2 = b.Zandaka1;
  }
  b.Sukunai = Min(b.Zandaka2, NetPrice(row));
  if (row == kRowHouseAndLand) {
    ResidentialBalanceOfJointRow();
    return;
  }
  if (row == kRowRenovation || FlagOf(kBitRateInput) == 0) b.KyojyuWariai = DerivedRatio(row, r);
  b.Zandaka3 = housing::ApplyRatio(b.Sukunai, b.KyojyuWariai);
}

void ComputeBalanceTable() {
  mJyutakuKojyo1TBL& r = Current();
  TakePrices(r);
  Currency total;
  for (Long row = 1; row <= kBalanceRows; ++row) {
    ResumeNext(kCalculate, [&] { ComputeBalanceRow(row, r); });
    total += Balance(row).Zandaka3;
  }
  r.Zandaka = Min(total, Jyogen());
  Balance(kRowRenovation).Total = r.Zandaka;
}

// The specified-renovation cost, shared by row 4's share when one is given.
Currency SpecifiedPart(const mJyutakuKojyo1TBL& r) {
  const mJyutakuKojyo2TBL& renovation = Balance(kRowRenovation);
  if (renovation.Bunsi == 0 || renovation.Bunbo == 0) return r.THiyo;
  return MulDiv(r.THiyo, renovation.Bunsi, renovation.Bunbo);
}

void ComputeSpecifiedRenovation() {
  mJyutakuKojyo1TBL& r = Current();
  const bool oldRules = DateKey(r.ZDate) <= housing2021::kRenovationOldRulesUntil;
  const bool raised = IsRaised(RaisedBy::SpecifiedOrSpecial, r);
  const Currency threshold(oldRules ? housing2021::kRenovationOldThreshold : housing2021::kRenovationThreshold);
  Currency cap(!oldRules && raised ? housing2021::kRenovationRaisedCap : housing2021::kRenovationCap);

  Currency cost = r.KHiyo - r.Kofukin;
  if (cost <= threshold) cost = 0;
  if (r.TokuteiDannetu > threshold) {
    cost += r.TokuteiDannetu;
    if (r.Taikyu > threshold) cost += r.Taikyu;
  }
  if (r.Tasetai > threshold) {
    cost += r.Tasetai;
    if (r.Opt4 == housing2021::kMultiGenerationKind) cap = housing2021::kRenovationRaisedCap;
  }
  r.THiyo = cost;
  r.TZandaka = Min(Min(SpecifiedPart(r), r.Zandaka), cap);
}

void SelectBandCode() {
  mJyutakuKojyo1TBL& r = Current();
  const bool typedCredit = FlagOf(kBitEdit) == 1;
  if (IsSaikyojyu() || typedCredit) {
    // A re-residence record keeps the code of the year first lived in.
    if (typedCredit) r.KojyoNo = 0;
    return;
  }
  if (!IsCreditKind(r.Opt4)) return;
  if (r.Opt4 == housing2021::kBalanceTieredKind) {
    r.KojyoNo = BalanceTieredCode(r.Zandaka);
    return;
  }
  const housing2021::ResidenceBand* band = MatchingBand(r);
  r.KojyoNo = band != nullptr ? band->code : housing2021::kNoCreditCode;
}

Currency TwoTierCredit(const mJyutakuKojyo1TBL& r, const housing2021::CreditCode& c, bool raised) {
  const Currency cap(raised ? c.raisedCap : c.cap);
  const Currency specified = Min(Min(SpecifiedPart(r), r.Zandaka), cap);
  return specified * Currency::FromRaw(housing2021::kTwoTierSpecifiedRate) +
         (r.Zandaka - specified) * Currency::FromRaw(housing2021::kTwoTierOtherRate);
}

void ComputeCredit() {
  mJyutakuKojyo1TBL& r = Current();
  const housing2021::CreditCode* c = housing2021::CreditCodeOf(r.KojyoNo);
  if (c == nullptr) return;
  if (UnmetCondition() != CreditCondition::kMet) {
    r.Kojyo = 0;
    return;
  }
  const bool raised = IsRaised(c->raisedBy, r);
  const Currency maximum(raised ? c->raisedMaximum : c->maximum);
  const Currency raw =
      c->twoTier ? TwoTierCredit(r, *c, raised) : r.Zandaka * Currency::FromRaw(c->rate) + Currency(c->addend);
  r.Kojyo = FixToUnit(Min(raw, maximum), housing2021::kCreditUnit);
}

}  // namespace

Currency Jyogen() {
  if (IsSaikyojyu()) return Currency(0);
  const mJyutakuKojyo1TBL& r = Current();
  if (r.Opt4 == housing2021::kBalanceTieredKind) {
    return LivedInByYearEnd(DateKey(ResidenceDate())) ? Currency(housing2021::kBalanceTieredLimit) : Currency(0);
  }
  const housing2021::ResidenceBand* band = MatchingBand(r);
  if (band == nullptr) return Currency(0);
  return Currency(IsRaised(band->raisedBy, r) ? band->raisedLimit : band->limit);
}

void Calculate() {
  if (Use3Men()) ResumeNext(kCalculate, ComputeBalanceTable);
  if (!IsSaikyojyu()) ResumeNext(kCalculate, ComputeSpecifiedRenovation);
  ResumeNext(kCalculate, SelectBandCode);
  ResumeNext(kCalculate, ComputeCredit);
  CalculateJointDebt();
}

void Reflect(std::optional<Currency> iCur, std::optional<Boolean> iSelfWrite) {
  mJyutakuKojyo1TBL& r = Current();
  Currency credit = iCur.value_or(r.Kojyo);
  bool keep = !iCur.has_value();
  if (iCur && iSelfWrite.value_or(false) && r.Kojyo != *iCur) {
    PutFlag(kBitEdit, 1);
    Calculate();
    keep = true;
  }
  credit = FixToUnit(credit, housing2021::kCreditUnit);
  if (keep) r.Kojyo = credit;
  if (r.TyofukuTotalKin != 0) {
    credit = FixToUnit(r.TyofukuTotalKin, housing2021::kCreditUnit);
    if (keep) r.TyofukuTotalKin = credit;
  }
  // A credit entered by hand on the form stays.
  CSK_SinkokusyoT form;
  if (form.SinkokuAuto(layout::RowId::kHousingLoanCredit) == 0)
    form.SetSinkoku(layout::RowId::kHousingLoanCredit, credit);
}

}  // namespace mJyutakuKojyoT
}  // namespace rudoru21
