#include "income/mNikuT.h"

namespace rudoru21::mNikuT {

schedule::SingleRecord<mNikuTBL>& Schedule() {
  static schedule::SingleRecord<mNikuTBL> cattle("CNikuT", {"NikuTbl"});
  return cattle;
}

}  // namespace rudoru21::mNikuT
