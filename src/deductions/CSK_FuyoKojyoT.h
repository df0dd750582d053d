#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The dependants of the current return: eight slots (iNo 1 to 8) of
// SK_FuyoKojyoTBL, each with its category code (Haigusya) and deduction
// (FuyoKojyo); the dependants' row of the return form takes the sum of the
// deductions. The personal numbers (MyNumber) are kept enciphered in the
// personal-number store; the rows keep only their keys (MyNumberID). Every
// instance works on the one process-wide set of slots. A slot number outside
// 1 to 8 reads as empty text, 0 or the zero date and a write to it changes
// nothing.
class CSK_FuyoKojyoT {
 public:
  Long DecID(Long iNo) const;
  void SetDecID(Long iNo, Long value);
  Long CyohyoID(Long iNo) const;
  void SetCyohyoID(Long iNo, Long value);
  Long GyoNumber(Long iNo) const;
  void SetGyoNumber(Long iNo, Long value);
  std::string Name(Long iNo) const;
  void SetName(Long iNo, const std::string& value);
  std::string Zokugara(Long iNo) const;  // relationship
  void SetZokugara(Long iNo, const std::string& value);
  Date BirthDay(Long iNo) const;
  void SetBirthDay(Long iNo, Date value);
  // The dependant's category code: 0 not deductible (under 16), 1 to 4
  // general, 5 to 8 specified, 9 to 12 elderly, 13 to 16 elderly parent
  // living together.
  Long Haigusya(Long iNo) const;
  void SetHaigusya(Long iNo, Long value);
  Long Joken(Long iNo) const;
  void SetJoken(Long iNo, Long value);
  Long Dokyo(Long iNo) const;
  void SetDokyo(Long iNo, Long value);
  Currency FuyoKojyo(Long iNo) const;  // the dependant's deduction
  void SetFuyoKojyo(Long iNo, Currency value);
  std::string BekyoAddr(Long iNo) const;
  void SetBekyoAddr(Long iNo, const std::string& value);
  std::string Furi(Long iNo) const;
  void SetFuri(Long iNo, const std::string& value);
  Long Sex(Long iNo) const;
  void SetSex(Long iNo, Long value);
  // The plain personal number (memory only; the store keeps it enciphered).
  std::string MyNumber(Long iNo) const;
  void SetMyNumber(Long iNo, const std::string& value);
  std::string MyNumberID(Long iNo) const;
  void SetMyNumberID(Long iNo, const std::string& value);
  Long Kokugai(Long iNo) const;
  void SetKokugai(Long iNo, Long value);
  Long Cyosei(Long iNo) const;
  void SetCyosei(Long iNo, Long value);
  Long Nencyo(Long iNo) const;
  void SetNencyo(Long iNo, Long value);
  Long SyogaiKbn(Long iNo) const;  // disability class
  void SetSyogaiKbn(Long iNo, Long value);
  Long Bekkyo(Long iNo) const;
  void SetBekkyo(Long iNo, Long value);

  // Resets the eight slots for the current return (slot numbers 1 to 8,
  // texts empty, numbers 0, dates the zero date).
  void Clear();
  // Clears the slots, loads the current return's rows and reads their
  // personal numbers from the store. Rows found, or -1.
  Long Create();
  // Stores the personal numbers of the named slots in the store (a slot
  // without a name gives its number up) and the slots as the return's rows;
  // nothing when no return is loaded. 0, or -1 with the rows and the keys as
  // before.
  Long Save();
  // Deletes the current return's rows, then their personal numbers. 0, or -1.
  Long ReMove();
  // Year update: every slot with a birth date gets its category at the end of
  // the tax year and the deduction of that category; the others stay.
  void NenjiKoshin();
  // Removes the stored personal numbers of return DecID's dependants (every
  // return's for 0); with bClearID the rows give up their keys too. 0, or -1.
  Integer ClearMyNumber(Long DecID, Boolean bClearID);

  // Slots with a birth date of a dependant under 16 at the end of the report
  // year.
  Long U16Cnt() const;
  // Slots with a name of a dependant 16 or over at the end of the report year.
  Long fuyoCnt() const;
  // The two counts over every return of the taxpayers numbered KumiaiNo in
  // the current taxpayer's group, up to the first row without a name. The
  // rows selected, or -1 (the counters keep what was counted).
  Long GetFuyoCnt(const std::string& KumiaiNo, Long& lU16Cnt, Long& lFuyoCnt);
};

}  // namespace rudoru21
