#pragma once
#include <string>

#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// One certificate row of a deduction schedule: the medical expense
// certificates (IryoOmutuTBL) and the casualty loss certificates
// (SK_ZatsusonRisaiTBL) share these columns.
struct mCertificateRow {
  Long DecID = 0;
  Long GyoNumber = 0;
  rudoru21::Date Date;    // date of the certificate
  std::string Syomeisyo;  // the certificate
  std::string Name;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Date", Date);
    visit("Syomeisyo", Syomeisyo);
    visit("Name", Name);
  }
};

}  // namespace rudoru21
