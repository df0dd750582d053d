#include "income/CSK_BunriHaitouT.h"

#include "frame/ResumeNext.h"

namespace rudoru21 {

Currency CSK_BunriHaitouT::GensenTotal(Long) const {
  NotBuilt("CSK_BunriHaitouT.GensenTotal");
  return Currency();
}

}  // namespace rudoru21
