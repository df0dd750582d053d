#include "taxpayers/mKumiaiT.h"

namespace rudoru21::mKumiaiT {

mKumiaiTBL& Current() {
  static mKumiaiTBL record;
  return record;
}

}  // namespace rudoru21::mKumiaiT
