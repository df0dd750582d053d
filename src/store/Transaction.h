#pragma once
#include "store/Database.h"
#include "frame/ResumeNext.h"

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
  // The connection undoes an unfinished transaction when it closes, should
  // the rollback itself fail.
  ~Transaction() {
    if (active_ && db_.IsOpen()) ResumeNext("Transaction.Rollback", [this] { db_.Rollback(level_); });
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
