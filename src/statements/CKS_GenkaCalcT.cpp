#include "statements/CKS_GenkaCalcT.h"

#include "frame/ResumeNext.h"
#include "statements/GenkaRows.h"
#include "statements/mKS_GenkaCalcT.h"
#include "store/CDB.h"

namespace rudoru21 {
namespace {

mKS_GenkaCalcTBL& R() { return mKS_GenkaCalcT::Record(); }

}  // namespace

CKS_GenkaCalcT::CKS_GenkaCalcT() { mKS_GenkaCalcT::TakeSettings(); }

// The properties read and set the record's fields; nothing is computed.
#define RUDORU21_GENKA_PROPERTY(Type, Name, Param)             \
  Type CKS_GenkaCalcT::Name() const { return R().Name; }       \
  void CKS_GenkaCalcT::Set##Name(Param value) { R().Name = value; }

RUDORU21_GENKA_PROPERTY(Long, CyohyoID, Long)
RUDORU21_GENKA_PROPERTY(Long, GSisanCombo, Long)
RUDORU21_GENKA_PROPERTY(Date, GSyutokuDate, Date)
RUDORU21_GENKA_PROPERTY(Currency, NSyutokuG, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NKisyuZan, Currency)
RUDORU21_GENKA_PROPERTY(Long, NTaiyoYear, Long)
RUDORU21_GENKA_PROPERTY(Long, GHouhouComb, Long)
RUDORU21_GENKA_PROPERTY(Currency, NSyokyakuR, Currency)
RUDORU21_GENKA_PROPERTY(std::string, GTekiyou1, const std::string&)
RUDORU21_GENKA_PROPERTY(std::string, GTekiyou2, const std::string&)
RUDORU21_GENKA_PROPERTY(Currency, NGendoP, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NZanGendoG, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NZanzonP, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NGendoG, Currency)
RUDORU21_GENKA_PROPERTY(Long, GKikanNum, Long)
RUDORU21_GENKA_PROPERTY(Date, imdGenka1, Date)
RUDORU21_GENKA_PROPERTY(Long, GJyokyakuComb, Long)
RUDORU21_GENKA_PROPERTY(Currency, NKisoG, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NTouki, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NWarimasi, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NSyoTotal, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NKasituke, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NKeihi, Currency)
RUDORU21_GENKA_PROPERTY(Currency, NMisyoukyaku, Currency)
#undef RUDORU21_GENKA_PROPERTY

void CKS_GenkaCalcT::GenkaCalc(const std::optional<Variant>& iTekiyoChgMsg, const std::optional<Variant>& iCalcLevel) {
  mKS_GenkaCalcT::GenkaCalc(R(), mKS_GenkaCalcT::CurrentSettings(), iTekiyoChgMsg, iCalcLevel);
}

void CKS_GenkaCalcT::KurikosiCalc() { mKS_GenkaCalcT::KurikosiCalc(R(), mKS_GenkaCalcT::CurrentSettings()); }

Boolean CKS_GenkaCalcT::CheckDateInKaikeiKikan(const Variant& iDate) const {
  return mKS_GenkaCalcT::InPeriod(iDate, mKS_GenkaCalcT::CurrentSettings());
}

Long CKS_GenkaCalcT::GetKeikaTuki(Date iFromDate, Date iToDate) const { return mKS_GenkaCalcT::Months(iFromDate, iToDate); }

Date CKS_GenkaCalcT::GetDateSerial(const Variant& iDate) const { return mKS_GenkaCalcT::MonthStart(iDate); }

void CKS_GenkaCalcT::NextYearGenkaCalc() {
  ResumeNext("CKS_GenkaCalcT.NextYearGenkaCalc", [] { statements::CarryGenkaRowsForward(*ProcessDataBase()); });
}

Long CKS_GenkaCalcT::ResidualValueCheck(const std::string& iPrevDB, const std::string& iOutPath) {
  return mKS_GenkaCalcT::ResidualValueCheck(iPrevDB, iOutPath);
}

}  // namespace rudoru21
