#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

// Amount columns of the joint-debt rows. Those of the first list only store;
// those of the second run the joint-debt computation after storing.
#define RUDORU21_JYUTAKU3_STORED(X) \
  X(KTaika1) X(KTaika2) X(TTaika1) X(TTaika2) X(STaika) X(Kariire) X(FutanWariaiCalc)
#define RUDORU21_JYUTAKU3_RECALC(X)                                                                  \
  X(KBunsi) X(KBunbo) X(TBunsi) X(TBunbo) X(Futan) X(TandokuSaimu) X(TandokuZandaka) X(RentaiSaimu) \
  X(RentaiZandaka) X(FutanWariai) X(RentaiKyoyuZandaka) X(KariireZandaka)

namespace rudoru21 {

// The joint-debt table of the housing loan credit: rows 1 to 3 the debtors
// (the taxpayer, co-owners 1 and 2), row 4 the joint debt (RentaiSaimu,
// RentaiZandaka) and the totals. Each debtor's burden share of the joint debt
// follows from the part of the price the debtor bears less own funds and sole
// loans (FutanWariaiCalc); the applied share FutanWariai divides the joint
// debt's year-end balance (RentaiKyoyuZandaka), and KariireZandaka is the
// debtor's whole year-end balance. Every instance works on the rows of
// mJyutakuKojyoT; a row outside 1 to 4 reads 0 and ignores writes.
class CJyutakuKojyo3 {
 public:
  Long DecID(Long iNo) const;
  void SetDecID(Long iNo, Long v);
  std::string Name(Long iNo) const;
  void SetName(Long iNo, const std::string& v);
#define RUDORU21_DECLARE(Name)     \
  Currency Name(Long iNo) const;   \
  void Set##Name(Long iNo, Currency v);
  RUDORU21_JYUTAKU3_STORED(RUDORU21_DECLARE)
  RUDORU21_JYUTAKU3_RECALC(RUDORU21_DECLARE)
#undef RUDORU21_DECLARE

  // The debtors' balances RentaiKyoyuZandaka and KariireZandaka are entered
  // by the caller instead of computed (bit 128 of the main record's flag
  // word). Recomputes.
  Long ZandakaInputFlg() const;
  void SetZandakaInputFlg(Long v);

  // Loads the four rows of the current return (rows found, or -1), saves them
  // (0, or -1; nothing written while row 1's DecID is 0), removes them (0 or -1).
  // Create does not recompute.
  Long Create();
  Long Save();
  Long ReMove();
};

}  // namespace rudoru21
