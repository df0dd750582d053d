#include "income/mSK_SyotokuT.h"

namespace rudoru21::mSK_SyotokuT {

State& Data() {
  static State state;
  return state;
}

mSyotokuHeadTBL& Head() { return Data().head; }

bool OptionSet(Long bit) { return (Head().Option & bit) != 0; }

void ReflectIncomeDependents() {}

}  // namespace rudoru21::mSK_SyotokuT
