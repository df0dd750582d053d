#pragma once
#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The life insurance premiums of the current return and the deductions the
// front end computed from them (it also writes the total on the return form).
// Every property writes straight into the one process-wide record; nothing
// here computes.
class CSK_SeimeiKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  Long Gensen() const;  // flag stored as entered
  void SetGensen(Long value);
  Currency IppanHoken() const;  // general life insurance premiums, old contracts
  void SetIppanHoken(Currency value);
  Currency NenkinHoken() const;  // individual pension insurance premiums, old contracts
  void SetNenkinHoken(Currency value);
  Currency IppanKojyo() const;  // general life insurance deduction
  void SetIppanKojyo(Currency value);
  Currency NenkinKojyo() const;  // individual pension insurance deduction
  void SetNenkinKojyo(Currency value);
  Currency SeimeiKojyo() const;  // total life insurance deduction
  void SetSeimeiKojyo(Currency value);
  Currency IppanHoken_New() const;  // general life insurance premiums, new contracts
  void SetIppanHoken_New(Currency value);
  Currency NenkinHoken_New() const;  // individual pension insurance premiums, new contracts
  void SetNenkinHoken_New(Currency value);
  Currency KaigoiryouHoken() const;  // nursing and medical insurance premiums
  void SetKaigoiryouHoken(Currency value);
  Currency KaigoiryouKojo() const;  // nursing and medical insurance deduction
  void SetKaigoiryouKojo(Currency value);

  // Clears the life insurance detail rows (CSK_HokenMeisaiT::ClearSeimei),
  // then the record, for the current return. Returns 0.
  Long Clear();
  // Clears the record and loads the current return's row. Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record as the return's row, adding it when missing. 0 (also
  // when no return is loaded: nothing written), or -1 with nothing written.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
