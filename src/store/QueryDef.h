#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Variant.h"
#include "store/Database.h"
#include "store/Recordset.h"

namespace rudoru21::store {

// A prepared query: the statement (already in SQLite's dialect), its bound
// parameters and the database it runs on. CDB::DBQDOpen hands one out with
// the cursor it opened, and DBQDClose releases both.
class QueryDef {
 public:
  QueryDef(std::shared_ptr<Database> db, std::string sql, std::vector<Variant> params = {})
      : db_(std::move(db)), sql_(std::move(sql)), params_(std::move(params)) {}

  const std::string& SQL() const { return sql_; }
  const std::shared_ptr<Database>& Db() const { return db_; }

  // Runs the query; raises like Database::OpenRecordset.
  std::unique_ptr<Recordset> OpenRecordset(LockMode mode = LockMode::Optimistic) const {
    return db_->OpenRecordset(sql_, params_, mode);
  }

 private:
  std::shared_ptr<Database> db_;
  std::string sql_;
  std::vector<Variant> params_;
};

}  // namespace rudoru21::store
