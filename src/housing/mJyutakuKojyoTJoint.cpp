// The joint-debt table: the joint debt and its year-end balance divided among
// the debtors by the share of the purchase price each of them bears.
#include "frame/ResumeNext.h"
#include "housing/HousingRounding.h"
#include "housing/mJyutakuKojyoT.h"

namespace rudoru21::mJyutakuKojyoT {
namespace {

constexpr const char* kJointDebt = "CJyutakuKojyo3.JointDebt";
const Currency kHundred(100);

// Row 4 carries the prices of the house and the land the debtors share:
// before subsidies when subsidies are entered.
void TakeSharedPrices() {
  const mJyutakuKojyo1TBL& r = Current();
  mJyutakuKojyo3TBL& total = Debtor(kJointTotalRow);
  if (r.Opt1 == 1) {
    total.KTaika1 = BeforeSubsidies(r.KSyutokuMae, r.KSyutoku);
    total.TTaika1 = BeforeSubsidies(r.TSyutokuMae, r.TSyutoku);
  } else {
    total.KTaika1 = BeforeSubsidies(r.ZSyutokuMae, r.ZHiyo);
    total.TTaika1 = 0;
  }
}

// A debtor's part of a price: nothing without a share.
Currency DebtorPart(Currency price, Currency numerator, Currency denominator) {
  return denominator == 0 ? Currency(0) : housing::SharedPrice(price, numerator, denominator);
}

// The debtor's part of the joint debt's year-end balance, rounded up to a
// whole yen; 0 when it overflows.
Currency JointBalancePart(Currency balance, Currency burdenPercent) {
  Currency part;
  ResumeNext(kJointDebt, [&] { part = RoundToUnit(MulDiv(balance, burdenPercent, kHundred), 1, Rounding::Up); });
  return part;
}

void ComputeDebtor(mJyutakuKojyo3TBL& d, const mJyutakuKojyo3TBL& total, bool balancesEntered) {
  d.KTaika2 = DebtorPart(total.KTaika1, d.KBunsi, d.KBunbo);
  d.TTaika2 = DebtorPart(total.TTaika1, d.TBunsi, d.TBunbo);
  d.STaika = d.KTaika2 + d.TTaika2;
  d.Kariire = Max(d.STaika - d.Futan - d.TandokuSaimu, Currency(0));
  d.FutanWariaiCalc = housing::BurdenRatio(d.Kariire, total.RentaiSaimu);
  if (balancesEntered) return;
  d.RentaiKyoyuZandaka = JointBalancePart(total.RentaiZandaka, d.FutanWariai);
  d.KariireZandaka = d.TandokuZandaka + Min(d.RentaiKyoyuZandaka, d.Kariire);
}

}  // namespace

void CalculateJointDebt() {
  ResumeNext(kJointDebt, TakeSharedPrices);
  mJyutakuKojyo3TBL& total = Debtor(kJointTotalRow);
  total.Futan = 0;
  total.TandokuSaimu = 0;
  for (Long row = 1; row <= kDebtorRows; ++row) {
    total.Futan += Debtor(row).Futan;
    total.TandokuSaimu += Debtor(row).TandokuSaimu;
  }
  const bool balancesEntered = FlagOf(kBitZandakaInput) == 1;
  Currency calculatedShares, appliedShares;
  for (Long row = 1; row <= kDebtorRows; ++row) {
    mJyutakuKojyo3TBL& d = Debtor(row);
    ResumeNext(kJointDebt, [&] { ComputeDebtor(d, total, balancesEntered); });
    calculatedShares += d.FutanWariaiCalc;
    appliedShares += d.FutanWariai;
  }
  total.FutanWariaiCalc = calculatedShares;
  total.FutanWariai = appliedShares;
}

}  // namespace rudoru21::mJyutakuKojyoT
