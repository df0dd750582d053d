#pragma once
// Internal to the store: what a cursor knows of its SELECT's result (its
// fields, the table it writes, the texts of its writes), kept per connection
// and SQL text, so that a cursor opened again on the same SQL neither
// describes its columns again nor builds its statements' texts again.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/FieldType.h"

namespace rudoru21::store::detail {

class Connection;
class Query;
enum class AddedRow;

// Which compiled form of a statement produced a result: two results with
// equal stamps have the same columns, read from the same origins. A stamp
// whose statement is 0 equals none.
struct QueryStamp {
  unsigned long long statement = 0;
  long long recompiles = 0;
  bool Same(const QueryStamp& other) const {
    return statement != 0 && statement == other.statement && recompiles == other.recompiles;
  }
};

// A field of a cursor.
struct CursorField {
  std::string name;
  std::string column;  // the table column it reads; empty for an expression
  FieldType type = FieldType::Unknown;
  bool rowidKey = false;  // the auto-number key: set only on a new row
};

// The fields of one described result and, for an updatable cursor, the table
// it writes and the texts of its writes (built when first needed). A layout
// stays valid for results with its stamp.
class CursorLayout {
 public:
  // Describes the first `columns` columns of `st` after its first step;
  // `rowKey` names the hidden key column that follows them (empty: none).
  static std::shared_ptr<CursorLayout> Describe(const Query& st, int columns, std::string rowKey, QueryStamp stamp);

  const std::vector<CursorField>& Fields() const { return fields_; }
  // The table rows are written to; empty when read-only.
  const std::string& Table() const { return table_; }
  bool Keyed() const { return !rowKey_.empty(); }
  bool Fits(const QueryStamp& stamp, bool keyed) const { return stamp_.Same(stamp) && Keyed() == keyed; }

  // The first field of that name without regard to case; -1 when none.
  int IndexOf(std::string_view name) const;

  // SELECT of the table's columns of the fields, for the row of one key.
  const std::string& SelectByKeyText();
  // DELETE of the row of one key.
  const std::string& DeleteText();
  // UPDATE of the changed fields' columns of the row of one key.
  std::string UpdateText(const std::vector<bool>& changed) const;
  // INSERT of the changed fields' columns (DEFAULT VALUES when none); with
  // `returning`, the added row's other columns of the fields come back from it.
  const std::string& InsertText(const std::vector<bool>& changed, bool returning);
  // How an added row's unset columns are learnt (Connection::AddedRowOf),
  // asked of the connection once.
  AddedRow AddedRowOf(Connection& conn);

 private:
  std::string KeyTest() const;

  std::vector<CursorField> fields_;
  std::string table_;
  std::string rowKey_;
  QueryStamp stamp_;
  // Names compared without regard to (ASCII) case.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const;
  };
  struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  std::unordered_map<std::string, int, NameHash, NameEqual> byName_;
  // Lookups remembered by the address of the name asked for: records ask by
  // the code's constant names, the same for every row. A remembered answer
  // holds only while the field's name is still exactly the text asked for.
  struct RememberedLookup {
    const char* data = nullptr;
    std::size_t size = 0;
    int index = -1;
  };
  static constexpr std::size_t kRememberedLookups = 128;
  mutable std::array<RememberedLookup, kRememberedLookups> remembered_{};
  std::string selectByKey_;
  std::string delete_;
  // The last INSERT text built and what it was built for: a cursor adds its
  // rows with the same columns as a rule.
  std::string insert_;
  std::vector<bool> insertChanged_;
  bool insertReturning_ = false;
  std::optional<AddedRow> addedRow_;
};

// What the connection learnt of a cursor's SQL text: where the hidden key
// column goes (for an updatable cursor) and the layout of its last result.
struct CursorPlan {
  bool lexed = false;
  bool singleTable = false;     // a plain SELECT of one table
  std::size_t fromOffset = 0;   // byte offset of its FROM keyword
  std::string qualifier;        // the table's alias, or its name as written
  std::string table;            // the table's name
  std::string rowKey;           // the key column keyedSql reads
  std::string keyedSql;         // the SQL with the key column added
  std::shared_ptr<CursorLayout> layout;
  // The last INSERT a cursor on the SQL ran, ready to run again.
  std::string insertText;
  std::unique_ptr<Query> insert;
};

// The plans of one connection by SQL text, for read-only and updatable
// cursors apart. Forgotten all at once when there are too many (SQL built
// with values in its text).
class CursorPlans {
 public:
  CursorPlans();
  ~CursorPlans();
  CursorPlans(CursorPlans&&) noexcept;
  CursorPlans& operator=(CursorPlans&&) noexcept;
  CursorPlan& For(std::string_view sql, bool updatable);
  // Tells these plans apart from every other set of plans, and from
  // themselves before they were last forgotten: a plan found by For stays
  // where it is while the serial is the same.
  unsigned long long Serial() const { return serial_; }

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using Plans = std::unordered_map<std::string, CursorPlan, TextHash, std::equal_to<>>;
  static constexpr std::size_t kMaxPlans = 2048;
  Plans readOnly_;
  Plans updatable_;
  unsigned long long serial_;
};

}  // namespace rudoru21::store::detail
