#include "deductions/CSK_ZatsusonRisaiT.h"

#include "deductions/SlotProperty.h"
#include "deductions/mSK_ZatsusonRisaiT.h"

namespace rudoru21 {
namespace {
using deductions::SetSlotValue;
using deductions::SlotValue;
mSK_ZatsusonRisaiT::Slots& S() { return mSK_ZatsusonRisaiT::Schedule(); }
}  // namespace

Date CSK_ZatsusonRisaiT::ZatsusonRisai_Date(Long iNo) const { return SlotValue(S(), iNo, &mSK_ZatsusonRisaiTBL::Date); }
void CSK_ZatsusonRisaiT::SetZatsusonRisai_Date(Long iNo, Date value) {
  SetSlotValue(S(), iNo, &mSK_ZatsusonRisaiTBL::Date, value);
}
std::string CSK_ZatsusonRisaiT::ZatsusonRisai_Syomeisyo(Long iNo) const {
  return SlotValue(S(), iNo, &mSK_ZatsusonRisaiTBL::Syomeisyo);
}
void CSK_ZatsusonRisaiT::SetZatsusonRisai_Syomeisyo(Long iNo, const std::string& value) {
  SetSlotValue(S(), iNo, &mSK_ZatsusonRisaiTBL::Syomeisyo, value);
}
std::string CSK_ZatsusonRisaiT::ZatsusonRisai_Name(Long iNo) const {
  return SlotValue(S(), iNo, &mSK_ZatsusonRisaiTBL::Name);
}
void CSK_ZatsusonRisaiT::SetZatsusonRisai_Name(Long iNo, const std::string& value) {
  SetSlotValue(S(), iNo, &mSK_ZatsusonRisaiTBL::Name, value);
}

void CSK_ZatsusonRisaiT::Clear() { S().Clear(); }
Long CSK_ZatsusonRisaiT::Create() { return S().Create(); }
Long CSK_ZatsusonRisaiT::Save() { return S().Save(); }
Long CSK_ZatsusonRisaiT::ReMove() { return S().ReMove(); }

}  // namespace rudoru21
