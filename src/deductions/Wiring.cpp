#include "deductions/Wiring.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/ReturnLinks.h"
#include "declaration/mDeclarationT.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/CSK_FuyoKojyoT.h"
#include "deductions/CSK_HaigusyaKojyoT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/CSK_KinroSyogaiKojyoT.h"
#include "deductions/CSK_SeitoKifukinKojyoT.h"
#include "deductions/CSK_SyakaiKojyoT.h"
#include "deductions/CSK_SyokiboKojyoT.h"
#include "deductions/CSK_ZatsusonKojyoT.h"
#include "deductions/mSK_FuyoKojyoT.h"
#include "deductions/mSK_HaigusyaKojyoT.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21::deductions {
namespace {

constexpr Long kRowIdSocialInsurance = 303;
constexpr Long kRowIdSmallBusinessAid = 304;
constexpr Long kRowIdWidowSingleParent = 308;
constexpr Long kRowIdSpouse = 310;
constexpr Long kRowIdDependants = 312;

// The dependants' row holds the sum of their deductions, unless entered by hand.
void ReflectDependantsRow() {
  CSK_SinkokusyoT form;
  if (form.SinkokuAuto(kRowIdDependants) != 0) return;
  CSK_FuyoKojyoT dependants;
  Currency total;
  for (Long i = 1; i <= mSK_FuyoKojyoT::kSlots; ++i) total += dependants.FuyoKojyo(i);
  form.SetSinkoku(kRowIdDependants, total);
}

void ResetScheduleOfRow(Long rowID) {
  switch (rowID) {
    case kRowIdSocialInsurance:
      CSK_SyakaiKojyoT().Clear();
      break;
    case kRowIdSmallBusinessAid:
      CSK_SyokiboKojyoT().Clear();
      break;
    case kRowIdWidowSingleParent: {
      CSK_KafuKojyoT widow;
      widow.Clear();
      widow.SetDecID(mDeclarationT::DeclarationID());
      break;
    }
    case kRowIdSpouse: {
      mHaigusyaKojyoTBL& spouse = mSK_HaigusyaKojyoT::Current();
      spouse.HaigusyaKojyo = 0;
      spouse.TokubetsuKojyo = 0;
      spouse.Haigusya = 0;
      break;
    }
    default:
      break;
  }
}

links::FamilyFacts Family() {
  links::FamilyFacts family;
  CSK_HaigusyaKojyoT spouse;
  family.spouseSyogaiKbn = spouse.SyogaiKbn();
  family.spouseIncome = spouse.HaigusyaSyotoku();
  CSK_FuyoKojyoT dependants;
  for (Long i = 1; i <= mSK_FuyoKojyoT::kSlots; ++i) {
    family.dependants[static_cast<std::size_t>(i - 1)] = {dependants.BirthDay(i), dependants.SyogaiKbn(i)};
  }
  return family;
}

}  // namespace

void ConnectLinks() {
  auto& give = links::GiveTotalIncome();
  give.Connect("CIryoKojyoT", [](Currency total) { CIryoKojyoT().SetGokeiSyotoku(total); });
  give.Connect("CSK_ZatsusonKojyoT", [](Currency total) { CSK_ZatsusonKojyoT().SetSosyotoku(total); });
  give.Connect("CSK_KifukinKojyoT", [](Currency total) { CSK_KifukinKojyoT().SetSosyotoku(total); });
  give.Connect("CSK_SeitoKifukinKojyoT", [](Currency total) { CSK_SeitoKifukinKojyoT().SetSosyotoku(total); });

  auto& reflect = links::ReflectIncomeLinked();
  reflect.Connect("CSK_FuyoKojyoT", ReflectDependantsRow);
  reflect.Connect("CIryoKojyoT", [] { CIryoKojyoT().Reflect(); });
  reflect.Connect("CSK_ZatsusonKojyoT", [] { CSK_ZatsusonKojyoT().Reflect(); });
  reflect.Connect("CSK_KifukinKojyoT", [] { CSK_KifukinKojyoT().Reflect(); });
  reflect.Connect("CSK_SeitoKifukinKojyoT", [] { CSK_SeitoKifukinKojyoT().Reflect(); });
  reflect.Connect("CSK_KinroSyogaiKojyoT", [] { CSK_KinroSyogaiKojyoT().ReMake(); });
  reflect.Connect("CSK_HaigusyaKojyoT", [] { CSK_HaigusyaKojyoT().ReMake(); });
  reflect.Connect("CSK_KafuKojyoT", [] { CSK_KafuKojyoT().ReMake(); });

  links::IncomeTaxForCredits().Connect("CSK_SeitoKifukinKojyoT", [](Currency incomeTax) {
    CSK_SeitoKifukinKojyoT credits;
    credits.SetSyotokuzei(incomeTax);
    credits.Reflect();
  });
  links::ResetScheduleOfRow().Connect("deductions", ResetScheduleOfRow);
  links::Family().Connect("CSK_HaigusyaKojyoT, CSK_FuyoKojyoT", Family);
}

}  // namespace rudoru21::deductions
