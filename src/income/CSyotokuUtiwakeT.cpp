#include "income/CSyotokuUtiwakeT.h"

#include "income/mSyotokuUtiwakeT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {
const mSyotokuUtiwakeGensenTBL& Gensen() { return mSyotokuUtiwakeT::Data().gensen; }
}  // namespace

Long CSyotokuUtiwakeT::ReFresh() { return NotBuilt("CSyotokuUtiwakeT.ReFresh"); }

Currency CSyotokuUtiwakeT::GensenA() const { return Gensen().AllA; }
Currency CSyotokuUtiwakeT::GensenB() const { return Gensen().AllB; }
Currency CSyotokuUtiwakeT::GensenMinoA() const { return Gensen().MinoA; }
Currency CSyotokuUtiwakeT::GensenMinoB() const { return Gensen().MinoB; }
Currency CSyotokuUtiwakeT::GensenItijiA() const { return Gensen().ItijiA; }
Currency CSyotokuUtiwakeT::GensenItijiB() const { return Gensen().ItijiB; }

}  // namespace rudoru21
