#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "losses/mSK_SyuseiSinkokuT.h"

namespace rudoru21 {

// The amendments of the current return, shared by every instance: up to
// three, each a copy of the return's figures when it was started (the return
// as filed, or as last amended) with its explanatory lines. While the
// taxpayer is in amended-return mode the tax computation compares the return
// with the latest amendment and writes the two increases into its rows 52 and
// 53. Only the latest amendment is editable.
//
// Workflow of a front end: SyuseiAdd, CopySinkokuToSyusei, SyuseiWrite (the
// rows) and Save (the slots); to show an amendment set SyuseiNo and SyuseiRead.
class CSK_SyuseiSinkokuT {
 public:
  // Slot iIndex (1 to SyuseiMaxCnt); an empty entry for any other index.
  mSK_SyuseiSinkokuNoTBL SyuseiList(Integer iIndex) const;
  Long SyuseiCnt() const;
  Long SyuseiMaxCnt() const;
  // The amendment shown and edited; 0 none. Not checked.
  Long SyuseiNo() const;
  void SetSyuseiNo(Long value);
  // The amendment started last; 0 when none.
  Long LastSyuseiNo() const;

  // Flags the caller keeps for its own coordination.
  Boolean DoCalledFromB() const;
  void SetDoCalledFromB(Boolean value);
  Boolean DoRefresh() const;
  void SetDoRefresh(Boolean value);
  Boolean DoClose() const;
  void SetDoClose(Boolean value);

  // Rows iNo 1 to 53 of the amendment shown; outside that range a getter
  // gives 0 or an empty text and a setter does nothing. A changed Kingaku
  // refreshes the compared figures and the increases.
  Currency Kingaku(Long iNo) const;
  void SetKingaku(Long iNo, Currency value);
  Long AutoCount(Long iNo) const;
  void SetAutoCount(Long iNo, Long value);
  std::string Name(Long iNo) const;  // Text1; writing sets Text1 and RecName
  void SetName(Long iNo, const std::string& value);
  std::string Kubun1(Long iNo) const;  // Text1
  void SetKubun1(Long iNo, const std::string& value);
  std::string Kubun(Long iNo) const;  // Text2
  void SetKubun(Long iNo, const std::string& value);

  // Explanatory lines. Indexed ones take a line 1 to 2 (income, family
  // employees, tax credits) or 1 to 3 (deductions); outside it a getter gives
  // 0 or an empty text and a setter does nothing. No setter recomputes.
  std::string SYOTOKU_Kind(Long iNo) const;
  void SetSYOTOKU_Kind(Long iNo, const std::string& value);
  std::string SYOTOKU_Basyo(Long iNo) const;
  void SetSYOTOKU_Basyo(Long iNo, const std::string& value);
  Currency SYOTOKU_Syunyu(Long iNo) const;
  void SetSYOTOKU_Syunyu(Long iNo, Currency value);
  Currency SYOTOKU_Keihi(Long iNo) const;
  void SetSYOTOKU_Keihi(Long iNo, Currency value);
  std::string SYOTOKU_Reason() const;
  void SetSYOTOKU_Reason(const std::string& value);

  std::string SENJYU_Name(Long iNo) const;
  void SetSENJYU_Name(Long iNo, const std::string& value);
  Currency SENJYU_Before(Long iNo) const;
  void SetSENJYU_Before(Long iNo, Currency value);
  Currency SENJYU_After(Long iNo) const;
  void SetSENJYU_After(Long iNo, Currency value);

  std::string KOJYO_Kind(Long iNo) const;
  void SetKOJYO_Kind(Long iNo, const std::string& value);
  Currency KOJYO_Kojyo(Long iNo) const;
  void SetKOJYO_Kojyo(Long iNo, Currency value);
  std::string KOJYO_Reason(Long iNo) const;
  void SetKOJYO_Reason(Long iNo, const std::string& value);

  std::string ZEIKIN_Kind(Long iNo) const;
  void SetZEIKIN_Kind(Long iNo, const std::string& value);
  Currency ZEIKIN_Kojyo(Long iNo) const;
  void SetZEIKIN_Kojyo(Long iNo, Currency value);
  std::string ZEIKIN_Reason(Long iNo) const;
  void SetZEIKIN_Reason(Long iNo, const std::string& value);

  // Resident-tax and business-tax items.
  Currency JYUMINJIGYO_HaitoToku() const;
  void SetJYUMINJIGYO_HaitoToku(Currency value);
  Currency JYUMINJIGYO_Hikyojusya() const;
  void SetJYUMINJIGYO_Hikyojusya(Currency value);
  Currency JYUMINJIGYO_HaitoWarigaku() const;
  void SetJYUMINJIGYO_HaitoWarigaku(Currency value);
  Currency JYUMINJIGYO_KabuWarigaku() const;
  void SetJYUMINJIGYO_KabuWarigaku(Currency value);
  // iKubun 1 to 4; any other value reads 0 and is not stored.
  Currency JYUMINJIGYO_Kifukingaku(Long iKubun) const;
  void SetJYUMINJIGYO_Kifukingaku(Long iKubun, Currency value);
  Currency JYUMINJIGYO_HaitoSinkokuFuyo() const;
  void SetJYUMINJIGYO_HaitoSinkokuFuyo(Currency value);
  std::string JYUMINJIGYO_No() const;
  void SetJYUMINJIGYO_No(const std::string& value);
  Currency JYUMINJIGYO_Syotoku() const;
  void SetJYUMINJIGYO_Syotoku(Currency value);
  Currency JYUMINJIGYO_AoiroSinkoku() const;
  void SetJYUMINJIGYO_AoiroSinkoku(Currency value);
  std::string JYUMINJIGYO_Reason() const;
  void SetJYUMINJIGYO_Reason(const std::string& value);
  Currency JYUMINJIGYO_FudosanSyotoku() const;
  void SetJYUMINJIGYO_FudosanSyotoku(Currency value);
  Currency JYUMINJIGYO_JyotoSonsitsu() const;
  void SetJYUMINJIGYO_JyotoSonsitsu(Currency value);

  // The tax accountant.
  std::string ZEIRISI_Name() const;
  void SetZEIRISI_Name(const std::string& value);
  std::string ZEIRISI_Tel() const;
  void SetZEIRISI_Tel(const std::string& value);
  Long ZEIRISI_Law30() const;
  void SetZEIRISI_Law30(Long value);
  Long ZEIRISI_Law332() const;
  void SetZEIRISI_Law332(Long value);

  // Loads the slot list of the current return and the latest amendment's
  // compared figures: the number of slot rows, 0 when none, -1 on failure.
  Long Create();
  // Writes the slot list: 0, or -1.
  Long Save();
  // Deletes every amendment of the current return: 0, or -1 (nothing deleted).
  Long ReMove();
  // Loads the rows and lines of the amendment SyuseiNo: the number of rows
  // found, or -1 with the rows in memory as they were.
  Variant SyuseiRead();
  // Stores them (rows rewritten, missing ones added, stale ones deleted): the
  // number of rows that were stored before, 0 when none or when the rows
  // belong to no return, -1 with nothing written.
  Variant SyuseiWrite();

  // Starts an amendment in the first free slot (SyuseiNo 0 when all are used).
  void SyuseiAdd();
  // Deletes the stored rows of the amendment shown and frees its slot: 0, or
  // -1 when the data file refused.
  Long SyuseiDelete();
  void SyuseiSort();
  Boolean CanSyuseiAdd() const;
  Boolean IsLastSyusei() const;
  Boolean IsSyuseiEditable() const;
  // The latest amendment's declared tax, amount to pay and refund from its
  // stored rows.
  void SyuseiGetCurForB();
  // The amendment shown becomes a copy of the return as it stands.
  void CopySinkokuToSyusei();
};

}  // namespace rudoru21
