#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"
#include "core/Variant.h"
#include "store/Database.h"
#include "store/FieldType.h"

namespace rudoru21::store {

namespace detail {
class CursorLayout;
struct CursorPlan;
}

// A cursor over the rows of a SELECT, read when it opens (so it holds no lock
// on the file while the caller walks it). Field values follow the columns'
// value rules (FieldType). An updatable cursor writes a changed row back by
// its key (SQLite's rowid; on a server the table's auto-number or its added
// key column) with bound parameters:
//   Edit (re-reads the current row), SetValue..., Update  -> UPDATE of the columns whose
//                                                            value changed; none: no write
//   AddNew, SetValue..., Update                           -> INSERT; the new row joins
//                                                            the cursor at its end, the
//                                                            current row stays current
//   Delete                                                -> DELETE; the row is gone,
//                                                            MoveNext goes to the next
// A cursor read under the file's write lock that it still holds, with no
// change by this connection since but its own, holds the stored rows: Edit
// and Update then read nothing back.
// The writes of a cursor opened outside any transaction are committed
// together when it closes (one transaction per cursor); inside a caller's
// transaction they belong to that transaction.
//
// Errors (RuntimeError): 3021 no current row, 3020 SetValue/Update without
// Edit or AddNew, 3027 a read-only cursor, 3164 a column that is an
// expression (or the auto-number key of an existing row), 3167 the row was
// deleted, 3265 no field of that name, 3315
// zero-length text in an NZTEXT column, 3420 the cursor or database is closed.
class Recordset {
 public:
  enum class EditMode { None, Edit, Add };

  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;
  // Closes; a failure to commit is swallowed (use Close to see it).
  ~Recordset();

  // Number of rows (all rows are read when the cursor opens).
  Long RecordCount() const;
  // Before the first row / after the last row; both are true when empty.
  bool IsBOF() const;
  bool IsEOF() const;
  // Moving from an empty cursor, or next from EOF / previous from BOF, raises 3021.
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  // 0-based position of the current row; -1 when there is none.
  Long AbsolutePosition() const;
  void SetAbsolutePosition(Long position);

  // The columns of the result, in order.
  int FieldCount() const;
  const std::string& FieldName(int index) const;
  FieldType FieldTypeOf(int index) const;
  // Index of a field by name without regard to case; -1 when none.
  int FieldIndex(std::string_view name) const;

  // The current row's value (or the edit buffer's while editing). Null for a
  // column that holds nothing.
  Variant Value(int index) const;
  Variant Value(std::string_view name) const;
  // Changes the edit buffer; the value is converted to the column's rule now.
  void SetValue(int index, const Variant& value);
  void SetValue(int index, Variant&& value);
  void SetValue(std::string_view name, const Variant& value);

  bool Updatable() const;
  EditMode CurrentEditMode() const { return editMode_; }
  void Edit();
  void AddNew();
  void Update();
  void CancelUpdate();
  void Delete();

  // An independent copy of the rows and fields, standing on its first row;
  // usable after this cursor is closed.
  std::unique_ptr<Recordset> Clone() const;

  // Commits the cursor's writes and releases its rows. Raises when the
  // commit fails (the writes are then undone).
  void Close();
  bool IsOpen() const { return open_; }
  const std::string& Source() const { return sql_; }

 private:
  friend class Database;
  // The cursor's work apart from its public members (Recordset.cpp).
  struct Internals;
  friend struct Internals;
  struct Row {
    long long rowid = 0;
    std::vector<Variant> values;
  };

  Recordset() = default;
  static std::unique_ptr<Recordset> Open(std::shared_ptr<Database> db, std::string_view sql,
                                         const std::vector<Variant>& params, LockMode mode);

  std::shared_ptr<Database> db_;
  std::string sql_;
  // The fields and, when updatable, the table and the texts of the writes;
  // shared with the connection's other cursors on the same SQL.
  std::shared_ptr<detail::CursorLayout> layout_;
  // The connection's plan of the SQL for updatable cursors, while the plans'
  // serial is planSerial_ (else looked up again).
  detail::CursorPlan* plan_ = nullptr;
  unsigned long long planSerial_ = 0;
  std::vector<Row> rows_;
  long pos_ = 0;
  bool deletedCurrent_ = false;
  EditMode editMode_ = EditMode::None;
  std::vector<Variant> buffer_;
  std::vector<bool> changed_;
  std::optional<Database::TransactionLevel> writeLevel_;
  long long readUnderLock_ = 0;  // Database::WriteLockSerial when the rows were read
  long long changesAtRead_ = 0;  // Database::ChangesMade then, or after this cursor's last write
  bool open_ = true;
};

}  // namespace rudoru21::store
