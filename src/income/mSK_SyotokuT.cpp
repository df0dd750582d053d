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

int FormAPosition(Long kind) { return static_cast<int>(layout::SummaryLineOfKind(kind, false)); }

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

// Form B rows of kinds below the separately taxed ones belong to the first
// table (2), the others to the third (3).
constexpr Long FormBCyohyoID(Long kind) { return kind < IncomeKind::kFirstSeparate ? 2 : 3; }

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
  const Currency capitalGains =
      RowB(IncomeKind::kShortTermCapitalGains).TusanMae + RowB(IncomeKind::kLongTermCapitalGains).TusanMae;
  return RowB(kOrdinaryGroupRow).TusanMae < zero && capitalGains < zero &&
         capitalGains + RowB(IncomeKind::kTemporary).TusanMae > zero;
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
  if (Head().FusaiRisi > Currency() && RowB(IncomeKind::kRealEstate).KakuSyotoku < Currency()) {
    Append(text, kMessageFusaiRisi);
  }
  if ((income_inputs::HasThirdTable() || income_inputs::HasLossSchedule()) && OptionSet(kOptSogoJyotoSyuPrtNone)) {
    Append(text, kMessageJyotoPrint);
  }
  if (Sa3LineCheck()) Append(text, kMessageSa3Line);
  return text;
}

bool IsSyunyuExist() {
  const State& state = Data();
  if (!income_inputs::IsFormB()) return AnyReceipts(state.rowsA.data(), kFormARows);
  // The first rows of the summary, as many as form B has receipts lines.
  if (AnyReceipts(state.rowsB.data(), layout::kFormBMap.lastReceipt)) return true;
  if (income_inputs::HasThirdTable()) {
    const layout::ThirdTableRowMap& third = layout::kThirdTableMap;
    for (Long n = third.firstReceipt; n <= third.lastReceipt; ++n) {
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
  for (Long kind : {IncomeKind::kDividends, IncomeKind::kSalary, IncomeKind::kPublicPensions,
                    IncomeKind::kBusinessMiscellaneous, IncomeKind::kOtherMiscellaneous, IncomeKind::kTemporary}) {
    const mSyotokuUtiwakeTBL* total = mSyotokuUtiwakeT::FirstTotalOfKind(kind);
    if (total == nullptr) continue;
    const Currency receipts = Imported(total->Syunyu, status);
    if (!(total->Syunyu > Currency()) && !overwriteAlways) continue;
    mSyotokuTBL& row = RowB(kind);
    row.Syunyu = receipts;
    if (kind == IncomeKind::kSalary || kind == IncomeKind::kPublicPensions) continue;
    row.Keihi = Imported(total->Keihi, status);
    if (!onlyCur) row.Syumoku = DescriptionOf(*total);
  }
  CopyBtoA();
  if (formB) {
    for (Long kind : {IncomeKind::kBusiness, IncomeKind::kAgriculture, IncomeKind::kRealEstate, IncomeKind::kInterest,
                      IncomeKind::kShortTermCapitalGains, IncomeKind::kLongTermCapitalGains}) {
      const mSyotokuUtiwakeTBL* total = mSyotokuUtiwakeT::FirstTotalOfKind(kind);
      if (total == nullptr) continue;
      const Currency receipts = Imported(total->Syunyu, status);
      if (!(total->Syunyu > Currency())) continue;
      mSyotokuTBL& row = RowB(kind);
      row.Syunyu = receipts;
      if (IsOneOf(kind, {IncomeKind::kBusiness, IncomeKind::kAgriculture, IncomeKind::kRealEstate})) {
        row.KakuSyotoku = Imported(total->Keihi, status);
      }
      if (IsOneOf(kind, {IncomeKind::kShortTermCapitalGains, IncomeKind::kLongTermCapitalGains})) {
        row.Keihi = Imported(total->Keihi, status);
        if (!onlyCur) row.Syumoku = DescriptionOf(*total);
      }
    }
  }
  Calc();
  return status;
}

namespace {

namespace A = layout::FormA;
namespace B = layout::FormB;

// Form A rows of the first table.
void ReflectFormA() {
  CSK_SinkokusyoT form;
  const auto receipts = [](Long kind) { return RowA(kind).Syunyu; };
  const auto income = [](Long kind) { return RowA(kind).KakuSyotoku; };
  form.SetSinkokuA(A::kSalaryReceipts, receipts(IncomeKind::kSalary));
  form.SetSinkokuA(A::kPensionReceipts, receipts(IncomeKind::kPublicPensions));
  form.SetSinkokuA(A::kBusinessMiscReceipts, receipts(IncomeKind::kBusinessMiscellaneous));
  form.SetSinkokuA(A::kOtherMiscReceipts, receipts(IncomeKind::kOtherMiscellaneous));
  form.SetSinkokuA(A::kDividendReceipts, receipts(IncomeKind::kDividends));
  form.SetSinkokuA(A::kTemporaryReceipts, income(IncomeKind::kTemporary));
  form.SetSinkokuA(A::kSalaryIncome, income(IncomeKind::kSalary));
  form.SetSinkokuA(A::kPensionIncome, income(IncomeKind::kPublicPensions));
  form.SetSinkokuA(A::kBusinessMiscIncome, income(IncomeKind::kBusinessMiscellaneous));
  form.SetSinkokuA(A::kOtherMiscIncome, RowA(IncomeKind::kOtherMiscellaneous).Sasihiki);
  form.SetSinkokuA(A::kMiscIncomeTotal, income(IncomeKind::kOtherMiscellaneous));
  form.SetSinkokuA(A::kDividendIncome, income(IncomeKind::kDividends));
  form.SetSinkokuA(A::kTemporaryIncome, RowA(IncomeKind::kTemporary).TusanGo);
  form.SetSinkokuA(A::kTotalIncome, RowA(kFormATotalRow).Syotoku);
  form.SetSinkokuA(A::kIncomeOtherThanPensions, Head().Rsv5);
  form.SetSinkokuAAutoCount(A::kDividendCredit, OptionSet(kOptAutoCountHaitoKojyo) ? 0 : 1);
  mZei::RecalcA();
}

// Receipts shown for comprehensive capital gains: the loss before the
// offset with temporary income, else the amount after the offsets.
Currency CapitalGainsReceiptsShown(Long kind) {
  const mSyotokuTBL& row = RowB(kind);
  return row.Tusan1 < Currency() ? row.Tusan1 : row.TusanGo;
}

Currency ComprehensiveTemporaryShown() {
  const mSyotokuTBL& shortTerm = RowB(IncomeKind::kShortTermCapitalGains);
  const Currency p = shortTerm.Tusan1 + RowB(IncomeKind::kLongTermCapitalGains).Tusan1;
  return p >= Currency() ? shortTerm.KojyoMae + RowB(IncomeKind::kTemporary).KojyoMae : p;
}

// Form B rows of the first table.
void ReflectFormB() {
  CSK_SinkokusyoT form;
  const bool third = income_inputs::HasThirdTable();
  const bool lossOnly = income_inputs::HasLossSchedule() && !third;
  const Currency zero;
  const auto receipts = [](Long kind) { return RowB(kind).Syunyu; };
  const auto income = [](Long kind) { return RowB(kind).KakuSyotoku; };
  form.SetSinkokuB(B::kBusinessReceipts, receipts(IncomeKind::kBusiness));
  form.SetSinkokuB(B::kAgricultureReceipts, receipts(IncomeKind::kAgriculture));
  form.SetSinkokuB(B::kRealEstateReceipts, receipts(IncomeKind::kRealEstate));
  form.SetSinkokuB(B::kInterestReceipts, receipts(IncomeKind::kInterest));
  form.SetSinkokuB(B::kDividendReceipts, receipts(IncomeKind::kDividends));
  form.SetSinkokuB(B::kSalaryReceipts, receipts(IncomeKind::kSalary));
  form.SetSinkokuB(B::kPensionReceipts, receipts(IncomeKind::kPublicPensions));
  form.SetSinkokuB(B::kBusinessMiscReceipts, receipts(IncomeKind::kBusinessMiscellaneous));
  form.SetSinkokuB(B::kOtherMiscReceipts, receipts(IncomeKind::kOtherMiscellaneous));
  form.SetSinkokuB(B::kShortTermGainsReceipts,
                   lossOnly ? zero : CapitalGainsReceiptsShown(IncomeKind::kShortTermCapitalGains));
  form.SetSinkokuB(B::kLongTermGainsReceipts,
                   lossOnly ? zero : CapitalGainsReceiptsShown(IncomeKind::kLongTermCapitalGains));
  form.SetSinkokuB(B::kTemporaryReceipts, lossOnly || Sa3LineCheck() ? zero : RowB(IncomeKind::kTemporary).TusanGo);
  form.SetSinkokuB(B::kBusinessIncome, income(IncomeKind::kBusiness));
  form.SetSinkokuB(B::kAgricultureIncome, income(IncomeKind::kAgriculture));
  form.SetSinkokuB(B::kRealEstateIncome, mZeiSyotoku::FudosanSyotokuFor());
  form.SetSinkokuB(B::kInterestIncome, income(IncomeKind::kInterest));
  form.SetSinkokuB(B::kDividendIncome, income(IncomeKind::kDividends));
  form.SetSinkokuB(B::kSalaryIncome, income(IncomeKind::kSalary));
  form.SetSinkokuB(B::kPensionIncome, income(IncomeKind::kPublicPensions));
  form.SetSinkokuB(B::kBusinessMiscIncome, income(IncomeKind::kBusinessMiscellaneous));
  form.SetSinkokuB(B::kOtherMiscIncome, RowB(IncomeKind::kOtherMiscellaneous).Sasihiki);
  form.SetSinkokuB(B::kMiscIncomeTotal, income(IncomeKind::kOtherMiscellaneous));
  form.SetSinkokuB(B::kGainsAndTemporaryIncome, lossOnly ? zero : ComprehensiveTemporaryShown());
  form.SetSinkokuB(B::kTotalIncome, lossOnly ? zero : RowB(kComprehensiveRow).Syotoku);
  form.SetSinkokuB(B::kIncomeOtherThanPensions, Head().Rsv5);
  if (!third && !income_inputs::HasLossSchedule()) {
    form.SetSinkokuB(B::kLossCarriedForward, RowB(kComprehensiveRow).KurikosiKojyo);
  }
  form.SetSinkokuBAutoCount(B::kDividendCredit, OptionSet(kOptAutoCountHaitoKojyo) ? 0 : 1);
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
