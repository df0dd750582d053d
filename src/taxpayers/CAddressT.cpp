/*
 * Each object counts as one user of the shared address database while it lives, lookups go to
 * mAddressT::ReadAddrInfo, and every getter reads the one process-wide record, so all objects see
 * what the last lookup from any of them left.
 */
#include "taxpayers/CAddressT.h"

#include "taxpayers/mAddressT.h"

namespace rudoru21 {
namespace {

const mAddressTBL& Record() { return mAddressT::Current(); }

}  // namespace

// Acquire counts this object even when the file cannot be opened, so the Release in the destructor
// always has a matching user.
CAddressT::CAddressT() { mAddressT::Database().Acquire("CAddressT.Open"); }

CAddressT::~CAddressT() { mAddressT::Database().Release(); }

Long CAddressT::ReadAddrInfo(const std::string& PostNo) { return mAddressT::ReadAddrInfo(PostNo); }

std::string CAddressT::PostNo() const { return Record().PostNo; }
std::string CAddressT::KenName() const { return Record().KenName; }
std::string CAddressT::CityName() const { return Record().CityName; }
std::string CAddressT::TownName() const { return Record().TownName; }
std::string CAddressT::KenCode() const { return Record().KenCode; }
std::string CAddressT::TaxOfficeCode() const { return Record().TaxOfficeCode; }
std::string CAddressT::LocPubEntCode() const { return Record().LocPubEntCode; }

}  // namespace rudoru21
