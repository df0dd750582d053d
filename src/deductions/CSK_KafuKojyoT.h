#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Widow and single-parent deduction of the current return
// (SK_RonenKafuKojyoTbl, one row per return). A widow (Kafu 1, a category in
// KafuUti, a woman in the taxpayer register) gets 270,000, else a single
// parent (Hitorioya 1) 350,000, both only with a total income of at most
// 5,000,000. Every instance works on the one process-wide record; the form row
// counts as entered by hand at AutoCount 1.
class CSK_KafuKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  // Writing any of these six recomputes the deduction (Calc).
  Long Kafu() const;
  void SetKafu(Long value);
  Long KafuUti() const;
  void SetKafuUti(Long value);
  Long SyotokuKafu() const;
  void SetSyotokuKafu(Long value);
  Long SyotokuChild() const;
  void SetSyotokuChild(Long value);
  Long FuyoSinzoku() const;
  void SetFuyoSinzoku(Long value);
  Long Hitorioya() const;
  void SetHitorioya(Long value);
  // The deduction.
  Currency KafuKojyo() const;

  // The record reset for the current return; 0.
  Long Clear();
  // The current return's row: the record cleared, then its stored row read.
  // Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record under its DecID (nothing when DecID is 0). 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();

  // The income condition (unless the row is entered by hand) and the
  // deduction; stops at the first error.
  void Calc();
  // The deduction and its mark ("1" single parent, else "0") onto the row,
  // unless the row is entered by hand.
  void Reflect();
  // Calc, then Reflect.
  void ReMake();
  // Snapshot of the record for an edit, and its undo.
  void CloneSet();
  void CancelProc();

  // Kafu is 1 and the deduction is above 0.
  Boolean IsKojyoExist() const;
  // Kafu is 1.
  Boolean IsKojyoFlg() const;
  // Whether the deduction may be claimed beside the spouse deduction: false
  // when the spouse row is entered by hand or a spouse is recorded; true
  // after an error.
  Boolean IsKojyoOK() const;
  // Whether a younger dependant is recorded; false after an error.
  Boolean IsHaveChild() const;
};

}  // namespace rudoru21
