#include "housing/mNinteiTyoukiT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "frame/ResumeNext.h"
#include "housing/HousingRounding.h"
#include "housing/RetrofitRules.h"
#include "housing/RetrofitTables2021.h"
#include "housing/mJyutakuKojyoT.h"
#include "housing/mJyutakuTaisinT.h"
#include "housing/mJyutakuTokuteiT.h"
#include "housing/mJyutakuTokuteiT2.h"

namespace rudoru21::mNinteiTyoukiT {
namespace {

using namespace retrofit2021;

constexpr const char* kCalc = "CNinteiTyoukiT.Calc";
const Currency kWhole(100);

// The residence-use ratio of `residential` in `area`: 0 without an area, 100
// when all of it is residential; else the area ratio, 90 % or more counting
// as the whole.
Currency ResidenceRatio(Currency residential, Currency area) {
  if (area == 0) return Currency(0);
  if (residential >= area) return kWhole;
  return housing::WholeUseRatio(housing::AreaRatio(residential, area));
}

// Form type 1: the two areas priced as Kouzou selects, the price per m²
// rounded half up, at most 5,000,000 of residential standard cost.
void ComputeEarlierLimit(mNinteiTyoukiTBL& r) {
  const Currency area = r.Men + r.Men2;
  ResumeNext(kCalc, [&] {
    r.Hyoujun = 0;
    if ((r.Kouzou & kPricesFirstArea) != 0) r.Hyoujun += Currency(kCertifiedFirstAreaPrice) * r.Men;
    if ((r.Kouzou & kPricesSecondArea) != 0) r.Hyoujun += Currency(kCertifiedSecondAreaPrice) * r.Men2;
  });
  ResumeNext(kCalc, [&] {
    r.M2Hyoujun = area == 0 ? Currency(0) : Fix(MulDiv(r.Hyoujun, Currency(1), area) + Currency::FromRaw(5000));
  });
  ResumeNext(kCalc, [&] { r.Motibun = housing::SharedPrice(r.Hyoujun, r.Bunsi, r.Bunbo); });
  ResumeNext(kCalc, [&] { r.KyojyuWariai = ResidenceRatio(r.UtiMen, area); });
  ResumeNext(kCalc, [&] {
    r.Hiyou = Min(housing::ApplyRatio(r.Motibun, r.KyojyuWariai), Currency(kCertifiedEarlierMaximum));
  });
  ResumeNext(kCalc, [&] { r.Gendo = housing::TenthToHundred(r.Hiyou); });
}

// The base of form type 2's limit: entered, or the residential standard cost
// within the maximum that Kouzou selects.
Currency CurrentLimitBase(const mNinteiTyoukiTBL& r) {
  if (r.KojyoMotoInput != 0) return r.KojyoMoto;
  if (r.Kouzou == kSpecifiedMaximum) return Min(r.Hiyou, Currency(kCertifiedSpecifiedMaximum));
  if (r.Kouzou == kOtherMaximum) return Min(r.Hiyou, Currency(kCertifiedOtherMaximum));
  return Currency(0);
}

// Form type 2: 45,300 per m² of the floor area.
void ComputeCurrentLimit(mNinteiTyoukiTBL& r) {
  ResumeNext(kCalc, [&] {
    r.M2Hyoujun = kCertifiedAreaPrice;
    r.Hyoujun = Currency(kCertifiedAreaPrice) * r.Men;
  });
  ResumeNext(kCalc, [&] { r.Motibun = housing::SharedPrice(r.Hyoujun, r.Bunsi, r.Bunbo); });
  ResumeNext(kCalc, [&] { r.KyojyuWariai = ResidenceRatio(r.UtiMen, r.Men); });
  ResumeNext(kCalc, [&] { r.Hiyou = housing::ApplyRatio(r.Motibun, r.KyojyuWariai); });
  ResumeNext(kCalc, [&] { r.KojyoMoto = CurrentLimitBase(r); });
  ResumeNext(kCalc, [&] { r.Gendo = housing::TenthToHundred(r.KojyoMoto); });
}

// The carried credit first, up to the tax; else the limit within the tax and
// the rest of it carried to the next year.
void CreditWithin(mNinteiTyoukiTBL& r, Currency tax) {
  if (r.MisumiKojyo != 0) {
    r.Kojyo = Min(tax, r.MisumiKojyo);
    r.Kurikosi = 0;
  } else if (tax < r.Gendo) {
    r.Kojyo = tax;
    r.Kurikosi = r.Gendo - tax;
  } else {
    r.Kojyo = r.Gendo;
    r.Kurikosi = 0;
  }
}

}  // namespace

schedule::SingleRecord<mNinteiTyoukiTBL>& Schedule() {
  static schedule::SingleRecord<mNinteiTyoukiTBL> schedule("CNinteiTyoukiT", {"NinteiTyoukiTBL"});
  return schedule;
}

Integer FormTypeOfDate(const Date& d) {
  const int key = housing::DateKey(d);
  if (key == 0) return 0;
  return key <= kCertifiedFormOneUntil ? kEarlierForm : kCurrentForm;
}

Currency TaxAvailable() {
  const CSK_SinkokusyoT form;
  Currency tax = form.Sinkoku(layout::RowId::kTaxOnTaxable) - form.Sinkoku(layout::RowId::kDividendCredit) -
                 form.Sinkoku(layout::RowId::kUnnamedCredit) - form.Sinkoku(layout::RowId::kPoliticalDonationCredit);
  tax -= mJyutakuKojyoT::Current().Kojyo + mJyutakuTaisinT::Current().Kojyo + mJyutakuTokuteiT::Current().Koujo;
  if (Current().YousiType == kCurrentForm) {
    tax -= mJyutakuTokuteiT2::Current().TaisinKoujyo + mJyutakuTokuteiT2::Current().Koujo;
  }
  return Max(tax, 0);
}

void Calc() {
  mNinteiTyoukiTBL& r = Current();
  r.Kojyo = 0;
  if (r.YousiType == kEarlierForm) {
    ComputeEarlierLimit(r);
  } else if (r.YousiType == kCurrentForm) {
    ComputeCurrentLimit(r);
  } else {
    return;
  }
  ResumeNext(kCalc, [&] { CreditWithin(r, TaxAvailable()); });
}

Long Create() {
  const Long found = Schedule().Create();
  mNinteiTyoukiTBL& r = Current();
  if (found > 0 && !r.KDate.IsZero()) r.YousiType = FormTypeOfDate(r.KDate);
  return found;
}

}  // namespace rudoru21::mNinteiTyoukiT
