#include "housing/CJyutakuKojyoSai.h"

#include "housing/mJyutakuKojyoT.h"

namespace rudoru21 {
namespace {

constexpr Long kRentedOut = 1;
constexpr Long kLeftVacant = 2;
constexpr Long kOtherUse = 4;

mJyutakuKojyoSaiTBL& Rec() { return mJyutakuKojyoT::ReResidence().Current(); }

Long UseBit(Long bit) { return (Rec().TenkyoYoto & bit) != 0 ? 1 : 0; }
void PutUseBit(Long bit, Long v) { Rec().TenkyoYoto = v == 1 ? (Rec().TenkyoYoto | bit) : (Rec().TenkyoYoto & ~bit); }

}  // namespace

#define RUDORU21_PROPERTY(Type, Param, Name)                 \
  Type CJyutakuKojyoSai::Name() const { return Rec().Name; } \
  void CJyutakuKojyoSai::Set##Name(Param v) { Rec().Name = v; }
RUDORU21_PROPERTY(Long, Long, DecID)
RUDORU21_PROPERTY(Date, Date, TenKyoDate)
RUDORU21_PROPERTY(Date, Date, SaiKyojyuDate)
RUDORU21_PROPERTY(Date, Date, TintaiStart)
RUDORU21_PROPERTY(Date, Date, TintaiEnd)
RUDORU21_PROPERTY(std::string, const std::string&, SaiKyojyuJyusyo1)
RUDORU21_PROPERTY(std::string, const std::string&, SaiKyojyuJyusyo2)
RUDORU21_PROPERTY(std::string, const std::string&, Sonota)
RUDORU21_PROPERTY(Long, Long, TekiyoKbn)
#undef RUDORU21_PROPERTY

Long CJyutakuKojyoSai::TenkyoYotoTintai() const { return UseBit(kRentedOut); }
void CJyutakuKojyoSai::SetTenkyoYotoTintai(Long v) { PutUseBit(kRentedOut, v); }
Long CJyutakuKojyoSai::TenkyoYotoAkiya() const { return UseBit(kLeftVacant); }
void CJyutakuKojyoSai::SetTenkyoYotoAkiya(Long v) { PutUseBit(kLeftVacant, v); }
Long CJyutakuKojyoSai::TenkyoYotoSonota() const { return UseBit(kOtherUse); }
void CJyutakuKojyoSai::SetTenkyoYotoSonota(Long v) { PutUseBit(kOtherUse, v); }

Long CJyutakuKojyoSai::Create() { return mJyutakuKojyoT::ReResidence().Create(); }
Long CJyutakuKojyoSai::Save() { return mJyutakuKojyoT::ReResidence().Save(); }
Long CJyutakuKojyoSai::ReMove() { return mJyutakuKojyoT::ReResidence().ReMove(); }

}  // namespace rudoru21
