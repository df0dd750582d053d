#include "housing/CJyutakuKojyo3.h"

#include "housing/mJyutakuKojyoT.h"

namespace rudoru21 {
namespace {

using mJyutakuKojyoT::JointDebt;

mJyutakuKojyo3TBL* RowOf(Long iNo) { return JointDebt().HasSlot(iNo) ? &JointDebt().Slot(iNo) : nullptr; }

}  // namespace

Long CJyutakuKojyo3::DecID(Long iNo) const { return RowOf(iNo) ? RowOf(iNo)->DecID : 0; }
void CJyutakuKojyo3::SetDecID(Long iNo, Long v) {
  if (auto* row = RowOf(iNo)) row->DecID = v;
}
std::string CJyutakuKojyo3::Name(Long iNo) const { return RowOf(iNo) ? RowOf(iNo)->Name : std::string(); }
void CJyutakuKojyo3::SetName(Long iNo, const std::string& v) {
  if (auto* row = RowOf(iNo)) row->Name = v;
}

#define RUDORU21_STORED(Name)                                                                           \
  Currency CJyutakuKojyo3::Name(Long iNo) const { return RowOf(iNo) ? RowOf(iNo)->Name : Currency(0); } \
  void CJyutakuKojyo3::Set##Name(Long iNo, Currency v) {                                                \
    if (auto* row = RowOf(iNo)) row->Name = v;                                                          \
  }
RUDORU21_JYUTAKU3_STORED(RUDORU21_STORED)
#undef RUDORU21_STORED

#define RUDORU21_RECALC(Name)                                                                           \
  Currency CJyutakuKojyo3::Name(Long iNo) const { return RowOf(iNo) ? RowOf(iNo)->Name : Currency(0); } \
  void CJyutakuKojyo3::Set##Name(Long iNo, Currency v) {                                                \
    auto* row = RowOf(iNo);                                                                             \
    if (row == nullptr) return;                                                                         \
    row->Name = v;                                                                                      \
    mJyutakuKojyoT::CalculateJointDebt();                                                               \
  }
RUDORU21_JYUTAKU3_RECALC(RUDORU21_RECALC)
#undef RUDORU21_RECALC

Long CJyutakuKojyo3::ZandakaInputFlg() const { return mJyutakuKojyoT::FlagOf(mJyutakuKojyoT::kBitZandakaInput); }
void CJyutakuKojyo3::SetZandakaInputFlg(Long v) {
  mJyutakuKojyoT::PutFlag(mJyutakuKojyoT::kBitZandakaInput, v);
  mJyutakuKojyoT::CalculateJointDebt();
}

Long CJyutakuKojyo3::Create() { return mJyutakuKojyoT::CreateJointDebt(); }
Long CJyutakuKojyo3::Save() { return JointDebt().Save(); }
Long CJyutakuKojyo3::ReMove() { return JointDebt().ReMove(); }

}  // namespace rudoru21
