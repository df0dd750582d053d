#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The earthquake insurance premiums of the current return and the deductions
// the front end computed from them (it also writes the total on the return
// form). Every property writes straight into the one process-wide record;
// nothing here computes.
class CSK_SongaiKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  Long Gensen() const;  // flag stored as entered
  void SetGensen(Long value);
  Currency CyokiHoken() const;  // long-term damage insurance premiums (old contracts)
  void SetCyokiHoken(Currency value);
  Currency TankiHoken() const;  // short-term damage insurance premiums
  void SetTankiHoken(Currency value);
  Currency CyokiKojyo() const;  // deduction for the long-term premiums
  void SetCyokiKojyo(Currency value);
  Currency TankiKojyo() const;  // deduction for the short-term premiums
  void SetTankiKojyo(Currency value);
  Currency SongaiKojyo() const;  // total of the schedule's deduction
  void SetSongaiKojyo(Currency value);
  Currency JisinHoken() const;  // earthquake insurance premiums
  void SetJisinHoken(Currency value);
  Currency JisinKojyo() const;  // earthquake insurance deduction
  void SetJisinKojyo(Currency value);

  // Clears the earthquake detail rows (CSK_HokenMeisaiT::ClearSongai), then
  // the record, for the current return. Returns 0.
  Long Clear();
  // Clears the record and loads the current return's row. Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record as the return's row, adding it when missing. 0 (also
  // when no return is loaded: nothing written), or -1 with nothing written.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
