#pragma once
// The specified renovation credit record (JyutakuTokuteiTBL). The table holds
// at most one row per return and class: the row of CJyutakuTokuteiT (the
// earlier forms) has a form type YousiType below 4, the row of
// CJyutakuTokuteiT2 (the current form) has 4. Parts 1 to 3 are the energy
// saving, barrier-free and multi-generation works; the current form adds a
// seismic part and two durability parts.
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

// Fields of the record as (type, name), by how their properties behave. The
// first three lists are the earlier forms' properties: stored only, stored
// and recomputing, computed (read-only). The last three are the current
// form's own.
#define RUDORU21_TOKUTEI_STORED(X)                                                                     \
  X(Long, DecID) X(std::string, KName1) X(std::string, KFuri1) X(std::string, KName2)                  \
  X(std::string, KFuri2) X(Date, KDate) X(Long, Kubun) X(std::string, SName) X(std::string, SZokugara)
#define RUDORU21_TOKUTEI_RECALC(X)                                                                       \
  X(Currency, Bunsi) X(Currency, Bunbo) X(Long, Taiyoukou) X(Currency, Hiyou1) X(Currency, Hojokin)      \
  X(Currency, Hyojun1) X(Currency, Hiyou2) X(Currency, Kofukin) X(Currency, Hyojun2) X(Currency, Hyojun3) \
  X(Currency, Hjokin3) X(Currency, Hiyou3) X(Integer, YousiType)
#define RUDORU21_TOKUTEI_COMPUTED(X)                                                                   \
  X(Currency, Calc1) X(Currency, SubKoujyo1) X(Currency, Calc2) X(Currency, SubKoujyo2) X(Currency, Koujo) \
  X(Currency, Calc3) X(Currency, Koujyo3)
#define RUDORU21_TOKUTEI2_STORED(X)                                                                      \
  X(std::string, TaisinFudosanNo1) X(std::string, TaisinFudosanNo2) X(std::string, TaisinFudosanNo3)     \
  X(std::string, TokuteiFudosanNo1) X(std::string, TokuteiFudosanNo2) X(std::string, TokuteiFudosanNo3)
#define RUDORU21_TOKUTEI2_RECALC(X)                                                                       \
  X(Currency, TaisinHiyou) X(Currency, TaisinHojokin) X(Currency, TaisinGendo) X(Long, Taiyoukou2)       \
  X(Currency, TaisinIppanHiyou) X(Currency, TaisinIppanHojokin) X(Currency, TaikyuHiyou2)                  \
  X(Currency, TaikyuHojo2) X(Currency, TaikyuCalc2) X(Currency, TaikyuGend2) X(Currency, TaisinHiyou3)     \
  X(Currency, TaisinHojokin3) X(Long, Taiyoukou3) X(Currency, IppanHiyou3) X(Currency, IppanHojokin3)     \
  X(Currency, TaikyuHiyou3) X(Currency, TaikyuHojo3) X(Currency, TaikyuCalc3) X(Currency, TaikyuGend3)
#define RUDORU21_TOKUTEI2_COMPUTED(X) X(Currency, TaisinKoujyo) X(Currency, TaikyuKoujyo2) X(Currency, TaikyuKoujyo3)

namespace rudoru21 {

struct mJyutakuTokuteiTBL {
  Long DecID = 0;
  std::string KName1, KFuri1, KName2, KFuri2;  // two co-owners; stored only
  Date KDate;                                  // date of the work (column Date)
  Currency Bunsi, Bunbo;                       // the taxpayer's share
  Long Taiyoukou = 0;                          // part 1 with solar power
  Currency Hiyou1, Hojokin, Hyojun1, Calc1, SubKoujyo1;  // part 1: cost, subsidies, standard cost, base, credit
  Long Kubun = 1;                                        // stored only
  std::string SName, SZokugara;                          // the person the barrier-free work serves
  Currency Hiyou2, Kofukin, Hyojun2, Calc2, SubKoujyo2;  // part 2: cost, grants, standard cost, base, credit
  Currency Koujo;                                        // the class's credit
  Currency Hyojun3, Hjokin3, Calc3, Hiyou3, Koujyo3;     // part 3: standard cost, subsidies, base, cost, credit
  Integer YousiType = 0;  // form type: 0 none, 1 works before April 2014, 2 to March 2016, 3 from April 2016, 4 current
  Currency TaisinHiyou, TaisinHojokin, TaisinGendo, TaisinKoujyo;  // seismic part: cost, subsidies, limit, credit
  Long Taiyoukou2 = 0;                                              // durability part 2 with solar power
  Currency TaisinIppanHiyou, TaisinIppanHojokin;  // durability part 2: the accompanying work and its subsidies
  Currency TaikyuHiyou2, TaikyuHojo2, TaikyuCalc2, TaikyuGend2, TaikyuKoujyo2;  // its durability work
  Currency TaisinHiyou3, TaisinHojokin3;          // durability part 3: the accompanying seismic work
  Long Taiyoukou3 = 0;
  Currency IppanHiyou3, IppanHojokin3;            // and the accompanying other work
  Currency TaikyuHiyou3, TaikyuHojo3, TaikyuCalc3, TaikyuGend3, TaikyuKoujyo3;
  std::string TaisinFudosanNo1, TaisinFudosanNo2, TaisinFudosanNo3;
  std::string TokuteiFudosanNo1, TokuteiFudosanNo2, TokuteiFudosanNo3;

  template <class Visit>
  void ForEachColumn(Visit&& visit);
};

// The record of CJyutakuTokuteiT2: the current form.
struct mJyutakuTokutei2TBL : mJyutakuTokuteiTBL {
  static constexpr Integer kCurrentForm = 4;
  mJyutakuTokutei2TBL() { YousiType = kCurrentForm; }
};

// Columns in table order; KDate is stored as Date.
template <class Visit>
void mJyutakuTokuteiTBL::ForEachColumn(Visit&& visit) {
  visit("DecID", DecID);
  visit("KName1", KName1);
  visit("KFuri1", KFuri1);
  visit("KName2", KName2);
  visit("KFuri2", KFuri2);
  visit("Date", KDate);
  visit("Bunsi", Bunsi);
  visit("Bunbo", Bunbo);
  visit("Taiyoukou", Taiyoukou);
  visit("Hiyou1", Hiyou1);
  visit("Hojokin", Hojokin);
  visit("Hyojun1", Hyojun1);
  visit("Calc1", Calc1);
  visit("SubKoujyo1", SubKoujyo1);
  visit("Kubun", Kubun);
  visit("SName", SName);
  visit("SZokugara", SZokugara);
  visit("Hiyou2", Hiyou2);
  visit("Kofukin", Kofukin);
  visit("Hyojun2", Hyojun2);
  visit("Calc2", Calc2);
  visit("SubKoujyo2", SubKoujyo2);
  visit("Koujo", Koujo);
  visit("Hyojun3", Hyojun3);
  visit("Hjokin3", Hjokin3);
  visit("Calc3", Calc3);
  visit("Hiyou3", Hiyou3);
  visit("Koujyo3", Koujyo3);
  visit("YousiType", YousiType);
  visit("TaisinHiyou", TaisinHiyou);
  visit("TaisinHojokin", TaisinHojokin);
  visit("TaisinGendo", TaisinGendo);
  visit("TaisinKoujyo", TaisinKoujyo);
  visit("Taiyoukou2", Taiyoukou2);
  visit("TaisinIppanHiyou", TaisinIppanHiyou);
  visit("TaisinIppanHojokin", TaisinIppanHojokin);
  visit("TaikyuHiyou2", TaikyuHiyou2);
  visit("TaikyuHojo2", TaikyuHojo2);
  visit("TaikyuCalc2", TaikyuCalc2);
  visit("TaikyuGend2", TaikyuGend2);
  visit("TaikyuKoujyo2", TaikyuKoujyo2);
  visit("TaisinHiyou3", TaisinHiyou3);
  visit("TaisinHojokin3", TaisinHojokin3);
  visit("Taiyoukou3", Taiyoukou3);
  visit("IppanHiyou3", IppanHiyou3);
  visit("IppanHojokin3", IppanHojokin3);
  visit("TaikyuHiyou3", TaikyuHiyou3);
  visit("TaikyuHojo3", TaikyuHojo3);
  visit("TaikyuCalc3", TaikyuCalc3);
  visit("TaikyuGend3", TaikyuGend3);
  visit("TaikyuKoujyo3", TaikyuKoujyo3);
  visit("TaisinFudosanNo1", TaisinFudosanNo1);
  visit("TaisinFudosanNo2", TaisinFudosanNo2);
  visit("TaisinFudosanNo3", TaisinFudosanNo3);
  visit("TokuteiFudosanNo1", TokuteiFudosanNo1);
  visit("TokuteiFudosanNo2", TokuteiFudosanNo2);
  visit("TokuteiFudosanNo3", TokuteiFudosanNo3);
}

namespace housing {

// The rules both renovation classes share; each step's error is logged and
// the next step runs.
// Parts 1 to 3 under the rules from April 2014: each part's standard cost
// less subsidies above 500,000, after the taxpayer's share, within its cost
// and limit; a tenth of it, truncated to a whole 100 yen. Koujo is not
// touched.
void ComputeRenovationParts(mJyutakuTokuteiTBL& r);
// Parts 1 and 2 of form type 1 (works before April 2014) and their credit,
// Koujo: the cost less subsidies above 300,000, within the standard cost.
void ComputeEarliestRenovation(mJyutakuTokuteiTBL& r);
// The seismic part and the two durability parts of the current form.
void ComputeSeismicPart(mJyutakuTokuteiTBL& r);
void ComputeDurabilityParts(mJyutakuTokuteiTBL& r);

}  // namespace housing
}  // namespace rudoru21
