#pragma once
#include <optional>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"

namespace rudoru21 {

// One asset row of the depreciation schedule of the agriculture (CyohyoID
// 501) and real-estate (502) statements. Every instance reads and writes the
// one process-wide record (mKS_GenkaCalcT::Record()); creating an instance
// does not clear it but takes the report year and the era-date flag for the
// calculations that follow. Setting a property computes nothing: GenkaCalc
// does. The front end stores the row in GenkaTBL itself.
class CKS_GenkaCalcT {
 public:
  CKS_GenkaCalcT();

  // Properties of the record's fields of the same name.
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  Long GSisanCombo() const;
  void SetGSisanCombo(Long value);
  Date GSyutokuDate() const;
  void SetGSyutokuDate(Date value);
  Currency NSyutokuG() const;
  void SetNSyutokuG(Currency value);
  Currency NKisyuZan() const;
  void SetNKisyuZan(Currency value);
  Long NTaiyoYear() const;
  void SetNTaiyoYear(Long value);
  Long GHouhouComb() const;
  void SetGHouhouComb(Long value);
  Currency NSyokyakuR() const;
  void SetNSyokyakuR(Currency value);
  std::string GTekiyou1() const;
  void SetGTekiyou1(const std::string& value);
  std::string GTekiyou2() const;
  void SetGTekiyou2(const std::string& value);
  Currency NGendoP() const;
  void SetNGendoP(Currency value);
  Currency NZanGendoG() const;
  void SetNZanGendoG(Currency value);
  Currency NZanzonP() const;
  void SetNZanzonP(Currency value);
  Currency NGendoG() const;
  void SetNGendoG(Currency value);
  Long GKikanNum() const;
  void SetGKikanNum(Long value);
  Date imdGenka1() const;
  void SetimdGenka1(Date value);
  Long GJyokyakuComb() const;
  void SetGJyokyakuComb(Long value);
  Currency NKisoG() const;
  void SetNKisoG(Currency value);
  Currency NTouki() const;
  void SetNTouki(Currency value);
  Currency NWarimasi() const;
  void SetNWarimasi(Currency value);
  Currency NSyoTotal() const;
  void SetNSyoTotal(Currency value);
  Currency NKasituke() const;
  void SetNKasituke(Currency value);
  Currency NKeihi() const;
  void SetNKeihi(Currency value);
  Currency NMisyoukyaku() const;
  void SetNMisyoukyaku(Currency value);

  // The calculation steps from iCalcLevel (mGenkaCalcID; from the first when
  // missing or not a number), the notes when iTekiyoChgMsg is given (asking
  // before a change when it equals True, changing quietly otherwise), then
  // the revision bookkeeping. An error ends only the step it happens in.
  void GenkaCalc(const std::optional<Variant>& iTekiyoChgMsg = std::nullopt,
                 const std::optional<Variant>& iCalcLevel = std::nullopt);
  // Carries the record into the next year and recalculates it.
  void KurikosiCalc();
  // Whether iDate is a date in the report year.
  Boolean CheckDateInKaikeiKikan(const Variant& iDate) const;
  // Months from one date to the other, both months counted.
  Long GetKeikaTuki(Date iFromDate, Date iToDate) const;
  // The first day of iDate's month (the zero date for no date).
  Date GetDateSerial(const Variant& iDate) const;

  // The depreciation step of the year transition: every GenkaTBL row of the
  // process-wide data file carried into the new year, in one transaction. A
  // row that cannot be carried is logged and left as it was.
  void NextYearGenkaCalc();

  // The data check of last year's data file iPrevDB: the assets acquired up
  // to 31 March 2007 under methods 1 and 2 whose limit amount breaks the
  // rules of those years, written to the report iOutPath (CP932 text). 0 when
  // no asset is flagged (nothing written), -1 when the report was written, 1
  // when it was not (the file cannot be read or queried, the user declines to
  // overwrite the report, or it cannot be written).
  Long ResidualValueCheck(const std::string& iPrevDB, const std::string& iOutPath);
};

}  // namespace rudoru21
