#include "taxpayers/mKumiaiT.h"

#include <charconv>
#include <limits>

#include "core/RuntimeError.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "store/Recordset.h"
#include "store/RecordMapping.h"
#include "taxpayers/mGroupT.h"

namespace rudoru21::mKumiaiT {
namespace {

// The taxpayer the event log names while one is loaded.
EventLogTaxpayer CurrentForEventLog() {
  const mKumiaiTBL& r = Current();
  if (r.KumiaiID == 0) return {};
  return {r.KumiaiID, r.UserName};
}

mKumiaiTBL& MakeRecord() {
  static mKumiaiTBL record;
  SetEventLogTaxpayerSource(&CurrentForEventLog);
  return record;
}

std::optional<long long> WholeNumberOfDigits(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  if (text.size() > 18) return std::numeric_limits<long long>::max();
  long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

mKumiaiTBL& Current() {
  static mKumiaiTBL& record = MakeRecord();
  return record;
}

bool& MyNumberKnown() {
  static bool known = true;
  return known;
}

StoredMyNumberEntry& StoredMyNumber() {
  static StoredMyNumberEntry entry;
  return entry;
}

namespace {

// The password column holds the personal-number cipher's stored form, which
// always ends in CR; a password typed by a user never does.
bool IsStoredPassword(const std::string& text) { return !text.empty() && text.back() == '\r'; }

std::string PasswordFromColumn(const std::string& column) {
  if (!IsStoredPassword(column)) return column;  // a row written before passwords were enciphered
  std::string plain;
  return DecRoderCode(column, plain) ? plain : column;
}

std::string PasswordForColumn(const std::string& password) {
  if (password.empty() || IsStoredPassword(password)) return password;
  std::string stored;
  if (!EncRoderCode(password, stored)) {
    throw RuntimeError(err::kDbGeneric, "the taxpayer's password cannot be enciphered");
  }
  return stored;
}

}  // namespace

void ReadRow(store::Recordset& rs, mKumiaiTBL& record) {
  store::ReadRecord(rs, record);
  record.Password = PasswordFromColumn(record.Password);
}

void WriteRow(store::Recordset& rs, const mKumiaiTBL& record) {
  mKumiaiTBL copy = record;
  copy.Password = PasswordForColumn(record.Password);
  store::WriteRecord(rs, copy);
}

bool PasswordInClear(store::Recordset& rs) {
  std::string column;
  store::TransferField(rs, "Password", column, store::TransferDirection::Read);
  return !column.empty() && !IsStoredPassword(column);
}

void Clear() {
  Current() = mKumiaiTBL{};
  Current().GroupID = mGroupT::Current().GroupID;
  MyNumberKnown() = true;
  StoredMyNumber() = {};
}

bool IsElderly(Date birthDay, Long reportYear) {
  if (birthDay.IsZero()) return true;
  const Date base = Date::FromYmd(1937, 1, 1);
  const Date limit = reportYear > 2001 ? base.AddYears(reportYear - 2001) : base;
  return birthDay.DateOnly() <= limit;
}

Long NextKumiaiNo(const std::vector<std::string>& storedNumbers) {
  long long largest = 0;
  for (const std::string& text : storedNumbers) {
    const std::optional<long long> n = WholeNumberOfDigits(text);
    if (n && *n <= std::numeric_limits<Long>::max() && *n > largest) largest = *n;
  }
  if (largest == std::numeric_limits<Long>::max()) return -1;
  return static_cast<Long>(largest + 1);
}

}  // namespace rudoru21::mKumiaiT
