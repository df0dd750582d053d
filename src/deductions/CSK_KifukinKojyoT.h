#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Deduction schedule. Only the members the income summary and the tax
// computation call are here so far; its computation arrives with its own work.
class CSK_KifukinKojyoT {
 public:
  Currency Sosyotoku() const;
  void SetSosyotoku(Currency value);
  // Computes the schedule and writes its form row. Not computed yet: does nothing.
  void Reflect();
};

}  // namespace rudoru21
