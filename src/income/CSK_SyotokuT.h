#pragma once
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The income summary of the current return: receipts, expenses, income and
// offset stages by income kind (form A rows iNo 1 to 6, form B rows iNo 1 to
// 22, row n holding kind n) and a head with the return-wide totals and
// options. Every instance works on the same process-wide records.
//
// Writing an amount that differs from the stored one recomputes the incomes
// (form B properties run CalculateB, form A properties CalculateA); an equal
// amount changes nothing. Option properties read 1 or 0; writing 1 sets the
// bit, any other value clears it. Rows outside the range read 0 or "" and
// ignore writes. Only Reflect moves the results onto the return form.
class CSK_SyotokuT {
 public:
  // ---- Form B rows (iNo 1..22) ----
  Long DecID(Long iNo) const;
  void SetDecID(Long iNo, Long value);
  std::string SyuruiName(Long iNo) const;
  void SetSyuruiName(Long iNo, const std::string& value);
  std::string Syumoku(Long iNo) const;
  void SetSyumoku(Long iNo, const std::string& value);
  Currency Syunyu(Long iNo) const;
  void SetSyunyu(Long iNo, Currency value);
  Currency Keihi(Long iNo) const;
  void SetKeihi(Long iNo, Currency value);
  Currency Sasihiki(Long iNo) const;
  void SetSasihiki(Long iNo, Currency value);
  Currency JyotoTusan(Long iNo) const;
  void SetJyotoTusan(Long iNo, Currency value);
  Currency JyotoKojyo(Long iNo) const;
  void SetJyotoKojyo(Long iNo, Currency value);
  Currency KakuSyotoku(Long iNo) const;
  void SetKakuSyotoku(Long iNo, Currency value);

  // ---- Form A rows (iNo 1..6: salary, pensions, other miscellaneous,
  // dividends, temporary, business-type miscellaneous) ----
  Long DecIDa(Long iNo) const;
  void SetDecIDa(Long iNo, Long value);
  std::string SyuruiNameA(Long iNo) const;
  void SetSyuruiNameA(Long iNo, const std::string& value);
  std::string SyumokuA(Long iNo) const;
  void SetSyumokuA(Long iNo, const std::string& value);
  Currency SyunyuA(Long iNo) const;
  void SetSyunyuA(Long iNo, Currency value);
  Currency KeihiA(Long iNo) const;
  void SetKeihiA(Long iNo, Currency value);
  Currency SasihikiA(Long iNo) const;
  void SetSasihikiA(Long iNo, Currency value);
  Currency JyotoKojyoA(Long iNo) const;
  void SetJyotoKojyoA(Long iNo, Currency value);
  Currency KakuSyotokuA(Long iNo) const;
  void SetKakuSyotokuA(Long iNo, Currency value);

  // ---- Group figures (form B kinds 8 ordinary, 9, 10, 11; 1 comprehensive) ----
  Currency TusanMaeKeijyo() const;
  void SetTusanMaeKeijyo(Currency value);
  Currency TusanMaeJyotoTanki() const;
  void SetTusanMaeJyotoTanki(Currency value);
  Currency TusanMaeJyotoCyoki() const;
  void SetTusanMaeJyotoCyoki(Currency value);
  Currency TusanMaeItiji() const;
  void SetTusanMaeItiji(Currency value);
  Currency TusanGoKeijyo() const;
  void SetTusanGoKeijyo(Currency value);
  Currency TusanGoJyotoTanki() const;
  void SetTusanGoJyotoTanki(Currency value);
  Currency TusanGoJyotoCyoki() const;
  void SetTusanGoJyotoCyoki(Currency value);
  Currency TusanGoItiji() const;
  void SetTusanGoItiji(Currency value);
  Currency KojyoMaeSogo() const;
  void SetKojyoMaeSogo(Currency value);
  Currency KojyoMaeKeijyo() const;
  void SetKojyoMaeKeijyo(Currency value);
  Currency KojyoMaeJyotoTanki() const;
  void SetKojyoMaeJyotoTanki(Currency value);
  Currency KojyoMae1Bun2() const;
  void SetKojyoMae1Bun2(Currency value);
  Currency KurikosiKojyoSogo() const;
  void SetKurikosiKojyoSogo(Currency value);
  Currency SyotokuSogo() const;
  void SetSyotokuSogo(Currency value);
  // Form A temporary row: TusanGo (halved) and Syotoku (form A total income).
  Currency TusanGoItijiA() const;
  void SetTusanGoItijiA(Currency value);
  Currency SyotokuSogoA() const;
  void SetSyotokuSogoA(Currency value);

  // ---- Head ----
  // Land-debt interest; a changed value runs CalculateB.
  Currency FusaiRisi() const;
  void SetFusaiRisi(Currency value);
  // Retirement income; every write recomputes the income totals of the form.
  Currency Taisyoku() const;
  void SetTaisyoku(Currency value);
  // Separately taxed totals; every write recomputes the form B totals (they
  // keep an entered value only while BunriKojyoInput / BunriInput is set).
  Currency BunriGokeiKojyoMae() const;
  void SetBunriGokeiKojyoMae(Currency value);
  Currency BunriGokeiSyotoku() const;
  void SetBunriGokeiSyotoku(Currency value);
  // Totals; writes store without recomputing.
  Currency GoukeiSyotoku() const;
  void SetGoukeiSyotoku(Currency value);
  Currency SouSyotokuTou() const;
  void SetSouSyotokuTou(Currency value);

  // ---- Options ----
  Long AutoCountHaitoKojyo() const;  // dividend credit computed
  void SetAutoCountHaitoKojyo(Long value);
  Long SogoTokuKojyoTokurei() const;  // capital-gains deductions entered; runs CalculateB
  void SetSogoTokuKojyoTokurei(Long value);
  Long AutoCountTusan() const;  // automatic offset; runs CalculateB
  void SetAutoCountTusan(Long value);
  Long SogoJyotoSyuPrtNone() const;
  void SetSogoJyotoSyuPrtNone(Long value);
  Long KyuyoTokutei() const;  // salary specific-expenditure rule; recomputes the form
  void SetKyuyoTokutei(Long value);
  Long PrtLineOver() const;
  void SetPrtLineOver(Long value);
  Long BunriKojyoInput() const;  // recomputes the form B totals
  void SetBunriKojyoInput(Long value);
  Long BunriInput() const;  // recomputes the form B totals
  void SetBunriInput(Long value);

  // ---- Report rows of the capital-gains and temporary entries (iNo 1..3) ----
  Long RptUtiwakeCount() const;
  Long RptSyurui(Long iNo) const;
  std::string RptSyumoku(Long iNo) const;
  std::string RptJyusyo1(Long iNo) const;
  std::string RptJyusyo2(Long iNo) const;
  Currency RptSyunyu(Long iNo) const;
  Currency RptKeihi(Long iNo) const;
  Currency RptSasihiki(Long iNo) const;  // RptSyunyu - RptKeihi, floored at 0

  // ---- Operations ----
  // Loads the current return's summary: the number of records read, or -1.
  Long Create();
  // Writes it back: 0, or -1. Nothing is written before a Create.
  Long Save();
  // Deletes the current return's records: the store's status, or -1.
  Long ReMove();
  // Recomputes the incomes of the return's form.
  void Calc();
  // Writes the incomes onto the return's first table and runs the tax
  // computation. The argument has no effect.
  void Reflect(std::optional<Long> iNoKojyoReflect = std::nullopt);
  void ExecuteProc();
  // Pushes the total income to the schedules that depend on it; returns 0.
  Long ReflectKojyo();
  void CopySyotokuAtoB();
  void CopySyotokuBtoA();
  void ClearTusan();
  void CloneSet();
  void CancelProc();
  // The pairwise profit and loss offset of the two amounts.
  void CalcSonekitusanSub(Currency& ioCur1, Currency& ioCur2);
  // Imports the per-kind totals of the income breakdown, then Calc: 0, or 3
  // when a total was out of range (imported as 0), or -1.
  Long ImportSyotokuUtiwake(std::optional<Boolean> iOnlyCur = std::nullopt);
  Long ImportUtiwake();
  std::string InfomationMessage();
  Boolean Sa3LineCheck();
  Boolean IsSyunyuExist();
};

}  // namespace rudoru21
