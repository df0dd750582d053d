#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The slot properties of a separately taxed income line: type and name.
#define RUDORU21_BUNRI_SYOTOKU_PROPERTIES(X)                                                          \
  X(Long, Syurui) X(std::string, Syumoku) X(Currency, Keihi) X(Currency, SasihikiPrev) X(Currency, Sasihiki) \
  X(Currency, SasihikiJyoto) X(Currency, Tokubetsu)

// The lines of separately taxed income of the current return's third table,
// as the front end enters them: 6 slots (iNo 1 to 6). The properties read and
// write the slot and recompute nothing; another iNo reads 0 or "" and ignores
// writes. The special deductions of lines 1 and 2 (when positive) count in the
// separately taxed totals of the income summary. Every instance works on the
// same slots.
class CSK_BunriSyotokuT {
 public:
#define RUDORU21_BUNRI_SYOTOKU_DECLARE(Type, Name) \
  Type Name(Long iNo) const;                       \
  void Set##Name(Long iNo, Type value);
  RUDORU21_BUNRI_SYOTOKU_PROPERTIES(RUDORU21_BUNRI_SYOTOKU_DECLARE)
#undef RUDORU21_BUNRI_SYOTOKU_DECLARE

  // Every slot: the current return's id, CyohyoID 0, its slot number, kind 0,
  // texts empty, amounts 0. Returns 0.
  Long Clear();
  // Clear, then the return's stored lines into the slots by number; the
  // number of rows found, or -1.
  Long Create();
  // The six slots become the return's rows; nothing when slot 1 carries
  // DecID 0. 0, or -1 with nothing written.
  Long Save();
  // Deletes the return's rows. 0, or -1.
  Long ReMove();
  // Edit snapshot of the six slots, and its undo.
  void CloneSet();
  void CancelProc();
  // Recomputes the form B return with its incomes (the separately taxed
  // totals follow the special deductions). 0, or -1 when the computation
  // failed.
  Long ExecuteProc();
};

}  // namespace rudoru21
