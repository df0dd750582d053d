#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// One row of DeclarationTbl: one taxpayer's return for one tax year.
// Members are the table's columns, same names, same order.
struct mDeclarationTBL {
  Long DeclarationID = 0;  // auto-number; read, never written, by the column transfer
  Long KumiaiID = 0;
  Long DecYear = 0;
  Long Spec = 0;
  std::string DecType;     // "0"/"1" flags, one per position (GetDecType)
  Long B_Type = 0;         // form type bits, see BType below
  Long Title = 0;
  Boolean UsedFlg = false;
  Long NogyoSenjyu = 0;
  Boolean NogyoHaigu = false;
  Long FudosanSenjyu = 0;
  Boolean FudosanHaigu = false;
  Date OutputDate;
  std::string NaviMode;
  Long NogyoWari = 0;
  Long FudosanWari = 0;
  std::string Men;
  Long ETax = 0;
  Long MenCheck = 0;        // 1: MenGokeiSyotoku is the total-income base of the deductions
  Currency MenGokeiSyotoku;
  Long NextUnNecessary = 0;
  Long IryoKubun = 0;       // medical deduction variant (1 or 2)
};

// Bits of B_Type. Form A is the value 0 (no bit set).
namespace BType {
inline constexpr Long kFormB = 1;
inline constexpr Long kBlue = 2;
inline constexpr Long kBunri = 4;    // third table (separately taxed income)
inline constexpr Long kSonsitu = 8;  // fourth table (loss return)
inline constexpr Long kKeep32 = 32;  // kept together with kBlue when the form type is set
}  // namespace BType

// The type test rule: for iType 0 true when iB_Type is 0, otherwise true when
// iB_Type AND iType is not 0.
constexpr bool GetTypeOfB_Type(Long iB_Type, Long iType) {
  return iType == 0 ? iB_Type == 0 : (iB_Type & iType) != 0;
}

namespace mDeclarationT {

// The process-wide current return record, shared by every CDeclarationT and
// read by every schedule (DeclarationID, form type).
mDeclarationTBL& Current();

// Shorthands for the schedules.
inline Long DeclarationID() { return Current().DeclarationID; }
inline Long KumiaiID() { return Current().KumiaiID; }
inline Long DecYear() { return Current().DecYear; }
inline Long B_Type() { return Current().B_Type; }
inline Long IryoKubun() { return Current().IryoKubun; }
inline Long MenCheck() { return Current().MenCheck; }
inline Currency MenGokeiSyotoku() { return Current().MenGokeiSyotoku; }

// Type tests on the current B_Type.
inline bool GetType(Long iType) { return GetTypeOfB_Type(B_Type(), iType); }
inline bool IsTypeA() { return GetType(0); }
inline bool IsTypeB() { return GetType(BType::kFormB); }
inline bool IsBlue() { return GetType(BType::kBlue); }
inline bool IsWhite() { return !IsBlue(); }
inline bool IsBunri() { return GetType(BType::kBunri); }
inline bool IsSonsitu() { return GetType(BType::kSonsitu); }
// Fourth table without the third.
inline bool IsSonsituType() { return IsSonsitu() && !IsBunri(); }

// DeclarationID of the return whose detail rows were last copied into the
// work data file; 0 until the first whole-return load in a LAN layout.
Long& WorkFileDeclarationID();

}  // namespace mDeclarationT

}  // namespace rudoru21
