#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The social insurance premiums of the current return: three slots (iNo 1 to
// 3) that keep what the front end enters; the front end computes the
// deduction and writes it on the return form itself. Every instance works on
// the one process-wide set of slots. A slot number outside 1 to 3 reads as
// empty text or 0 and a write to it changes nothing.
class CSK_SyakaiKojyoT {
 public:
  std::string SyakaiKojyo_Kind(Long iNo) const;  // kind of insurance
  void SetSyakaiKojyo_Kind(Long iNo, const std::string& value);
  Currency SyakaiKojyo_Kingaku(Long iNo) const;  // premiums paid
  void SetSyakaiKojyo_Kingaku(Long iNo, Currency value);
  Long Gensen(Long iNo) const;                   // flag stored as entered
  void SetGensen(Long iNo, Long value);
  Currency SyakaiKojyo_Nencyoigai(Long iNo) const;  // part outside the year-end adjustment
  void SetSyakaiKojyo_Nencyoigai(Long iNo, Currency value);

  // Resets the slots for the current return (slot numbers 1 to 3, amounts 0,
  // texts empty). Returns 0.
  Long Clear();
  // Clears the slots and loads the current return's rows. Rows found, or -1.
  Long Create();
  // Stores the slots as the return's rows (every slot, added when missing).
  // 0 (also when no return is loaded: nothing written), or -1 with nothing written.
  Long Save();
  // Deletes the current return's rows. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
