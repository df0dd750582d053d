#include "taxpayers/mMunicipalT.h"

#include <string_view>

#include "frame/ResumeNext.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TransferField.h"

namespace rudoru21::mMunicipalT {
namespace {

using store::TransferDirection;

struct State {
  std::vector<mMunicipalTBL> kenList;
  std::vector<mMunicipalTBL> cityList;
  AddressDatabase db;
};

State& Module() {
  static State state;
  return state;
}

void ReadKenRow(store::Recordset& rs, mMunicipalTBL& entry) {
  store::TransferField(rs, "KenCode", entry.KenCode, TransferDirection::Read);
  store::TransferField(rs, "KenName", entry.KenName, TransferDirection::Read);
}

void ReadCityRow(store::Recordset& rs, mMunicipalTBL& entry) {
  store::TransferField(rs, "LocPubEntCode", entry.LocPubEntCode, TransferDirection::Read);
  ReadKenRow(rs, entry);
  store::TransferField(rs, "CityName", entry.CityName, TransferDirection::Read);
  store::TransferField(rs, "CityKana", entry.CityKana, TransferDirection::Read);
  store::TransferField(rs, "CityIndex", entry.CityIndex, TransferDirection::Read);
}

// Empties `list`, then fills it with one entry per row of the query. A query
// that fails leaves the list empty.
template <class ReadEntry>
Long FillList(std::string_view member, std::vector<mMunicipalTBL>& list, std::string_view sql,
              const std::vector<Variant>& params, ReadEntry readEntry) {
  return ResultOrFailure(member, Long{-1}, [&] {
    list.clear();
    store::Database* db = Module().db.Open();
    if (db == nullptr) return Long{0};
    const bool read = ResumeNext(member, [&] {
      auto rs = db->OpenRecordset(sql, params, store::LockMode::ReadOnly);
      std::vector<mMunicipalTBL> rows;
      for (; !rs->IsEOF(); rs->MoveNext()) readEntry(*rs, rows.emplace_back());
      rs->Close();
      list = std::move(rows);
    });
    if (!read) list.clear();
    return Long{0};
  });
}

}  // namespace

std::vector<mMunicipalTBL>& KenList() { return Module().kenList; }

std::vector<mMunicipalTBL>& CityList() { return Module().cityList; }

AddressDatabase& Database() { return Module().db; }

Long ReadKenList() {
  return FillList("CMunicipalT.ReadKenList", KenList(),
                  "SELECT KenCode, KenName FROM MunicipalTable GROUP BY KenCode, KenName ORDER BY KenCode", {},
                  ReadKenRow);
}

Long ReadCityList(const std::string& iKenCode) {
  return FillList("CMunicipalT.ReadCityList", CityList(),
                  "SELECT * FROM MunicipalTable WHERE KenCode = ? ORDER BY LocPubEntCode", {Variant(iKenCode)},
                  ReadCityRow);
}

}  // namespace rudoru21::mMunicipalT
