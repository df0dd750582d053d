#include "housing/RetrofitCreditRow.h"

#include <string>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "frame/ResumeNext.h"
#include "housing/mJyutakuTaisinT.h"
#include "housing/mJyutakuTokuteiT.h"
#include "housing/mJyutakuTokuteiT2.h"
#include "housing/mNinteiTyoukiT.h"

namespace rudoru21::housing {
namespace {

constexpr Long kSeismicCode = 1;
constexpr Long kRenovationCode = 2;
constexpr Long kCertifiedCode = 4;

// The five credits as their records hold them.
struct Credits {
  Currency certified = mNinteiTyoukiT::Current().Kojyo;
  Currency seismic = mJyutakuTaisinT::Current().Kojyo;
  Currency renovation = mJyutakuTokuteiT::Current().Koujo;
  Currency currentSeismic = mJyutakuTokuteiT2::Current().TaisinKoujyo;
  Currency currentRenovation = mJyutakuTokuteiT2::Current().Koujo;
};

bool HasCertifiedLimit() {
  const mNinteiTyoukiTBL& r = mNinteiTyoukiT::Current();
  return r.Gendo != 0 || r.MisumiKojyo != 0;
}

Long CodeOf(bool seismic, bool renovation) {
  return (HasCertifiedLimit() ? kCertifiedCode : 0) + (seismic ? kSeismicCode : 0) +
         (renovation ? kRenovationCode : 0);
}

const char* ReflectOf(RetrofitComposer composer) {
  switch (composer) {
    case RetrofitComposer::Seismic: return "CJyutakuTaisin.Reflect";
    case RetrofitComposer::Renovation: return "CJyutakuTokuteiT.Reflect";
    case RetrofitComposer::CurrentRenovation: return "CJyutakuTokuteiT2.Reflect";
    case RetrofitComposer::Certified: break;
  }
  return "CNinteiTyoukiT.Reflect";
}

}  // namespace

RetrofitRow ComposeRetrofitRow(RetrofitComposer composer) {
  const Credits c;
  switch (composer) {
    case RetrofitComposer::Seismic:
    case RetrofitComposer::Renovation:
      return {c.certified + c.renovation + c.seismic, CodeOf(c.seismic != 0, c.renovation != 0)};
    case RetrofitComposer::CurrentRenovation:
      return {c.certified + c.currentSeismic + c.currentRenovation + c.renovation,
              CodeOf(c.currentSeismic != 0, c.currentRenovation != 0 || c.renovation != 0)};
    case RetrofitComposer::Certified:
      break;
  }
  return {c.certified + c.seismic + c.currentSeismic + c.renovation + c.currentRenovation,
          CodeOf(c.seismic != 0 || c.currentSeismic != 0, c.renovation != 0 || c.currentRenovation != 0)};
}

void ReflectRetrofitRow(RetrofitComposer composer) {
  ResumeNext(ReflectOf(composer), [&] {
    mNinteiTyoukiT::Calc();
    const RetrofitRow row = ComposeRetrofitRow(composer);
    CSK_SinkokusyoT form;
    form.SetSinkoku(layout::RowId::kHousingRetrofitCredit, row.amount);
    form.SetSinkokuKubun(layout::RowId::kHousingRetrofitCredit, std::to_string(row.kindCode));
  });
}

}  // namespace rudoru21::housing
