#include "housing/CNinteiTyoukiT.h"

#include "housing/mNinteiTyoukiT.h"

namespace rudoru21 {

Long CNinteiTyoukiT::Calc() { return 0; }
Currency CNinteiTyoukiT::Kojyo() const { return mNinteiTyoukiT::Data().record.Kojyo; }

}  // namespace rudoru21
