#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The small-business mutual aid premiums of the current return: four slots
// (iNo 1 to 4) that keep what the front end enters; the front end computes
// the deduction and writes it on the return form itself. Every instance works
// on the one process-wide set of slots. A slot number outside 1 to 4 reads as
// empty text or 0 and a write to it changes nothing.
class CSK_SyokiboKojyoT {
 public:
  std::string SyokiboKojyo_Kind(Long iNo) const;  // kind of mutual aid
  void SetSyokiboKojyo_Kind(Long iNo, const std::string& value);
  Currency SyokiboKojyo_Kingaku(Long iNo) const;  // premiums paid
  void SetSyokiboKojyo_Kingaku(Long iNo, Currency value);
  Currency SyokiboKojyo_Nencyoigai(Long iNo) const;  // part outside the year-end adjustment
  void SetSyokiboKojyo_Nencyoigai(Long iNo, Currency value);

  // Resets the slots for the current return (slot numbers 1 to 4, amounts 0,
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
