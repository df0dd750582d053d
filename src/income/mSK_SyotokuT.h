#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// One income-kind row of the income summary (form A or form B set).
struct mSyotokuTBL {
  Long DecID = 0;
  Long CyohyoID = 0;  // 1 form A; form B: 2 below kind 12, else 3
  Long SyuruiID = 0;  // income kind
  Long Check = 0;
  std::string SyuruiName;
  std::string Syumoku;
  Currency Syunyu;         // receipts
  Currency Keihi;          // expenses; for salary the whole deduction
  Currency Sasihiki;       // receipts less expenses
  Currency JyotoTusan;     // capital gains after the internal offset
  Currency JyotoKojyo;     // special deduction
  Currency KakuSyotoku;    // income of the kind
  Currency TusanMae;       // before the profit and loss offset
  Currency Tusan1;
  Currency Tusan2;
  Currency Tusan3;
  Currency TusanGo;        // after the offset
  Currency KojyoMae;       // before the loss carry-forward deduction
  Currency KurikosiKojyo;  // loss carry-forward deducted
  Currency Syotoku;        // final amount
};

// The head record: return-wide totals and options.
struct mSyotokuHeadTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long SyuruiID = 0;
  Long Option = 5;
  std::string Rsv1;
  Currency FusaiRisi;  // interest on debt for land of a real-estate business
  Currency Taisyoku;   // retirement income
  Currency Rsv2;
  Currency BunriGokeiKojyoMae;
  Currency BunriGokeiSyotoku;
  Currency GoukeiSyotoku;  // total income
  Currency SouSyotokuTou;  // total income incl. separately taxed, after carry-forward
  Currency Rsv5;           // total income other than public pensions; -1 marks form B's first pass
};

namespace mSK_SyotokuT {

inline constexpr int kFormARows = 6;
inline constexpr int kFormBRows = 22;

// Option bits of the head record.
inline constexpr Long kOptAutoCountHaitoKojyo = 1;
inline constexpr Long kOptSogoTokuKojyoTokurei = 2;
inline constexpr Long kOptAutoCountTusan = 4;
inline constexpr Long kOptSogoJyotoSyuPrtNone = 8;
inline constexpr Long kOptKyuyoTokutei = 16;
inline constexpr Long kOptPrtLineOver = 32;
inline constexpr Long kOptBunriKojyoInput = 64;
inline constexpr Long kOptBunriInput = 128;

// Process-wide records of the income summary, shared by every CSK_SyotokuT.
struct State {
  mSyotokuHeadTBL head;
  std::array<mSyotokuTBL, kFormARows> rowsA{};  // by position: kinds 6, 7, 8, 5, 11, 22
  std::array<mSyotokuTBL, kFormBRows> rowsB{};  // position n holds kind n
  // Snapshot for CloneSet / CancelProc.
  mSyotokuHeadTBL savedHead;
  std::array<mSyotokuTBL, kFormARows> savedRowsA{};
  std::array<mSyotokuTBL, kFormBRows> savedRowsB{};
};
State& Data();

mSyotokuHeadTBL& Head();
bool OptionSet(Long bit);

// Has the income summary push the total income to the schedules that depend on
// it (dependants' row, medical, casualty loss, donations, working student and
// disability, spouse, widow and single parent) and re-reflect them. The tax
// computation runs it at the start of every full computation.
void ReflectIncomeDependents();

}  // namespace mSK_SyotokuT
}  // namespace rudoru21
