#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The donation deduction of a return (SK_KifukinKojyoTbl), one record.
struct mKifukinKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  std::string Address1;   // recipient's address
  std::string Address2;
  std::string Name;       // recipient's name
  Currency Kingaku;       // total of the specified donations
  Currency UtiKingaku;    // part of Kingaku, stored as entered
  Currency KifukinKojyo;  // the donation deduction
  Currency Sosyotoku;     // total income
  Currency Ippan;         // donations claimed under the deduction
  Currency Sinsai;        // disaster-related donations; always 0

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Address1", Address1);
    visit("Address2", Address2);
    visit("Name", Name);
    visit("Kingaku", Kingaku);
    visit("UtiKingaku", UtiKingaku);
    visit("KifukinKojyo", KifukinKojyo);
    visit("Sosyotoku", Sosyotoku);
    visit("Ippan", Ippan);
    visit("Sinsai", Sinsai);
  }
};

namespace mSK_KifukinKojyoT {

// The current return's record, shared by every CSK_KifukinKojyoT.
schedule::SingleRecord<mKifukinKojyoTBL>& Schedule();
inline mKifukinKojyoTBL& Current() { return Schedule().Current(); }

// Figures of the last Calc, outside the record and its snapshot.
struct Figures {
  Currency KifukinD;  // total income when above 0, else 0
  Currency KifukinE;  // 40 % of KifukinD
};
Figures& LastCalc();

// Computes the deduction of `r` (KifukinKojyo) and the figures of the calc.
void ComputeDeduction(mKifukinKojyoTBL& r, Figures& figures);

}  // namespace mSK_KifukinKojyoT
}  // namespace rudoru21
