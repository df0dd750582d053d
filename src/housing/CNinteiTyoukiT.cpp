#include "housing/CNinteiTyoukiT.h"

#include "housing/mNinteiTyoukiT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {

Long CNinteiTyoukiT::Calc() { return NotBuilt("CNinteiTyoukiT.Calc"); }
Currency CNinteiTyoukiT::Kojyo() const { return mNinteiTyoukiT::Data().record.Kojyo; }

}  // namespace rudoru21
