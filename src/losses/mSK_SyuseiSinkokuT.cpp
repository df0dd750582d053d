#include "losses/mSK_SyuseiSinkokuT.h"

#include "core/ReturnState.h"

namespace rudoru21::mSK_SyuseiSinkokuT {

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

Long LastSyuseiNo() {
  const State& s = Data();
  if (s.SyuseiCnt < 1 || s.SyuseiCnt > kSyuseiMaxCnt) return 0;
  return s.slots[static_cast<std::size_t>(s.SyuseiCnt)].SyuseiNo;
}

bool IsSyuseiEditable() { return LastSyuseiNo() == Data().SyuseiNo; }

void StoreIncreases(Long, Currency, Currency) {}

}  // namespace rudoru21::mSK_SyuseiSinkokuT
