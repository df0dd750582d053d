#include "income/mSK_SyotokuT.h"

#include <exception>
#include <initializer_list>
#include <utility>

#include "core/RuntimeError.h"
#include "core/Text.h"
#include "income/mSyotokuUtiwakeT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/mDeclarationT.h"
#include "taxcalc/mZei.h"
#include "taxcalc/IncomeInputs.h"
#include "taxcalc/mZeiSyotoku.h"

#include "core/ReturnState.h"
#include "frame/ResumeNext.h"
#include "taxcalc/CalculationLinks.h"
#include "declaration/ReturnLinks.h"

namespace rudoru21::mSK_SyotokuT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

mSyotokuHeadTBL& Head() { return Data().head; }

bool OptionSet(Long bit) { return (Head().Option & bit) != 0; }

void SetOptionBit(Long bit, bool on) {
  Long& option = Head().Option;
  option = on ? (option | bit) : (option & ~bit);
}

int FormAPosition(Long kind) {
  for (int i = 0; i < kFormARows; ++i) {
    if (kFormAKinds[static_cast<std::size_t>(i)] == kind) return i + 1;
  }
  return 0;
}

mSyotokuTBL& RowB(Long kind) {
  if (kind < 1 || kind > kFormBRows) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  return Data().rowsB[static_cast<std::size_t>(kind - 1)];
}

mSyotokuTBL& RowA(Long kind) {
  const int position = FormAPosition(kind);
  if (position == 0) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  return Data().rowsA[static_cast<std::size_t>(position - 1)];
}

namespace {

mSyotokuTBL ClearedRow(Long decId, Long cyohyoId, Long kind) {
  mSyotokuTBL row;
  row.DecID = decId;
  row.CyohyoID = cyohyoId;
  row.SyuruiID = kind;
  return row;
}

// Form B rows of kinds below 12 belong to the first table (2), the others to
// the third (3).
constexpr Long FormBCyohyoID(Long kind) { return kind < 12 ? 2 : 3; }

void CopyRowFields(const mSyotokuTBL& from, mSyotokuTBL& to) {
  to.Syumoku = from.Syumoku;
  to.Syunyu = from.Syunyu;
  to.Keihi = from.Keihi;
  to.KakuSyotoku = from.KakuSyotoku;
}

}  // namespace

void ClearRecords(Long decId) {
  State& state = Data();
  for (Long kind = 1; kind <= kFormBRows; ++kind) {
    state.rowsB[static_cast<std::size_t>(kind - 1)] = ClearedRow(decId, FormBCyohyoID(kind), kind);
  }
  for (int i = 0; i < kFormARows; ++i) {
    state.rowsA[static_cast<std::size_t>(i)] = ClearedRow(decId, 1, kFormAKinds[static_cast<std::size_t>(i)]);
  }
  state.head = mSyotokuHeadTBL{};
  state.head.DecID = decId;
}

void CopyAtoB() {
  for (Long kind : kFormAKinds) CopyRowFields(RowA(kind), RowB(kind));
}

void CopyBtoA() {
  for (Long kind : kFormAKinds) CopyRowFields(RowB(kind), RowA(kind));
}

void ClearTusan() {
  for (mSyotokuTBL& row : Data().rowsB) {
    row.JyotoTusan = Currency();
    row.TusanGo = Currency();
  }
}

void CloneSet() {
  State& state = Data();
  state.savedHead = state.head;
  if (income_inputs::IsFormB()) {
    state.savedRowsB = state.rowsB;
  } else {
    state.savedRowsA = state.rowsA;
  }
}

void CancelProc() {
  State& state = Data();
  state.head = state.savedHead;
  if (income_inputs::IsFormB()) {
    state.rowsB = state.savedRowsB;
  } else {
    state.rowsA = state.savedRowsA;
  }
}

void Calc() {
  if (income_inputs::IsFormB()) {
    mZeiSyotoku::CalculateB();
  } else {
    mZeiSyotoku::CalculateA();
  }
}

bool Sa3LineCheck() {
  const Currency zero;
  const Currency capitalGains = RowB(9).TusanMae + RowB(10).TusanMae;
  return RowB(8).TusanMae < zero && capitalGains < zero && capitalGains + RowB(11).TusanMae > zero;
}

namespace {

const char* const kMessageKyuyoTokutei =
    "特定支出の控除の特例を受ける場合は、申告書第二表の「特例適用条文等」に\r\n"
    "「法５７の２」および特定支出の合計額を記載してください。";
const char* const kMessageSogoTokuKojyo =
    "収用交換等の場合の譲渡所得の特別控除を受ける場合は、申告書第二表の「特例適用条文等」に\r\n"
    "該当条文を記載してください。";
const char* const kMessageFusaiRisi =
    "土地等を取得するために要した負債の利子額がある場合は、\r\n"
    "申告書第一表の不動産の所得金額③の頭部に「不」を手書きしてください。";
const char* const kMessageJyotoPrint =
    "総合譲渡所得を計算するときに、他の経常所得以外の所得の赤字との損益通算を行った場合には、\r\n"
    "総合譲渡の収入金額等の欄は下記のように２段で手書きしてください。\r\n"
    "  上段：損益通算後の金額（１／２前）\r\n"
    "  下段：損益通算前（特別控除後）の金額を（）書で記載";
const char* const kMessageSa3Line =
    "「総合譲渡・短期」または「総合譲渡・長期」の赤字の金額を「一時」の黒字の金額と損益通算を行い、\r\n"
    "さらに、その通算後の黒字の金額と経常所得の赤字の金額と損益通算を行った場合は、\r\n"
    "「一時 サ」の欄は、手記入で三段書きする必要があります。";

void Append(std::string& text, const char* message) {
  if (!text.empty()) text += "\r\n\r\n";
  text += message;
}

bool AnyReceipts(const mSyotokuTBL* rows, int count) {
  for (int i = 0; i < count; ++i) {
    if (rows[i].Syunyu != Currency()) return true;
  }
  return false;
}

bool LossScheduleHasRevenue() {
  bool receipts = false;
  ResumeNext("mSK_SyotokuT.IsSyunyuExist", [&] { receipts = links::LossSchedule().Ask().hasReceipts; });
  return receipts;
}

}  // namespace

std::string InfomationMessage() {
  std::string text;
  const bool formB = income_inputs::IsFormB();
  if (OptionSet(kOptKyuyoTokutei)) Append(text, kMessageKyuyoTokutei);
  if (!formB) return text;
  if (OptionSet(kOptSogoTokuKojyoTokurei)) Append(text, kMessageSogoTokuKojyo);
  if (Head().FusaiRisi > Currency() && RowB(3).KakuSyotoku < Currency()) Append(text, kMessageFusaiRisi);
  if ((income_inputs::HasThirdTable() || income_inputs::HasLossSchedule()) && OptionSet(kOptSogoJyotoSyuPrtNone)) {
    Append(text, kMessageJyotoPrint);
  }
  if (Sa3LineCheck()) Append(text, kMessageSa3Line);
  return text;
}

bool IsSyunyuExist() {
  const State& state = Data();
  if (!income_inputs::IsFormB()) return AnyReceipts(state.rowsA.data(), kFormARows);
  if (AnyReceipts(state.rowsB.data(), 12)) return true;
  if (income_inputs::HasThirdTable()) {
    for (Long n = 1; n <= 11; ++n) {
      if (income_inputs::ThirdTableRow(n) != Currency()) return true;
    }
    return false;
  }
  if (income_inputs::HasLossSchedule()) return LossScheduleHasRevenue();
  return false;
}

namespace {

const Currency kImportLimit(999999999);

// An amount of the breakdown as imported: 0, with status 3, when out of range.
Currency Imported(Currency value, Long& ioStatus) {
  if (value < -kImportLimit || value > kImportLimit) {
    ioStatus = 3;
    return Currency();
  }
  return value;
}

// Description of a total: its three texts trimmed, joined by single spaces,
// trimmed again and cut to 28.
std::string DescriptionOf(const mSyotokuUtiwakeTBL& total) {
  const std::string joined =
      text::Trim(total.Syumoku) + " " + text::Trim(total.Jyusyo1) + " " + text::Trim(total.Jyusyo2);
  return income_inputs::CutText(text::Trim(joined), 28);
}

bool IsOneOf(Long kind, std::initializer_list<Long> kinds) {
  for (Long k : kinds) {
    if (k == kind) return true;
  }
  return false;
}

}  // namespace

Long ImportFromBreakdown(bool onlyCur, bool overwriteAlways) {
  Long status = 0;
  const bool formB = income_inputs::IsFormB();
  if (!formB) CopyAtoB();
  for (Long kind : {5, 6, 7, 22, 8, 11}) {
    const mSyotokuUtiwakeTBL* total = mSyotokuUtiwakeT::FirstTotalOfKind(kind);
    if (total == nullptr) continue;
    const Currency receipts = Imported(total->Syunyu, status);
    if (!(total->Syunyu > Currency()) && !overwriteAlways) continue;
    mSyotokuTBL& row = RowB(kind);
    row.Syunyu = receipts;
    if (kind == 6 || kind == 7) continue;
    row.Keihi = Imported(total->Keihi, status);
    if (!onlyCur) row.Syumoku = DescriptionOf(*total);
  }
  CopyBtoA();
  if (formB) {
    for (Long kind : {1, 2, 3, 4, 9, 10}) {
      const mSyotokuUtiwakeTBL* total = mSyotokuUtiwakeT::FirstTotalOfKind(kind);
      if (total == nullptr) continue;
      const Currency receipts = Imported(total->Syunyu, status);
      if (!(total->Syunyu > Currency())) continue;
      mSyotokuTBL& row = RowB(kind);
      row.Syunyu = receipts;
      if (IsOneOf(kind, {1, 2, 3})) row.KakuSyotoku = Imported(total->Keihi, status);
      if (IsOneOf(kind, {9, 10})) {
        row.Keihi = Imported(total->Keihi, status);
        if (!onlyCur) row.Syumoku = DescriptionOf(*total);
      }
    }
  }
  Calc();
  return status;
}

namespace {


// Form A rows of the first table.
void ReflectFormA() {
  CSK_SinkokusyoT form;
  const auto syunyu = [](Long kind) { return RowA(kind).Syunyu; };
  form.SetSinkokuA(1, syunyu(6));
  form.SetSinkokuA(2, syunyu(7));
  form.SetSinkokuA(3, syunyu(22));
  form.SetSinkokuA(4, syunyu(8));
  form.SetSinkokuA(5, syunyu(5));
  form.SetSinkokuA(6, RowA(11).KakuSyotoku);
  form.SetSinkokuA(7, RowA(6).KakuSyotoku);
  form.SetSinkokuA(8, RowA(7).KakuSyotoku);
  form.SetSinkokuA(9, RowA(22).KakuSyotoku);
  form.SetSinkokuA(10, RowA(8).Sasihiki);
  form.SetSinkokuA(11, RowA(8).KakuSyotoku);
  form.SetSinkokuA(12, RowA(5).KakuSyotoku);
  form.SetSinkokuA(13, RowA(11).TusanGo);
  form.SetSinkokuA(14, RowA(11).Syotoku);
  form.SetSinkokuA(44, Head().Rsv5);
  form.SetSinkokuAAutoCount(31, OptionSet(kOptAutoCountHaitoKojyo) ? 0 : 1);
  mZei::RecalcA();
}

// Receipts shown for comprehensive capital gains: the loss before the
// offset with temporary income, else the amount after the offsets.
Currency CapitalGainsReceiptsShown(Long kind) {
  const mSyotokuTBL& row = RowB(kind);
  return row.Tusan1 < Currency() ? row.Tusan1 : row.TusanGo;
}

Currency ComprehensiveTemporaryShown() {
  const Currency p = RowB(9).Tusan1 + RowB(10).Tusan1;
  return p >= Currency() ? RowB(9).KojyoMae + RowB(11).KojyoMae : p;
}

// Form B rows of the first table.
void ReflectFormB() {
  CSK_SinkokusyoT form;
  const bool third = income_inputs::HasThirdTable();
  const bool lossOnly = income_inputs::HasLossSchedule() && !third;
  const Currency zero;
  for (Long kind = 1; kind <= 5; ++kind) form.SetSinkokuB(kind, RowB(kind).Syunyu);
  form.SetSinkokuB(6, RowB(6).Syunyu);
  form.SetSinkokuB(7, RowB(7).Syunyu);
  form.SetSinkokuB(8, RowB(22).Syunyu);
  form.SetSinkokuB(9, RowB(8).Syunyu);
  form.SetSinkokuB(10, lossOnly ? zero : CapitalGainsReceiptsShown(9));
  form.SetSinkokuB(11, lossOnly ? zero : CapitalGainsReceiptsShown(10));
  form.SetSinkokuB(12, lossOnly || Sa3LineCheck() ? zero : RowB(11).TusanGo);
  form.SetSinkokuB(13, RowB(1).KakuSyotoku);
  form.SetSinkokuB(14, RowB(2).KakuSyotoku);
  form.SetSinkokuB(15, mZeiSyotoku::FudosanSyotokuFor());
  form.SetSinkokuB(16, RowB(4).KakuSyotoku);
  form.SetSinkokuB(17, RowB(5).KakuSyotoku);
  form.SetSinkokuB(18, RowB(6).KakuSyotoku);
  form.SetSinkokuB(19, RowB(7).KakuSyotoku);
  form.SetSinkokuB(20, RowB(22).KakuSyotoku);
  form.SetSinkokuB(21, RowB(8).Sasihiki);
  form.SetSinkokuB(22, RowB(8).KakuSyotoku);
  form.SetSinkokuB(23, lossOnly ? zero : ComprehensiveTemporaryShown());
  form.SetSinkokuB(24, lossOnly ? zero : RowB(1).Syotoku);
  form.SetSinkokuB(57, Head().Rsv5);
  if (!third && !income_inputs::HasLossSchedule()) form.SetSinkokuB(63, RowB(1).KurikosiKojyo);
  form.SetSinkokuBAutoCount(41, OptionSet(kOptAutoCountHaitoKojyo) ? 0 : 1);
  mZei::RecalcB();
}

}  // namespace

void CalculateAB() {
  ResumeNext("CSK_SyotokuT.Calc", Calc);
  ResumeNext("CSK_SyotokuT.Reflect", Reflect);
}

void Reflect() {
  if (income_inputs::IsFormB()) {
    ReflectFormB();
  } else {
    ReflectFormA();
  }
}

void ReflectIncomeDependents() {
  // The total-income base of these schedules is the hand-entered one while
  // the return's MenCheck is set on form B (the declaration writes it then).
  const bool giveTotal = !income_inputs::IsFormB() || mDeclarationT::MenCheck() == 0;
  if (giveTotal) links::GiveTotalIncome().CallEach(Head().SouSyotokuTou);
  links::ReflectIncomeLinked().CallEach();
}


}  // namespace rudoru21::mSK_SyotokuT
