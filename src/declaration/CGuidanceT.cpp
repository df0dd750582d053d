#include "declaration/CGuidanceT.h"

#include <string>


namespace rudoru21 {
namespace {

mGuidanceTBL& Rec() { return mGuidanceT::Current(); }

}  // namespace

Long CGuidanceT::DecID() const { return Rec().DecID; }
void CGuidanceT::SetDecID(Long v) { Rec().DecID = v; }

#define RUDORU21_GUIDANCE_ANSWER(n)                      \
  Long CGuidanceT::Q##n() const { return Rec().Q##n; }   \
  void CGuidanceT::SetQ##n(Long v) { Rec().Q##n = v; }
RUDORU21_GUIDANCE_ANSWER(1) RUDORU21_GUIDANCE_ANSWER(2) RUDORU21_GUIDANCE_ANSWER(3)
RUDORU21_GUIDANCE_ANSWER(4) RUDORU21_GUIDANCE_ANSWER(5) RUDORU21_GUIDANCE_ANSWER(6)
RUDORU21_GUIDANCE_ANSWER(7) RUDORU21_GUIDANCE_ANSWER(8) RUDORU21_GUIDANCE_ANSWER(9)
RUDORU21_GUIDANCE_ANSWER(10) RUDORU21_GUIDANCE_ANSWER(11) RUDORU21_GUIDANCE_ANSWER(12)
RUDORU21_GUIDANCE_ANSWER(13) RUDORU21_GUIDANCE_ANSWER(14) RUDORU21_GUIDANCE_ANSWER(15)
RUDORU21_GUIDANCE_ANSWER(16) RUDORU21_GUIDANCE_ANSWER(17) RUDORU21_GUIDANCE_ANSWER(18)
RUDORU21_GUIDANCE_ANSWER(19) RUDORU21_GUIDANCE_ANSWER(20) RUDORU21_GUIDANCE_ANSWER(21)
#undef RUDORU21_GUIDANCE_ANSWER

Long CGuidanceT::Create() { return mGuidanceT::Schedule().Create(); }

Long CGuidanceT::Save() { return mGuidanceT::Schedule().Save(); }

Long CGuidanceT::ReMove() { return 0; }

}  // namespace rudoru21
