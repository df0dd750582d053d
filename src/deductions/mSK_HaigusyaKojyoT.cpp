#include "deductions/mSK_HaigusyaKojyoT.h"

#include <cstddef>
#include <span>

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/AgeAtYearEnd.h"
#include "declaration/FamilyMyNumbers.h"
#include "deductions/FamilyTables2021.h"
#include "frame/CSYS.h"
#include "income/CSK_SyotokuT.h"

namespace rudoru21::mSK_HaigusyaKojyoT {
namespace {

namespace law = family2021;

constexpr int kAboveEveryBand = -1;

std::string MemberName(const char* operation) { return std::string(kClassName) + "." + operation; }

// The band of kSpouseBands the taxpayer's total income falls in, or
// kAboveEveryBand.
int TaxpayerBand(Currency taxpayerIncome) {
  for (std::size_t i = 0; i < law::kSpouseBands.size(); ++i) {
    if (taxpayerIncome <= Currency(law::kSpouseBands[i].taxpayerIncomeUpTo)) return static_cast<int>(i);
  }
  return kAboveEveryBand;
}

Currency SpecialSpouseDeduction(Currency spouseIncome, int band) {
  for (const law::SpecialSpouseBand& b : law::kSpecialSpouseBands) {
    if (spouseIncome <= Currency(b.spouseIncomeUpTo)) return Currency(b.byTaxpayerBand[static_cast<std::size_t>(band)]);
  }
  return Currency(0);
}

// A spouse the deductions are computed for.
bool SpouseCounts(const mHaigusyaKojyoTBL& r) {
  return r.Haigusya != 0 && !r.Name.empty() && !r.BirthDay.IsZero() && r.Cyosei == 0;
}

std::span<const family_numbers::Member> One(const family_numbers::Member& m) { return {&m, 1}; }

}  // namespace

schedule::SingleRecord<mHaigusyaKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mHaigusyaKojyoTBL> record(kClassName, kTable);
  return record;
}

// A spouse's total income that is a loss is within the spouse deduction's
// limit as much as one of 0.
Currency Calc(mHaigusyaKojyoTBL& r, Currency taxpayerIncome, Long reportYear) {
  r.HaigusyaKojyo = Currency(0);
  r.TokubetsuKojyo = Currency(0);
  const int band = TaxpayerBand(taxpayerIncome);
  r.TokubetsuKubun = band == kAboveEveryBand ? 0 : 1;
  if (!SpouseCounts(r)) return Currency(0);
  if (r.HaigusyaSyotoku <= Currency(law::kSpouseIncomeLimit)) {
    if (band != kAboveEveryBand) {
      const law::SpouseBand& b = law::kSpouseBands[static_cast<std::size_t>(band)];
      const bool elderly = deductions::AgedAtLeast(r.BirthDay, law::kElderlySpouseAge, reportYear);
      r.HaigusyaKojyo = Currency(elderly ? b.elderly : b.other);
    }
    r.HaigusyaKubun = 1;
    return r.HaigusyaKojyo;
  }
  if (band == kAboveEveryBand) return Currency(0);
  r.TokubetsuKojyo = SpecialSpouseDeduction(r.HaigusyaSyotoku, band);
  r.HaigusyaKubun = 0;
  return r.TokubetsuKojyo;
}

void ReMake() {
  CSK_SinkokusyoT form;
  if (form.SinkokuAuto(layout::RowId::kSpouse) != 0) return;
  mHaigusyaKojyoTBL& r = Current();
  const Currency amount = Calc(r, CSK_SyotokuT().GoukeiSyotoku(), CSYS().ReportYear());
  form.SetSinkoku(layout::RowId::kSpouse, amount);
  form.SetSinkokuKubun(layout::RowId::kSpouse, r.TokubetsuKojyo > Currency(0) ? "1" : "0");
}

Long Create() {
  const family_numbers::Member m = family_numbers::MemberOf(Current());
  return family_numbers::Create(One(m), [] { return Schedule().Create(); });
}

Long Save() {
  mHaigusyaKojyoTBL& r = Current();
  const family_numbers::Member m = family_numbers::MemberOf(r);
  return family_numbers::Save(MemberName("Save"), kTable, r.DecID, One(m), [] { return Schedule().Save(); });
}

Long ReMove() {
  return family_numbers::ReMove(MemberName("ReMove"), kTable, [] { return Schedule().ReMove(); });
}

Integer ClearMyNumber(Long decID, bool clearIds) {
  mHaigusyaKojyoTBL& r = Current();
  const family_numbers::Member m = family_numbers::MemberOf(r);
  return family_numbers::ClearMyNumber(MemberName("ClearMyNumber"), kTable, decID, clearIds, r.DecID, One(m));
}

}  // namespace rudoru21::mSK_HaigusyaKojyoT
