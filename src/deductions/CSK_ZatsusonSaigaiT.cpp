#include "deductions/CSK_ZatsusonSaigaiT.h"

#include "deductions/SlotProperty.h"
#include "deductions/mSK_ZatsusonSaigaiT.h"

namespace rudoru21 {
namespace {
using deductions::SetSlotValue;
using deductions::SlotValue;
mSK_ZatsusonSaigaiT::Slots& S() { return mSK_ZatsusonSaigaiT::Schedule(); }
}  // namespace

Date CSK_ZatsusonSaigaiT::ShiharaiDate(Long iNo) const { return SlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Date); }
void CSK_ZatsusonSaigaiT::SetShiharaiDate(Long iNo, Date value) {
  SetSlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Date, value);
}
std::string CSK_ZatsusonSaigaiT::Address(Long iNo) const { return SlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Address); }
void CSK_ZatsusonSaigaiT::SetAddress(Long iNo, const std::string& value) {
  SetSlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Address, value);
}
std::string CSK_ZatsusonSaigaiT::Name(Long iNo) const { return SlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Name); }
void CSK_ZatsusonSaigaiT::SetName(Long iNo, const std::string& value) {
  SetSlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Name, value);
}
Currency CSK_ZatsusonSaigaiT::Kingaku(Long iNo) const { return SlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Kingaku); }
void CSK_ZatsusonSaigaiT::SetKingaku(Long iNo, Currency value) {
  SetSlotValue(S(), iNo, &mSK_ZatsusonSaigaiTBL::Kingaku, value);
}

void CSK_ZatsusonSaigaiT::Clear() { S().Clear(); }
Long CSK_ZatsusonSaigaiT::Create() { return S().Create(); }
Long CSK_ZatsusonSaigaiT::Save() { return S().Save(); }
Long CSK_ZatsusonSaigaiT::ReMove() { return S().ReMove(); }

}  // namespace rudoru21
