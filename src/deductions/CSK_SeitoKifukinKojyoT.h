#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Donation credits (political parties, non-profit organisations, public-interest
// corporations, specified disaster donations) of the current return. The
// schedule is not built: its record holds what is written to it, and Calc and
// Reflect log "not built" and change nothing.
class CSK_SeitoKifukinKojyoT {
 public:
  // Total income; a changed value recomputes the credits.
  Currency Sosyotoku() const;
  void SetSosyotoku(Currency value);
  // The income tax that caps the credits; a changed value recomputes them.
  Currency Syotokuzei() const;
  void SetSyotokuzei(Currency value);
  // The total credit.
  Currency KifukinKojyo() const;

  // Recomputes the credits from the record.
  void Calc();
  // Writes the total credit into its row (RowId::kPoliticalDonationCredit)
  // unless that row is fixed by hand; 0, or -1.
  Long Reflect();
};

}  // namespace rudoru21
