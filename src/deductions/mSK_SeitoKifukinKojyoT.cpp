#include "deductions/mSK_SeitoKifukinKojyoT.h"

#include <array>

#include "deductions/DonationTables2021.h"

namespace rudoru21::mSK_SeitoKifukinKojyoT {
namespace {

using namespace donation2021;
using Rec = mSeitoKifukinKojyoTBL;

Currency ByRate(Currency amount, std::int64_t rate, Rounding rounding) {
  return ApplyRate(amount, rate, kRateScale, rounding);
}

// A credit at `rate` of what the donations leave above the floor, rounded
// down to 100 yen; a difference that is not positive rounds toward minus
// infinity (the credit is then negative and comes to nothing).
Currency CreditAtRate(Currency aboveFloor, std::int64_t rate) {
  if (aboveFloor > 0) return FixToUnit(ByRate(aboveFloor, rate, Rounding::TowardZero), kCreditUnit);
  return IntToUnit(ByRate(aboveFloor, rate, Rounding::Down), kCreditUnit);
}

// 25 % of the income tax, rounded down to 100 yen.
Currency TaxCap(Currency incomeTax) {
  return FixToUnit(ByRate(incomeTax, kTaxCapRate, Rounding::TowardZero), kCreditUnit);
}

// The working lines A to K that the political, public-interest and
// non-profit credits share: the donations claimed (A), the other donations
// that use up the income limit and the floor first (B), their sum (C), the
// income (D) and its limit (E), the room left (F), the donations within it
// (G), the floor left (H), the credit before the cap (I), the income tax (J)
// and its cap (K).
enum Line : std::size_t { A, B, C, D, E, F, G, H, I, J, K, kLines };
using Lines = std::array<Currency, kLines>;
using LineMembers = std::array<Currency Rec::*, kLines>;

Lines IncomeLimitedCredit(const Rec& r, Currency claimed, Currency others, Currency income, std::int64_t rate) {
  Lines l;
  l[A] = claimed;
  l[B] = others;
  l[C] = claimed + others;
  l[D] = income;
  l[E] = ByRate(income, kIncomeLimitRate, Rounding::TowardZero);
  l[F] = Max(l[E] - others, 0);
  l[G] = Min(claimed, l[F]);
  l[H] = Max(kFloor - others - r.Sinsai, 0);
  l[I] = CreditAtRate(l[G] - l[H], rate);
  l[J] = r.Syotokuzei;
  l[K] = TaxCap(r.Syotokuzei);
  return l;
}

void PutLines(Rec& r, const LineMembers& members, const Lines& lines) {
  for (std::size_t i = 0; i < kLines; ++i) r.*members[i] = lines[i];
}

constexpr LineMembers kSeitoLines = {&Rec::SeitoA, &Rec::SeitoB, &Rec::SeitoC, &Rec::SeitoD,
                                     &Rec::SeitoE, &Rec::SeitoF, &Rec::SeitoG, &Rec::SeitoH,
                                     &Rec::SeitoI, &Rec::SeitoJ, &Rec::SeitoK};
constexpr LineMembers kKouekiLines = {&Rec::KouekiA, &Rec::KouekiB, &Rec::KouekiC, &Rec::KouekiD,
                                      &Rec::KouekiE, &Rec::KouekiF, &Rec::KouekiG, &Rec::KouekiH,
                                      &Rec::KouekiI, &Rec::KouekiJ, &Rec::KouekiK};
constexpr LineMembers kNpoLines = {&Rec::NpoA, &Rec::NpoB, &Rec::NpoC, &Rec::NpoD, &Rec::NpoE, &Rec::NpoF,
                                   &Rec::NpoG, &Rec::NpoH, &Rec::NpoI, &Rec::NpoJ, &Rec::NpoK};

// Political party donations, 30 %, with a cap of their own.
void ComputePoliticalCredit(Rec& r) {
  const Lines l = IncomeLimitedCredit(r, r.Seitou, r.Ippan + r.Npo + r.Koueki, Max(r.Sosyotoku, 0), kPoliticalCreditRate);
  PutLines(r, kSeitoLines, l);
  r.SeitoKojyo = Max(Min(l[I], l[K]), 0);
}

// Public-interest corporations, 40 %; the first to take the shared cap.
void ComputePublicInterestCredit(Rec& r) {
  const Lines l = IncomeLimitedCredit(r, r.Koueki, r.Ippan, Max(r.Sosyotoku, 0), kPublicInterestCreditRate);
  PutLines(r, kKouekiLines, l);
  r.KouekiL = 0;
  r.KouekiKojyo = Max(Min(l[I], l[K]), 0);
}

// Certified non-profit organisations, 40 %, within what the public-interest
// credit leaves of the shared cap. The income is taken as it stands, a total
// income of 0 or less included.
void ComputeNpoCredit(Rec& r) {
  const Lines l = IncomeLimitedCredit(r, r.Npo, r.Ippan + r.Koueki, r.Sosyotoku, kNpoCreditRate);
  PutLines(r, kNpoLines, l);
  r.NpoL = l[K] - r.KouekiKojyo;
  r.NpoKojyo = Max(Min(l[I], r.NpoL), 0);
}

// Specified disaster donations, 40 %, within 80 % of the income and what the
// other two credits leave of the shared cap.
void ComputeDisasterCredit(Rec& r) {
  r.TokuSinA = r.TokuteiSinsai;
  r.TokuSinB = r.Sinsai;
  r.TokuSinC = r.Ippan + r.Seitou + r.Npo + r.Koueki;
  r.TokuSinD = Max(r.Sosyotoku, 0);
  r.TokuSinE = ByRate(r.TokuSinD, kIncomeLimitRate, Rounding::TowardZero);
  r.TokuSinF = Min(r.TokuSinC, r.TokuSinE);
  r.TokuSinG = ByRate(r.TokuSinD, kDisasterIncomeLimitRate, Rounding::TowardZero);
  r.TokuSinH = Max(r.TokuSinG - r.TokuSinF - r.TokuSinB, 0);
  r.TokuSinI = Min(r.TokuSinA, r.TokuSinH);
  r.TokuSinJ = Max(kFloor - r.TokuSinB - r.TokuSinC, 0);
  r.TokuSinK = CreditAtRate(r.TokuSinI - r.TokuSinJ, kDisasterCreditRate);
  r.TokuSinL = r.Syotokuzei;
  r.TokuSinM = TaxCap(r.Syotokuzei);
  r.TokuSinN = r.TokuSinM - (r.KouekiKojyo + r.NpoKojyo);
  r.TokuSinO = 0;
  r.TokuteiSinsaiKojyo = Max(Min(r.TokuSinK, r.TokuSinN), 0);
}

}  // namespace

schedule::SingleRecord<mSeitoKifukinKojyoTBL>& Schedule() {
  static schedule::SingleRecord<mSeitoKifukinKojyoTBL> record("CSK_SeitoKifukinKojyoT", {"SK_SeitoKifukinKojyoTbl"});
  return record;
}

void ComputeCredits(mSeitoKifukinKojyoTBL& r) {
  ComputePoliticalCredit(r);
  ComputePublicInterestCredit(r);
  ComputeNpoCredit(r);
  ComputeDisasterCredit(r);
  r.KifukinKojyo = r.SeitoKojyo + r.TokuteiSinsaiKojyo + r.NpoKojyo + r.KouekiKojyo;
}

}  // namespace rudoru21::mSK_SeitoKifukinKojyoT
