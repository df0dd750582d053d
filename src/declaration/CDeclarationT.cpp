#include "declaration/CDeclarationT.h"

#include "frame/ClassFactory.h"

namespace rudoru21 {
namespace {

mDeclarationTBL& Rec() { return mDeclarationT::Current(); }

// Runs a late-bound step whose failure the calculation clears and goes past.
template <class F>
void Quietly(F&& step) {
  try {
    step();
  } catch (...) {
  }
}

}  // namespace

#define RUDORU21_DECLARATION_PROPERTY(Type, Name)             \
  Type CDeclarationT::Name() const { return Rec().Name; }     \
  void CDeclarationT::Set##Name(Type v) { Rec().Name = v; }
RUDORU21_DECLARATION_PROPERTY(Long, DeclarationID)
RUDORU21_DECLARATION_PROPERTY(Long, KumiaiID)
RUDORU21_DECLARATION_PROPERTY(Long, DecYear)
RUDORU21_DECLARATION_PROPERTY(Long, Spec)
RUDORU21_DECLARATION_PROPERTY(Long, B_Type)
RUDORU21_DECLARATION_PROPERTY(Long, Title)
RUDORU21_DECLARATION_PROPERTY(Boolean, UsedFlg)
RUDORU21_DECLARATION_PROPERTY(Long, NogyoSenjyu)
RUDORU21_DECLARATION_PROPERTY(Boolean, NogyoHaigu)
RUDORU21_DECLARATION_PROPERTY(Long, FudosanSenjyu)
RUDORU21_DECLARATION_PROPERTY(Boolean, FudosanHaigu)
RUDORU21_DECLARATION_PROPERTY(Date, OutputDate)
RUDORU21_DECLARATION_PROPERTY(Long, NogyoWari)
RUDORU21_DECLARATION_PROPERTY(Long, FudosanWari)
RUDORU21_DECLARATION_PROPERTY(Long, MenCheck)
RUDORU21_DECLARATION_PROPERTY(Long, NextUnNecessary)
RUDORU21_DECLARATION_PROPERTY(Long, IryoKubun)
#undef RUDORU21_DECLARATION_PROPERTY

std::string CDeclarationT::DecType() const { return Rec().DecType; }
void CDeclarationT::SetDecType(const std::string& v) { Rec().DecType = v; }
std::string CDeclarationT::NaviMode() const { return Rec().NaviMode; }
void CDeclarationT::SetNaviMode(const std::string& v) { Rec().NaviMode = v; }
Currency CDeclarationT::MenGokeiSyotoku() const { return Rec().MenGokeiSyotoku; }

void CDeclarationT::SetMenGokeiSyotoku(Currency v) {
  Rec().MenGokeiSyotoku = v;
  mDeclarationT::UpdateDeductionBase();
}

bool CDeclarationT::IsTypeA() const { return mDeclarationT::IsTypeA(); }
bool CDeclarationT::IsTypeB() const { return mDeclarationT::IsTypeB(); }
bool CDeclarationT::IsBunri() const { return mDeclarationT::IsBunri(); }
bool CDeclarationT::IsSonsitu() const { return mDeclarationT::IsSonsitu(); }
bool CDeclarationT::IsBlue() const { return mDeclarationT::IsBlue(); }
bool CDeclarationT::IsWhite() const { return mDeclarationT::IsWhite(); }
bool CDeclarationT::IsSonsituType() const { return mDeclarationT::IsSonsituType(); }
bool CDeclarationT::GetType(Long iType) const { return mDeclarationT::GetType(iType); }
bool CDeclarationT::GetTypeOfB_Type(Long iB_Type, Long iType) const {
  return rudoru21::GetTypeOfB_Type(iB_Type, iType);
}

void CDeclarationT::SetTypeOfB_Type(Long iB_Type) {
  Rec().B_Type = mDeclarationT::TypeWithKeptBits(Rec().B_Type, iB_Type);
  Quietly([&] { mDeclarationT::SetTaxpayerB_Type(iB_Type); });
}

bool CDeclarationT::GetDecType(Long iDecType) const { return mDeclarationT::DecTypeFlag(Rec().DecType, iDecType); }
void CDeclarationT::SetDecType(Long iDecType) { Rec().DecType = mDeclarationT::WithDecTypeFlag(Rec().DecType, iDecType); }
std::string CDeclarationT::GetMen() const { return Rec().Men; }
void CDeclarationT::SetMen(const std::string& iMen) { Rec().Men = iMen; }
Long CDeclarationT::GetETax() const { return Rec().ETax; }

Long CDeclarationT::Clear() {
  mDeclarationT::ClearCurrent();
  return 0;
}

}  // namespace rudoru21
