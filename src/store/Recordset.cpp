#include "store/Recordset.h"

#include <array>
#include <limits>

#include "store/DbError.h"
#include "store/SqlLexer.h"
#include "store/Backend.h"
#include "store/SqliteSupport.h"
#include "frame/ResumeNext.h"

namespace rudoru21::store {

using detail::QuoteName;

namespace {

// Where the rowid column can be added to a SELECT that reads one table.
struct SingleTableSource {
  std::size_t fromOffset = 0;   // byte offset of the FROM keyword
  std::string qualifier;        // the table's alias, or its name as written
  std::string table;            // the table's name
};

bool IsAnyWord(const SqlToken& t, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (t.IsWord(w)) return true;
  }
  return false;
}

// A plain "SELECT columns FROM table [alias] [WHERE ...] [ORDER BY ...]":
// no join, no aggregate, no DISTINCT, GROUP BY or compound select.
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

std::unique_ptr<Recordset> Recordset::Open(std::shared_ptr<Database> db, std::string_view sql,
                                           const std::vector<Variant>& params, LockMode mode) {
  std::unique_ptr<Recordset> rs(new Recordset());
  rs->db_ = db;
  rs->sql_ = std::string(sql);
  detail::Connection& conn = db->Conn();

  // An updatable cursor reads the row's key as a hidden last column.
  std::unique_ptr<detail::Query> st;
  bool withKey = false;
  if (mode != LockMode::ReadOnly) {
    if (auto source = FindSingleTableSource(sql)) {
      const std::string key = conn.RowKey(source->table);
      if (!key.empty()) {
        const std::string keyed = std::string(sql.substr(0, source->fromOffset)) + ", " + source->qualifier + "." +
                                  QuoteName(key) + " AS rudoru21_row_key " + std::string(sql.substr(source->fromOffset));
        try {
          st = conn.Prepare(keyed);
          withKey = true;
          rs->rowKey_ = key;
        } catch (const RuntimeError&) {
          st.reset();
        }
      }
    }
  }
  if (!st) st = conn.Prepare(sql);

  // Whether the cursor is updatable is known once it has run: a cursor that
  // turns out read-only gives the write lock back at once.
  if (mode == LockMode::Pessimistic && withKey) rs->writeLevel_ = db->BeginLevel(true);
  try {
    st->BindAll(params);
    bool more = st->Step();
    const int columns = st->ColumnCount() - (withKey ? 1 : 0);
    rs->DescribeFields(*st, columns, withKey);
    if (rs->writeLevel_ && !rs->Updatable()) {
      db->CommitTrans(*rs->writeLevel_);
      rs->writeLevel_.reset();
    }
    for (; more; more = st->Step()) {
      Row row;
      row.rowid = withKey ? st->Key(columns) : 0;
      row.values.reserve(static_cast<std::size_t>(columns));
      for (int i = 0; i < columns; ++i) row.values.push_back(st->Column(i, rs->fields_[static_cast<std::size_t>(i)].type));
      rs->rows_.push_back(std::move(row));
    }
    rs->readUnderLock_ = db->WriteLockSerial();
    rs->changesAtRead_ = db->ChangesMade();
  } catch (...) {
    if (rs->writeLevel_) db->Rollback(*rs->writeLevel_);
    rs->writeLevel_.reset();
    throw;
  }
  return rs;
}

void Recordset::DescribeFields(const detail::Query& st, int columns, bool withKey) {
  std::string table;
  bool allFromTable = withKey;
  for (int i = 0; i < columns; ++i) {
    const detail::ResultColumn c = st.Describe(i);
    Field f;
    f.name = c.name;
    f.type = c.type;
    f.rowidKey = c.autoKey;
    if (!c.table.empty()) {
      if (table.empty()) table = c.table;
      if (EqualsNoCase(table, c.table)) f.column = c.column;
      else allFromTable = false;
    }
    fields_.push_back(std::move(f));
  }
  bool anyColumn = false;
  for (const Field& f : fields_) anyColumn = anyColumn || !f.column.empty();
  if (allFromTable && anyColumn) table_ = table;
}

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

std::string Recordset::KeyTest() const { return QuoteName(rowKey_) + " = ?"; }

// Keys beyond a Long are bound as whole numbers in a Double, which both
// engines compare exactly up to 2^53.
Variant Recordset::KeyValue(long long key) {
  if (key >= std::numeric_limits<Long>::min() && key <= std::numeric_limits<Long>::max()) {
    return Variant(static_cast<Long>(key));
  }
  return Variant(static_cast<double>(key));
}

void Recordset::RequireOpen() const {
  if (!open_) throw DbError(dberr::kObjectInvalid);
}

void Recordset::RequireCurrent() const {
  RequireOpen();
  if (deletedCurrent_) throw DbError(dberr::kRecordDeleted);
  if (pos_ < 0 || pos_ >= static_cast<long>(rows_.size())) throw DbError(dberr::kNoCurrentRecord);
}

void Recordset::RequireUpdatable() const {
  RequireOpen();
  if (!Updatable()) throw DbError(dberr::kReadOnly);
  if (!db_->IsOpen()) throw DbError(dberr::kObjectInvalid);
}

Long Recordset::RecordCount() const { return static_cast<Long>(rows_.size()); }

bool Recordset::IsBOF() const { return rows_.empty() || pos_ < 0; }

bool Recordset::IsEOF() const { return pos_ >= static_cast<long>(rows_.size()); }

void Recordset::MoveFirst() {
  RequireOpen();
  if (rows_.empty()) throw DbError(dberr::kNoCurrentRecord);
  editMode_ = EditMode::None;
  deletedCurrent_ = false;
  pos_ = 0;
}

void Recordset::MoveLast() {
  RequireOpen();
  if (rows_.empty()) throw DbError(dberr::kNoCurrentRecord);
  editMode_ = EditMode::None;
  deletedCurrent_ = false;
  pos_ = static_cast<long>(rows_.size()) - 1;
}

void Recordset::MoveNext() {
  RequireOpen();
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
  RequireOpen();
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
  RequireOpen();
  if (position < 0 || position >= static_cast<Long>(rows_.size())) throw DbError(dberr::kNoCurrentRecord);
  editMode_ = EditMode::None;
  deletedCurrent_ = false;
  pos_ = position;
}

int Recordset::FieldCount() const { return static_cast<int>(fields_.size()); }

const std::string& Recordset::FieldName(int index) const {
  if (index < 0 || index >= FieldCount()) throw DbError(dberr::kItemNotFound, std::to_string(index));
  return fields_[static_cast<std::size_t>(index)].name;
}

FieldType Recordset::FieldTypeOf(int index) const {
  if (index < 0 || index >= FieldCount()) throw DbError(dberr::kItemNotFound, std::to_string(index));
  return fields_[static_cast<std::size_t>(index)].type;
}

int Recordset::FieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (EqualsNoCase(fields_[i].name, name)) return static_cast<int>(i);
  }
  return -1;
}

int Recordset::RequireField(std::string_view name) const {
  const int index = FieldIndex(name);
  if (index < 0) throw DbError(dberr::kItemNotFound, std::string(name));
  return index;
}

Variant Recordset::Value(int index) const {
  FieldName(index);
  if (editMode_ != EditMode::None) return buffer_[static_cast<std::size_t>(index)];
  RequireCurrent();
  return rows_[static_cast<std::size_t>(pos_)].values[static_cast<std::size_t>(index)];
}

Variant Recordset::Value(std::string_view name) const { return Value(RequireField(name)); }

void Recordset::SetValue(int index, const Variant& value) {
  FieldName(index);  // raises 3265 for an index out of range
  const Field& field = fields_[static_cast<std::size_t>(index)];
  RequireOpen();
  if (editMode_ == EditMode::None) throw DbError(dberr::kUpdateWithoutEdit);
  if (field.column.empty() || (field.rowidKey && editMode_ == EditMode::Edit)) {
    throw DbError(dberr::kFieldNotUpdatable, field.name);
  }
  Variant stored = detail::ToStoredValue(value, field.type, field.name);
  Variant& held = buffer_[static_cast<std::size_t>(index)];
  // An edit that gives a column the value it holds leaves it unwritten.
  if (editMode_ == EditMode::Add || !(held == stored)) changed_[static_cast<std::size_t>(index)] = true;
  held = std::move(stored);
}

void Recordset::SetValue(std::string_view name, const Variant& value) { SetValue(RequireField(name), value); }

namespace {

// The table's columns a cursor reads, as a select list.
template <class Fields>
std::string ColumnList(const Fields& fields) {
  std::string columns;
  for (const auto& f : fields) {
    if (f.column.empty()) continue;
    columns += (columns.empty() ? "" : ", ") + QuoteName(f.column);
  }
  return columns;
}

}  // namespace

std::optional<Recordset::Row> Recordset::ReadRow(long long rowid) const {
  auto st = db_->Conn().Prepare("SELECT " + ColumnList(fields_) + " FROM " + QuoteName(table_) + " WHERE " + KeyTest());
  st->BindAll(std::vector<Variant>(1, KeyValue(rowid)));
  if (!st->Step()) return std::nullopt;
  Row row;
  row.rowid = rowid;
  row.values.reserve(fields_.size());
  int k = 0;
  for (const Field& f : fields_) {
    row.values.push_back(f.column.empty() ? Variant::Null() : st->Column(k++, f.type));
  }
  return row;
}

void Recordset::Edit() {
  RequireUpdatable();
  RequireCurrent();
  Row& current = rows_[static_cast<std::size_t>(pos_)];
  if (!HoldsStoredRows()) {
    auto fresh = ReadRow(current.rowid);
    if (!fresh) throw DbError(dberr::kRecordDeleted);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (!fields_[i].column.empty()) current.values[i] = fresh->values[i];
    }
  }
  buffer_ = current.values;
  changed_.assign(fields_.size(), false);
  editMode_ = EditMode::Edit;
}

bool Recordset::HoldsStoredRows() const {
  return readUnderLock_ != 0 && readUnderLock_ == db_->WriteLockSerial() && changesAtRead_ == db_->ChangesMade();
}

void Recordset::KeepInStep(bool wasInStep) {
  if (wasInStep) changesAtRead_ = db_->ChangesMade();
}

void Recordset::AddNew() {
  RequireUpdatable();
  buffer_.assign(fields_.size(), Variant::Null());
  changed_.assign(fields_.size(), false);
  deletedCurrent_ = false;
  editMode_ = EditMode::Add;
}

void Recordset::CancelUpdate() {
  RequireOpen();
  if (editMode_ == EditMode::None) throw DbError(dberr::kUpdateWithoutEdit);
  editMode_ = EditMode::None;
}

void Recordset::BeginWrites() {
  if (!db_->InTransaction()) writeLevel_ = db_->BeginLevel(true);
  db_->BeforeWrite();
}

void Recordset::WriteEdit() {
  std::string assignments;
  std::vector<Variant> values;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!changed_[i]) continue;
    assignments += (assignments.empty() ? "" : ", ") + QuoteName(fields_[i].column) + " = ?";
    values.push_back(buffer_[i]);
  }
  Row& current = rows_[static_cast<std::size_t>(pos_)];
  const bool inStep = HoldsStoredRows();
  if (!values.empty()) {
    BeginWrites();
    auto st = db_->Conn().Prepare("UPDATE " + QuoteName(table_) + " SET " + assignments + " WHERE " + KeyTest());
    values.push_back(KeyValue(current.rowid));
    st->BindAll(values);
    st->Step();
    if (db_->Conn().Changes() == 0) throw DbError(dberr::kRecordDeleted);
    KeepInStep(inStep);
  }
  if (inStep) {
    // The buffer holds each value as its column stores it.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (changed_[i]) current.values[i] = buffer_[i];
    }
    return;
  }
  auto fresh = ReadRow(current.rowid);
  if (!fresh) throw DbError(dberr::kRecordDeleted);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!fields_[i].column.empty()) current.values[i] = fresh->values[i];
  }
}

void Recordset::WriteAdd() {
  std::string names, marks;
  std::vector<Variant> values;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!changed_[i]) continue;
    names += (names.empty() ? "" : ", ") + QuoteName(fields_[i].column);
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(buffer_[i]);
  }
  const bool inStep = HoldsStoredRows();
  BeginWrites();
  const std::string sql = values.empty() ? "INSERT INTO " + QuoteName(table_) + " DEFAULT VALUES"
                                         : "INSERT INTO " + QuoteName(table_) + " (" + names + ") VALUES (" + marks + ")";
  {
    auto st = db_->Conn().Prepare(sql);
    st->BindAll(values);
    st->Step();
  }
  KeepInStep(inStep);
  auto fresh = ReadRow(db_->Conn().LastInsertId());
  if (!fresh) throw DbError(dberr::kRecordDeleted);
  // The row that was current stays current; at EOF the cursor stays at EOF.
  const bool atEnd = pos_ >= static_cast<long>(rows_.size());
  rows_.push_back(std::move(*fresh));
  if (atEnd) pos_ = static_cast<long>(rows_.size());
}

void Recordset::Update() {
  RequireOpen();
  if (editMode_ == EditMode::None) throw DbError(dberr::kUpdateWithoutEdit);
  RequireUpdatable();
  if (editMode_ == EditMode::Edit) {
    WriteEdit();
  } else {
    WriteAdd();
  }
  editMode_ = EditMode::None;
}

void Recordset::Delete() {
  RequireUpdatable();
  RequireCurrent();
  editMode_ = EditMode::None;
  const bool inStep = HoldsStoredRows();
  BeginWrites();
  {
    auto st = db_->Conn().Prepare("DELETE FROM " + QuoteName(table_) + " WHERE " + KeyTest());
    st->BindAll(std::vector<Variant>(1, KeyValue(rows_[static_cast<std::size_t>(pos_)].rowid)));
    st->Step();
  }
  KeepInStep(inStep);
  rows_.erase(rows_.begin() + pos_);
  deletedCurrent_ = true;
}

std::unique_ptr<Recordset> Recordset::Clone() const {
  RequireOpen();
  std::unique_ptr<Recordset> copy(new Recordset());
  copy->db_ = db_;
  copy->sql_ = sql_;
  copy->table_ = table_;
  copy->rowKey_ = rowKey_;
  copy->fields_ = fields_;
  copy->rows_ = rows_;
  return copy;
}

}  // namespace rudoru21::store
