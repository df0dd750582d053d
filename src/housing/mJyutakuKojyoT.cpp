#include "housing/mJyutakuKojyoT.h"

#include "housing/HousingRounding.h"

namespace rudoru21::mJyutakuKojyoT {

schedule::SingleRecord<mJyutakuKojyo1TBL>& Main() {
  static schedule::SingleRecord<mJyutakuKojyo1TBL> main("CJyutakuKojyo1", {"JyutakuKojyo1TBL"});
  return main;
}

schedule::FixedSlots<mJyutakuKojyo2TBL, 4>& Balances() {
  static schedule::FixedSlots<mJyutakuKojyo2TBL, 4> balances("CJyutakuKojyo2", {"JyutakuKojyo2TBL", "GyoNumber"});
  return balances;
}

schedule::FixedSlots<mJyutakuKojyo3TBL, 4>& JointDebt() {
  static schedule::FixedSlots<mJyutakuKojyo3TBL, 4> joint("CJyutakuKojyo3", {"JyutakuKojyo3TBL", "GyoNumber"});
  return joint;
}

schedule::SingleRecord<mJyutakuKojyoSaiTBL>& ReResidence() {
  static schedule::SingleRecord<mJyutakuKojyoSaiTBL> reResidence("CJyutakuKojyoSai", {"JyutakuKojyoSaiTBL"});
  return reResidence;
}

Long FlagOf(Long bit) { return (Current().Opt2 & bit) != 0 ? 1 : 0; }

void PutFlag(Long bit, Long value) {
  Long& word = Current().Opt2;
  word = value == 1 ? (word | bit) : (word & ~bit);
}

Long HojyokinFlg() {
  const mJyutakuKojyo1TBL& r = Current();
  if (!r.HojyoName1.empty()) return 1;
  for (const Currency amount : {r.KSyutokuMae, r.KSyutokuHojyo, r.TSyutokuMae, r.TSyutokuHojyo, r.ZSyutokuMae,
                                r.ZSyutokuHojyo, r.DannetuMae, r.DannetuHojyo, r.Kofukin, r.TasetaiMae, r.TasetaiHojo,
                                r.TokuteiDannetuMae, r.TokuteiDannetuHojyo, r.TaikyuMae, r.TaikyuHojo}) {
    if (amount != 0) return 1;
  }
  return 0;
}

Currency BeforeSubsidies(Currency before, Currency otherwise) {
  return HojyokinFlg() == 1 && before != 0 ? before : otherwise;
}

bool IsSaikyojyu() { return FlagOf(kBitSaiKyojyu) == 1; }

bool Use3Men() { return !IsSaikyojyu() || FlagOf(kBitSanmen) == 1; }

Date ResidenceDate() { return Current().Opt1 == 1 ? Current().KDate : Current().ZDate; }

Long CreateMain() {
  const Long found = Main().Create();
  mJyutakuKojyo1TBL& r = Current();
  for (Currency* area : {&r.KMen, &r.KUtiMen, &r.TMen, &r.TUtiMen, &r.ZMen})
    *area = housing::RoundByNextDigit(*area, 2);
  return found;
}

Long CreateBalances() {
  const Long found = Balances().Create();
  for (mJyutakuKojyo2TBL& row : Balances().Slots()) {
    row.FutanWariai = housing::RoundByNextDigit(row.FutanWariai, 2);
    row.KyojyuWariai = housing::RoundByNextDigit(row.KyojyuWariai, 1);
  }
  return found;
}

Long CreateJointDebt() {
  const Long found = JointDebt().Create();
  for (mJyutakuKojyo3TBL& row : JointDebt().Slots()) {
    row.FutanWariaiCalc = housing::RoundByNextDigit(row.FutanWariaiCalc, 2);
    row.FutanWariai = housing::RoundByNextDigit(row.FutanWariai, 2);
  }
  return found;
}

void ClearAllHojyokin(Long iType) {
  mJyutakuKojyo1TBL& r = Current();
  for (Currency* amount : {&r.DannetuMae, &r.DannetuHojyo, &r.TokuteiDannetuMae, &r.TokuteiDannetuHojyo, &r.Kofukin,
                           &r.TasetaiMae, &r.TasetaiHojo, &r.TaikyuMae, &r.TaikyuHojo, &r.Taikyu}) {
    *amount = 0;
  }
  if (iType == 2) {
    for (std::string* name : {&r.HojyoName1, &r.HojyoName2, &r.HojyoName3, &r.HojyoName4}) name->clear();
    for (Date* date : {&r.HojyoDate1, &r.HojyoDate2, &r.HojyoDate3, &r.HojyoDate4}) *date = Date();
    for (Currency* amount : {&r.Hojyokin1, &r.Hojyokin2, &r.Hojyokin3, &r.Hojyokin4}) *amount = 0;
    for (Long* target : {&r.HojyoTaishou1, &r.HojyoTaishou2, &r.HojyoTaishou3, &r.HojyoTaishou4}) *target = 0;
  }
  // Kofukin and Taikyu feed the specified-renovation amounts.
  Calculate();
}

}  // namespace rudoru21::mJyutakuKojyoT
