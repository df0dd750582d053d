#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The donation credit schedule of the current return (SK_SeitoKifukinKojyoTbl).
struct mSeitoKifukinKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency Kifukin;
  Currency Tokutei;
  Currency Sosyotoku;     // total income
  Currency Syotokuzei;    // the income tax that caps the credits
  Currency KifukinKojyo;  // the total credit
  Currency Ippan;
  Currency Seitou;
  Currency Sinsai;
  Currency TokuteiSinsai;
  Currency Npo;
  Currency Koueki;
};

namespace mSK_SeitoKifukinKojyoT {

struct State {
  mSeitoKifukinKojyoTBL record;
};
State& Data();

}  // namespace mSK_SeitoKifukinKojyoT
}  // namespace rudoru21
