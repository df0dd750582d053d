#include "taxpayers/mAddressT.h"

#include "frame/ResumeNext.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21::mAddressT {
namespace {

struct State {
  mAddressTBL current;
  AddressDatabase db;
};

State& Module() {
  static State state;
  return state;
}

// Copies the columns of the cursor's row into the record; a column that
// cannot be read keeps its reset value.
void ReadRow(store::Recordset& rs, mAddressTBL& r) {
  using store::TransferDirection;
  store::TransferField(rs, "PostNo", r.PostNo, TransferDirection::Read);
  store::TransferField(rs, "KenName", r.KenName, TransferDirection::Read);
  store::TransferField(rs, "CityName", r.CityName, TransferDirection::Read);
  store::TransferField(rs, "TownName", r.TownName, TransferDirection::Read);
  store::TransferField(rs, "KenCode", r.KenCode, TransferDirection::Read);
  store::TransferField(rs, "TaxOfficeCode", r.TaxOfficeCode, TransferDirection::Read);
  store::TransferField(rs, "LocPubEntCode", r.LocPubEntCode, TransferDirection::Read);
  if (r.LocPubEntCode.empty()) r.LocPubEntCode = mAddressTBL().LocPubEntCode;
}

}  // namespace

mAddressTBL& Current() { return Module().current; }

AddressDatabase& Database() { return Module().db; }

Long ReadAddrInfo(const std::string& iPostNo) {
  return ResultOrFailure("CAddressT.ReadAddrInfo", Long{-1}, [&] {
    mAddressTBL& record = Current();
    record = mAddressTBL();
    store::Database* db = Database().Open();
    if (db == nullptr) return Long{0};
    // A failing query leaves the reset record, as an unknown code does.
    ResumeNext("CAddressT.ReadAddrInfo", [&] {
      // rowid order: the first town the postal list gives for the code.
      auto rs = db->OpenRecordset("SELECT * FROM AddressTable WHERE PostNo = ? ORDER BY rowid", {Variant(iPostNo)},
                                  store::LockMode::ReadOnly);
      if (!rs->IsEOF()) ReadRow(*rs, record);
      rs->Close();
    });
    return Long{0};
  });
}

}  // namespace rudoru21::mAddressT
