#pragma once
#include <string>

#include "core/Types.h"

namespace rudoru21 {

// Postal-code lookup over the address database (WorkDir + "adrdata.mdb",
// table AddressTable), which it opens read-only and never changes.
//
// The address record and the open file are process-wide: every CAddressT
// sees the record the last ReadAddrInfo left. Creating an object opens the
// file when it is not open yet; the file closes when the last object ends.
// A missing or unreadable file gives the reset record for every code (no
// message is shown).
class CAddressT {
 public:
  CAddressT();
  ~CAddressT();
  CAddressT(const CAddressT&) = delete;
  CAddressT& operator=(const CAddressT&) = delete;

  // Fills the address record for iPostNo, the code as the table stores it
  // (seven digits, no hyphen). An unknown code gives the reset record: every
  // member empty, KenCode "00", LocPubEntCode "00000". 0; -1 after an
  // unexpected error.
  Long ReadAddrInfo(const std::string& PostNo);

  // The members of the address record.
  std::string PostNo() const;
  std::string KenName() const;
  std::string CityName() const;
  std::string TownName() const;
  std::string KenCode() const;
  std::string TaxOfficeCode() const;
  // The municipality code; "00000" when the row has none.
  std::string LocPubEntCode() const;
};

}  // namespace rudoru21
