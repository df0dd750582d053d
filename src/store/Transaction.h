#pragma once
#include "store/Database.h"

namespace rudoru21::store {

// A transaction level held for the lifetime of the object: Commit keeps the
// writes, destruction without Commit undoes them. Levels nest, so a
// whole-return save can wrap the saves of every schedule.
class Transaction {
 public:
  // Begins a level (BEGIN IMMEDIATE when it is the outermost); raises 3218
  // when another process keeps the file's write lock past the busy timeout.
  explicit Transaction(Database& db) : db_(db), level_(db.BeginTrans()) {}
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() {
    if (active_ && db_.IsOpen()) {
      try {
        db_.Rollback(level_);
      } catch (...) {
        // The connection undoes an unfinished transaction when it closes.
      }
    }
  }

  void Commit() {
    active_ = false;
    db_.CommitTrans(level_);
  }
  void Rollback() {
    active_ = false;
    db_.Rollback(level_);
  }

 private:
  Database& db_;
  Database::TransactionLevel level_;
  bool active_ = true;
};

}  // namespace rudoru21::store
