#include "deductions/CIryoOmutuT.h"

#include "deductions/SlotProperty.h"
#include "deductions/mIryoOmutuT.h"

namespace rudoru21 {
namespace {
using deductions::SetSlotValue;
using deductions::SlotValue;
mIryoOmutuT::Slots& S() { return mIryoOmutuT::Schedule(); }
}  // namespace

Date CIryoOmutuT::SyomeiDate(Long iNo) const { return SlotValue(S(), iNo, &mIryoOmutuTBL::Date); }
void CIryoOmutuT::SetSyomeiDate(Long iNo, Date value) { SetSlotValue(S(), iNo, &mIryoOmutuTBL::Date, value); }
std::string CIryoOmutuT::Syomeisyo(Long iNo) const { return SlotValue(S(), iNo, &mIryoOmutuTBL::Syomeisyo); }
void CIryoOmutuT::SetSyomeisyo(Long iNo, const std::string& value) {
  SetSlotValue(S(), iNo, &mIryoOmutuTBL::Syomeisyo, value);
}
std::string CIryoOmutuT::Name(Long iNo) const { return SlotValue(S(), iNo, &mIryoOmutuTBL::Name); }
void CIryoOmutuT::SetName(Long iNo, const std::string& value) { SetSlotValue(S(), iNo, &mIryoOmutuTBL::Name, value); }

void CIryoOmutuT::Clear() { S().Clear(); }
Long CIryoOmutuT::Create() { return S().Create(); }
Long CIryoOmutuT::Save() { return S().Save(); }
Long CIryoOmutuT::ReMove() { return S().ReMove(); }

}  // namespace rudoru21
