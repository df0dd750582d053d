#include "store/CursorLayout.h"

#include <atomic>
#include <cstdint>

#include "store/Backend.h"
#include "store/SqlLexer.h"
#include "store/SqliteSupport.h"

namespace rudoru21::store::detail {

std::shared_ptr<CursorLayout> CursorLayout::Describe(const Query& st, int columns, std::string rowKey,
                                                     QueryStamp stamp) {
  auto layout = std::make_shared<CursorLayout>();
  layout->rowKey_ = std::move(rowKey);
  layout->stamp_ = stamp;
  layout->fields_.reserve(static_cast<std::size_t>(columns));
  std::string table;
  bool allFromTable = layout->Keyed();
  bool anyColumn = false;
  for (int i = 0; i < columns; ++i) {
    ResultColumn c = st.Describe(i);
    CursorField f;
    f.name = std::move(c.name);
    f.type = c.type;
    f.rowidKey = c.autoKey;
    if (!c.table.empty()) {
      if (table.empty()) table = c.table;
      if (EqualsNoCase(table, c.table)) {
        f.column = std::move(c.column);
        anyColumn = true;
      } else {
        allFromTable = false;
      }
    }
    layout->byName_.emplace(f.name, i);  // the first field of a name keeps it
    layout->fields_.push_back(std::move(f));
  }
  if (allFromTable && anyColumn) layout->table_ = std::move(table);
  return layout;
}

// A remembered index i answers for `name` when the field's name is `name`
// exactly: i was the first field whose name matched the text once asked for
// at that address, which then matched `name` too.
int CursorLayout::IndexOf(std::string_view name) const {
  RememberedLookup& slot =
      remembered_[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % kRememberedLookups];
  if (slot.index >= 0 && slot.data == name.data() && slot.size == name.size() &&
      fields_[static_cast<std::size_t>(slot.index)].name == name) {
    return slot.index;
  }
  const auto found = byName_.find(name);
  if (found == byName_.end()) return -1;
  slot = {name.data(), name.size(), found->second};
  return found->second;
}

// FNV-1a over the lower-cased bytes.
std::size_t CursorLayout::NameHash::operator()(std::string_view name) const {
  std::size_t hash = 14695981039346656037ull;
  for (char c : name) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    hash = (hash ^ static_cast<unsigned char>(lower)) * 1099511628211ull;
  }
  return hash;
}

bool CursorLayout::NameEqual::operator()(std::string_view a, std::string_view b) const { return EqualsNoCase(a, b); }

std::string CursorLayout::KeyTest() const { return QuoteName(rowKey_) + " = ?"; }

const std::string& CursorLayout::SelectByKeyText() {
  if (!selectByKey_.empty()) return selectByKey_;
  std::string columns;
  for (const CursorField& f : fields_) {
    if (f.column.empty()) continue;
    if (!columns.empty()) columns += ", ";
    columns += QuoteName(f.column);
  }
  selectByKey_ = "SELECT " + columns + " FROM " + QuoteName(table_) + " WHERE " + KeyTest();
  return selectByKey_;
}

const std::string& CursorLayout::DeleteText() {
  if (delete_.empty()) delete_ = "DELETE FROM " + QuoteName(table_) + " WHERE " + KeyTest();
  return delete_;
}

std::string CursorLayout::UpdateText(const std::vector<bool>& changed) const {
  std::string sql = "UPDATE " + QuoteName(table_) + " SET ";
  bool first = true;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!changed[i]) continue;
    if (!first) sql += ", ";
    first = false;
    sql += QuoteName(fields_[i].column);
    sql += " = ?";
  }
  sql += " WHERE ";
  sql += KeyTest();
  return sql;
}

const std::string& CursorLayout::InsertText(const std::vector<bool>& changed, bool returning) {
  if (!insert_.empty() && insertReturning_ == returning && insertChanged_ == changed) return insert_;
  std::string names, marks, back;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const CursorField& f = fields_[i];
    if (f.column.empty()) continue;
    std::string& list = changed[i] ? names : back;
    if (!list.empty()) list += ", ";
    list += QuoteName(f.column);
    if (changed[i]) marks += marks.empty() ? "?" : ", ?";
  }
  std::string sql = "INSERT INTO " + QuoteName(table_);
  sql += names.empty() ? " DEFAULT VALUES" : " (" + names + ") VALUES (" + marks + ")";
  if (returning && !back.empty()) sql += " RETURNING " + back;
  insert_ = std::move(sql);
  insertChanged_ = changed;
  insertReturning_ = returning;
  return insert_;
}

AddedRow CursorLayout::AddedRowOf(Connection& conn) {
  if (!addedRow_) addedRow_ = conn.AddedRowOf(table_);
  return *addedRow_;
}

namespace {

unsigned long long NextPlansSerial() {
  static std::atomic<unsigned long long> next{0};
  return ++next;
}

}  // namespace

CursorPlans::CursorPlans() : serial_(NextPlansSerial()) {}
CursorPlans::~CursorPlans() = default;
CursorPlans::CursorPlans(CursorPlans&&) noexcept = default;
CursorPlans& CursorPlans::operator=(CursorPlans&&) noexcept = default;

CursorPlan& CursorPlans::For(std::string_view sql, bool updatable) {
  auto& plans = updatable ? updatable_ : readOnly_;
  const auto found = plans.find(sql);
  if (found != plans.end()) return found->second;
  if (plans.size() >= kMaxPlans) {
    plans.clear();
    serial_ = NextPlansSerial();
  }
  return plans.emplace(std::string(sql), CursorPlan{}).first->second;
}

}  // namespace rudoru21::store::detail
