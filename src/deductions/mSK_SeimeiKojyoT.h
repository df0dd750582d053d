#pragma once
#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The life insurance premiums of a return (SK_SeimeiKojyoTbl), one record.
// The front end computes the deductions and writes them here and on the
// return form; the schedule keeps what it enters.
struct mSeimeiKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency IppanHoken;       // general life insurance premiums, old contracts
  Currency NenkinHoken;      // individual pension insurance premiums, old contracts
  Currency IppanKojyo;       // general life insurance deduction
  Currency NenkinKojyo;      // individual pension insurance deduction
  Currency SeimeiKojyo;      // total life insurance deduction
  Long Gensen = 0;           // flag stored as entered
  Currency IppanHoken_New;   // general life insurance premiums, new contracts
  Currency NenkinHoken_New;  // individual pension insurance premiums, new contracts
  Currency KaigoiryouHoken;  // nursing and medical insurance premiums
  Currency KaigoiryouKojo;   // nursing and medical insurance deduction

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("IppanHoken", IppanHoken);
    visit("NenkinHoken", NenkinHoken);
    visit("IppanKojyo", IppanKojyo);
    visit("NenkinKojyo", NenkinKojyo);
    visit("SeimeiKojyo", SeimeiKojyo);
    visit("Gensen", Gensen);
    visit("IppanHoken_New", IppanHoken_New);
    visit("NenkinHoken_New", NenkinHoken_New);
    visit("KaigoiryouHoken", KaigoiryouHoken);
    visit("KaigoiryouKojo", KaigoiryouKojo);
  }
};

namespace mSK_SeimeiKojyoT {
// The current return's record, shared by every CSK_SeimeiKojyoT.
schedule::SingleRecord<mSeimeiKojyoTBL>& Schedule();
}  // namespace mSK_SeimeiKojyoT

}  // namespace rudoru21
