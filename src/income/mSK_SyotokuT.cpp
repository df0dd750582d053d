#include "income/mSK_SyotokuT.h"

#include "core/RuntimeError.h"

namespace rudoru21::mSK_SyotokuT {

State& Data() {
  static State state;
  return state;
}

mSyotokuHeadTBL& Head() { return Data().head; }

bool OptionSet(Long bit) { return (Head().Option & bit) != 0; }

void SetOptionBit(Long bit, bool on) {
  Long& option = Head().Option;
  option = on ? (option | bit) : (option & ~bit);
}

int FormAPosition(Long kind) {
  for (int i = 0; i < kFormARows; ++i) {
    if (kFormAKinds[static_cast<std::size_t>(i)] == kind) return i + 1;
  }
  return 0;
}

mSyotokuTBL& RowB(Long kind) {
  if (kind < 1 || kind > kFormBRows) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  return Data().rowsB[static_cast<std::size_t>(kind - 1)];
}

mSyotokuTBL& RowA(Long kind) {
  const int position = FormAPosition(kind);
  if (position == 0) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  return Data().rowsA[static_cast<std::size_t>(position - 1)];
}

void ReflectIncomeDependents() {}

}  // namespace rudoru21::mSK_SyotokuT
