#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "declaration/mDeclarationT.h"

namespace rudoru21 {

namespace store {
class Recordset;
}

// The current return: one taxpayer's return for one tax year (one row of
// DeclarationTbl). Every instance reads and writes the one process-wide record
// of mDeclarationT, which the schedules read for the return's DeclarationID and
// form type. No member lets an error out; results are 0 success, -1 failure
// unless a member says otherwise.
//
// Calling order of a front end: set KumiaiID, DecYear (and UsedFlg = true to
// claim), Create; CreateAllData; edit; SaveAllData, Save; SetUsedFlg(id, false).
class CDeclarationT {
 public:
  // Properties of the current record.
  Long DeclarationID() const;
  void SetDeclarationID(Long v);
  Long KumiaiID() const;
  void SetKumiaiID(Long v);
  Long DecYear() const;
  void SetDecYear(Long v);
  Long Spec() const;
  void SetSpec(Long v);
  std::string DecType() const;
  void SetDecType(const std::string& v);
  // Stored as given (SetTypeOfB_Type keeps bits 2 and 32).
  Long B_Type() const;
  void SetB_Type(Long v);
  Long Title() const;
  void SetTitle(Long v);
  Boolean UsedFlg() const;
  void SetUsedFlg(Boolean v);
  Long NogyoSenjyu() const;
  void SetNogyoSenjyu(Long v);
  Boolean NogyoHaigu() const;
  void SetNogyoHaigu(Boolean v);
  Long FudosanSenjyu() const;
  void SetFudosanSenjyu(Long v);
  Boolean FudosanHaigu() const;
  void SetFudosanHaigu(Boolean v);
  Date OutputDate() const;
  void SetOutputDate(Date v);
  std::string NaviMode() const;
  void SetNaviMode(const std::string& v);
  Long NogyoWari() const;
  void SetNogyoWari(Long v);
  Long FudosanWari() const;
  void SetFudosanWari(Long v);
  Long MenCheck() const;
  void SetMenCheck(Long v);
  Currency MenGokeiSyotoku() const;
  // Also gives the four income-linked deductions their total-income base
  // (MenGokeiSyotoku on form B with MenCheck 1, else the summary's
  // SouSyotokuTou) and reflects them.
  void SetMenGokeiSyotoku(Currency v);
  Long NextUnNecessary() const;
  void SetNextUnNecessary(Long v);
  Long IryoKubun() const;
  void SetIryoKubun(Long v);

  // Resets the record (B_Type 0 stand-alone, 1 otherwise). Returns 0.
  Long Clear();
  // Loads the return of KumiaiID and DecYear. With UsedFlg true beforehand the
  // return is claimed; one already in use gives kInUse with the record loaded.
  // Rows found (1, or 0 with a cleared record keeping KumiaiID, DecYear and
  // UsedFlg), kInUse, or -1.
  Long Create();
  // 0 saved; 3 a return for the taxpayer and year exists but the record has no
  // DeclarationID (nothing written); kInUse a stored return whose claim this
  // process does not hold (nothing written, the holder named in the event
  // log); -1 the DeclarationID has no row, or failure.
  Long Save();
  // Adds the record as a new return and reloads it; 3 when one exists.
  Long Insert();
  // Deletes the return's row only (schedules go with ReMoveAllData); kInUse,
  // deleting nothing, while another user holds its claim.
  Long ReMove();

  // Load, save or remove every schedule of the current return in one
  // transaction (with the work-file copy of the LAN layouts). CreateAllData
  // then runs CalculateAB. The last class's result, or -1 / the work-file code.
  // SaveAllData writes only a return whose claim this process holds, and
  // ReMoveAllData only one no other user holds: else kInUse, nothing written,
  // the holder named in the event log and a warning box.
  Long CreateAllData();
  Long SaveAllData();
  Long ReMoveAllData();
  // Loads the schedules of the return form only, then CalculateAB.
  Long CreateSinkokuData();
  // Runs the income summary's Calc and then its Reflect (a failing step is
  // passed over). Returns 0.
  Long CalculateAB(const std::optional<Variant>& iNo = std::nullopt);

  // Number of returns in use, -1 on failure.
  Long UserCount();
  // True claims return iDecID as Create does (kInUse while another user holds
  // it); false releases this process's claim (kInUse, nothing changed, while
  // another user holds it; 0 for a return nobody claims). 0 or -1 otherwise.
  Long SetUsedFlg(Long iDecID, Boolean iUsedFlg);
  // Releases every return (administrative reset).
  Long ClearUsedFlg();
  // Deletes rows with DeclarationID 0 or KumiaiID 0; their count, or -1.
  Long DecIDChkAndAdj();

  bool IsTypeA() const;
  bool IsTypeB() const;
  bool IsBunri() const;
  bool IsSonsitu() const;
  bool IsBlue() const;
  bool IsWhite() const;
  bool IsSonsituType() const;
  bool GetType(Long iType) const;
  bool GetTypeOfB_Type(Long iB_Type, Long iType) const;
  // Sets the form (0 form A, else bits without 2 and 32, which are kept) and
  // the current taxpayer's B_Type to iB_Type as given.
  void SetTypeOfB_Type(Long iB_Type);

  bool GetDecType(Long iDecType) const;
  void SetDecType(Long iDecType);
  std::string GetMen() const;
  void SetMen(const std::string& iMen);
  Long GetETax() const;
  // Writes ETax of return iDecID; the record's ETax becomes iETax whatever the
  // result. The statement's result.
  Long SetETax(Long iDecID, Long iETax);
  // Runs a front end's query (desktop dialect); with rows, iSet receives an
  // independent copy of the cursor standing on its first row and the result
  // is 0; no rows or failure -1.
  Long GetETaxData(const std::string& iSQL, std::unique_ptr<store::Recordset>& iSet);

  // Form change from iOldB_Type to iNewB_Type: sets oCopy and oTusan, asks
  // the user (unless iSilent) and, from form A to form B, about hand-entered
  // deductions. 0 go on, -2 the user declined. iShowDec becomes true when the
  // user agreed (or there was nothing to ask).
  Long TypeChange(Long iOldB_Type, Long iNewB_Type, Long& oCopy, Long& oTusan, const std::string& iTitle,
                  std::optional<Boolean> iSilent = std::nullopt, Boolean* iShowDec = nullptr);
  // Copies the figures between the forms and recomputes the return.
  void CopyAndReCalc(Long iCopy, Long iTusan);
  // Silent form change from iOldB_Type to the current B_Type, then CopyAndReCalc.
  void TypeChgReCalc(Long iOldB_Type);
};

}  // namespace rudoru21
