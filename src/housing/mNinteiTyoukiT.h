#pragma once
// The certified long-life housing credit of the current return
// (NinteiTyoukiTBL, one row per return). Every instance of CNinteiTyoukiT
// works on this one record.
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

// Fields of the record as (type, name): stored only; stored and recomputing.
// Kojyo is computed and read-only.
#define RUDORU21_NINTEI_STORED(X)                                                                       \
  X(Long, DecID) X(std::string, KName1) X(std::string, KFuri1) X(std::string, KName2)                   \
  X(std::string, KFuri2) X(std::string, FudosanNo1) X(std::string, FudosanNo2) X(std::string, FudosanNo3)
#define RUDORU21_NINTEI_RECALC(X)                                                                         \
  X(Date, KDate) X(Currency, Men) X(Currency, UtiMen) X(Long, Kouzou) X(Currency, M2Hyoujun)               \
  X(Currency, Bunsi) X(Currency, Bunbo) X(Currency, Hyoujun) X(Currency, Motibun) X(Currency, KyojyuWariai) \
  X(Currency, Hiyou) X(Currency, Gendo) X(Currency, MisumiKojyo) X(Currency, Kurikosi) X(Currency, Men2)    \
  X(Currency, KojyoMoto) X(Long, KojyoMotoInput) X(Integer, YousiType)

namespace rudoru21 {

struct mNinteiTyoukiTBL {
  Long DecID = 0;
  std::string KName1, KFuri1, KName2, KFuri2;  // two co-owners; stored only
  Date KDate;                 // the key date (column Date): decides the form type on load
  Currency Men;               // floor area, m² (form type 1: priced at 36,300)
  Currency UtiMen;            // residential floor area
  Long Kouzou = 0;            // form type 1: which areas are priced; form type 2: 0 or 1, the maximum
  Currency M2Hyoujun;         // standard cost per m² (computed)
  Currency Bunsi, Bunbo;      // the taxpayer's share
  Currency Hyoujun;           // standard cost of the certified work (computed)
  Currency Motibun;           // after the share (computed)
  Currency KyojyuWariai;      // residence-use ratio, per cent (computed)
  Currency Hiyou;             // residential part of the standard cost (computed)
  Currency Gendo;             // credit limit of the year (computed)
  Currency MisumiKojyo;       // credit carried from the previous year
  Currency Kojyo;             // the credit (computed)
  Currency Kurikosi;          // credit carried to the next year (computed)
  Currency Men2;              // form type 1: floor area priced at 33,000
  Currency KojyoMoto;         // form type 2: base of the limit (computed unless KojyoMotoInput)
  Long KojyoMotoInput = 0;    // form type 2: KojyoMoto is entered
  Integer YousiType = 0;      // form type: 1 lived in up to March 2014, 2 from April 2014; no column
  std::string FudosanNo1, FudosanNo2, FudosanNo3;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("KName1", KName1);
    visit("KFuri1", KFuri1);
    visit("KName2", KName2);
    visit("KFuri2", KFuri2);
    visit("Date", KDate);
    visit("Men", Men);
    visit("UtiMen", UtiMen);
    visit("Kouzou", Kouzou);
    visit("M2Hyoujun", M2Hyoujun);
    visit("Bunsi", Bunsi);
    visit("Bunbo", Bunbo);
    visit("Hyoujun", Hyoujun);
    visit("Motibun", Motibun);
    visit("KyojyuWariai", KyojyuWariai);
    visit("Hiyou", Hiyou);
    visit("Gendo", Gendo);
    visit("MisumiKojyo", MisumiKojyo);
    visit("Kojyo", Kojyo);
    visit("Kurikosi", Kurikosi);
    visit("Men2", Men2);
    visit("KojyoMoto", KojyoMoto);
    visit("KojyoMotoInput", KojyoMotoInput);
    visit("FudosanNo1", FudosanNo1);
    visit("FudosanNo2", FudosanNo2);
    visit("FudosanNo3", FudosanNo3);
  }
};

namespace mNinteiTyoukiT {

inline constexpr Integer kEarlierForm = 1;
inline constexpr Integer kCurrentForm = 2;
// Kouzou on form type 2: the higher maximum (8 % or 10 % consumption tax), the lower.
inline constexpr Long kSpecifiedMaximum = 0;
inline constexpr Long kOtherMaximum = 1;
// Kouzou on form type 1: the bits that price Men, and those that price Men2.
inline constexpr Long kPricesFirstArea = 12;
inline constexpr Long kPricesSecondArea = 19;

schedule::SingleRecord<mNinteiTyoukiTBL>& Schedule();
inline mNinteiTyoukiTBL& Current() { return Schedule().Current(); }

// The form type a date gives: 1 up to 31 March 2014, 2 after; 0 for no date.
Integer FormTypeOfDate(const Date& d);

// The standard cost, its share and residential part, the credit limit Gendo
// and the credit: the limit (or the carried credit MisumiKojyo) within the
// tax the other credits leave, the rest of the limit carried (Kurikosi).
void Calc();
// The tax the credit can absorb: the tax on the taxable income less the
// dividend, "()" and political donation credits, the housing loan credit,
// the seismic credit and the earlier renovation credit, and on form type 2
// the current renovation credit too; not below 0.
Currency TaxAvailable();

// Loads the record (the default record when none is stored); a stored date
// decides the form type. Rows found, or -1.
Long Create();

}  // namespace mNinteiTyoukiT
}  // namespace rudoru21
