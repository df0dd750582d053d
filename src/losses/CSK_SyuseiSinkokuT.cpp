#include "losses/CSK_SyuseiSinkokuT.h"

namespace rudoru21 {
namespace {

namespace m = mSK_SyuseiSinkokuT;
namespace RType = mSK_SyuseiSinkokuT::RType;
using Line = mSK_SyuseiSinkokuMeisaiTBL;

template <class T>
T Get(const Line* line, T Line::*field) {
  return line != nullptr ? line->*field : T{};
}
template <class T>
void Put(Line* line, T Line::*field, const T& value) {
  if (line != nullptr) line->*field = value;
}

// Fixed lines of the resident-tax and business-tax kinds and of the tax accountant.
constexpr Long kFirstLine = 1;
constexpr Long kSecondLine = 2;
Line* Fixed(Long rType, Long line) { return m::Detail(rType, line); }

// JYUMINJIGYO_Kifukingaku 1 to 4: lines 3 and 4 of the amounts kind, two a line.
constexpr Long kFirstDonationLine = 3;
Line* DonationLine(Long iKubun) {
  if (iKubun < 1 || iKubun > 4) return nullptr;
  return m::Detail(RType::kResidentTaxAmounts, kFirstDonationLine + (iKubun - 1) / 2);
}
using AmountField = Currency Line::*;
AmountField DonationColumn(Long iKubun) { return iKubun % 2 == 1 ? &Line::Kingaku1 : &Line::Kingaku2; }

constexpr Long kTaxAccountantLine = 1;
constexpr Long kDividendFilingLine = 5;

}  // namespace

mSK_SyuseiSinkokuNoTBL CSK_SyuseiSinkokuT::SyuseiList(Integer iIndex) const {
  if (iIndex < 1 || iIndex > m::kSyuseiMaxCnt) return {};
  return m::Data().slots[static_cast<std::size_t>(iIndex)];
}
Long CSK_SyuseiSinkokuT::SyuseiCnt() const { return m::Data().SyuseiCnt; }
Long CSK_SyuseiSinkokuT::SyuseiMaxCnt() const { return m::kSyuseiMaxCnt; }
Long CSK_SyuseiSinkokuT::SyuseiNo() const { return m::Data().SyuseiNo; }
void CSK_SyuseiSinkokuT::SetSyuseiNo(Long value) { m::Data().SyuseiNo = value; }
Long CSK_SyuseiSinkokuT::LastSyuseiNo() const { return m::LastSyuseiNo(); }

Boolean CSK_SyuseiSinkokuT::DoCalledFromB() const { return m::Data().DoCalledFromB; }
void CSK_SyuseiSinkokuT::SetDoCalledFromB(Boolean value) { m::Data().DoCalledFromB = value; }
Boolean CSK_SyuseiSinkokuT::DoRefresh() const { return m::Data().DoRefresh; }
void CSK_SyuseiSinkokuT::SetDoRefresh(Boolean value) { m::Data().DoRefresh = value; }
Boolean CSK_SyuseiSinkokuT::DoClose() const { return m::Data().DoClose; }
void CSK_SyuseiSinkokuT::SetDoClose(Boolean value) { m::Data().DoClose = value; }

Currency CSK_SyuseiSinkokuT::Kingaku(Long iNo) const {
  const mSK_SyuseiSinkokuTBL* row = m::Row(iNo);
  return row != nullptr ? row->Kingaku : Currency();
}
void CSK_SyuseiSinkokuT::SetKingaku(Long iNo, Currency value) {
  mSK_SyuseiSinkokuTBL* row = m::Row(iNo);
  if (row == nullptr || row->Kingaku == value) return;
  row->Kingaku = value;
  m::RefreshSnapshot();
  m::FollowCurrentReturn();
}
Long CSK_SyuseiSinkokuT::AutoCount(Long iNo) const {
  const mSK_SyuseiSinkokuTBL* row = m::Row(iNo);
  return row != nullptr ? row->AutoCount : 0;
}
void CSK_SyuseiSinkokuT::SetAutoCount(Long iNo, Long value) {
  if (mSK_SyuseiSinkokuTBL* row = m::Row(iNo)) row->AutoCount = value;
}
std::string CSK_SyuseiSinkokuT::Name(Long iNo) const { return Kubun1(iNo); }
void CSK_SyuseiSinkokuT::SetName(Long iNo, const std::string& value) {
  if (mSK_SyuseiSinkokuTBL* row = m::Row(iNo)) {
    row->Text1 = value;
    row->RecName = value;
  }
}
std::string CSK_SyuseiSinkokuT::Kubun1(Long iNo) const {
  const mSK_SyuseiSinkokuTBL* row = m::Row(iNo);
  return row != nullptr ? row->Text1 : std::string();
}
void CSK_SyuseiSinkokuT::SetKubun1(Long iNo, const std::string& value) {
  if (mSK_SyuseiSinkokuTBL* row = m::Row(iNo)) row->Text1 = value;
}
std::string CSK_SyuseiSinkokuT::Kubun(Long iNo) const {
  const mSK_SyuseiSinkokuTBL* row = m::Row(iNo);
  return row != nullptr ? row->Text2 : std::string();
}
void CSK_SyuseiSinkokuT::SetKubun(Long iNo, const std::string& value) {
  if (mSK_SyuseiSinkokuTBL* row = m::Row(iNo)) row->Text2 = value;
}

// ---- Explanatory lines ----

std::string CSK_SyuseiSinkokuT::SYOTOKU_Kind(Long iNo) const { return Get(m::Detail(RType::kIncome, iNo), &Line::Meisai1); }
void CSK_SyuseiSinkokuT::SetSYOTOKU_Kind(Long iNo, const std::string& v) { Put(m::Detail(RType::kIncome, iNo), &Line::Meisai1, v); }
std::string CSK_SyuseiSinkokuT::SYOTOKU_Basyo(Long iNo) const { return Get(m::Detail(RType::kIncome, iNo), &Line::Meisai2); }
void CSK_SyuseiSinkokuT::SetSYOTOKU_Basyo(Long iNo, const std::string& v) { Put(m::Detail(RType::kIncome, iNo), &Line::Meisai2, v); }
Currency CSK_SyuseiSinkokuT::SYOTOKU_Syunyu(Long iNo) const { return Get(m::Detail(RType::kIncome, iNo), &Line::Kingaku1); }
void CSK_SyuseiSinkokuT::SetSYOTOKU_Syunyu(Long iNo, Currency v) { Put(m::Detail(RType::kIncome, iNo), &Line::Kingaku1, v); }
Currency CSK_SyuseiSinkokuT::SYOTOKU_Keihi(Long iNo) const { return Get(m::Detail(RType::kIncome, iNo), &Line::Kingaku2); }
void CSK_SyuseiSinkokuT::SetSYOTOKU_Keihi(Long iNo, Currency v) { Put(m::Detail(RType::kIncome, iNo), &Line::Kingaku2, v); }
std::string CSK_SyuseiSinkokuT::SYOTOKU_Reason() const { return Get(Fixed(RType::kIncome, kFirstLine), &Line::Reason); }
void CSK_SyuseiSinkokuT::SetSYOTOKU_Reason(const std::string& v) { Put(Fixed(RType::kIncome, kFirstLine), &Line::Reason, v); }

std::string CSK_SyuseiSinkokuT::SENJYU_Name(Long iNo) const { return Get(m::Detail(RType::kFamilyEmployees, iNo), &Line::Meisai1); }
void CSK_SyuseiSinkokuT::SetSENJYU_Name(Long iNo, const std::string& v) { Put(m::Detail(RType::kFamilyEmployees, iNo), &Line::Meisai1, v); }
Currency CSK_SyuseiSinkokuT::SENJYU_Before(Long iNo) const { return Get(m::Detail(RType::kFamilyEmployees, iNo), &Line::Kingaku1); }
void CSK_SyuseiSinkokuT::SetSENJYU_Before(Long iNo, Currency v) { Put(m::Detail(RType::kFamilyEmployees, iNo), &Line::Kingaku1, v); }
Currency CSK_SyuseiSinkokuT::SENJYU_After(Long iNo) const { return Get(m::Detail(RType::kFamilyEmployees, iNo), &Line::Kingaku2); }
void CSK_SyuseiSinkokuT::SetSENJYU_After(Long iNo, Currency v) { Put(m::Detail(RType::kFamilyEmployees, iNo), &Line::Kingaku2, v); }

std::string CSK_SyuseiSinkokuT::KOJYO_Kind(Long iNo) const { return Get(m::Detail(RType::kDeductions, iNo), &Line::Meisai1); }
void CSK_SyuseiSinkokuT::SetKOJYO_Kind(Long iNo, const std::string& v) { Put(m::Detail(RType::kDeductions, iNo), &Line::Meisai1, v); }
Currency CSK_SyuseiSinkokuT::KOJYO_Kojyo(Long iNo) const { return Get(m::Detail(RType::kDeductions, iNo), &Line::Kingaku1); }
void CSK_SyuseiSinkokuT::SetKOJYO_Kojyo(Long iNo, Currency v) { Put(m::Detail(RType::kDeductions, iNo), &Line::Kingaku1, v); }
std::string CSK_SyuseiSinkokuT::KOJYO_Reason(Long iNo) const { return Get(m::Detail(RType::kDeductions, iNo), &Line::Reason); }
void CSK_SyuseiSinkokuT::SetKOJYO_Reason(Long iNo, const std::string& v) { Put(m::Detail(RType::kDeductions, iNo), &Line::Reason, v); }

std::string CSK_SyuseiSinkokuT::ZEIKIN_Kind(Long iNo) const { return Get(m::Detail(RType::kTaxCredits, iNo), &Line::Meisai1); }
void CSK_SyuseiSinkokuT::SetZEIKIN_Kind(Long iNo, const std::string& v) { Put(m::Detail(RType::kTaxCredits, iNo), &Line::Meisai1, v); }
Currency CSK_SyuseiSinkokuT::ZEIKIN_Kojyo(Long iNo) const { return Get(m::Detail(RType::kTaxCredits, iNo), &Line::Kingaku1); }
void CSK_SyuseiSinkokuT::SetZEIKIN_Kojyo(Long iNo, Currency v) { Put(m::Detail(RType::kTaxCredits, iNo), &Line::Kingaku1, v); }
std::string CSK_SyuseiSinkokuT::ZEIKIN_Reason(Long iNo) const { return Get(m::Detail(RType::kTaxCredits, iNo), &Line::Reason); }
void CSK_SyuseiSinkokuT::SetZEIKIN_Reason(Long iNo, const std::string& v) { Put(m::Detail(RType::kTaxCredits, iNo), &Line::Reason, v); }

// Properties of one fixed line: T the field's type, Arg the setter's argument.
#define RUDORU21_FIXED_DETAIL(Property, T, Arg, Kind, LineNo, Field)                                 \
  T CSK_SyuseiSinkokuT::Property() const { return Get(Fixed(RType::Kind, LineNo), &Line::Field); }   \
  void CSK_SyuseiSinkokuT::Set##Property(Arg value) { Put(Fixed(RType::Kind, LineNo), &Line::Field, value); }
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_HaitoToku, Currency, Currency, kResidentTaxAmounts, kFirstLine, Kingaku1)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_Hikyojusya, Currency, Currency, kResidentTaxAmounts, kFirstLine, Kingaku2)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_HaitoWarigaku, Currency, Currency, kResidentTaxAmounts, kSecondLine, Kingaku1)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_KabuWarigaku, Currency, Currency, kResidentTaxAmounts, kSecondLine, Kingaku2)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_HaitoSinkokuFuyo, Currency, Currency, kResidentTaxAmounts, kDividendFilingLine, Kingaku1)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_Syotoku, Currency, Currency, kResidentTaxOther, kFirstLine, Kingaku1)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_AoiroSinkoku, Currency, Currency, kResidentTaxOther, kFirstLine, Kingaku2)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_FudosanSyotoku, Currency, Currency, kResidentTaxOther, kSecondLine, Kingaku1)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_JyotoSonsitsu, Currency, Currency, kResidentTaxOther, kSecondLine, Kingaku2)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_No, std::string, const std::string&, kResidentTaxOther, kFirstLine, Meisai1)
RUDORU21_FIXED_DETAIL(JYUMINJIGYO_Reason, std::string, const std::string&, kResidentTaxOther, kFirstLine, Reason)
RUDORU21_FIXED_DETAIL(ZEIRISI_Name, std::string, const std::string&, kTaxAccountant, kTaxAccountantLine, Meisai1)
RUDORU21_FIXED_DETAIL(ZEIRISI_Tel, std::string, const std::string&, kTaxAccountant, kTaxAccountantLine, Meisai2)
#undef RUDORU21_FIXED_DETAIL

Currency CSK_SyuseiSinkokuT::JYUMINJIGYO_Kifukingaku(Long iKubun) const {
  return Get(DonationLine(iKubun), DonationColumn(iKubun));
}
void CSK_SyuseiSinkokuT::SetJYUMINJIGYO_Kifukingaku(Long iKubun, Currency value) {
  Put(DonationLine(iKubun), DonationColumn(iKubun), value);
}

// The two indicators of the tax accountant are kept in the amount columns.
Long CSK_SyuseiSinkokuT::ZEIRISI_Law30() const {
  return CLng(Get(Fixed(RType::kTaxAccountant, kTaxAccountantLine), &Line::Kingaku1));
}
void CSK_SyuseiSinkokuT::SetZEIRISI_Law30(Long value) {
  Put(Fixed(RType::kTaxAccountant, kTaxAccountantLine), &Line::Kingaku1, Currency(value));
}
Long CSK_SyuseiSinkokuT::ZEIRISI_Law332() const {
  return CLng(Get(Fixed(RType::kTaxAccountant, kTaxAccountantLine), &Line::Kingaku2));
}
void CSK_SyuseiSinkokuT::SetZEIRISI_Law332(Long value) {
  Put(Fixed(RType::kTaxAccountant, kTaxAccountantLine), &Line::Kingaku2, Currency(value));
}

// ---- Persistence and workflow ----

Long CSK_SyuseiSinkokuT::Create() { return m::Create(); }
Long CSK_SyuseiSinkokuT::Save() { return m::Save(); }
Long CSK_SyuseiSinkokuT::ReMove() { return m::ReMove(); }
Variant CSK_SyuseiSinkokuT::SyuseiRead() { return Variant(m::SyuseiRead()); }
Variant CSK_SyuseiSinkokuT::SyuseiWrite() { return Variant(m::SyuseiWrite()); }

void CSK_SyuseiSinkokuT::SyuseiAdd() { m::SyuseiAdd(); }
Long CSK_SyuseiSinkokuT::SyuseiDelete() { return m::SyuseiDelete(); }
void CSK_SyuseiSinkokuT::SyuseiSort() { m::SyuseiSort(); }
Boolean CSK_SyuseiSinkokuT::CanSyuseiAdd() const { return m::CanSyuseiAdd(); }
Boolean CSK_SyuseiSinkokuT::IsLastSyusei() const { return m::IsSyuseiEditable(); }
Boolean CSK_SyuseiSinkokuT::IsSyuseiEditable() const { return m::IsSyuseiEditable(); }
void CSK_SyuseiSinkokuT::SyuseiGetCurForB() { m::SyuseiGetCurForB(); }
void CSK_SyuseiSinkokuT::CopySinkokuToSyusei() { m::CopySinkokuToSyusei(); }

}  // namespace rudoru21
