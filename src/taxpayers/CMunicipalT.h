#pragma once
#include <string>

#include "core/Types.h"

namespace rudoru21 {

// The prefectures, and the municipalities of one prefecture, for pickers:
// a read-only lookup over MunicipalTable of the address database
// (WorkDir + "adrdata.mdb"), on a handle of its own apart from CAddressT's.
//
// Both lists and the open file are process-wide. Creating an object opens the
// file when it is not open yet; the file closes when the last object ends.
// A missing or unreadable file gives empty lists (no message is shown).
class CMunicipalT {
 public:
  CMunicipalT();
  ~CMunicipalT();
  CMunicipalT(const CMunicipalT&) = delete;
  CMunicipalT& operator=(const CMunicipalT&) = delete;

  // Fills the prefecture list, ordered by KenCode. 0; -1 after an
  // unexpected error.
  Long ReadKenList();
  // Fills the municipality list of prefecture KenCode, ordered by
  // LocPubEntCode. 0; -1 after an unexpected error.
  Long ReadCityList(const std::string& KenCode);

  Long KenCount() const;
  Long CityCount() const;

  // Members of entry iIndex (from 0) of the prefecture list (iType 0) or the
  // municipality list (any other iType). An index outside the list gives the
  // default: "00000" for LocPubEntCode, "00" for KenCode, else "".
  // LocPubEntCode, CityName, CityKana and CityIndex read the municipality
  // list only: with iType 0 they give the default.
  std::string LocPubEntCode(Long iType, Long iIndex) const;
  std::string KenCode(Long iType, Long iIndex) const;
  std::string KenName(Long iType, Long iIndex) const;
  std::string CityName(Long iType, Long iIndex) const;
  std::string CityKana(Long iType, Long iIndex) const;
  std::string CityIndex(Long iType, Long iIndex) const;
};

}  // namespace rudoru21
