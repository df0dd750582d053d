#pragma once
// The housing loan credit of the current return: the main record
// (JyutakuKojyo1TBL), the balance table (JyutakuKojyo2TBL, four rows), the
// joint-debt table (JyutakuKojyo3TBL, four rows) and the re-residence record
// (JyutakuKojyoSaiTBL). Every instance of CJyutakuKojyo1, CJyutakuKojyo2,
// CJyutakuKojyo3 and CJyutakuKojyoSai works on this one state.
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The main record. A default record is a new house (Opt1 1) of the general
// credit kind (Opt4 1) bought with consumption tax (TokuteiSyutoku 1), with
// the balance table in use (Opt2 bit 1).
struct mJyutakuKojyo1TBL {
  Long DecID = 0;
  Long Opt1 = 1;  // 1 new house or purchase of house and land; else extension or renovation
  Long Opt2 = 1;  // flag word (mJyutakuKojyoT::kBit...)
  std::string KFuri1, KName1, KFuri2, KName2;  // co-owners 1 and 2
  Date KDate;     // house first lived in
  Currency KSyutoku, KMen, KUtiMen;
  Date TDate;     // land acquired
  Currency TSyutoku, TMen, TUtiMen;  // TSyutoku is stored in column TKSyutoku
  Date ZDate;     // first lived in after the extension or renovation
  Currency ZHiyo, ZUtiHiyo;
  Long SyomeiFlg = 0;
  Currency Zandaka;  // year-end balance the credit is computed on
  Currency Kojyo;    // the credit
  Long KojyoNo = 1;  // band code
  Long Opt3 = 0;
  std::string SName, SZokugara;
  Currency KHiyo, Kofukin, THiyo;
  Long Opt4 = 1;     // credit kind 1 to 8
  Currency Dannetu, TokuteiDannetu, TZandaka;
  Currency KSyutokuMae, KSyutokuHojyo, TSyutokuMae, TSyutokuHojyo, ZSyutokuMae, ZSyutokuHojyo;
  Currency DannetuMae, DannetuHojyo, TokuteiDannetuMae, TokuteiDannetuHojyo;
  std::string HojyoName1, HojyoName2, HojyoName3, HojyoName4;
  Date HojyoDate1, HojyoDate2, HojyoDate3, HojyoDate4;
  Currency Hojyokin1, Hojyokin2, Hojyokin3, Hojyokin4;
  Long HojyoTaishou1 = 0, HojyoTaishou2 = 0, HojyoTaishou3 = 0, HojyoTaishou4 = 0;
  Long TokureiType = 0;
  Currency TyofukuTotalKin;
  Long TokuteiSyutoku = 1;
  Currency TasetaiMae, TasetaiHojo, Tasetai, TaikyuMae, TaikyuHojo, Taikyu;
  Long TokubetuTokutei = 0;
  Currency KojyoMaeSZei10;
  Long DouituNen = 0;
  Currency KojyoMaeKZSZei10, MotibunSZei10;
  Long eTaxKoufu = 0, DouituNenKbn = 0;
  Date KKeiyakuDate;
  Long KKeiyakuKbn = 0;
  Date ZKeiyakuDate;
  Currency ZMen;
  std::string KFudosanNo, TFudosanNo, FudosanNo1, FudosanNo2, FudosanNo3, FudosanNo4;
  Long NyukyoTien = 0;

  template <class Visit>
  void ForEachColumn(Visit&& visit);
};

// A row of the balance table: 1 house, 2 land, 3 house and land financed
// together, 4 extension or renovation. Row 3's Taika1 holds row 4's
// gift-special amount, rows 1 to 3's Total their own; row 4's Total is the
// balance after the limit.
struct mJyutakuKojyo2TBL {
  Long DecID = 0;
  Long GyoNumber = 0;
  Currency Taika1, Bunsi, Bunbo, Taika2, Zandaka1, FutanWariai, Zandaka2, Sukunai, KyojyuWariai, Zandaka3, Total;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Taika1", Taika1);
    visit("Bunsi", Bunsi);
    visit("Bunbo", Bunbo);
    visit("Taika2", Taika2);
    visit("Zandaka1", Zandaka1);
    visit("FutanWariai", FutanWariai);
    visit("Zandaka2", Zandaka2);
    visit("Sukunai", Sukunai);
    visit("KyojyuWariai", KyojyuWariai);
    visit("Zandaka3", Zandaka3);
    visit("Total", Total);
  }
};

// A row of the joint-debt table: rows 1 to 3 the debtors (the taxpayer, the
// co-owners 1 and 2), row 4 the joint debt and the totals.
struct mJyutakuKojyo3TBL {
  Long DecID = 0;
  Long GyoNumber = 0;
  std::string Name;
  Currency KTaika1, KBunsi, KBunbo, KTaika2, TTaika1, TBunsi, TBunbo, TTaika2, STaika;
  Currency Futan, TandokuSaimu, TandokuZandaka, RentaiSaimu, RentaiZandaka, Kariire;
  Currency FutanWariaiCalc, FutanWariai, RentaiKyoyuZandaka, KariireZandaka;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Name", Name);
    visit("KTaika1", KTaika1);
    visit("KBunsi", KBunsi);
    visit("KBunbo", KBunbo);
    visit("KTaika2", KTaika2);
    visit("TTaika1", TTaika1);
    visit("TBunsi", TBunsi);
    visit("TBunbo", TBunbo);
    visit("TTaika2", TTaika2);
    visit("STaika", STaika);
    visit("Futan", Futan);
    visit("TandokuSaimu", TandokuSaimu);
    visit("TandokuZandaka", TandokuZandaka);
    visit("RentaiSaimu", RentaiSaimu);
    visit("RentaiZandaka", RentaiZandaka);
    visit("Kariire", Kariire);
    visit("FutanWariaiCalc", FutanWariaiCalc);
    visit("FutanWariai", FutanWariai);
    visit("RentaiKyoyuZandaka", RentaiKyoyuZandaka);
    visit("KariireZandaka", KariireZandaka);
  }
};

// The re-residence record: the dwelling lived in again after a move.
struct mJyutakuKojyoSaiTBL {
  Long DecID = 0;
  Date TenKyoDate, SaiKyojyuDate;
  std::string SaiKyojyuJyusyo1, SaiKyojyuJyusyo2;
  Long TenkyoYoto = 0;  // bits: 1 rented out, 2 left vacant, 4 other use
  Date TintaiStart, TintaiEnd;
  std::string Sonota;
  Long TekiyoKbn = 0;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("TenKyoDate", TenKyoDate);
    visit("SaiKyojyuDate", SaiKyojyuDate);
    visit("SaiKyojyuJyusyo1", SaiKyojyuJyusyo1);
    visit("SaiKyojyuJyusyo2", SaiKyojyuJyusyo2);
    visit("TenkyoYoto", TenkyoYoto);
    visit("TintaiStart", TintaiStart);
    visit("TintaiEnd", TintaiEnd);
    visit("Sonota", Sonota);
    visit("TekiyoKbn", TekiyoKbn);
  }
};

namespace mJyutakuKojyoT {

// Bits of the flag word Opt2.
inline constexpr Long kBitSanmen = 1;         // balance table in use on a re-residence record
inline constexpr Long kBitYonmen = 2;
inline constexpr Long kBitSinsai = 8;
inline constexpr Long kBitEdit = 16;          // the credit was typed by the user
inline constexpr Long kBitRentai = 32;        // joint debt: burden shares set by the caller
inline constexpr Long kBitRateInput = 64;     // residence-use ratios set by the caller
inline constexpr Long kBitZandakaInput = 128; // joint-debt balances set by the caller
inline constexpr Long kBitSaiKyojyu = 256;    // re-residence record
inline constexpr Long kBitTokutei = 512;

// Rows of the balance table.
inline constexpr Long kRowHouse = 1;
inline constexpr Long kRowLand = 2;
inline constexpr Long kRowHouseAndLand = 3;
inline constexpr Long kRowRenovation = 4;
inline constexpr Long kBalanceRows = 4;
// Rows of the joint-debt table: the debtors, then the total row.
inline constexpr Long kDebtorRows = 3;
inline constexpr Long kJointTotalRow = 4;

schedule::SingleRecord<mJyutakuKojyo1TBL>& Main();
schedule::FixedSlots<mJyutakuKojyo2TBL, 4>& Balances();
schedule::FixedSlots<mJyutakuKojyo3TBL, 4>& JointDebt();
schedule::SingleRecord<mJyutakuKojyoSaiTBL>& ReResidence();

inline mJyutakuKojyo1TBL& Current() { return Main().Current(); }
// Balance row iNo (1 to 4); raises 9 outside that range.
inline mJyutakuKojyo2TBL& Balance(Long iNo) { return Balances().Slot(iNo); }
// Joint-debt row iNo (1 to 4); raises 9 outside that range.
inline mJyutakuKojyo3TBL& Debtor(Long iNo) { return JointDebt().Slot(iNo); }

// Flag bits of the main record's Opt2: 1 when set, else 0; a setter given 1
// sets the bit and given anything else clears it.
Long FlagOf(Long bit);
void PutFlag(Long bit, Long value);

// The subsidy test: 1 when a subsidy name or any amount before or of
// subsidies is entered.
Long HojyokinFlg();
// A price or cost before subsidies, when subsidies are entered and that
// figure is given; else `otherwise` (a figure that is not given would make
// the price 0).
Currency BeforeSubsidies(Currency before, Currency otherwise);
// The re-residence bit is set.
bool IsSaikyojyu();
// The balance table decides Zandaka: not a re-residence record, or one with
// the balance table in use (SanmenFlg).
bool Use3Men();
// The date the credit's band is chosen by: KDate for a new house or a
// purchase, ZDate for an extension or renovation.
Date ResidenceDate();

// Loads, saves and removes each part. Create resets the part first (the main
// record to the default record) and rounds the stored areas and ratios as the
// entry screens keep them. Rows found, 0 or -1.
Long CreateMain();
Long CreateBalances();
Long CreateJointDebt();

// The whole computation: balance table and Zandaka, the specified-renovation
// amounts, the band code, the credit, then the joint-debt table. A failing
// step is logged and the next one runs.
void Calculate();
// The balance limit of the record's credit kind and residence date.
Currency Jyogen();

// What keeps the credit at 0 although its band gives one: a condition of the
// law that the year or the dwelling does not meet (HousingTables2021.h). A
// floor area that is not entered counts as too small.
enum class CreditCondition : Long {
  kMet = 0,
  kIncomeAboveLimit = 1,           // total income above 30,000,000
  kIncomeAboveSmallHomeLimit = 2,  // a home under 50 m²: total income above 10,000,000
  kFloorAreaTooSmall = 3,          // under 50 m² (40 m² under the 2021 special rule), or not entered
  kResidenceUnderHalf = 4,         // less than half the floor area used as the residence
  kRenovationCostTooLow = 5,       // an extension or renovation of 1,000,000 or less after subsidies
  kRenovationResidenceUnderHalf = 6,  // less than half its cost spent on the residential part
};
// The first condition the current record does not meet, in the order above;
// kMet when it meets them all. Reads the income summary's total income.
CreditCondition UnmetCondition();
// A few words naming the condition ("met" for kMet).
const char* CreditConditionText(CreditCondition condition);
// The cost of an extension or renovation after subsidies: before subsidies
// less them when subsidies are entered, else ZHiyo.
Currency RenovationCostAfterSubsidies(const mJyutakuKojyo1TBL& r);
// The whole cost an extension's residential cost is a part of: the cost
// before subsidies, or the cost itself when that is not given.
Currency RenovationWholeCost(const mJyutakuKojyo1TBL& r);
// The record is in use: it has the date the dwelling was first lived in.
bool InUse();
// The joint-debt computation alone.
void CalculateJointDebt();

// Truncates the credit (or the combined credit) to whole 100 yen and writes
// it on the housing loan credit row of the return form, unless that row is
// entered by hand. Without iCur the record's credit is written and kept;
// with iCur that amount is written, and kept (as a typed credit) only when
// iSelfWrite is true and it differs from the credit.
void Reflect(std::optional<Currency> iCur, std::optional<Boolean> iSelfWrite);

// Zeroes the subsidy amounts of the renovation costs through their setters;
// iType 2 also empties the four subsidy groups.
void ClearAllHojyokin(Long iType);

}  // namespace mJyutakuKojyoT

// Columns in table order; TSyutoku is stored as TKSyutoku.
template <class Visit>
void mJyutakuKojyo1TBL::ForEachColumn(Visit&& visit) {
  visit("DecID", DecID);
  visit("Opt1", Opt1);
  visit("Opt2", Opt2);
  visit("KFuri1", KFuri1);
  visit("KName1", KName1);
  visit("KFuri2", KFuri2);
  visit("KName2", KName2);
  visit("KDate", KDate);
  visit("KSyutoku", KSyutoku);
  visit("KMen", KMen);
  visit("KUtiMen", KUtiMen);
  visit("TDate", TDate);
  visit("TKSyutoku", TSyutoku);
  visit("TMen", TMen);
  visit("TUtiMen", TUtiMen);
  visit("ZDate", ZDate);
  visit("ZHiyo", ZHiyo);
  visit("ZUtiHiyo", ZUtiHiyo);
  visit("SyomeiFlg", SyomeiFlg);
  visit("Zandaka", Zandaka);
  visit("Kojyo", Kojyo);
  visit("KojyoNo", KojyoNo);
  visit("Opt3", Opt3);
  visit("SName", SName);
  visit("SZokugara", SZokugara);
  visit("KHiyo", KHiyo);
  visit("Kofukin", Kofukin);
  visit("THiyo", THiyo);
  visit("Opt4", Opt4);
  visit("Dannetu", Dannetu);
  visit("TokuteiDannetu", TokuteiDannetu);
  visit("TZandaka", TZandaka);
  visit("KSyutokuMae", KSyutokuMae);
  visit("KSyutokuHojyo", KSyutokuHojyo);
  visit("TSyutokuMae", TSyutokuMae);
  visit("TSyutokuHojyo", TSyutokuHojyo);
  visit("ZSyutokuMae", ZSyutokuMae);
  visit("ZSyutokuHojyo", ZSyutokuHojyo);
  visit("DannetuMae", DannetuMae);
  visit("DannetuHojyo", DannetuHojyo);
  visit("TokuteiDannetuMae", TokuteiDannetuMae);
  visit("TokuteiDannetuHojyo", TokuteiDannetuHojyo);
  visit("HojyoName1", HojyoName1);
  visit("HojyoName2", HojyoName2);
  visit("HojyoName3", HojyoName3);
  visit("HojyoName4", HojyoName4);
  visit("HojyoDate1", HojyoDate1);
  visit("HojyoDate2", HojyoDate2);
  visit("HojyoDate3", HojyoDate3);
  visit("HojyoDate4", HojyoDate4);
  visit("Hojyokin1", Hojyokin1);
  visit("Hojyokin2", Hojyokin2);
  visit("Hojyokin3", Hojyokin3);
  visit("Hojyokin4", Hojyokin4);
  visit("HojyoTaishou1", HojyoTaishou1);
  visit("HojyoTaishou2", HojyoTaishou2);
  visit("HojyoTaishou3", HojyoTaishou3);
  visit("HojyoTaishou4", HojyoTaishou4);
  visit("TokureiType", TokureiType);
  visit("TyofukuTotalKin", TyofukuTotalKin);
  visit("TokuteiSyutoku", TokuteiSyutoku);
  visit("TasetaiMae", TasetaiMae);
  visit("TasetaiHojo", TasetaiHojo);
  visit("Tasetai", Tasetai);
  visit("TaikyuMae", TaikyuMae);
  visit("TaikyuHojo", TaikyuHojo);
  visit("Taikyu", Taikyu);
  visit("TokubetuTokutei", TokubetuTokutei);
  visit("KojyoMaeSZei10", KojyoMaeSZei10);
  visit("DouituNen", DouituNen);
  visit("KojyoMaeKZSZei10", KojyoMaeKZSZei10);
  visit("MotibunSZei10", MotibunSZei10);
  visit("eTaxKoufu", eTaxKoufu);
  visit("DouituNenKbn", DouituNenKbn);
  visit("KKeiyakuDate", KKeiyakuDate);
  visit("KKeiyakuKbn", KKeiyakuKbn);
  visit("ZKeiyakuDate", ZKeiyakuDate);
  visit("ZMen", ZMen);
  visit("KFudosanNo", KFudosanNo);
  visit("TFudosanNo", TFudosanNo);
  visit("FudosanNo1", FudosanNo1);
  visit("FudosanNo2", FudosanNo2);
  visit("FudosanNo3", FudosanNo3);
  visit("FudosanNo4", FudosanNo4);
  visit("NyukyoTien", NyukyoTien);
}

}  // namespace rudoru21
