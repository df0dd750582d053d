/*
 * Exposes the current housing-loan deduction record through CJyutakuKojyo1's properties, most of
 * them generated by the macros below from the RUDORU21_JYUTAKU1_* lists. Stored fields only write
 * the record. Recalculating fields and flag bits also rerun mJyutakuKojyoT::Calculate after each
 * write, so the figures follow every change. Name setters copy the name into a debtor entry, and
 * Create, Save, ReMove and Reflect pass through to the module.
 */
#include "housing/CJyutakuKojyo1.h"

#include "frame/ResumeNext.h"
#include "housing/mJyutakuKojyoT.h"

namespace rudoru21 {

using namespace mJyutakuKojyoT;

namespace {

// The bits of the flag properties, by property name.
constexpr Long kBitSanmenFlg = kBitSanmen;
constexpr Long kBitYonmenFlg = kBitYonmen;
constexpr Long kBitEditFlg = kBitEdit;
constexpr Long kBitTokuteiFlg = kBitTokutei;

mJyutakuKojyo1TBL& Rec() { return Current(); }

void Recalculate() { mJyutakuKojyoT::Calculate(); }

// True when the date lies from `from` to `to` (yyyymmdd, both included).
bool Within(const Date& d, int from, int to) {
  // Stays false when reading the date fails, because ResumeNext swallows the error; an unreadable
  // date lies in no band.
  bool inside = false;
  ResumeNext("CJyutakuKojyo1.DateBand", [&] {
    // The date becomes a yyyymmdd number, so 2004-06-15 gives 20040615 and compares with the
    // bounds directly.
    const int key = d.Year() * 10000 + d.Month() * 100 + d.Day();
    inside = key >= from && key <= to;
  });
  return inside;
}

}  // namespace

// Stored fields get a getter and a setter that touch only the record; no recalculation follows a
// write.
#define RUDORU21_STORED(Type, Name)                        \
  Type CJyutakuKojyo1::Name() const { return Rec().Name; } \
  void CJyutakuKojyo1::Set##Name(const Type& v) { Rec().Name = v; }
RUDORU21_JYUTAKU1_STORED(RUDORU21_STORED)
#undef RUDORU21_STORED

#define RUDORU21_RECALC(Type, Name)                        \
  Type CJyutakuKojyo1::Name() const { return Rec().Name; } \
  void CJyutakuKojyo1::Set##Name(const Type& v) {          \
    Rec().Name = v;                                        \
    Recalculate();                                         \
  }
RUDORU21_JYUTAKU1_RECALC(RUDORU21_RECALC)
#undef RUDORU21_RECALC

#define RUDORU21_FLAG(Name)                                        \
  Long CJyutakuKojyo1::Name() const { return FlagOf(kBit##Name); } \
  void CJyutakuKojyo1::Set##Name(Long v) {                         \
    PutFlag(kBit##Name, v);                                        \
    Recalculate();                                                 \
  }
RUDORU21_JYUTAKU1_FLAGS(RUDORU21_FLAG)
#undef RUDORU21_FLAG

Long CJyutakuKojyo1::ShintikuFlg() const { return Rec().Opt1; }
// Opt1 holds the new-build flag. Changing it reruns the calculation, as Opt4 does; Opt3 does not.
void CJyutakuKojyo1::SetShintikuFlg(Long v) {
  Rec().Opt1 = v;
  Recalculate();
}
Long CJyutakuKojyo1::Opt3Flg() const { return Rec().Opt3; }
void CJyutakuKojyo1::SetOpt3Flg(Long v) { Rec().Opt3 = v; }
Long CJyutakuKojyo1::Opt4Flg() const { return Rec().Opt4; }
void CJyutakuKojyo1::SetOpt4Flg(Long v) {
  Rec().Opt4 = v;
  Recalculate();
}

std::string CJyutakuKojyo1::KName1() const { return Rec().KName1; }
void CJyutakuKojyo1::SetKName1(const std::string& v) {
  Rec().KName1 = v;
  // KName1 also names debtor 2 and KName2 names debtor 3; the pairs stay in step only when set
  // through these setters.
  Debtor(2).Name = v;
}
std::string CJyutakuKojyo1::KName2() const { return Rec().KName2; }
void CJyutakuKojyo1::SetKName2(const std::string& v) {
  Rec().KName2 = v;
  Debtor(3).Name = v;
}

// Always reads 0, yet the setter still records the bit and recalculates.
Long CJyutakuKojyo1::SinsaiFlg() const { return 0; }
void CJyutakuKojyo1::SetSinsaiFlg(Long v) {
  PutFlag(kBitSinsai, v);
  Recalculate();
}
Long CJyutakuKojyo1::KeikaFlg() const { return 0; }
void CJyutakuKojyo1::SetKeikaFlg(Long) {}
Long CJyutakuKojyo1::HojyokinFlg() const { return mJyutakuKojyoT::HojyokinFlg(); }

void CJyutakuKojyo1::Calculate() { Recalculate(); }

void CJyutakuKojyo1::Reflect(std::optional<Currency> iCur, std::optional<Boolean> iSelfWrite) {
  // Errors while reflecting are swallowed under this name, so the caller sees no failure.
  ResumeNext("CJyutakuKojyo1.Reflect", [&] { mJyutakuKojyoT::Reflect(iCur, iSelfWrite); });
}

Boolean CJyutakuKojyo1::Use3Men() const { return mJyutakuKojyoT::Use3Men(); }
Boolean CJyutakuKojyo1::IsSaikyojyu() const { return mJyutakuKojyoT::IsSaikyojyu(); }

// These era-named checks test fixed yyyymmdd bands; H130101To0331 answers false for every date.
Boolean CJyutakuKojyo1::H130101(const Date& iDate) const { return Within(iDate, 19990101, 19991231); }
Boolean CJyutakuKojyo1::H120101ToH161231(const Date& iDate) const { return Within(iDate, 20000101, 20041231); }
Boolean CJyutakuKojyo1::H170101(const Date& iDate) const { return Within(iDate, 20050101, 20051231); }
Boolean CJyutakuKojyo1::H130101To0331(const Date&) const { return false; }

// These act on the module's main record rather than on a copy held by this object.
Long CJyutakuKojyo1::Create() { return CreateMain(); }
Long CJyutakuKojyo1::Save() { return Main().Save(); }
Long CJyutakuKojyo1::ReMove() { return Main().ReMove(); }

void CJyutakuKojyo1::ClearAllHojyokin(Long iType) { mJyutakuKojyoT::ClearAllHojyokin(iType); }

}  // namespace rudoru21
