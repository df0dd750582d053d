#include "taxpayers/mKumiaiT.h"

#include <charconv>
#include <limits>

#include "core/RuntimeError.h"
#include "declaration/mDeclarationT.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "store/Recordset.h"
#include "store/TransferField.h"
#include "taxpayers/mGroupT.h"

namespace rudoru21::mKumiaiT {
namespace {

using store::TransferDirection;

enum class Access { ReadWrite, ReadOnly };

// Calls visit(column, member, access) for every transferred column, in
// record order.
template <typename Record, typename Visit>
void ForEachColumn(Record& r, Visit visit) {
  constexpr Access rw = Access::ReadWrite;
  visit("GroupID", r.GroupID, rw);
  visit("KumiaiNo", r.KumiaiNo, rw);
  visit("KumiaiID", r.KumiaiID, Access::ReadOnly);
  visit("UserName", r.UserName, rw);
  visit("Furi", r.Furi, rw);
  visit("ZipCode", r.ZipCode, rw);
  visit("Jusyo1", r.Jyusyo1, rw);
  visit("Jusyo2", r.Jyusyo2, rw);
  visit("Janjusyo1", r.Janjyusyo1, rw);
  visit("Janjusyo2", r.Janjyusyo2, rw);
  visit("Sex", r.Sex, rw);
  visit("HeadName", r.HeadName, rw);
  visit("Zokugara", r.Zokugara, rw);
  visit("BirthDay", r.BirthDay, rw);
  visit("Tel", r.Tel, rw);
  visit("TelFlg", r.TelFlg, rw);
  visit("HogenA", r.HogenA, rw);
  visit("HogenB", r.HogenB, rw);
  visit("HogenBun", r.HogenBun, rw);
  visit("HogenSon", r.HogenSon, rw);
  visit("HogenB", r.HogenSyu, Access::ReadOnly);
  visit("Job", r.Job, rw);
  visit("Yago", r.Yago, rw);
  visit("BankName", r.BankName, rw);
  visit("BankType", r.BankType, rw);
  visit("BranchName", r.BranchName, rw);
  visit("BranchType", r.BranchType, rw);
  visit("POName", r.POName, rw);
  visit("AccountType", r.AccountType, rw);
  visit("Et", r.Et, rw);
  visit("AccountNumber", r.AccountNumber, rw);
  visit("ZeiOffice", r.ZeiOffice, rw);
  visit("ZeiManName", r.ZeiManName, rw);
  visit("ZeiManJusyo1", r.ZeiManJyusyo1, rw);
  visit("ZeiManJusyo2", r.ZeiManJyusyo2, rw);
  visit("ZeiManTel", r.ZeiManTel, rw);
  visit("B_Type", r.B_Type, rw);
  visit("Password", r.Password, rw);
  visit("HaveDoc", r.HaveDoc, rw);
  visit("SyuseiMode", r.SyuseiMode, rw);
  visit("BankName2", r.BankName2, rw);
  visit("BankType2", r.BankType2, rw);
  visit("BranchName2", r.BranchName2, rw);
  visit("BranchType2", r.BranchType2, rw);
  visit("AccountType2", r.AccountType2, rw);
  visit("Et2", r.Et2, rw);
  visit("AccountNumber2", r.AccountNumber2, rw);
  visit("NozeiType", r.NozeiType, rw);
  visit("Biko1", r.Biko1, rw);
  visit("Biko2", r.Biko2, rw);
  visit("RiyoshaNo", r.RiyoshaNo, rw);
  visit("JanJusyoCheck", r.JanJusyoCheck, rw);
  visit("eTaxCheck", r.eTaxCheck, rw);
  visit("AdrCode", r.AdrCode, rw);
  visit("JanAdrCode", r.JanAdrCode, rw);
  visit("SofuTokki", r.SofuTokki, rw);
  visit("MyNumberID", r.MyNumberID, rw);
  visit("SyogaiKbn", r.SyogaiKbn, rw);
  visit("TsuchiKibo", r.TsuchiKibo, rw);
  visit("KotekiKyufu", r.KotekiKyufu, rw);
}

// The taxpayer the event log names while one is loaded.
EventLogTaxpayer CurrentForEventLog() {
  const mKumiaiTBL& r = Current();
  if (r.KumiaiID == 0) return {};
  return {r.KumiaiID, r.UserName};
}

// A form change of the return (SetTypeOfB_Type) is kept with its taxpayer.
void TakeFormTypeOfReturn(Long b_Type) { Current().B_Type = b_Type; }

mKumiaiTBL& MakeRecord() {
  static mKumiaiTBL record;
  SetEventLogTaxpayerSource(&CurrentForEventLog);
  mDeclarationT::SetTaxpayerB_TypeSink(&TakeFormTypeOfReturn);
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
  ForEachColumn(record, [&rs](std::string_view column, auto& member, Access) {
    store::TransferField(rs, column, member, TransferDirection::Read);
  });
  record.Password = PasswordFromColumn(record.Password);
}

void WriteRow(store::Recordset& rs, const mKumiaiTBL& record) {
  mKumiaiTBL copy = record;
  copy.Password = PasswordForColumn(record.Password);
  ForEachColumn(copy, [&rs](std::string_view column, auto& member, Access access) {
    if (access != Access::ReadOnly) store::TransferFieldOrRaise(rs, column, member, TransferDirection::Write);
  });
}

void Clear() {
  Current() = mKumiaiTBL{};
  Current().GroupID = mGroupT::Current().GroupID;
  MyNumberKnown() = true;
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
