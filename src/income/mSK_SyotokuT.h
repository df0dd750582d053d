#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"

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

  // GyoNumber and Syurui both hold the kind.
  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", SyuruiID);
    visit("Syurui", SyuruiID);
    visit("Check", Check);
    visit("Syumoku", Syumoku);
    visit("Syunyu", Syunyu);
    visit("Keihi", Keihi);
    visit("JyotoTusan", JyotoTusan);
    visit("JyotoKojyo", JyotoKojyo);
    visit("KakuSyotoku", KakuSyotoku);
    visit("TusanMae", TusanMae);
    visit("TusanGo", TusanGo);
    visit("KurikosiKojyo", KurikosiKojyo);
  }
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

  // The head shares the row columns (CyohyoID 0, kind 0).
  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", SyuruiID);
    visit("Syurui", SyuruiID);
    visit("Check", Option);
    visit("Syumoku", Rsv1);
    visit("Syunyu", FusaiRisi);
    visit("Keihi", Taisyoku);
    visit("JyotoTusan", Rsv2);
    visit("JyotoKojyo", BunriGokeiKojyoMae);
    visit("KakuSyotoku", BunriGokeiSyotoku);
    visit("TusanMae", GoukeiSyotoku);
    visit("TusanGo", SouSyotokuTou);
    visit("KurikosiKojyo", Rsv5);
  }
};

namespace mSK_SyotokuT {

// Lines of the form A and form B summaries (the form layout's kind order).
inline constexpr int kFormARows = static_cast<int>(layout::kFormASummaryKinds.size());
inline constexpr int kFormBRows = layout::kFormBSummaryLines;

// Rows of the form B summary that also carry the totals of a group: the
// comprehensive totals (KojyoMae, KurikosiKojyo, Syotoku) live in the business
// row and the ordinary-income group's offset stages in the other
// miscellaneous row. On form A the ordinary group lives in the dividend row
// and the total income in the temporary row.
inline constexpr Long kComprehensiveRow = IncomeKind::kBusiness;
inline constexpr Long kOrdinaryGroupRow = IncomeKind::kOtherMiscellaneous;
inline constexpr Long kFormAOrdinaryGroupRow = IncomeKind::kDividends;
inline constexpr Long kFormATotalRow = IncomeKind::kTemporary;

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
// Sets (on) or clears one option bit of the head.
void SetOptionBit(Long bit, bool on);

// Kinds of the form A rows by position 1..6.
inline constexpr const std::array<Long, kFormARows>& kFormAKinds = layout::kFormASummaryKinds;
// Position 1..6 of a kind among the form A rows, 0 when form A has no such row.
int FormAPosition(Long kind);
// The form B row of kind 1..22, and the form A row of one of the form A
// kinds; raise RuntimeError 9 for any other kind.
mSyotokuTBL& RowB(Long kind);
mSyotokuTBL& RowA(Long kind);

// Resets the head and both row sets for return decId: kinds, CyohyoID,
// Check 0, empty texts, amounts 0, Option 5. Kind names stay empty.
void ClearRecords(Long decId);

// Copies Syumoku, Syunyu, Keihi and KakuSyotoku between the form A rows and
// the form B rows of the same kinds.
void CopyAtoB();
void CopyBtoA();
// JyotoTusan and TusanGo of every form B row := 0.
void ClearTusan();
// Snapshot of the head and the rows of the current form type, and its undo.
void CloneSet();
void CancelProc();

// Persistence of the summary in SK_SyotokuTBL: Create returns the number of
// records read; Save 0; ReMove the store's status. Errors pass to the caller.
Long Create();
Long Save();
Long ReMove();

// Writes the incomes onto the return's first table and runs the tax
// computation of the form. Errors pass to the caller.
void Reflect();

// What the return's CalculateAB runs: the income summary's Calc, then its
// Reflect, each as the class runs it (a failing step is cleared and the next
// one runs). Never throws.
void CalculateAB();

// CalculateB on a form B return, else CalculateA. Errors pass to the caller.
void Calc();

// True when the ordinary income before offset is negative, the capital gains
// before offset are negative and capital gains and temporary income together
// are positive (the temporary-income box then needs three lines).
bool Sa3LineCheck();
// The advisory text shown under the summary ("" when no condition is met).
std::string InfomationMessage();
// Whether any receipts were entered on the return's form.
bool IsSyunyuExist();

// Imports the per-kind totals of the income breakdown, then Calc. Returns 0,
// or 3 when a total was outside -999,999,999..999,999,999 (imported as 0).
// A row is overwritten only when its total has positive receipts, except the
// kinds 5, 6, 7, 22, 8, 11 with overwriteAlways. onlyCur keeps descriptions.
// Errors pass to the caller.
Long ImportFromBreakdown(bool onlyCur, bool overwriteAlways);

// Has the income summary push the total income to the schedules that depend on
// it (dependants' row, medical, casualty loss, donations, working student and
// disability, spouse, widow and single parent) and re-reflect them. The tax
// computation runs it at the start of every full computation.
void ReflectIncomeDependents();

}  // namespace mSK_SyotokuT
}  // namespace rudoru21
