#include "income/CSK_SyotokuT.h"

#include "frame/ResumeNext.h"

#include <exception>
#include <functional>

#include "income/mSK_SyotokuT.h"
#include "income/mSyotokuUtiwakeT.h"
#include "taxcalc/IncomeInputs.h"
#include "taxcalc/mZeiSyotoku.h"
#include "taxcalc/mZeiTusan.h"

namespace rudoru21 {
namespace {

using mSK_SyotokuT::Head;
using mSK_SyotokuT::RowB;

using Recalc = void (*)();
using Field = Currency mSyotokuTBL::*;

// The computations a property write triggers; a failing computation leaves
// the records as far as it got.
void RunCalculateA() { ResumeNext("CSK_SyotokuT.CalculateA", mZeiSyotoku::CalculateA); }
void RunCalculateB() { ResumeNext("CSK_SyotokuT.CalculateB", mZeiSyotoku::CalculateB); }
// For the options that bear only on form B's incomes (the offset, the capital
// gains' special deductions): on a form A return the form B rows are only the
// stored copy of the form A rows, and computing them would leave figures (the
// ordinary group's offset, the salary row's adjustment mark) that depend on
// what the rows held before, not on the return.
void RunCalculateBOnFormB() {
  if (income_inputs::IsFormB()) RunCalculateB();
}
void RunCalculateOfForm() { ResumeNext("CSK_SyotokuT.Calc", mSK_SyotokuT::Calc); }
void RunTotalsOfForm() {
  ResumeNext("CSK_SyotokuT.RefreshIncomeTotals", [] { mZeiSyotoku::RefreshIncomeTotals(income_inputs::IsFormB()); });
}
void RunTotalsB() { ResumeNext("CSK_SyotokuT.RefreshIncomeTotalsB", mZeiSyotoku::RefreshIncomeTotalsB); }

mSyotokuTBL* RowBAt(Long iNo) {
  if (iNo < 1 || iNo > mSK_SyotokuT::kFormBRows) return nullptr;
  return &mSK_SyotokuT::Data().rowsB[static_cast<std::size_t>(iNo - 1)];
}

mSyotokuTBL* RowAAt(Long iNo) {
  if (iNo < 1 || iNo > mSK_SyotokuT::kFormARows) return nullptr;
  return &mSK_SyotokuT::Data().rowsA[static_cast<std::size_t>(iNo - 1)];
}

// Stores a changed amount and runs its computation; an equal amount does nothing.
void SetChanged(Currency& cell, Currency value, Recalc recalc) {
  if (cell == value) return;
  cell = value;
  recalc();
}

Currency ReadField(mSyotokuTBL* row, Field field) { return row != nullptr ? row->*field : Currency(); }

void WriteField(mSyotokuTBL* row, Field field, Currency value, Recalc recalc) {
  if (row != nullptr) SetChanged(row->*field, value, recalc);
}

// The form B rows whose offset and deduction stages the group properties show.
constexpr Long kComprehensive = mSK_SyotokuT::kComprehensiveRow;
constexpr Long kOrdinary = mSK_SyotokuT::kOrdinaryGroupRow;
constexpr Long kShortTerm = IncomeKind::kShortTermCapitalGains;
constexpr Long kLongTerm = IncomeKind::kLongTermCapitalGains;
constexpr Long kTemporary = IncomeKind::kTemporary;

Currency& GroupField(Long kind, Field field) { return RowB(kind).*field; }

Currency& FormATemporary(Field field) { return mSK_SyotokuT::RowA(IncomeKind::kTemporary).*field; }

Long OptionFlag(Long bit) { return mSK_SyotokuT::OptionSet(bit) ? 1 : 0; }

void SetOption(Long bit, Long value, Recalc recalc) {
  mSK_SyotokuT::SetOptionBit(bit, value == 1);
  if (recalc != nullptr) recalc();
}

const mSyotokuUtiwakeTBL* JyotoReportRow(Long iNo) {
  if (iNo < 1 || iNo > mSyotokuUtiwakeT::kJyotoReportRows) return nullptr;
  return &mSyotokuUtiwakeT::Data().jyotoReport[static_cast<std::size_t>(iNo - 1)];
}

}  // namespace

// ---- Form B rows ----

Long CSK_SyotokuT::DecID(Long iNo) const { return RowBAt(iNo) != nullptr ? RowBAt(iNo)->DecID : 0; }
void CSK_SyotokuT::SetDecID(Long iNo, Long value) {
  if (mSyotokuTBL* row = RowBAt(iNo)) row->DecID = value;
}
std::string CSK_SyotokuT::SyuruiName(Long iNo) const {
  return RowBAt(iNo) != nullptr ? RowBAt(iNo)->SyuruiName : std::string();
}
void CSK_SyotokuT::SetSyuruiName(Long iNo, const std::string& value) {
  if (mSyotokuTBL* row = RowBAt(iNo)) row->SyuruiName = value;
}
std::string CSK_SyotokuT::Syumoku(Long iNo) const {
  return RowBAt(iNo) != nullptr ? RowBAt(iNo)->Syumoku : std::string();
}
void CSK_SyotokuT::SetSyumoku(Long iNo, const std::string& value) {
  if (mSyotokuTBL* row = RowBAt(iNo)) row->Syumoku = value;
}
Currency CSK_SyotokuT::Syunyu(Long iNo) const { return ReadField(RowBAt(iNo), &mSyotokuTBL::Syunyu); }
void CSK_SyotokuT::SetSyunyu(Long iNo, Currency value) {
  WriteField(RowBAt(iNo), &mSyotokuTBL::Syunyu, value, RunCalculateB);
}
Currency CSK_SyotokuT::Keihi(Long iNo) const { return ReadField(RowBAt(iNo), &mSyotokuTBL::Keihi); }
void CSK_SyotokuT::SetKeihi(Long iNo, Currency value) {
  WriteField(RowBAt(iNo), &mSyotokuTBL::Keihi, value, RunCalculateB);
}
Currency CSK_SyotokuT::Sasihiki(Long iNo) const { return ReadField(RowBAt(iNo), &mSyotokuTBL::Sasihiki); }
void CSK_SyotokuT::SetSasihiki(Long iNo, Currency value) {
  WriteField(RowBAt(iNo), &mSyotokuTBL::Sasihiki, value, RunCalculateB);
}
Currency CSK_SyotokuT::JyotoTusan(Long iNo) const { return ReadField(RowBAt(iNo), &mSyotokuTBL::JyotoTusan); }
void CSK_SyotokuT::SetJyotoTusan(Long iNo, Currency value) {
  WriteField(RowBAt(iNo), &mSyotokuTBL::JyotoTusan, value, RunCalculateB);
}
Currency CSK_SyotokuT::JyotoKojyo(Long iNo) const { return ReadField(RowBAt(iNo), &mSyotokuTBL::JyotoKojyo); }
void CSK_SyotokuT::SetJyotoKojyo(Long iNo, Currency value) {
  WriteField(RowBAt(iNo), &mSyotokuTBL::JyotoKojyo, value, RunCalculateB);
}
Currency CSK_SyotokuT::KakuSyotoku(Long iNo) const { return ReadField(RowBAt(iNo), &mSyotokuTBL::KakuSyotoku); }
void CSK_SyotokuT::SetKakuSyotoku(Long iNo, Currency value) {
  WriteField(RowBAt(iNo), &mSyotokuTBL::KakuSyotoku, value, RunCalculateB);
}

// ---- Form A rows ----

Long CSK_SyotokuT::DecIDa(Long iNo) const { return RowAAt(iNo) != nullptr ? RowAAt(iNo)->DecID : 0; }
void CSK_SyotokuT::SetDecIDa(Long iNo, Long value) {
  if (mSyotokuTBL* row = RowAAt(iNo)) row->DecID = value;
}
std::string CSK_SyotokuT::SyuruiNameA(Long iNo) const {
  return RowAAt(iNo) != nullptr ? RowAAt(iNo)->SyuruiName : std::string();
}
void CSK_SyotokuT::SetSyuruiNameA(Long iNo, const std::string& value) {
  if (mSyotokuTBL* row = RowAAt(iNo)) row->SyuruiName = value;
}
std::string CSK_SyotokuT::SyumokuA(Long iNo) const {
  return RowAAt(iNo) != nullptr ? RowAAt(iNo)->Syumoku : std::string();
}
void CSK_SyotokuT::SetSyumokuA(Long iNo, const std::string& value) {
  if (mSyotokuTBL* row = RowAAt(iNo)) row->Syumoku = value;
}
Currency CSK_SyotokuT::SyunyuA(Long iNo) const { return ReadField(RowAAt(iNo), &mSyotokuTBL::Syunyu); }
void CSK_SyotokuT::SetSyunyuA(Long iNo, Currency value) {
  WriteField(RowAAt(iNo), &mSyotokuTBL::Syunyu, value, RunCalculateA);
}
Currency CSK_SyotokuT::KeihiA(Long iNo) const { return ReadField(RowAAt(iNo), &mSyotokuTBL::Keihi); }
void CSK_SyotokuT::SetKeihiA(Long iNo, Currency value) {
  WriteField(RowAAt(iNo), &mSyotokuTBL::Keihi, value, RunCalculateA);
}
Currency CSK_SyotokuT::SasihikiA(Long iNo) const { return ReadField(RowAAt(iNo), &mSyotokuTBL::Sasihiki); }
void CSK_SyotokuT::SetSasihikiA(Long iNo, Currency value) {
  WriteField(RowAAt(iNo), &mSyotokuTBL::Sasihiki, value, RunCalculateA);
}
Currency CSK_SyotokuT::JyotoKojyoA(Long iNo) const { return ReadField(RowAAt(iNo), &mSyotokuTBL::JyotoKojyo); }
void CSK_SyotokuT::SetJyotoKojyoA(Long iNo, Currency value) {
  WriteField(RowAAt(iNo), &mSyotokuTBL::JyotoKojyo, value, RunCalculateA);
}
Currency CSK_SyotokuT::KakuSyotokuA(Long iNo) const { return ReadField(RowAAt(iNo), &mSyotokuTBL::KakuSyotoku); }
void CSK_SyotokuT::SetKakuSyotokuA(Long iNo, Currency value) {
  WriteField(RowAAt(iNo), &mSyotokuTBL::KakuSyotoku, value, RunCalculateA);
}

// ---- Group figures ----

Currency CSK_SyotokuT::TusanMaeKeijyo() const { return GroupField(kOrdinary, &mSyotokuTBL::TusanMae); }
void CSK_SyotokuT::SetTusanMaeKeijyo(Currency v) { SetChanged(GroupField(kOrdinary, &mSyotokuTBL::TusanMae), v, RunCalculateB); }
Currency CSK_SyotokuT::TusanMaeJyotoTanki() const { return GroupField(kShortTerm, &mSyotokuTBL::TusanMae); }
void CSK_SyotokuT::SetTusanMaeJyotoTanki(Currency v) {
  SetChanged(GroupField(kShortTerm, &mSyotokuTBL::TusanMae), v, RunCalculateB);
}
Currency CSK_SyotokuT::TusanMaeJyotoCyoki() const { return GroupField(kLongTerm, &mSyotokuTBL::TusanMae); }
void CSK_SyotokuT::SetTusanMaeJyotoCyoki(Currency v) {
  SetChanged(GroupField(kLongTerm, &mSyotokuTBL::TusanMae), v, RunCalculateB);
}
Currency CSK_SyotokuT::TusanMaeItiji() const { return GroupField(kTemporary, &mSyotokuTBL::TusanMae); }
void CSK_SyotokuT::SetTusanMaeItiji(Currency v) { SetChanged(GroupField(kTemporary, &mSyotokuTBL::TusanMae), v, RunCalculateB); }
Currency CSK_SyotokuT::TusanGoKeijyo() const { return GroupField(kOrdinary, &mSyotokuTBL::TusanGo); }
void CSK_SyotokuT::SetTusanGoKeijyo(Currency v) { SetChanged(GroupField(kOrdinary, &mSyotokuTBL::TusanGo), v, RunCalculateB); }
Currency CSK_SyotokuT::TusanGoJyotoTanki() const { return GroupField(kShortTerm, &mSyotokuTBL::TusanGo); }
void CSK_SyotokuT::SetTusanGoJyotoTanki(Currency v) {
  SetChanged(GroupField(kShortTerm, &mSyotokuTBL::TusanGo), v, RunCalculateB);
}
Currency CSK_SyotokuT::TusanGoJyotoCyoki() const { return GroupField(kLongTerm, &mSyotokuTBL::TusanGo); }
void CSK_SyotokuT::SetTusanGoJyotoCyoki(Currency v) {
  SetChanged(GroupField(kLongTerm, &mSyotokuTBL::TusanGo), v, RunCalculateB);
}
Currency CSK_SyotokuT::TusanGoItiji() const { return GroupField(kTemporary, &mSyotokuTBL::TusanGo); }
void CSK_SyotokuT::SetTusanGoItiji(Currency v) { SetChanged(GroupField(kTemporary, &mSyotokuTBL::TusanGo), v, RunCalculateB); }
Currency CSK_SyotokuT::KojyoMaeSogo() const { return GroupField(kComprehensive, &mSyotokuTBL::KojyoMae); }
void CSK_SyotokuT::SetKojyoMaeSogo(Currency v) { SetChanged(GroupField(kComprehensive, &mSyotokuTBL::KojyoMae), v, RunCalculateB); }
Currency CSK_SyotokuT::KojyoMaeKeijyo() const { return GroupField(kOrdinary, &mSyotokuTBL::KojyoMae); }
void CSK_SyotokuT::SetKojyoMaeKeijyo(Currency v) { SetChanged(GroupField(kOrdinary, &mSyotokuTBL::KojyoMae), v, RunCalculateB); }
Currency CSK_SyotokuT::KojyoMaeJyotoTanki() const { return GroupField(kShortTerm, &mSyotokuTBL::KojyoMae); }
void CSK_SyotokuT::SetKojyoMaeJyotoTanki(Currency v) {
  SetChanged(GroupField(kShortTerm, &mSyotokuTBL::KojyoMae), v, RunCalculateB);
}
Currency CSK_SyotokuT::KojyoMae1Bun2() const { return GroupField(kTemporary, &mSyotokuTBL::KojyoMae); }
void CSK_SyotokuT::SetKojyoMae1Bun2(Currency v) { SetChanged(GroupField(kTemporary, &mSyotokuTBL::KojyoMae), v, RunCalculateB); }
Currency CSK_SyotokuT::KurikosiKojyoSogo() const { return GroupField(kComprehensive, &mSyotokuTBL::KurikosiKojyo); }
void CSK_SyotokuT::SetKurikosiKojyoSogo(Currency v) {
  SetChanged(GroupField(kComprehensive, &mSyotokuTBL::KurikosiKojyo), v, RunCalculateB);
}
Currency CSK_SyotokuT::SyotokuSogo() const { return GroupField(kComprehensive, &mSyotokuTBL::Syotoku); }
void CSK_SyotokuT::SetSyotokuSogo(Currency v) { SetChanged(GroupField(kComprehensive, &mSyotokuTBL::Syotoku), v, RunCalculateB); }
Currency CSK_SyotokuT::TusanGoItijiA() const { return FormATemporary(&mSyotokuTBL::TusanGo); }
void CSK_SyotokuT::SetTusanGoItijiA(Currency v) { SetChanged(FormATemporary(&mSyotokuTBL::TusanGo), v, RunCalculateA); }
Currency CSK_SyotokuT::SyotokuSogoA() const { return FormATemporary(&mSyotokuTBL::Syotoku); }
void CSK_SyotokuT::SetSyotokuSogoA(Currency v) { SetChanged(FormATemporary(&mSyotokuTBL::Syotoku), v, RunCalculateA); }

// ---- Head ----

Currency CSK_SyotokuT::FusaiRisi() const { return Head().FusaiRisi; }
void CSK_SyotokuT::SetFusaiRisi(Currency v) { SetChanged(Head().FusaiRisi, v, RunCalculateB); }
Currency CSK_SyotokuT::Taisyoku() const { return Head().Taisyoku; }
void CSK_SyotokuT::SetTaisyoku(Currency v) {
  Head().Taisyoku = v;
  RunTotalsOfForm();
}
Currency CSK_SyotokuT::BunriGokeiKojyoMae() const { return Head().BunriGokeiKojyoMae; }
void CSK_SyotokuT::SetBunriGokeiKojyoMae(Currency v) {
  Head().BunriGokeiKojyoMae = v;
  RunTotalsB();
}
Currency CSK_SyotokuT::BunriGokeiSyotoku() const { return Head().BunriGokeiSyotoku; }
void CSK_SyotokuT::SetBunriGokeiSyotoku(Currency v) {
  Head().BunriGokeiSyotoku = v;
  RunTotalsB();
}
Currency CSK_SyotokuT::GoukeiSyotoku() const { return Head().GoukeiSyotoku; }
void CSK_SyotokuT::SetGoukeiSyotoku(Currency v) { Head().GoukeiSyotoku = v; }
Currency CSK_SyotokuT::SouSyotokuTou() const { return Head().SouSyotokuTou; }
void CSK_SyotokuT::SetSouSyotokuTou(Currency v) { Head().SouSyotokuTou = v; }

// ---- Options ----

Long CSK_SyotokuT::AutoCountHaitoKojyo() const { return OptionFlag(mSK_SyotokuT::kOptAutoCountHaitoKojyo); }
void CSK_SyotokuT::SetAutoCountHaitoKojyo(Long v) { SetOption(mSK_SyotokuT::kOptAutoCountHaitoKojyo, v, nullptr); }
Long CSK_SyotokuT::SogoTokuKojyoTokurei() const { return OptionFlag(mSK_SyotokuT::kOptSogoTokuKojyoTokurei); }
void CSK_SyotokuT::SetSogoTokuKojyoTokurei(Long v) {
  SetOption(mSK_SyotokuT::kOptSogoTokuKojyoTokurei, v, RunCalculateBOnFormB);
}
Long CSK_SyotokuT::AutoCountTusan() const { return OptionFlag(mSK_SyotokuT::kOptAutoCountTusan); }
void CSK_SyotokuT::SetAutoCountTusan(Long v) { SetOption(mSK_SyotokuT::kOptAutoCountTusan, v, RunCalculateBOnFormB); }
Long CSK_SyotokuT::SogoJyotoSyuPrtNone() const { return OptionFlag(mSK_SyotokuT::kOptSogoJyotoSyuPrtNone); }
void CSK_SyotokuT::SetSogoJyotoSyuPrtNone(Long v) { SetOption(mSK_SyotokuT::kOptSogoJyotoSyuPrtNone, v, nullptr); }
Long CSK_SyotokuT::KyuyoTokutei() const { return OptionFlag(mSK_SyotokuT::kOptKyuyoTokutei); }
void CSK_SyotokuT::SetKyuyoTokutei(Long v) { SetOption(mSK_SyotokuT::kOptKyuyoTokutei, v, RunCalculateOfForm); }
Long CSK_SyotokuT::PrtLineOver() const { return OptionFlag(mSK_SyotokuT::kOptPrtLineOver); }
void CSK_SyotokuT::SetPrtLineOver(Long v) { SetOption(mSK_SyotokuT::kOptPrtLineOver, v, nullptr); }
Long CSK_SyotokuT::BunriKojyoInput() const { return OptionFlag(mSK_SyotokuT::kOptBunriKojyoInput); }
void CSK_SyotokuT::SetBunriKojyoInput(Long v) { SetOption(mSK_SyotokuT::kOptBunriKojyoInput, v, RunTotalsB); }
Long CSK_SyotokuT::BunriInput() const { return OptionFlag(mSK_SyotokuT::kOptBunriInput); }
void CSK_SyotokuT::SetBunriInput(Long v) { SetOption(mSK_SyotokuT::kOptBunriInput, v, RunTotalsB); }

// ---- Report rows ----

Long CSK_SyotokuT::RptUtiwakeCount() const { return mSyotokuUtiwakeT::Data().jyotoReportCount; }
Long CSK_SyotokuT::RptSyurui(Long) const { return 0; }
std::string CSK_SyotokuT::RptSyumoku(Long) const { return std::string(); }
std::string CSK_SyotokuT::RptJyusyo1(Long) const { return std::string(); }
std::string CSK_SyotokuT::RptJyusyo2(Long) const { return std::string(); }
Currency CSK_SyotokuT::RptSyunyu(Long iNo) const {
  const mSyotokuUtiwakeTBL* row = JyotoReportRow(iNo);
  return row != nullptr ? row->Syunyu : Currency();
}
Currency CSK_SyotokuT::RptKeihi(Long iNo) const {
  const mSyotokuUtiwakeTBL* row = JyotoReportRow(iNo);
  return row != nullptr ? row->Keihi : Currency();
}
Currency CSK_SyotokuT::RptSasihiki(Long iNo) const { return Max(RptSyunyu(iNo) - RptKeihi(iNo), Currency()); }

// ---- Operations ----

Long CSK_SyotokuT::Create() { return ResultOrFailure("CSK_SyotokuT.Create", Long{-1}, mSK_SyotokuT::Create); }

Long CSK_SyotokuT::Save() { return ResultOrFailure("CSK_SyotokuT.Save", Long{-1}, mSK_SyotokuT::Save); }

Long CSK_SyotokuT::ReMove() { return ResultOrFailure("CSK_SyotokuT.ReMove", Long{-1}, mSK_SyotokuT::ReMove); }

void CSK_SyotokuT::Calc() { RunCalculateOfForm(); }

void CSK_SyotokuT::Reflect(std::optional<Long>) { ResumeNext("CSK_SyotokuT.Reflect", mSK_SyotokuT::Reflect); }
void CSK_SyotokuT::ExecuteProc() { ResumeNext("CSK_SyotokuT.ExecuteProc", mSK_SyotokuT::Reflect); }

Long CSK_SyotokuT::ReflectKojyo() {
  ResumeNext("CSK_SyotokuT.ReflectKojyo", mSK_SyotokuT::ReflectIncomeDependents);
  return 0;
}

void CSK_SyotokuT::CopySyotokuAtoB() { ResumeNext("CSK_SyotokuT.CopySyotokuAtoB", mSK_SyotokuT::CopyAtoB); }
void CSK_SyotokuT::CopySyotokuBtoA() { ResumeNext("CSK_SyotokuT.CopySyotokuBtoA", mSK_SyotokuT::CopyBtoA); }
void CSK_SyotokuT::ClearTusan() { ResumeNext("CSK_SyotokuT.ClearTusan", mSK_SyotokuT::ClearTusan); }
void CSK_SyotokuT::CloneSet() { ResumeNext("CSK_SyotokuT.CloneSet", mSK_SyotokuT::CloneSet); }
void CSK_SyotokuT::CancelProc() { ResumeNext("CSK_SyotokuT.CancelProc", mSK_SyotokuT::CancelProc); }

void CSK_SyotokuT::CalcSonekitusanSub(Currency& ioCur1, Currency& ioCur2) {
  ResumeNext("CSK_SyotokuT.CalcSonekitusanSub", [&] { OffsetPair(ioCur1, ioCur2); });
}

Long CSK_SyotokuT::ImportSyotokuUtiwake(std::optional<Boolean> iOnlyCur) {
  try {
    return mSK_SyotokuT::ImportFromBreakdown(iOnlyCur.value_or(false), false);
  } catch (const std::exception&) {
    return -1;
  }
}

Long CSK_SyotokuT::ImportUtiwake() {
  try {
    return mSK_SyotokuT::ImportFromBreakdown(false, true);
  } catch (const std::exception&) {
    return -1;
  }
}

std::string CSK_SyotokuT::InfomationMessage() {
  try {
    return mSK_SyotokuT::InfomationMessage();
  } catch (const std::exception&) {
    return std::string();
  }
}

Boolean CSK_SyotokuT::Sa3LineCheck() {
  try {
    return mSK_SyotokuT::Sa3LineCheck();
  } catch (const std::exception&) {
    return false;
  }
}

Boolean CSK_SyotokuT::IsSyunyuExist() {
  try {
    return mSK_SyotokuT::IsSyunyuExist();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace rudoru21
