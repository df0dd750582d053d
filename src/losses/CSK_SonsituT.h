#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// The loss schedule (fourth table) of the current return, shared by every
// instance: four grids (income by kind, offset of profits and losses,
// casualty losses of business assets, losses carried from the three previous
// years) and three single records. It holds what the caller sets; no setter
// computes anything. The income totals of a loss return read its grids.
class CSK_SonsituT {
 public:
  // Amounts carried to the following years that arise this year.
  std::string Yoku_5_Kind() const;
  void SetYoku_5_Kind(const std::string& value);
  std::string Yoku_5_Genin() const;
  void SetYoku_5_Genin(const std::string& value);
  Date Yoku_5_SongaiDate() const;
  void SetYoku_5_SongaiDate(Date value);
  Currency Yoku_5_Songai() const;
  void SetYoku_5_Songai(Currency value);
  Currency Yoku_5_Hoten() const;
  void SetYoku_5_Hoten(Currency value);
  Currency Yoku_5_Sasihiki() const;
  void SetYoku_5_Sasihiki(Currency value);
  Currency Yoku_5_Zatsu() const;
  void SetYoku_5_Zatsu(Currency value);
  Currency Yoku_6_Jyoto() const;
  void SetYoku_6_Jyoto(Currency value);
  Currency Yoku_Haitou() const;
  void SetYoku_Haitou(Currency value);
  Currency Yoku_HaitouUtiZatu() const;
  void SetYoku_HaitouUtiZatu(Currency value);
  // Applicability of special provisions.
  Long Syo_1_Kabusiki() const;
  void SetSyo_1_Kabusiki(Long value);
  Long Syo_1_Syohin() const;
  void SetSyo_1_Syohin(Long value);
  std::string Syo_1_Jyobun() const;
  void SetSyo_1_Jyobun(const std::string& value);
  // This year's losses carried to the next year, by kind.
  Currency Yoku_3_Aoiro() const;
  void SetYoku_3_Aoiro(Currency value);
  Currency Yoku_3_Tokutei() const;
  void SetYoku_3_Tokutei(Currency value);
  Currency Yoku_3_Hendo() const;
  void SetYoku_3_Hendo(Currency value);
  Currency Yoku_3_Sanrinigai() const;
  void SetYoku_3_Sanrinigai(Currency value);
  Currency Yoku_3_Sanrin() const;
  void SetYoku_3_Sanrin(Currency value);

  // Grid cells (iRow, iCol from 0; iCol is the data column): the getter
  // gives a copy of the cell, the setter stores a copy of the value as given.
  // A cell outside the grid raises RuntimeError 9 and changes nothing.
  Variant Syotoku_1(Long iRow, Long iCol) const;   // 12 rows, 9 columns
  void SetSyotoku_1(Long iRow, Long iCol, const Variant& value);
  Variant Soneki_2(Long iRow, Long iCol) const;    // 9 rows, 5 columns
  void SetSoneki_2(Long iRow, Long iCol, const Variant& value);
  // Column 2 is the date of the damage: read as its text ("2021/03/15"), an
  // empty text for the date 0; set from a date or a text that reads as a
  // date, anything else stores the date 0.
  Variant SonSitu_3(Long iRow, Long iCol) const;   // 3 rows, 6 columns
  void SetSonSitu_3(Long iRow, Long iCol, const Variant& value);
  Variant Kurikosi_4(Long iRow, Long iCol) const;  // 22 rows, 3 columns
  void SetKurikosi_4(Long iRow, Long iCol, const Variant& value);

  // Resets and loads the seven parts of the current return: 0, or -1.
  Long Create();
  // Writes them back in one transaction: 0, or -1 with nothing written. A
  // part not loaded for a return (DecID 0) is not written.
  Long Save();
  // Deletes them in one transaction: 0, or -1.
  Long ReMove();
  // Writes the carried-loss grid alone: 0, or -1.
  Long SaveKurikosiT();
  // Has the tax computation recompute the return from its incomes.
  void SinkokuSon();
};

}  // namespace rudoru21
