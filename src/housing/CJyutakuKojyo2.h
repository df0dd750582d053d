#pragma once
#include "core/Currency.h"
#include "core/Types.h"

// Amount columns of the balance table's rows. Those of the first list only
// store; those of the second run Calculate after storing.
#define RUDORU21_JYUTAKU2_STORED(X) X(Taika1) X(Taika2) X(Sukunai) X(Zandaka3) X(Total)
#define RUDORU21_JYUTAKU2_RECALC(X) X(Bunsi) X(Bunbo) X(Zandaka1) X(FutanWariai) X(Zandaka2) X(KyojyuWariai)

namespace rudoru21 {

// The balance table of the housing loan credit: row 1 the house, 2 the land,
// 3 house and land financed together, 4 the extension or renovation. Each row
// takes the price, the taxpayer's share, the year-end balance, the burden
// share of a joint debt and the residence-use ratio, and gives the residential
// part of the balance. Every instance works on the rows of mJyutakuKojyoT; a
// row outside 1 to 4 reads 0 and ignores writes.
class CJyutakuKojyo2 {
 public:
  Long DecID(Long iNo) const;
  void SetDecID(Long iNo, Long v);
#define RUDORU21_DECLARE(Name)     \
  Currency Name(Long iNo) const;   \
  void Set##Name(Long iNo, Currency v);
  RUDORU21_JYUTAKU2_STORED(RUDORU21_DECLARE)
  RUDORU21_JYUTAKU2_RECALC(RUDORU21_DECLARE)
#undef RUDORU21_DECLARE

  // The gift-special amount of a row (housing money received as a gift under
  // the special rule, deducted from the price): rows 1 to 3 keep it in Total,
  // row 4 in row 3's Taika1. Its setter recomputes.
  Currency ZouyoTokuCur(Long iNo) const;
  void SetZouyoTokuCur(Long iNo, Currency v);

  // Joint debt: the burden share and the balance after it are set by the
  // caller (bit 32 of the main record's flag word). Recomputes.
  Long RentaiFlg() const;
  void SetRentaiFlg(Long v);
  // The residence-use ratios of the house and the land are set by the caller
  // instead of derived from the areas (bit 64). Recomputes.
  Long RateInputFlg() const;
  void SetRateInputFlg(Long v);

  // The balance limit of the credit kind and the residence date.
  Currency Jyogen() const;

  // Loads the four rows of the current return (rows found, or -1), saves them
  // (0, or -1; nothing written while row 1's DecID is 0), removes them (0 or -1).
  Long Create();
  Long Save();
  Long ReMove();
};

}  // namespace rudoru21
