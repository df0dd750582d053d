#include "store/Recordset.h"

#include <array>
#include <limits>

#include "store/Backend.h"
#include "store/CursorLayout.h"
#include "store/DbError.h"
#include "store/SqlLexer.h"
#include "store/SqliteSupport.h"
#include "frame/ResumeNext.h"

namespace rudoru21::store {

using detail::QuoteName;
using Field = detail::CursorField;

namespace {

bool IsAnyWord(const SqlToken& t, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (t.IsWord(w)) return true;
  }
  return false;
}

// A plain "SELECT columns FROM table [alias] [WHERE ...] [ORDER BY ...]":
// no join, no aggregate, no DISTINCT, GROUP BY or compound select. Where the
// key column can be added to it goes into the plan.
struct SingleTableSource {
  std::size_t fromOffset = 0;
  std::string qualifier;
  std::string table;
};
std::optional<SingleTableSource> FindSingleTableSource(std::string_view sql) {
  const std::vector<SqlToken> all = LexSql(sql);
  std::vector<const SqlToken*> tokens;
  std::vector<int> depths;
  int depth = 0;
  for (const SqlToken& t : all) {
    if (t.IsBlank()) continue;
    if (t.IsSymbol(")")) --depth;
    tokens.push_back(&t);
    depths.push_back(depth);
    if (t.IsSymbol("(")) ++depth;
  }
  if (tokens.empty() || !tokens[0]->IsWord("SELECT")) return std::nullopt;
  std::size_t from = 0;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    if (depths[i] != 0) continue;
    const SqlToken& t = *tokens[i];
    if (IsAnyWord(t, {"DISTINCT", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "JOIN", "WINDOW", "VALUES"})) {
      return std::nullopt;
    }
    const bool aggregate = IsAnyWord(t, {"COUNT", "SUM", "MIN", "MAX", "AVG", "TOTAL", "GROUP_CONCAT"}) &&
                           i + 1 < tokens.size() && tokens[i + 1]->IsSymbol("(");
    if (aggregate && from == 0) return std::nullopt;
    if (t.IsWord("FROM") && from == 0) from = i;
  }
  if (from == 0 || from + 1 >= tokens.size()) return std::nullopt;
  const SqlToken& table = *tokens[from + 1];
  if (table.kind != SqlToken::Kind::Word && table.kind != SqlToken::Kind::QuotedName) return std::nullopt;
  SingleTableSource source;
  source.fromOffset = static_cast<std::size_t>(tokens[from]->text.data() - sql.data());
  source.qualifier = std::string(table.text);
  source.table = table.kind == SqlToken::Kind::Word ? source.qualifier
                                                    : source.qualifier.substr(1, source.qualifier.size() - 2);
  std::size_t next = from + 2;
  const auto isClause = [](const SqlToken& t) { return IsAnyWord(t, {"WHERE", "ORDER", "LIMIT"}) || t.IsSymbol(";"); };
  if (next < tokens.size() && !isClause(*tokens[next])) {
    if (tokens[next]->IsWord("AS")) ++next;
    if (next >= tokens.size() || tokens[next]->kind != SqlToken::Kind::Word || isClause(*tokens[next])) {
      return std::nullopt;
    }
    source.qualifier = std::string(tokens[next]->text);
    ++next;
  }
  if (next < tokens.size() && !isClause(*tokens[next])) return std::nullopt;
  return source;
}

}  // namespace

struct Recordset::Internals {
  static const std::vector<Field>& Fields(const Recordset& rs) { return rs.layout_->Fields(); }

  // The statement of the cursor's SQL, with the row key as a hidden last
  // column when the cursor may write and its SQL reads one table with a key.
  static std::unique_ptr<detail::Query> PrepareCursor(detail::Connection& conn, detail::CursorPlan& plan,
                                                      std::string_view sql, bool updatable, std::string& rowKey) {
    if (updatable) {
      if (!plan.lexed) {
        if (auto source = FindSingleTableSource(sql)) {
          plan.singleTable = true;
          plan.fromOffset = source->fromOffset;
          plan.qualifier = std::move(source->qualifier);
          plan.table = std::move(source->table);
        }
        plan.lexed = true;
      }
      std::string key = plan.singleTable ? conn.RowKey(plan.table) : std::string();
      if (!key.empty()) {
        if (plan.keyedSql.empty() || plan.rowKey != key) {
          plan.keyedSql = std::string(sql.substr(0, plan.fromOffset)) + ", " + plan.qualifier + "." + QuoteName(key) +
                          " AS rudoru21_row_key " + std::string(sql.substr(plan.fromOffset));
          plan.rowKey = key;
        }
        // A table that is a view now has no key: the cursor is read-only.
        try {
          auto st = conn.Prepare(plan.keyedSql);
          rowKey = std::move(key);
          return st;
        } catch (const RuntimeError&) {
        }
      }
    }
    return conn.Prepare(sql);
  }

  // The layout of the result that `st` has begun: the plan's when the same
  // compiled statement produced it, else described afresh and kept.
  static std::shared_ptr<detail::CursorLayout> LayoutOf(detail::CursorPlan& plan, const detail::Query& st,
                                                        std::string rowKey) {
    const detail::QueryStamp stamp = st.Stamp();
    const bool keyed = !rowKey.empty();
    if (plan.layout && plan.layout->Fits(stamp, keyed)) return plan.layout;
    const int columns = st.ColumnCount() - (keyed ? 1 : 0);
    plan.layout = detail::CursorLayout::Describe(st, columns, std::move(rowKey), stamp);
    return plan.layout;
  }

  static void ReadRows(Recordset& rs, detail::Query& st, bool more) {
    const std::vector<Field>& fields = Fields(rs);
    const int columns = static_cast<int>(fields.size());
    const bool keyed = rs.layout_->Keyed();
    for (; more; more = st.Step()) {
      Row row;
      row.rowid = keyed ? st.Key(columns) : 0;
      row.values.reserve(fields.size());
      for (int i = 0; i < columns; ++i) row.values.push_back(st.Column(i, fields[static_cast<std::size_t>(i)].type));
      rs.rows_.push_back(std::move(row));
    }
  }

  static void RequireOpen(const Recordset& rs) {
    if (!rs.open_) throw DbError(dberr::kObjectInvalid);
  }

  static void RequireCurrent(const Recordset& rs) {
    RequireOpen(rs);
    if (rs.deletedCurrent_) throw DbError(dberr::kRecordDeleted);
    if (rs.pos_ < 0 || rs.pos_ >= static_cast<long>(rs.rows_.size())) throw DbError(dberr::kNoCurrentRecord);
  }

  static int RequireField(const Recordset& rs, std::string_view name) {
    const int index = rs.FieldIndex(name);
    if (index < 0) throw DbError(dberr::kItemNotFound, std::string(name));
    return index;
  }

  static void RequireUpdatable(const Recordset& rs) {
    RequireOpen(rs);
    if (!rs.Updatable()) throw DbError(dberr::kReadOnly);
    if (!rs.db_->IsOpen()) throw DbError(dberr::kObjectInvalid);
  }

  static std::optional<Row> ReadRow(const Recordset& rs, long long rowid) {
    auto st = rs.db_->Conn().Prepare(rs.layout_->SelectByKeyText());
    st->BindAll(std::vector<Variant>(1, KeyValue(rowid)));
    if (!st->Step()) return std::nullopt;
    Row row;
    row.rowid = rowid;
    row.values.reserve(Fields(rs).size());
    int k = 0;
    for (const Field& f : Fields(rs)) {
      row.values.push_back(f.column.empty() ? Variant::Null() : st->Column(k++, f.type));
    }
    return row;
  }

  // Copies the stored values of the table's columns into `row`.
  static void Refresh(const Recordset& rs, Row& row) {
    auto fresh = ReadRow(rs, row.rowid);
    if (!fresh) throw DbError(dberr::kRecordDeleted);
    const std::vector<Field>& fields = Fields(rs);
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!fields[i].column.empty()) row.values[i] = std::move(fresh->values[i]);
    }
  }

  // Keys beyond a Long are bound as whole numbers in a Double, which both
  // engines compare exactly up to 2^53.
  static Variant KeyValue(long long key) {
    if (key >= std::numeric_limits<Long>::min() && key <= std::numeric_limits<Long>::max()) {
      return Variant(static_cast<Long>(key));
    }
    return Variant(static_cast<double>(key));
  }

  // The rows held are the stored ones (see the class comment).
  static bool HoldsStoredRows(const Recordset& rs) {
    return rs.readUnderLock_ != 0 && rs.readUnderLock_ == rs.db_->WriteLockSerial() &&
           rs.changesAtRead_ == rs.db_->ChangesMade();
  }

  // Notes that the rows held are the stored ones now, when they were before
  // this cursor's own write.
  static void KeepInStep(Recordset& rs, bool wasInStep) {
    if (wasInStep) rs.changesAtRead_ = rs.db_->ChangesMade();
  }

  static detail::CursorPlan& UpdatablePlan(Recordset& rs, detail::Connection& conn) {
    if (rs.plan_ == nullptr || rs.planSerial_ != conn.Plans().Serial()) {
      rs.plan_ = &conn.Plans().For(rs.sql_, true);
      rs.planSerial_ = conn.Plans().Serial();
    }
    return *rs.plan_;
  }

  static void BeginWrites(Recordset& rs) {
    if (!rs.db_->InTransaction()) rs.writeLevel_ = rs.db_->BeginLevel(true);
    rs.db_->BeforeWrite();
  }

  // The edit buffer's changed values, in field order.
  static std::vector<Variant> ChangedValues(const Recordset& rs) {
    std::vector<Variant> values;
    values.reserve(rs.buffer_.size() + 1);
    for (std::size_t i = 0; i < rs.buffer_.size(); ++i) {
      if (rs.changed_[i]) values.push_back(rs.buffer_[i]);
    }
    return values;
  }

  static void WriteEdit(Recordset& rs) {
    std::vector<Variant> values = ChangedValues(rs);
    Row& current = rs.rows_[static_cast<std::size_t>(rs.pos_)];
    const bool inStep = HoldsStoredRows(rs);
    if (!values.empty()) {
      BeginWrites(rs);
      auto st = rs.db_->Conn().Prepare(rs.layout_->UpdateText(rs.changed_));
      values.push_back(KeyValue(current.rowid));
      st->BindAll(values);
      st->Step();
      if (rs.db_->Conn().Changes() == 0) throw DbError(dberr::kRecordDeleted);
      KeepInStep(rs, inStep);
    }
    if (inStep) {
      // The buffer holds each value as its column stores it.
      for (std::size_t i = 0; i < rs.buffer_.size(); ++i) {
        if (rs.changed_[i]) current.values[i] = std::move(rs.buffer_[i]);
      }
      return;
    }
    Refresh(rs, current);
  }

  // The added row: the values the INSERT gave as the buffer holds them (each
  // as its column stores it), the others as the table's rules make them (Null,
  // the row's key for the auto-number key), as the INSERT returned them or,
  // when the connection cannot tell, read back by the row's key.
  static void WriteAdd(Recordset& rs) {
    detail::Connection& conn = rs.db_->Conn();
    const bool inStep = HoldsStoredRows(rs);
    BeginWrites(rs);
    const detail::AddedRow added = rs.layout_->AddedRowOf(conn);
    const bool returning = added == detail::AddedRow::Returned;
    Row row;
    std::vector<Variant> returnedValues;
    {
      // The cursor's last INSERT is kept by its plan and runs again as a rule.
      const std::string& text = rs.layout_->InsertText(rs.changed_, returning);
      detail::CursorPlan& plan = UpdatablePlan(rs, conn);
      std::unique_ptr<detail::Query> st =
          plan.insert && plan.insertText == text ? std::move(plan.insert) : conn.Prepare(text);
      st->BindChosen(rs.buffer_, rs.changed_);
      if (st->Step() && returning) {
        const std::vector<Field>& fields = Fields(rs);
        int k = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
          if (!rs.changed_[i] && !fields[i].column.empty()) returnedValues.push_back(st->Column(k++, fields[i].type));
        }
        while (st->Step()) {
        }
      }
      row.rowid = conn.LastInsertId();
      st->Reset();
      plan.insertText = text;
      plan.insert = std::move(st);
    }
    if (added == detail::AddedRow::Unset) {
      const std::vector<Field>& fields = Fields(rs);
      row.values = std::move(rs.buffer_);
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].rowidKey && !rs.changed_[i]) row.values[i] = KeyValue(row.rowid);
      }
    } else if (returning) {
      const std::vector<Field>& fields = Fields(rs);
      row.values = std::move(rs.buffer_);
      std::size_t k = 0;
      for (std::size_t i = 0; i < fields.size(); ++i) {
        if (rs.changed_[i] || fields[i].column.empty()) continue;
        row.values[i] = k < returnedValues.size() ? std::move(returnedValues[k++]) : Variant::Null();
      }
    }
    KeepInStep(rs, inStep);
    if (added == detail::AddedRow::ReadBack) {
      auto fresh = ReadRow(rs, row.rowid);
      if (!fresh) throw DbError(dberr::kRecordDeleted);
      row = std::move(*fresh);
    }
    // The row that was current stays current; at EOF the cursor stays at EOF.
    const bool atEnd = rs.pos_ >= static_cast<long>(rs.rows_.size());
    rs.rows_.push_back(std::move(row));
    if (atEnd) rs.pos_ = static_cast<long>(rs.rows_.size());
  }
};

std::unique_ptr<Recordset> Recordset::Open(std::shared_ptr<Database> db, std::string_view sql,
                                           const std::vector<Variant>& params, LockMode mode) {
  std::unique_ptr<Recordset> rs(new Recordset());
  rs->db_ = db;
  rs->sql_ = std::string(sql);
  detail::Connection& conn = db->Conn();
  const bool updatable = mode != LockMode::ReadOnly;
  detail::CursorPlan& plan = conn.Plans().For(sql, updatable);
  if (updatable) {
    rs->plan_ = &plan;
    rs->planSerial_ = conn.Plans().Serial();
  }
  std::string rowKey;
  std::unique_ptr<detail::Query> st = Internals::PrepareCursor(conn, plan, sql, updatable, rowKey);

  // Whether the cursor is updatable is known once it has run: a cursor that
  // turns out read-only gives the write lock back at once.
  if (mode == LockMode::Pessimistic && !rowKey.empty()) rs->writeLevel_ = db->BeginLevel(true);
  try {
    st->BindAll(params);
    const bool more = st->Step();
    rs->layout_ = Internals::LayoutOf(plan, *st, std::move(rowKey));
    if (rs->writeLevel_ && !rs->Updatable()) {
      db->CommitTrans(*rs->writeLevel_);
      rs->writeLevel_.reset();
    }
    Internals::ReadRows(*rs, *st, more);
    rs->readUnderLock_ = db->WriteLockSerial();
    rs->changesAtRead_ = db->ChangesMade();
  } catch (...) {
    if (rs->writeLevel_) db->Rollback(*rs->writeLevel_);
    rs->writeLevel_.reset();
    throw;
  }
  return rs;
}

bool Recordset::Updatable() const { return !layout_->Table().empty(); }

// A failed commit has been rolled back; nothing more can be done here.
Recordset::~Recordset() { ResumeNext("Recordset.Close", [this] { Close(); }); }

void Recordset::Close() {
  if (!open_) return;
  open_ = false;
  rows_.clear();
  editMode_ = EditMode::None;
  if (writeLevel_ && db_ && db_->IsOpen()) {
    const auto level = *writeLevel_;
    writeLevel_.reset();
    db_->CommitTrans(level);
  }
}

Long Recordset::RecordCount() const { return static_cast<Long>(rows_.size()); }

bool Recordset::IsBOF() const { return rows_.empty() || pos_ < 0; }

bool Recordset::IsEOF() const { return pos_ >= static_cast<long>(rows_.size()); }

void Recordset::MoveFirst() {
  Internals::RequireOpen(*this);
  if (rows_.empty()) throw DbError(dberr::kNoCurrentRecord);
  editMode_ = EditMode::None;
  deletedCurrent_ = false;
  pos_ = 0;
}

void Recordset::MoveLast() {
  Internals::RequireOpen(*this);
  if (rows_.empty()) throw DbError(dberr::kNoCurrentRecord);
  editMode_ = EditMode::None;
  deletedCurrent_ = false;
  pos_ = static_cast<long>(rows_.size()) - 1;
}

void Recordset::MoveNext() {
  Internals::RequireOpen(*this);
  editMode_ = EditMode::None;
  if (deletedCurrent_) {
    // The deleted row's place is already taken by the next one.
    deletedCurrent_ = false;
    return;
  }
  if (IsEOF()) throw DbError(dberr::kNoCurrentRecord);
  ++pos_;
}

void Recordset::MovePrevious() {
  Internals::RequireOpen(*this);
  editMode_ = EditMode::None;
  deletedCurrent_ = false;
  if (pos_ < 0 || rows_.empty()) throw DbError(dberr::kNoCurrentRecord);
  --pos_;
}

Long Recordset::AbsolutePosition() const {
  if (!open_ || deletedCurrent_ || pos_ < 0 || pos_ >= static_cast<long>(rows_.size())) return -1;
  return static_cast<Long>(pos_);
}

void Recordset::SetAbsolutePosition(Long position) {
  Internals::RequireOpen(*this);
  if (position < 0 || position >= static_cast<Long>(rows_.size())) throw DbError(dberr::kNoCurrentRecord);
  editMode_ = EditMode::None;
  deletedCurrent_ = false;
  pos_ = position;
}

int Recordset::FieldCount() const { return static_cast<int>(layout_->Fields().size()); }

const std::string& Recordset::FieldName(int index) const {
  if (index < 0 || index >= FieldCount()) throw DbError(dberr::kItemNotFound, std::to_string(index));
  return layout_->Fields()[static_cast<std::size_t>(index)].name;
}

FieldType Recordset::FieldTypeOf(int index) const {
  if (index < 0 || index >= FieldCount()) throw DbError(dberr::kItemNotFound, std::to_string(index));
  return layout_->Fields()[static_cast<std::size_t>(index)].type;
}

int Recordset::FieldIndex(std::string_view name) const { return layout_->IndexOf(name); }

Variant Recordset::Value(int index) const {
  FieldName(index);
  if (editMode_ != EditMode::None) return buffer_[static_cast<std::size_t>(index)];
  Internals::RequireCurrent(*this);
  return rows_[static_cast<std::size_t>(pos_)].values[static_cast<std::size_t>(index)];
}

Variant Recordset::Value(std::string_view name) const { return Value(Internals::RequireField(*this, name)); }

void Recordset::SetValue(int index, const Variant& value) { SetValue(index, Variant(value)); }

void Recordset::SetValue(int index, Variant&& value) {
  FieldName(index);  // raises 3265 for an index out of range
  const Field& field = layout_->Fields()[static_cast<std::size_t>(index)];
  Internals::RequireOpen(*this);
  if (editMode_ == EditMode::None) throw DbError(dberr::kUpdateWithoutEdit);
  if (field.column.empty() || (field.rowidKey && editMode_ == EditMode::Edit)) {
    throw DbError(dberr::kFieldNotUpdatable, field.name);
  }
  Variant stored = detail::ToStoredValue(std::move(value), field.type, field.name);
  Variant& held = buffer_[static_cast<std::size_t>(index)];
  // An edit that gives a column the value it holds leaves it unwritten.
  if (editMode_ == EditMode::Add || !(held == stored)) changed_[static_cast<std::size_t>(index)] = true;
  held = std::move(stored);
}

void Recordset::SetValue(std::string_view name, const Variant& value) {
  SetValue(Internals::RequireField(*this, name), value);
}

void Recordset::Edit() {
  Internals::RequireUpdatable(*this);
  Internals::RequireCurrent(*this);
  Row& current = rows_[static_cast<std::size_t>(pos_)];
  if (!Internals::HoldsStoredRows(*this)) Internals::Refresh(*this, current);
  buffer_ = current.values;
  changed_.assign(buffer_.size(), false);
  editMode_ = EditMode::Edit;
}

void Recordset::AddNew() {
  Internals::RequireUpdatable(*this);
  buffer_.assign(layout_->Fields().size(), Variant::Null());
  changed_.assign(buffer_.size(), false);
  deletedCurrent_ = false;
  editMode_ = EditMode::Add;
}

void Recordset::CancelUpdate() {
  Internals::RequireOpen(*this);
  if (editMode_ == EditMode::None) throw DbError(dberr::kUpdateWithoutEdit);
  editMode_ = EditMode::None;
}

void Recordset::Update() {
  Internals::RequireOpen(*this);
  if (editMode_ == EditMode::None) throw DbError(dberr::kUpdateWithoutEdit);
  Internals::RequireUpdatable(*this);
  if (editMode_ == EditMode::Edit) {
    Internals::WriteEdit(*this);
  } else {
    Internals::WriteAdd(*this);
  }
  editMode_ = EditMode::None;
}

void Recordset::Delete() {
  Internals::RequireUpdatable(*this);
  Internals::RequireCurrent(*this);
  editMode_ = EditMode::None;
  const bool inStep = Internals::HoldsStoredRows(*this);
  Internals::BeginWrites(*this);
  {
    auto st = db_->Conn().Prepare(layout_->DeleteText());
    st->BindAll(std::vector<Variant>(1, Internals::KeyValue(rows_[static_cast<std::size_t>(pos_)].rowid)));
    st->Step();
  }
  Internals::KeepInStep(*this, inStep);
  rows_.erase(rows_.begin() + pos_);
  deletedCurrent_ = true;
}

std::unique_ptr<Recordset> Recordset::Clone() const {
  Internals::RequireOpen(*this);
  std::unique_ptr<Recordset> copy(new Recordset());
  copy->db_ = db_;
  copy->sql_ = sql_;
  copy->layout_ = layout_;
  copy->rows_ = rows_;
  return copy;
}

}  // namespace rudoru21::store
