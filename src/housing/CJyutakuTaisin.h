#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The seismic retrofit credit of the current return: the cost of the work,
// its standard cost, the subsidies and the contract kind, and the credit.
// Every instance works on the one process-wide record of mJyutakuTaisinT.
class CJyutakuTaisin {
 public:
  Long DecID() const;
  void SetDecID(Long v);
  // The setters of the amounts and of the contract kind recompute Kojyo.
  Currency Hiyo() const;  // cost of the work
  void SetHiyo(Currency v);
  Currency Hyojun() const;  // standard cost of the work
  void SetHyojun(Currency v);
  Currency Hojokin() const;  // subsidies received
  void SetHojokin(Currency v);
  // 1 the earlier rule (cost less subsidies, at most 200,000), 2 the current
  // rule (standard cost less subsidies, at most 250,000); else no credit.
  Long KeiyakuKubun() const;
  void SetKeiyakuKubun(Long v);
  // The credit.
  Currency Kojyo() const;

  // Recomputes Kojyo.
  void Calc();
  // Recomputes the certified housing credit, then writes the certified,
  // earlier renovation and seismic credits and their kind code on the
  // housing credits row of the return form.
  void Reflect();

  // Loads the current return's record (the default record when it has none):
  // 1 or 0 rows found, -1 on failure; does not recompute. Save writes it,
  // adding the row when missing: 0 (also for DecID 0, nothing written) or
  // -1. ReMove deletes the return's row: 0 or -1.
  Long Create();
  Long Save();
  Long ReMove();
};

}  // namespace rudoru21
