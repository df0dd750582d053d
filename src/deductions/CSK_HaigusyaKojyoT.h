#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The spouse of the current return (SK_HaigusyaKojyoTbl, one row per return)
// and the spouse deduction or special spouse deduction, written onto the
// spouse row of the return form. Every field is a plain property; ReMake
// computes. The personal number (MyNumber) is kept enciphered in the
// personal-number store; the row keeps only its key (MyNumberID). Every
// instance works on the one process-wide record.
class CSK_HaigusyaKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  Long Haigusya() const;  // 1: there is a spouse
  void SetHaigusya(Long value);
  Long HaigusyaKubun() const;  // 1 the spouse deduction applies, 0 the special spouse deduction
  void SetHaigusyaKubun(Long value);
  std::string Name() const;
  void SetName(const std::string& value);
  Date BirthDay() const;
  void SetBirthDay(Date value);
  Long Joken() const;
  void SetJoken(Long value);
  Long Dokyo() const;
  void SetDokyo(Long value);
  Currency HaigusyaKojyo() const;  // spouse deduction
  void SetHaigusyaKojyo(Currency value);
  Long TokubetsuKubun() const;  // 1 while the taxpayer's total income is at most 10,000,000
  void SetTokubetsuKubun(Long value);
  Currency HaigusyaSyotoku() const;  // spouse's total income
  void SetHaigusyaSyotoku(Currency value);
  Currency TokubetsuKojyo() const;  // special spouse deduction
  void SetTokubetsuKojyo(Currency value);
  std::string Furi() const;
  void SetFuri(const std::string& value);
  Long Sex() const;
  void SetSex(Long value);
  // The plain personal number (memory only; the store keeps it enciphered).
  std::string MyNumber() const;
  void SetMyNumber(const std::string& value);
  std::string MyNumberID() const;
  void SetMyNumberID(const std::string& value);
  Long Kokugai() const;
  void SetKokugai(Long value);
  std::string BekyoAddr() const;
  void SetBekyoAddr(const std::string& value);
  Long Cyosei() const;  // not 0: no spouse deduction is computed
  void SetCyosei(Long value);
  Long Nencyo() const;
  void SetNencyo(Long value);
  Long SyogaiKbn() const;  // disability class
  void SetSyogaiKbn(Long value);
  Long Bekkyo() const;
  void SetBekkyo(Long value);
  Long Douitu() const;
  void SetDouitu(Long value);

  // The record reset for the current return; 0.
  Long Clear();
  // The current return's row: the record cleared, then its stored row read
  // and its personal number read from the store. Rows found (0 or 1), or -1.
  Long Create();
  // Stores the personal number in the store and the record under its DecID
  // (nothing when DecID is 0). 0, or -1 with the row and the key as before.
  Long Save();
  // Deletes the current return's row, then its personal number. 0, or -1.
  Long ReMove();
  // Unless the spouse row is entered by hand: the deductions recomputed from
  // the total income, the amount onto the row and the mark 1 beside it for
  // the special spouse deduction (else 0).
  void ReMake();

  // True when a spouse is recorded (Haigusya 1).
  Boolean IsKojyoExist() const;
  // Whether the spouse deduction may be claimed beside the widow and
  // single-parent deduction: true when that row is entered by hand, else
  // when no widow or single-parent deduction exists; true after an error.
  Boolean IsKojyoOK() const;
  // Removes the stored personal numbers of return DecID's spouse (every
  // return's for 0); with bClearID the rows give up their keys too. 0, or -1.
  Integer ClearMyNumber(Long DecID, Boolean bClearID);
};

}  // namespace rudoru21
