#pragma once
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

// Properties of CJyutakuKojyo1 named as their field, as (type, name). Those
// of the first list only store; those of the second run Calculate after
// storing.
#define RUDORU21_JYUTAKU1_STORED(X)                                                                        \
  X(Long, DecID) X(std::string, KFuri1) X(std::string, KFuri2) X(Long, SyomeiFlg) X(Currency, Kojyo)       \
  X(Long, KojyoNo) X(std::string, SName) X(std::string, SZokugara) X(Currency, Dannetu)    \
  X(Currency, TZandaka) X(Currency, KSyutokuMae) X(Currency, KSyutokuHojyo) X(Currency, TSyutokuMae)        \
  X(Currency, TSyutokuHojyo) X(Currency, ZSyutokuMae) X(Currency, ZSyutokuHojyo) X(Currency, DannetuMae)   \
  X(Currency, DannetuHojyo) X(Currency, TokuteiDannetuMae) X(Currency, TokuteiDannetuHojyo)                \
  X(Currency, TasetaiMae) X(Currency, TasetaiHojo) X(Currency, TaikyuMae) X(Currency, TaikyuHojo)          \
  X(std::string, HojyoName1) X(std::string, HojyoName2) X(std::string, HojyoName3)                         \
  X(std::string, HojyoName4) X(Date, HojyoDate1) X(Date, HojyoDate2) X(Date, HojyoDate3)                   \
  X(Date, HojyoDate4) X(Currency, Hojyokin1) X(Currency, Hojyokin2) X(Currency, Hojyokin3)                 \
  X(Currency, Hojyokin4) X(Long, HojyoTaishou1) X(Long, HojyoTaishou2) X(Long, HojyoTaishou3)              \
  X(Long, HojyoTaishou4) X(Long, TokureiType) X(Currency, TyofukuTotalKin) X(Currency, KojyoMaeSZei10)     \
  X(Long, DouituNen) X(Currency, KojyoMaeKZSZei10) X(Currency, MotibunSZei10) X(Long, eTaxKoufu)           \
  X(Long, DouituNenKbn) X(std::string, KFudosanNo) X(std::string, TFudosanNo) X(std::string, FudosanNo1)   \
  X(std::string, FudosanNo2) X(std::string, FudosanNo3) X(std::string, FudosanNo4)
#define RUDORU21_JYUTAKU1_RECALC(X)                                                                        \
  X(Date, KDate) X(Currency, KSyutoku) X(Currency, KMen) X(Currency, KUtiMen)         \
  X(Date, TDate) X(Currency, TSyutoku) X(Currency, TMen) X(Currency, TUtiMen) X(Date, ZDate)               \
  X(Currency, ZHiyo) X(Currency, ZUtiHiyo) X(Currency, Zandaka) X(Currency, KHiyo) X(Currency, Kofukin)    \
  X(Currency, THiyo) X(Currency, TokuteiDannetu) X(Long, TokuteiSyutoku)                 \
  X(Currency, Tasetai) X(Currency, Taikyu) X(Long, TokubetuTokutei) X(Date, KKeiyakuDate)                 \
  X(Long, KKeiyakuKbn) X(Date, ZKeiyakuDate) X(Currency, ZMen) X(Long, NyukyoTien)
// Flag properties over the bits of Opt2; their setters run Calculate.
#define RUDORU21_JYUTAKU1_FLAGS(X) X(SanmenFlg) X(YonmenFlg) X(EditFlg) X(SaiKyojyu) X(TokuteiFlg)

namespace rudoru21 {

// The housing loan credit of the current return: the dwelling, the band of
// the date it was first lived in, the year-end balance and the credit. Every
// instance works on the one process-wide record of mJyutakuKojyoT; a setter
// of a figure the credit depends on recomputes it (Calculate).
class CJyutakuKojyo1 {
 public:
#define RUDORU21_DECLARE(Type, Name) \
  Type Name() const;                 \
  void Set##Name(const Type& v);
  RUDORU21_JYUTAKU1_STORED(RUDORU21_DECLARE)
  RUDORU21_JYUTAKU1_RECALC(RUDORU21_DECLARE)
#undef RUDORU21_DECLARE
#define RUDORU21_DECLARE_FLAG(Name) \
  Long Name() const;                \
  void Set##Name(Long v);
  RUDORU21_JYUTAKU1_FLAGS(RUDORU21_DECLARE_FLAG)
#undef RUDORU21_DECLARE_FLAG

  // Opt1: 1 new house or purchase of house and land, else extension or
  // renovation (recomputes). Opt3 (stored only). Opt4: the credit kind 1 to 8
  // (recomputes).
  Long ShintikuFlg() const;
  void SetShintikuFlg(Long v);
  Long Opt3Flg() const;
  void SetOpt3Flg(Long v);
  Long Opt4Flg() const;
  void SetOpt4Flg(Long v);
  // Co-owners' names; they also name rows 2 and 3 of the joint-debt table.
  std::string KName1() const;
  void SetKName1(const std::string& v);
  std::string KName2() const;
  void SetKName2(const std::string& v);
  // Bit 8 is stored and cleared by its setter; the getter reads 0.
  Long SinsaiFlg() const;
  void SetSinsaiFlg(Long v);
  // Not stored: reads 0, writes nothing.
  Long KeikaFlg() const;
  void SetKeikaFlg(Long v);
  // 1 when a subsidy name or an amount before or of subsidies is entered.
  Long HojyokinFlg() const;

  // Recomputes the balance table, Zandaka, the specified-renovation amounts,
  // the band code KojyoNo, the credit Kojyo and the joint-debt table.
  void Calculate();
  // Writes the credit, truncated to whole 100 yen, on the housing loan credit
  // row of the return form (unless that row is entered by hand); a combined
  // credit TyofukuTotalKin takes its place when it is not 0. Without iCur the
  // record's credit is written and kept truncated; with iCur that amount is
  // written, and kept as a typed credit (EditFlg) only when iSelfWrite is true
  // and it differs from Kojyo.
  void Reflect(std::optional<Currency> iCur = std::nullopt, std::optional<Boolean> iSelfWrite = std::nullopt);

  // True when the balance table decides Zandaka: not a re-residence record,
  // or one with SanmenFlg.
  Boolean Use3Men() const;
  Boolean IsSaikyojyu() const;
  // Date bands of earlier years, both ends included: 1999; 2000 to 2004;
  // 2005; H130101To0331 is always false.
  Boolean H130101(const Date& iDate) const;
  Boolean H120101ToH161231(const Date& iDate) const;
  Boolean H170101(const Date& iDate) const;
  Boolean H130101To0331(const Date& iDate) const;

  // Loads the record of the current return (the default record when it has
  // none): 1 or 0 rows found, -1 on failure. Does not recompute.
  Long Create();
  // Writes the record to its return's row, adding it when missing; 0 (also
  // when DecID is 0: nothing written), -1 on failure.
  Long Save();
  // Deletes the current return's row: 0 or -1.
  Long ReMove();

  // Zeroes the subsidies of the renovation costs (DannetuMae ... Taikyu) and
  // recomputes; iType 2 also empties the four subsidy groups.
  void ClearAllHojyokin(Long iType);
};

}  // namespace rudoru21
