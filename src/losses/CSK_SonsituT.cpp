#include "losses/CSK_SonsituT.h"

#include "losses/mSK_SonsituT.h"

namespace rudoru21 {

Variant CSK_SonsituT::Syotoku_1(Long iRow, Long iCol) const { return mSK_SonsituT::Syotoku1().Cell(iRow, iCol); }
void CSK_SonsituT::SetSyotoku_1(Long iRow, Long iCol, const Variant& value) {
  mSK_SonsituT::Syotoku1().Cell(iRow, iCol) = value;
}
Variant CSK_SonsituT::Soneki_2(Long iRow, Long iCol) const { return mSK_SonsituT::Soneki2().Cell(iRow, iCol); }
void CSK_SonsituT::SetSoneki_2(Long iRow, Long iCol, const Variant& value) {
  mSK_SonsituT::Soneki2().Cell(iRow, iCol) = value;
}
Variant CSK_SonsituT::Kurikosi_4(Long iRow, Long iCol) const { return mSK_SonsituT::Kurikosi4().Cell(iRow, iCol); }
void CSK_SonsituT::SetKurikosi_4(Long iRow, Long iCol, const Variant& value) {
  mSK_SonsituT::Kurikosi4().Cell(iRow, iCol) = value;
}

}  // namespace rudoru21
