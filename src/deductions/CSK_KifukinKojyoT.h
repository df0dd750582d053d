#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The donation deduction of the current return: the donations claimed under
// the deduction (Ippan), up to 40 % of the total income (Sosyotoku), less
// 2,000 yen, written on the donation deduction row (RowId::kDonation). Every
// instance works on the one process-wide record.
class CSK_KifukinKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  std::string Address1() const;  // recipient's address
  void SetAddress1(const std::string& value);
  std::string Address2() const;
  void SetAddress2(const std::string& value);
  std::string Name() const;  // recipient's name
  void SetName(const std::string& value);
  // Total of the specified donations; a write runs Calc, which hands it to
  // the credits (CSK_SeitoKifukinKojyoT::Tokutei) and reflects them.
  Currency Kingaku() const;
  void SetKingaku(Currency value);
  Currency UtiKingaku() const;  // part of Kingaku, stored as entered
  void SetUtiKingaku(Currency value);
  Currency KifukinKojyo() const;  // the deduction (Calc overwrites it)
  void SetKifukinKojyo(Currency value);
  // Total income; a write runs Calc.
  Currency Sosyotoku() const;
  void SetSosyotoku(Currency value);
  Currency Ippan() const;  // donations claimed under the deduction
  void SetIppan(Currency value);
  // Disaster-related donations: always 0, whatever is written.
  Currency Sinsai() const;
  void SetSinsai(Currency value);
  // Figures of the last Calc: the total income when above 0 (else 0), and 40 % of it.
  Currency KifukinD() const;
  Currency KifukinE() const;

  // Resets the record for the current return. Returns 0.
  Long Clear();
  // Clears the record and loads the current return's row (Sinsai 0). Rows
  // found (0 or 1), or -1.
  Long Create();
  // Stores the record as the return's row, adding it when missing. 0 (also
  // when no return is loaded: nothing written), or -1 with nothing written.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
  // Recomputes KifukinKojyo, KifukinD and KifukinE, then gives the credits
  // the specified donations (Tokutei) and has them reflect.
  void Calc();
  // Calc, then the deduction onto its row unless that row is fixed by hand.
  void Reflect();
  // Edit snapshot of the record and its undo (memory only; KifukinD and
  // KifukinE are not part of it).
  void CloneSet();
  void CancelProc();
};

}  // namespace rudoru21
