#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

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
  Currency SeitoKojyo, TokuteiSinsaiKojyo, NpoKojyo, KouekiKojyo;
  Currency SeitoA, SeitoB, SeitoC, SeitoD, SeitoE, SeitoF, SeitoG, SeitoH, SeitoI, SeitoJ, SeitoK;
  Currency TokuSinA, TokuSinB, TokuSinC, TokuSinD, TokuSinE, TokuSinF, TokuSinG, TokuSinH, TokuSinI, TokuSinJ,
      TokuSinK, TokuSinL, TokuSinM, TokuSinN, TokuSinO;
  Currency NpoA, NpoB, NpoC, NpoD, NpoE, NpoF, NpoG, NpoH, NpoI, NpoJ, NpoK, NpoL;
  Currency KouekiA, KouekiB, KouekiC, KouekiD, KouekiE, KouekiF, KouekiG, KouekiH, KouekiI, KouekiJ, KouekiK,
      KouekiL;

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
