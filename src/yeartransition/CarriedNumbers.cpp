#include "yeartransition/CarriedNumbers.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>

#include "core/RuntimeError.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "frame/mSysCipher.h"
#include "platform/Registry.h"
#include "store/DbError.h"
#include "store/Installer.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "taxpayers/CMyNumberT.h"
#include "taxpayers/mMyNumberT.h"
#include "yeartransition/NextYearRules.h"

namespace rudoru21::mNextYear {

namespace {

constexpr Long kLastYear = kTaxYear - 1;

// The rows of a return that hold a personal-number key, besides the taxpayer's.
constexpr std::string_view kFamilyNumberTables[] = {"SK_HaigusyaKojyoTBL", "SK_FuyoKojyoTBL", "SK_JigyoSenjusyaTBL"};
constexpr std::string_view kTaxpayerTable = "KumiaiTbl";
constexpr std::string_view kKeyColumn = "MyNumberID";

bool HasKeyColumn(store::Database& db, std::string_view table) {
  if (!db.TableExists(table)) return false;
  const auto columns = db.TableColumns(table);
  return std::any_of(columns.begin(), columns.end(), [](const auto& c) { return SameName(c.name, kKeyColumn); });
}

void AddKeys(store::Database& db, const std::string& sql, const std::vector<Variant>& params,
             std::set<std::string>& keys) {
  auto rs = db.OpenRecordset(sql, params, store::LockMode::ReadOnly);
  for (; !rs->IsEOF(); rs->MoveNext()) {
    const Variant key = rs->Value(0);
    if (!key.IsNull() && !key.ToString().empty()) keys.insert(key.ToString());
  }
}

// Overwrites a plain number before its memory is given back.
void Wipe(std::string& plain) {
  std::fill(plain.begin(), plain.end(), '\0');
  plain.clear();
}

std::shared_ptr<store::Database> OpenLastYearsStore(const std::optional<NumberStore>& lastYears) {
  const std::string key = SysSettingsKey(kLastYear, false);
  if (!lastYears) {
    throw RuntimeError(store::dberr::kCannotOpen,
                       "last year's personal-number store was not found (no " + store::SubFileName(kLastYear) +
                           " in the folders that " + key + " names in " + platform::Registry::FilePath() + ")");
  }
  if (lastYears->passPhrase.empty()) {
    throw RuntimeError(store::dberr::kNotValidPassword, "last year's personal-number store " + lastYears->file +
                                                            " has no pass phrase (" + kMyNumPassPhraseValue + " of " +
                                                            key + ")");
  }
  store::Database::OpenOptions open;
  open.readOnly = true;
  open.leaveNoTrace = true;
  open.copyFolder = CSYS().WorkDir();
  open.password = lastYears->passPhrase;
  try {
    return store::Database::Open(lastYears->file, open);
  } catch (const RuntimeError& e) {
    if (e.Number() == store::dberr::kNotValidPassword) {
      throw RuntimeError(e.Number(), "last year's personal-number store " + lastYears->file +
                                         " does not open with last year's pass phrase (" + kMyNumPassPhraseValue +
                                         " of " + key + ")");
    }
    throw RuntimeError(e.Number(), "last year's personal-number store " + lastYears->file + " cannot be opened: " +
                                       e.what());
  }
}

// `stored`, enciphered with last year's pass phrase, deciphered and
// enciphered again with this year's in memory; nullopt when last year's does
// not decipher it. Raises when it cannot be enciphered (`what` names it).
std::optional<std::string> EncipheredAgain(const std::string& stored, const std::string& lastPhrase,
                                           const char* what) {
  std::string plain;
  if (!DecRoderCodeWith(lastPhrase, stored, plain)) return std::nullopt;
  std::string enciphered;
  const bool ok = EncRoderCode(plain, enciphered);
  Wipe(plain);
  if (!ok) {
    throw RuntimeError(err::kDbCannotOpen, std::string(what) + " cannot be enciphered with this year's pass phrase (" +
                                               kMyNumPassPhraseValue + ")");
  }
  return enciphered;
}

// This year's stored text of last year's: the same text under the same pass
// phrase, else the number deciphered and enciphered again. Text that does not
// decipher reads as no number in either year.
std::string ReEnciphered(const std::string& stored, const std::string& lastPhrase, const std::string& thisPhrase) {
  if (stored.empty() || lastPhrase == thisPhrase) return stored;
  return EncipheredAgain(stored, lastPhrase, "a personal number").value_or("");
}

}  // namespace

std::optional<NumberStore> LastYearsNumberStore() {
  namespace fs = std::filesystem;
  const std::string key = SysSettingsKey(kLastYear, false);
  const std::string name = store::SubFileName(kLastYear);
  std::string installFolder = platform::Registry::ReadText(key, regname::kInstallFolder).value_or("");
  if (!installFolder.empty() && installFolder.back() != '/') installFolder += '/';
  std::error_code ec;
  for (const std::string& folder : {PersonalNumberFolderOfKey(key, kLastYear), installFolder}) {
    if (folder.empty() || !fs::is_regular_file(folder + name, ec)) continue;
    return NumberStore{folder + name, platform::Registry::ReadText(key, kMyNumPassPhraseValue).value_or("")};
  }
  return std::nullopt;
}

std::vector<std::string> CarriedNumberKeys(store::Database& source, bool withTaxpayers, const std::string& returns,
                                           const std::vector<Variant>& params) {
  std::set<std::string> keys;
  if (withTaxpayers && HasKeyColumn(source, kTaxpayerTable)) {
    AddKeys(source, "SELECT MyNumberID FROM " + Quoted(kTaxpayerTable), {}, keys);
  }
  for (std::string_view table : kFamilyNumberTables) {
    if (!HasKeyColumn(source, table)) continue;
    AddKeys(source, "SELECT MyNumberID FROM " + Quoted(table) + " WHERE DecID IN (" + returns + ")", params, keys);
  }
  return {keys.begin(), keys.end()};
}

Long CopyCarriedNumbers(const std::optional<NumberStore>& lastYears, const std::vector<std::string>& keys,
                        bool replacePresent) {
  if (keys.empty()) return 0;
  auto source = OpenLastYearsStore(lastYears);
  const std::string thisPhrase = MyNumPassPhrase();
  CMyNumberT holder;  // keeps this year's store open for the copy
  const DatabaseHandle& target = mMyNumberT::SubDatabase();
  if (!target || !target->IsOpen()) {
    throw RuntimeError(store::dberr::kCannotOpen,
                       "this year's personal-number store " + CSYS().MyNumDir() + kSubDataFileName + " cannot be opened");
  }
  Long written = 0;
  store::Transaction tx(*target);
  for (const std::string& key : keys) {
    const Variant stored = source->Lookup("SELECT MyNumVal FROM MyNumInfo WHERE MyNumID = ?", {Variant(key)});
    if (stored.IsNull() && source->Lookup("SELECT 1 FROM MyNumInfo WHERE MyNumID = ?", {Variant(key)}).IsNull()) {
      continue;
    }
    const bool present = !target->Lookup("SELECT 1 FROM MyNumInfo WHERE MyNumID = ?", {Variant(key)}).IsNull();
    if (present && !replacePresent) continue;
    const std::string value =
        ReEnciphered(stored.IsNull() ? std::string() : stored.ToString(), lastYears->passPhrase, thisPhrase);
    target->Execute(present ? "UPDATE MyNumInfo SET MyNumVal = ?1 WHERE MyNumID = ?2"
                            : "INSERT INTO MyNumInfo (MyNumVal, MyNumID) VALUES (?1, ?2)",
                    {Variant(value), Variant(key)});
    ++written;
  }
  tx.Commit();
  source->Close();
  return written;
}

namespace {

// The stored form of an enciphered password ends in CR; a typed one never does.
bool IsEncipheredPassword(const std::string& text) { return !text.empty() && text.back() == '\r'; }

}  // namespace

Long ReEncipherTaxpayerPasswords(store::Database& target, std::optional<Long> kumiaiID) {
  const std::string key = SysSettingsKey(kLastYear, false);
  const std::string lastPhrase = platform::Registry::ReadText(key, kMyNumPassPhraseValue).value_or("");
  const std::string thisPhrase = MyNumPassPhrase();
  if (lastPhrase == thisPhrase) return 0;
  const std::string which = kumiaiID ? " WHERE KumiaiID = ?" : "";
  const std::vector<Variant> params = kumiaiID ? std::vector<Variant>{Variant(*kumiaiID)} : std::vector<Variant>{};
  auto rs = target.OpenRecordset("SELECT KumiaiID, Password FROM " + std::string(kTaxpayerTable) + which, params);
  Long written = 0;
  for (; !rs->IsEOF(); rs->MoveNext()) {
    const Variant column = rs->Value("Password");
    const std::string stored = column.IsNull() ? std::string() : column.ToString();
    if (!IsEncipheredPassword(stored)) continue;
    if (lastPhrase.empty()) {
      throw RuntimeError(store::dberr::kNotValidPassword,
                         "the taxpayers' passwords of last year's file cannot be deciphered: " + key + " in " +
                             platform::Registry::FilePath() + " has no " + kMyNumPassPhraseValue);
    }
    // Text that last year's pass phrase does not decipher was not written
    // with it: it stays as it is rather than being lost.
    const std::optional<std::string> enciphered = EncipheredAgain(stored, lastPhrase, "a taxpayer's password");
    if (!enciphered) continue;
    rs->Edit();
    rs->SetValue("Password", Variant(*enciphered));
    rs->Update();
    ++written;
  }
  rs->Close();
  return written;
}

}  // namespace rudoru21::mNextYear
