#include "taxpayers/CMunicipalT.h"

#include <vector>

#include "taxpayers/mMunicipalT.h"

namespace rudoru21 {
namespace {

const std::vector<mMunicipalTBL>& ListOf(Long iType) {
  return iType == 0 ? mMunicipalT::KenList() : mMunicipalT::CityList();
}

// Entry iIndex of the chosen list, or a reset entry outside it.
mMunicipalTBL EntryOf(Long iType, Long iIndex) {
  const std::vector<mMunicipalTBL>& list = ListOf(iType);
  if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= list.size()) return {};
  return list[static_cast<std::size_t>(iIndex)];
}

// Entry iIndex of the municipality list; a reset entry for the prefecture list.
mMunicipalTBL CityEntryOf(Long iType, Long iIndex) { return iType == 0 ? mMunicipalTBL() : EntryOf(iType, iIndex); }

}  // namespace

CMunicipalT::CMunicipalT() { mMunicipalT::Database().Acquire("CMunicipalT.Open"); }

CMunicipalT::~CMunicipalT() { mMunicipalT::Database().Release(); }

Long CMunicipalT::ReadKenList() { return mMunicipalT::ReadKenList(); }

Long CMunicipalT::ReadCityList(const std::string& KenCode) { return mMunicipalT::ReadCityList(KenCode); }

Long CMunicipalT::KenCount() const { return static_cast<Long>(mMunicipalT::KenList().size()); }

Long CMunicipalT::CityCount() const { return static_cast<Long>(mMunicipalT::CityList().size()); }

std::string CMunicipalT::LocPubEntCode(Long iType, Long iIndex) const { return CityEntryOf(iType, iIndex).LocPubEntCode; }
std::string CMunicipalT::KenCode(Long iType, Long iIndex) const { return EntryOf(iType, iIndex).KenCode; }
std::string CMunicipalT::KenName(Long iType, Long iIndex) const { return EntryOf(iType, iIndex).KenName; }
std::string CMunicipalT::CityName(Long iType, Long iIndex) const { return CityEntryOf(iType, iIndex).CityName; }
std::string CMunicipalT::CityKana(Long iType, Long iIndex) const { return CityEntryOf(iType, iIndex).CityKana; }
std::string CMunicipalT::CityIndex(Long iType, Long iIndex) const { return CityEntryOf(iType, iIndex).CityIndex; }

}  // namespace rudoru21
