#include "taxpayers/MyNumberEntries.h"

#include "frame/ResumeNext.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/TransferField.h"
#include "taxpayers/CMyNumberT.h"

namespace rudoru21::my_number_entries {

std::optional<std::string> Read(const std::string& id) {
  if (id.empty()) return std::string();
  return ResultOrFailure("CMyNumberT.Read", std::optional<std::string>(), [&]() -> std::optional<std::string> {
    CMyNumberT store;
    store.SetMyNumID(id);
    if (store.Read() != 0) return std::nullopt;
    return store.MyNumVal();
  });
}

std::optional<std::string> Store(const std::string& id, const std::string& number) {
  return ResultOrFailure("CMyNumberT.Save", std::optional<std::string>(), [&]() -> std::optional<std::string> {
    CMyNumberT store;
    store.SetMyNumID(id);
    store.SetMyNumVal(number);
    if (store.Save() != 0 || store.MyNumID().empty()) return std::nullopt;
    return store.MyNumID();
  });
}

bool Remove(const std::vector<std::string>& ids) {
  bool any = false;
  for (const std::string& id : ids) any = any || !id.empty();
  if (!any) return true;
  return ResultOrFailure("CMyNumberT.ReMove", false, [&] {
    CMyNumberT store;
    bool allRemoved = true;
    for (const std::string& id : ids) {
      if (id.empty()) continue;
      store.SetMyNumID(id);
      if (store.ReMove() != 0) allRemoved = false;
    }
    return allRemoved;
  });
}

std::vector<std::string> IdsOfRows(std::string_view sql, const std::vector<Variant>& params) {
  std::vector<std::string> ids;
  auto rs = ProcessDataBase()->OpenRecordset(sql, params, store::LockMode::ReadOnly);
  for (; !rs->IsEOF(); rs->MoveNext()) {
    std::string id;
    store::TransferField(*rs, "MyNumberID", id, store::TransferDirection::Read);
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}

bool ClearOfRows(std::string_view table, std::string_view keyColumn, Long key, bool clearIds) {
  std::string where;
  std::vector<Variant> params;
  if (key != 0) {
    where = " WHERE " + std::string(keyColumn) + " = ?";
    params.emplace_back(key);
  }
  const std::string from = " FROM " + std::string(table) + where;
  if (!Remove(IdsOfRows("SELECT MyNumberID" + from + " ORDER BY " + std::string(keyColumn), params))) return false;
  if (clearIds) ProcessDataBase()->Execute("UPDATE " + std::string(table) + " SET MyNumberID = '', MyNumber = ''" + where, params);
  return true;
}

}  // namespace rudoru21::my_number_entries
