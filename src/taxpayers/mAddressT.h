#pragma once
#include <string>

#include "core/Types.h"
#include "taxpayers/AddressDatabase.h"

namespace rudoru21 {

// The address of one postal code, as AddressTable of the address database
// holds it (all text). The reset record has every member empty except KenCode
// "00" and LocPubEntCode "00000".
struct mAddressTBL {
  std::string PostNo;
  std::string KenName;        // prefecture
  std::string CityName;       // city, ward, town or village
  std::string TownName;       // district below the municipality
  std::string KenCode = "00";                 // two-digit prefecture code
  std::string TaxOfficeCode;                  // competent tax office
  std::string LocPubEntCode = "00000";        // five-digit municipality code
};

namespace mAddressT {

inline constexpr const char* kTable = "AddressTable";

// The process-wide address record and the handle of CAddressT.
mAddressTBL& Current();
AddressDatabase& Database();

// Fills the record for iPostNo (compared as exact text; the first row of the
// table wins when several towns share the code). An unknown code, an empty
// table or a file that is not open leave the reset record. 0, or -1 after an
// unexpected error.
Long ReadAddrInfo(const std::string& iPostNo);

}  // namespace mAddressT
}  // namespace rudoru21
