#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "deductions/mSK_SeitoKifukinKojyoT.h"

namespace rudoru21 {

// The donation credits of the current return: political parties (30 %),
// public-interest corporations and certified non-profit organisations (40 %,
// one shared cap), specified disaster donations (40 %), each within 40 % of
// the total income after the 2,000 yen floor and capped at 25 % of the income
// tax, rounded down to 100 yen. Their total goes on the credit row
// (RowId::kPoliticalDonationCredit). Every instance works on the one
// process-wide record.
class CSK_SeitoKifukinKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  Currency Kifukin() const;  // stored as entered
  void SetKifukin(Currency value);
  Currency Tokutei() const;  // the deduction schedule's total of specified donations
  void SetTokutei(Currency value);
  // Total income; a changed value recomputes the credits.
  Currency Sosyotoku() const;
  void SetSosyotoku(Currency value);
  // The income tax that caps the credits; a changed value recomputes them.
  Currency Syotokuzei() const;
  void SetSyotokuzei(Currency value);
  Currency KifukinKojyo() const;  // the total credit (Calc overwrites it)
  void SetKifukinKojyo(Currency value);
  Currency Ippan() const;  // donations claimed under the deduction
  void SetIppan(Currency value);
  Currency Seitou() const;  // political party donations claimed as credit
  void SetSeitou(Currency value);
  // Disaster-related donations: always 0, whatever is written.
  Currency Sinsai() const;
  void SetSinsai(Currency value);
  Currency TokuteiSinsai() const;  // specified disaster donations claimed as credit
  void SetTokuteiSinsai(Currency value);
  Currency Npo() const;  // certified non-profit organisation donations claimed as credit
  void SetNpo(Currency value);
  Currency Koueki() const;  // public-interest corporation donations claimed as credit
  void SetKoueki(Currency value);

  // The figures of the last Calc (read-only, never stored): the four credits
  // and the working lines of each (RUDORU21_DONATION_CREDIT_FIGURES).
#define RUDORU21_CREDIT_FIGURE(Name) Currency Name() const;
  RUDORU21_DONATION_CREDIT_FIGURES(RUDORU21_CREDIT_FIGURE)
#undef RUDORU21_CREDIT_FIGURE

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
  // Recomputes the credits, their working lines and the total.
  void Calc();
  // Calc, then the total onto its row unless that row is fixed by hand. 0.
  Long Reflect();
  // Edit snapshot of the whole record, computed figures included, and its
  // undo (memory only).
  void CloneSet();
  void CancelProc();
};

}  // namespace rudoru21
