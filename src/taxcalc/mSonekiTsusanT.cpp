#include "taxcalc/mSonekiTsusanT.h"

#include "core/RuntimeError.h"

namespace rudoru21::mSonekiTsusanT {

schedule::FixedSlots<mSonekiTsusanTBL, kRowCount>& Schedule() {
  static schedule::FixedSlots<mSonekiTsusanTBL, kRowCount> rows("CSonekiTsusanT", {"SonekiTsusanTBL", "GyoNumber"});
  return rows;
}

SavedRows& Saved() {
  static ReturnStateOf<SavedRows> saved;
  return *saved;
}

mSonekiTsusanTBL& Row(int n) { return Schedule().Slot(n); }

Currency& Kingaku(int n, int k) {
  if (k < 1 || k > 10) throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  return Row(n).Kingaku[static_cast<std::size_t>(k - 1)];
}

Long Options() { return CLng(Kingaku(kOptionRow, 1)); }

void SetOptionBit(Long bit, bool on) {
  Long options = Options();
  options = on ? (options | bit) : (options & ~bit);
  Kingaku(kOptionRow, 1) = Currency(options);
}

void ClearRows(Long decId) {
  for (int n = 1; n <= kRowCount; ++n) {
    mSonekiTsusanTBL& row = Row(n);
    row = mSonekiTsusanTBL{};
    row.DecID = decId;
    row.GyoNumber = n;
  }
}

}  // namespace rudoru21::mSonekiTsusanT
