#include "housing/CJyutakuKojyo2.h"

#include "frame/ResumeNext.h"
#include "housing/mJyutakuKojyoT.h"

namespace rudoru21 {
namespace {

using mJyutakuKojyoT::Balances;

mJyutakuKojyo2TBL* RowOf(Long iNo) { return Balances().HasSlot(iNo) ? &Balances().Slot(iNo) : nullptr; }

}  // namespace

Long CJyutakuKojyo2::DecID(Long iNo) const { return RowOf(iNo) ? RowOf(iNo)->DecID : 0; }
void CJyutakuKojyo2::SetDecID(Long iNo, Long v) {
  if (auto* row = RowOf(iNo)) row->DecID = v;
}

#define RUDORU21_STORED(Name)                                                                           \
  Currency CJyutakuKojyo2::Name(Long iNo) const { return RowOf(iNo) ? RowOf(iNo)->Name : Currency(0); } \
  void CJyutakuKojyo2::Set##Name(Long iNo, Currency v) {                                                \
    if (auto* row = RowOf(iNo)) row->Name = v;                                                          \
  }
RUDORU21_JYUTAKU2_STORED(RUDORU21_STORED)
#undef RUDORU21_STORED

#define RUDORU21_RECALC(Name)                                                                           \
  Currency CJyutakuKojyo2::Name(Long iNo) const { return RowOf(iNo) ? RowOf(iNo)->Name : Currency(0); } \
  void CJyutakuKojyo2::Set##Name(Long iNo, Currency v) {                                                \
    auto* row = RowOf(iNo);                                                                             \
    if (row == nullptr) return;                                                                         \
    row->Name = v;                                                                                      \
    mJyutakuKojyoT::Calculate();                                                                        \
  }
RUDORU21_JYUTAKU2_RECALC(RUDORU21_RECALC)
#undef RUDORU21_RECALC

Currency CJyutakuKojyo2::ZouyoTokuCur(Long iNo) const {
  if (iNo == mJyutakuKojyoT::kRowRenovation) return Taika1(mJyutakuKojyoT::kRowHouseAndLand);
  return Total(iNo);
}
void CJyutakuKojyo2::SetZouyoTokuCur(Long iNo, Currency v) {
  if (iNo == mJyutakuKojyoT::kRowRenovation) {
    SetTaika1(mJyutakuKojyoT::kRowHouseAndLand, v);
  } else if (RowOf(iNo) != nullptr) {
    SetTotal(iNo, v);
  } else {
    return;
  }
  mJyutakuKojyoT::Calculate();
}

Long CJyutakuKojyo2::RentaiFlg() const { return mJyutakuKojyoT::FlagOf(mJyutakuKojyoT::kBitRentai); }
void CJyutakuKojyo2::SetRentaiFlg(Long v) {
  mJyutakuKojyoT::PutFlag(mJyutakuKojyoT::kBitRentai, v);
  mJyutakuKojyoT::Calculate();
}
Long CJyutakuKojyo2::RateInputFlg() const { return mJyutakuKojyoT::FlagOf(mJyutakuKojyoT::kBitRateInput); }
void CJyutakuKojyo2::SetRateInputFlg(Long v) {
  mJyutakuKojyoT::PutFlag(mJyutakuKojyoT::kBitRateInput, v);
  mJyutakuKojyoT::Calculate();
}

Currency CJyutakuKojyo2::Jyogen() const {
  Currency limit;
  ResumeNext("CJyutakuKojyo2.Jyogen", [&] { limit = mJyutakuKojyoT::Jyogen(); });
  return limit;
}

Long CJyutakuKojyo2::Create() { return mJyutakuKojyoT::CreateBalances(); }
Long CJyutakuKojyo2::Save() { return Balances().Save(); }
Long CJyutakuKojyo2::ReMove() { return Balances().ReMove(); }

}  // namespace rudoru21
