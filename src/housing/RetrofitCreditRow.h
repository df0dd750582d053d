#pragma once
// The housing credits row of the return form (layout::RowId::kHousingRetrofitCredit),
// which the seismic retrofit, specified renovation and certified long-life
// housing credits share. Each of their classes' Reflect writes the row
// after the certified credit is recomputed: an amount added up from the
// credits it knows and a kind code, the sum of
//   4  a certified housing limit or carried credit (Gendo or MisumiKojyo not 0)
//   1  a seismic credit
//   2  a specified renovation credit
// The tax computation overwrites the amount with all five credits on every
// run (links::HousingCredits) and leaves the kind code as the last Reflect
// wrote it.
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21::housing {

// Whose Reflect composes the row; each adds the credits its class knows.
enum class RetrofitComposer {
  Seismic,           // CJyutakuTaisin: certified, earlier renovation, seismic
  Renovation,        // CJyutakuTokuteiT: the same three
  CurrentRenovation, // CJyutakuTokuteiT2: certified, its seismic part and credit, earlier renovation
  Certified,         // CNinteiTyoukiT: all five
};

struct RetrofitRow {
  Currency amount;
  Long kindCode = 0;
};

// The row as `composer` composes it (the certified credit as it stands).
RetrofitRow ComposeRetrofitRow(RetrofitComposer composer);

// Recomputes the certified credit, then writes the composed amount and kind
// code on the row of the current return's form.
void ReflectRetrofitRow(RetrofitComposer composer);

}  // namespace rudoru21::housing
