#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The money properties of the beef-cattle record (all but SaSyotoku).
#define RUDORU21_NIKU_AMOUNTS(X)                                                                        \
  X(NogyoSyunyu) X(NogyoKeihi) X(NogyoSenjyu) X(NogyoSyotoku) X(UsiSyunyu) X(UsiKeihi) X(UsiSenjyu) \
  X(UsiSyotoku) X(SaSyunyu) X(SaKeihi) X(SaSenjyu) X(UsiSyunyuUchi) X(BaikyakuSyunyu) X(B105Per)

// The beef-cattle schedule of the current return: the agricultural income
// split into the part from the sale of beef cattle and the rest, as the
// front end enters them for the special rule on beef-cattle sales. It stores
// and loads one record per return and computes nothing; every instance works
// on the same record.
class CNikuT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
#define RUDORU21_NIKU_DECLARE(Name) \
  Currency Name() const;            \
  void Set##Name(Currency value);
  RUDORU21_NIKU_AMOUNTS(RUDORU21_NIKU_DECLARE)
#undef RUDORU21_NIKU_DECLARE
  // The difference's income as text: reading gives the amount's text
  // ("1200000"); writing converts a text that reads as a number, and raises
  // RuntimeError 13 for one that does not.
  std::string SaSyotoku() const;
  void SetSaSyotoku(const std::string& value);

  // Clears the record for the current return and reads its row; the number of
  // rows found (0 or 1), or -1.
  Long Create();
  // Writes the record to its return's row, adding it when missing; nothing
  // when DecID is 0. 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
