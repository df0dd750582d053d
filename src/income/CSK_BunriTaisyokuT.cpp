/*
 * Maps the retirement income properties onto mSK_BunriTaisyokuT's single current record and
 * forwards the lifecycle calls to its schedule.
 */
#include "income/CSK_BunriTaisyokuT.h"

#include "income/mSK_BunriTaisyokuT.h"

namespace rudoru21 {
namespace {

// Every accessor resolves the record afresh, so all instances share it.
mBunriTaisyokuTBL& Rec() { return mSK_BunriTaisyokuT::Schedule().Current(); }

}  // namespace

#define RUDORU21_BUNRI_TAISYOKU_DEFINE(Type, Name)               \
  Type CSK_BunriTaisyokuT::Name() const { return Rec().Name; }   \
  void CSK_BunriTaisyokuT::Set##Name(Type value) { Rec().Name = std::move(value); }
RUDORU21_BUNRI_TAISYOKU_PROPERTIES(RUDORU21_BUNRI_TAISYOKU_DEFINE)
#undef RUDORU21_BUNRI_TAISYOKU_DEFINE

Long CSK_BunriTaisyokuT::Clear() {
  mSK_BunriTaisyokuT::Schedule().Clear();
  // Always 0; the schedule's Clear gives no result to pass on.
  return 0;
}
Long CSK_BunriTaisyokuT::Create() { return mSK_BunriTaisyokuT::Schedule().Create(); }
Long CSK_BunriTaisyokuT::Save() { return mSK_BunriTaisyokuT::Schedule().Save(); }
Long CSK_BunriTaisyokuT::ReMove() { return mSK_BunriTaisyokuT::Schedule().ReMove(); }

}  // namespace rudoru21
