#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

// The figures the credits' Calc fills, for X(Name): the credits for political
// parties, specified disaster donations, non-profit organisations and
// public-interest corporations, then the working lines of each computation.
#define RUDORU21_DONATION_CREDIT_FIGURES(X)                                                                   \
  X(SeitoKojyo) X(TokuteiSinsaiKojyo) X(NpoKojyo) X(KouekiKojyo)                                              \
  X(SeitoA) X(SeitoB) X(SeitoC) X(SeitoD) X(SeitoE) X(SeitoF) X(SeitoG) X(SeitoH) X(SeitoI) X(SeitoJ) X(SeitoK) \
  X(TokuSinA) X(TokuSinB) X(TokuSinC) X(TokuSinD) X(TokuSinE) X(TokuSinF) X(TokuSinG) X(TokuSinH) X(TokuSinI)  \
  X(TokuSinJ) X(TokuSinK) X(TokuSinL) X(TokuSinM) X(TokuSinN) X(TokuSinO)                                      \
  X(NpoA) X(NpoB) X(NpoC) X(NpoD) X(NpoE) X(NpoF) X(NpoG) X(NpoH) X(NpoI) X(NpoJ) X(NpoK) X(NpoL)             \
  X(KouekiA) X(KouekiB) X(KouekiC) X(KouekiD) X(KouekiE) X(KouekiF) X(KouekiG) X(KouekiH) X(KouekiI)          \
  X(KouekiJ) X(KouekiK) X(KouekiL)

namespace rudoru21 {

// The donation credits of a return (SK_SeitoKifukinKojyoTbl): the stored
// amounts, then the figures Calc fills, which are never stored.
struct mSeitoKifukinKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency Kifukin;        // stored as entered
  Currency Tokutei;        // the deduction schedule's total of specified donations
  Currency Sosyotoku;      // total income
  Currency Syotokuzei;     // the income tax that caps the credits
  Currency KifukinKojyo;   // the total credit
  Currency Ippan;          // donations claimed under the deduction
  Currency Seitou;         // political party donations claimed as credit
  Currency Sinsai;         // always 0
  Currency TokuteiSinsai;  // specified disaster donations claimed as credit
  Currency Npo;            // certified non-profit organisation donations claimed as credit
  Currency Koueki;         // public-interest corporation donations claimed as credit

  // The four credits and the working lines of each (not stored).
#define RUDORU21_CREDIT_FIGURE(Name) Currency Name;
  RUDORU21_DONATION_CREDIT_FIGURES(RUDORU21_CREDIT_FIGURE)
#undef RUDORU21_CREDIT_FIGURE

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Kifukin", Kifukin);
    visit("Tokutei", Tokutei);
    visit("Sosyotoku", Sosyotoku);
    visit("Syotokuzei", Syotokuzei);
    visit("KifukinKojyo", KifukinKojyo);
    visit("Ippan", Ippan);
    visit("Seitou", Seitou);
    visit("Sinsai", Sinsai);
    visit("TokuteiSinsai", TokuteiSinsai);
    visit("Npo", Npo);
    visit("Koueki", Koueki);
  }
};

namespace mSK_SeitoKifukinKojyoT {

// The current return's record, shared by every CSK_SeitoKifukinKojyoT.
schedule::SingleRecord<mSeitoKifukinKojyoTBL>& Schedule();
inline mSeitoKifukinKojyoTBL& Current() { return Schedule().Current(); }

// Computes the four credits, their working lines and the total of `r` from
// its stored amounts.
void ComputeCredits(mSeitoKifukinKojyoTBL& r);

}  // namespace mSK_SeitoKifukinKojyoT
}  // namespace rudoru21
