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

// What the debtors' shares are taken of: the joint debt and its year-end
// balance, all debtors' burdens and the burden shares applied together.
struct JointShares {
  Currency debt, balance, burdens, applied;
};

// A debtor's part of a price: nothing without a share.
Currency DebtorPart(Currency price, Currency numerator, Currency denominator) {
  return denominator == 0 ? Currency(0) : housing::SharedPrice(price, numerator, denominator);
}

// The debtor's part of the joint debt's year-end balance, rounded up to a
// whole yen: the balance x the burden share / `whole` (100, or the debtors'
// shares together when they exceed it); 0 when it overflows.
Currency JointBalancePart(Currency balance, Currency burdenPercent, Currency whole) {
  Currency part;
  ResumeNext(kJointDebt, [&] { part = RoundToUnit(MulDiv(balance, burdenPercent, whole), 1, Rounding::Up); });
  return part;
}

// The debtor's parts of the prices and the burden of the joint debt they
// leave after the debtor's own funds and sole loan.
void ComputeDebtorBurden(mJyutakuKojyo3TBL& d, const mJyutakuKojyo3TBL& total) {
  d.KTaika2 = DebtorPart(total.KTaika1, d.KBunsi, d.KBunbo);
  d.TTaika2 = DebtorPart(total.TTaika1, d.TBunsi, d.TBunbo);
  d.STaika = d.KTaika2 + d.TTaika2;
  d.Kariire = Max(d.STaika - d.Futan - d.TandokuSaimu, Currency(0));
}

// The shares of one debt never add up to more than the whole: a debtor bears
// the burden's part of the joint debt, or of all debtors' burdens when those
// add up to more (連帯債務の負担割合). No share without a joint debt.
void ComputeDebtorShare(mJyutakuKojyo3TBL& d, const JointShares& shares, bool balancesEntered) {
  d.FutanWariaiCalc = shares.debt == 0 ? Currency(0) : housing::BurdenRatio(d.Kariire, Max(shares.debt, shares.burdens));
  if (balancesEntered) return;
  d.RentaiKyoyuZandaka = JointBalancePart(shares.balance, d.FutanWariai, Max(kHundred, shares.applied));
  d.KariireZandaka = d.TandokuZandaka + Min(d.RentaiKyoyuZandaka, d.Kariire);
}

}  // namespace

void CalculateJointDebt() {
  ResumeNext(kJointDebt, TakeSharedPrices);
  mJyutakuKojyo3TBL& total = Debtor(kJointTotalRow);
  total.Futan = 0;
  total.TandokuSaimu = 0;
  JointShares shares{total.RentaiSaimu, total.RentaiZandaka, Currency(0), Currency(0)};
  for (Long row = 1; row <= kDebtorRows; ++row) {
    mJyutakuKojyo3TBL& d = Debtor(row);
    total.Futan += d.Futan;
    total.TandokuSaimu += d.TandokuSaimu;
    ResumeNext(kJointDebt, [&] { ComputeDebtorBurden(d, total); });
    shares.burdens += d.Kariire;
    shares.applied += d.FutanWariai;
  }
  const bool balancesEntered = FlagOf(kBitZandakaInput) == 1;
  Currency calculatedShares;
  for (Long row = 1; row <= kDebtorRows; ++row) {
    mJyutakuKojyo3TBL& d = Debtor(row);
    ResumeNext(kJointDebt, [&] { ComputeDebtorShare(d, shares, balancesEntered); });
    calculatedShares += d.FutanWariaiCalc;
  }
  total.FutanWariaiCalc = calculatedShares;
  total.FutanWariai = shares.applied;
}

}  // namespace rudoru21::mJyutakuKojyoT
