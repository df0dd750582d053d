#include "deductions/CSK_SongaiKojyoT.h"

#include "deductions/mSK_HokenMeisaiT.h"
#include "deductions/mSK_SongaiKojyoT.h"

namespace rudoru21 {
namespace {
mSongaiKojyoTBL& Rec() { return mSK_SongaiKojyoT::Schedule().Current(); }
}  // namespace

#define RUDORU21_SONGAI_PROPERTY(Type, Name)                  \
  Type CSK_SongaiKojyoT::Name() const { return Rec().Name; }  \
  void CSK_SongaiKojyoT::Set##Name(Type value) { Rec().Name = value; }
RUDORU21_SONGAI_PROPERTY(Long, DecID)
RUDORU21_SONGAI_PROPERTY(Long, CyohyoID)
RUDORU21_SONGAI_PROPERTY(Long, Gensen)
RUDORU21_SONGAI_PROPERTY(Currency, CyokiHoken)
RUDORU21_SONGAI_PROPERTY(Currency, TankiHoken)
RUDORU21_SONGAI_PROPERTY(Currency, CyokiKojyo)
RUDORU21_SONGAI_PROPERTY(Currency, TankiKojyo)
RUDORU21_SONGAI_PROPERTY(Currency, SongaiKojyo)
RUDORU21_SONGAI_PROPERTY(Currency, JisinHoken)
RUDORU21_SONGAI_PROPERTY(Currency, JisinKojyo)
#undef RUDORU21_SONGAI_PROPERTY

Long CSK_SongaiKojyoT::Clear() {
  mSK_HokenMeisaiT::ClearSongai();
  mSK_SongaiKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_SongaiKojyoT::Create() { return mSK_SongaiKojyoT::Schedule().Create(); }
Long CSK_SongaiKojyoT::Save() { return mSK_SongaiKojyoT::Schedule().Save(); }
Long CSK_SongaiKojyoT::ReMove() { return mSK_SongaiKojyoT::Schedule().ReMove(); }

}  // namespace rudoru21
