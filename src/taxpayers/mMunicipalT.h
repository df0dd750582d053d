#pragma once
#include <string>
#include <vector>

#include "core/Types.h"
#include "taxpayers/AddressDatabase.h"

namespace rudoru21 {

// One municipality (or, in the prefecture list, one prefecture) as
// MunicipalTable of the address database holds it (all text). A reset entry
// has LocPubEntCode "00000", KenCode "00" and the other members empty.
struct mMunicipalTBL {
  std::string LocPubEntCode = "00000";  // five-digit municipality code
  std::string KenCode = "00";           // two-digit prefecture code
  std::string KenName;                  // prefecture
  std::string CityName;                 // municipality
  std::string CityKana;                 // its reading in katakana
  std::string CityIndex;                // the picker's index letter
};

namespace mMunicipalT {

inline constexpr const char* kTable = "MunicipalTable";

// The process-wide lists (their sizes are KenCount and CityCount) and the
// handle of CMunicipalT.
std::vector<mMunicipalTBL>& KenList();
std::vector<mMunicipalTBL>& CityList();
AddressDatabase& Database();

// Fills the prefecture list, ordered by KenCode (KenCode and KenName only).
// An empty table, a failing query or a file that is not open give an empty
// list. 0, or -1 after an unexpected error.
Long ReadKenList();
// Fills the municipality list of one prefecture, ordered by LocPubEntCode;
// the same results.
Long ReadCityList(const std::string& iKenCode);

}  // namespace mMunicipalT
}  // namespace rudoru21
