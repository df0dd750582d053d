/*
 * Reads and writes the taxpayer register (KumiaiTbl) through the one process-wide current record
 * that K() returns, along with the taxpayer's personal number, kept apart in the my_number_entries
 * store. Create and CreateByKumiaiID load a row and then its number; MyNumberKnown and
 * StoredMyNumber record whether the number was read and what is stored, so Save writes the number
 * only when it changed. Save and Insert take the group from the current group record, store the
 * number before writing the row inside one transaction, and on an exception remove an entry they
 * just made and restore the key. ReMove deletes the row first and the number after. The flag
 * accessors work either on the record or on a value the caller passes in.
 */
#include "taxpayers/CKumiaiT.h"

#include <memory>
#include <vector>

#include "core/RuntimeError.h"
#include "frame/CSYS.h"
#include "frame/mSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "store/Transaction.h"
#include "store/TransferField.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/FormTypeBits.h"
#include "taxpayers/KumiaiNoFormat.h"
#include "taxpayers/MyNumberEntries.h"
#include "taxpayers/mGroupT.h"
#include "taxpayers/mKumiaiT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

using store::LockMode;
using store::TransferDirection;

// The record every CKumiaiT shares; writes through it are seen by all objects.
mKumiaiTBL& K() { return mKumiaiT::Current(); }
// Writes and the status queries use this group, not the GroupID the taxpayer record holds.
Long CurrentGroupID() { return mGroupT::Current().GroupID; }

// A taxpayer number identifies one taxpayer within a group; Save, Insert and ChangeKumiaiNo keep
// it that way by testing before they write.
constexpr const char* kSelectByNumber = "SELECT * FROM KumiaiTbl WHERE GroupID = ? AND KumiaiNo = ?";

std::unique_ptr<store::Recordset> OpenByNumber(Long groupID, const std::string& kumiaiNo, LockMode mode) {
  return ProcessDataBase()->OpenRecordset(kSelectByNumber, {Variant(groupID), Variant(kumiaiNo)}, mode);
}

// Reads the personal number of the record's MyNumberID from the store. When
// the store cannot be read, the number is marked unknown so that a later
// save does not overwrite the stored one with the empty text.
void LoadMyNumber() {
  // An empty optional means the store could not be read, as opposed to an empty number.
  const std::optional<std::string> number = my_number_entries::Read(K().MyNumberID);
  K().MyNumber = number.value_or("");
  mKumiaiT::MyNumberKnown() = number.has_value();
  // This snapshot of key and number as stored is what MyNumberToStore compares against; after a
  // failed read it is the empty entry.
  mKumiaiT::StoredMyNumber() = number ? mKumiaiT::StoredMyNumberEntry{K().MyNumberID, *number} : mKumiaiT::StoredMyNumberEntry{};
}

// Whether a save has a personal number to write: a known one that is not
// stored under the record's key already (no entry is made for no number).
bool MyNumberToStore() {
  // A number that was never read successfully or set is never written, so an empty text from a
  // failed read cannot replace the stored one.
  if (!mKumiaiT::MyNumberKnown()) return false;
  // Without a key, only a non-empty number makes a new entry.
  if (K().MyNumberID.empty()) return !K().MyNumber.empty();
  const mKumiaiT::StoredMyNumberEntry& stored = mKumiaiT::StoredMyNumber();
  // With a key, a write is needed only when the key or the number differs from the snapshot:
  // reloading and saving unchanged writes nothing, and calling SetMyNumber with another number
  // writes it.
  return stored.id != K().MyNumberID || stored.number != K().MyNumber;
}

// Loads the first row of the cursor into the record, then its personal number.
Long LoadFrom(store::Recordset& rs) {
  // Only the first row is loaded; the count tells the caller how many matched.
  const Long rows = rs.RecordCount();
  if (rows > 0) {
    mKumiaiT::ReadRow(rs, K());
    LoadMyNumber();
  }
  return rows;
}

// An entry that cannot be removed is swept by the store's clean-up, since
// nothing refers to it.
void RemoveNewMyNumber(const std::string& id) {
  // ResumeNext keeps a failed removal from leaving this function, so the caller's error path goes
  // on.
  ResumeNext("CKumiaiT.RemoveNewMyNumber", [&] { my_number_entries::Remove({id}); });
}

// A return of the taxpayer: the lowest DeclarationID, 0 when none.
Long FirstDecID(Long kumiaiID) {
  // Ordering by DeclarationID and taking one row gives the lowest ID; Null means the taxpayer has
  // no return.
  const Variant id = ProcessDataBase()->Lookup(
      "SELECT DeclarationID FROM DeclarationTbl WHERE KumiaiID = ? ORDER BY DeclarationID LIMIT 1",
      {Variant(kumiaiID)});
  return id.IsNull() ? 0 : id.ToLong();
}

// A non-numeric value or 0 counts as nozei; 1 counts as kanpu.
bool IsNozei(const Variant& area) { return !area.IsNumeric() || area.ToDouble() == 0.0; }

}  // namespace

Long CKumiaiT::GroupID() const { return K().GroupID; }
void CKumiaiT::SetGroupID(Long value) { K().GroupID = value; }
std::string CKumiaiT::KumiaiNo() const { return K().KumiaiNo; }
void CKumiaiT::SetKumiaiNo(const std::string& value) { K().KumiaiNo = value; }
Long CKumiaiT::KumiaiID() const { return K().KumiaiID; }
void CKumiaiT::SetKumiaiID(Long value) { K().KumiaiID = value; }
std::string CKumiaiT::UserName() const { return K().UserName; }
void CKumiaiT::SetUserName(const std::string& value) { K().UserName = value; }
std::string CKumiaiT::Furi() const { return K().Furi; }
void CKumiaiT::SetFuri(const std::string& value) { K().Furi = value; }
std::string CKumiaiT::ZipCode() const { return K().ZipCode; }
void CKumiaiT::SetZipCode(const std::string& value) { K().ZipCode = value; }
std::string CKumiaiT::Jyusyo1() const { return K().Jyusyo1; }
void CKumiaiT::SetJyusyo1(const std::string& value) { K().Jyusyo1 = value; }
std::string CKumiaiT::Jyusyo2() const { return K().Jyusyo2; }
void CKumiaiT::SetJyusyo2(const std::string& value) { K().Jyusyo2 = value; }
std::string CKumiaiT::Janjyusyo1() const { return K().Janjyusyo1; }
void CKumiaiT::SetJanjyusyo1(const std::string& value) { K().Janjyusyo1 = value; }
std::string CKumiaiT::Janjyusyo2() const { return K().Janjyusyo2; }
void CKumiaiT::SetJanjyusyo2(const std::string& value) { K().Janjyusyo2 = value; }
Long CKumiaiT::Sex() const { return K().Sex; }
void CKumiaiT::SetSex(Long value) { K().Sex = value; }
std::string CKumiaiT::HeadName() const { return K().HeadName; }
void CKumiaiT::SetHeadName(const std::string& value) { K().HeadName = value; }
std::string CKumiaiT::Zokugara() const { return K().Zokugara; }
void CKumiaiT::SetZokugara(const std::string& value) { K().Zokugara = value; }
Date CKumiaiT::BirthDay() const { return K().BirthDay; }
void CKumiaiT::SetBirthDay(Date value) { K().BirthDay = value; }
std::string CKumiaiT::Tel() const { return K().Tel; }
void CKumiaiT::SetTel(const std::string& value) { K().Tel = value; }
Long CKumiaiT::TelFlg() const { return K().TelFlg; }
void CKumiaiT::SetTelFlg(Long value) { K().TelFlg = value; }
std::string CKumiaiT::HogenA() const { return K().HogenA; }
void CKumiaiT::SetHogenA(const std::string& value) { K().HogenA = value; }
std::string CKumiaiT::HogenB() const { return K().HogenB; }
void CKumiaiT::SetHogenB(const std::string& value) { K().HogenB = value; }
std::string CKumiaiT::HogenBun() const { return K().HogenBun; }
void CKumiaiT::SetHogenBun(const std::string& value) { K().HogenBun = value; }
std::string CKumiaiT::HogenSon() const { return K().HogenSon; }
void CKumiaiT::SetHogenSon(const std::string& value) { K().HogenSon = value; }
std::string CKumiaiT::HogenSyu() const { return K().HogenSyu; }
void CKumiaiT::SetHogenSyu(const std::string& value) { K().HogenSyu = value; }
std::string CKumiaiT::Job() const { return K().Job; }
void CKumiaiT::SetJob(const std::string& value) { K().Job = value; }
std::string CKumiaiT::Yago() const { return K().Yago; }
void CKumiaiT::SetYago(const std::string& value) { K().Yago = value; }
std::string CKumiaiT::BankName() const { return K().BankName; }
void CKumiaiT::SetBankName(const std::string& value) { K().BankName = value; }
Long CKumiaiT::BankType() const { return K().BankType; }
void CKumiaiT::SetBankType(Long value) { K().BankType = value; }
std::string CKumiaiT::BranchName() const { return K().BranchName; }
void CKumiaiT::SetBranchName(const std::string& value) { K().BranchName = value; }
Long CKumiaiT::BranchType() const { return K().BranchType; }
void CKumiaiT::SetBranchType(Long value) { K().BranchType = value; }
std::string CKumiaiT::POName() const { return K().POName; }
void CKumiaiT::SetPOName(const std::string& value) { K().POName = value; }
Long CKumiaiT::AccountType() const { return K().AccountType; }
void CKumiaiT::SetAccountType(Long value) { K().AccountType = value; }
std::string CKumiaiT::Et() const { return K().Et; }
void CKumiaiT::SetEt(const std::string& value) { K().Et = value; }
std::string CKumiaiT::AccountNumber() const { return K().AccountNumber; }
void CKumiaiT::SetAccountNumber(const std::string& value) { K().AccountNumber = value; }
std::string CKumiaiT::ZeiOffice() const { return K().ZeiOffice; }
void CKumiaiT::SetZeiOffice(const std::string& value) { K().ZeiOffice = value; }
std::string CKumiaiT::ZeiManName() const { return K().ZeiManName; }
void CKumiaiT::SetZeiManName(const std::string& value) { K().ZeiManName = value; }
std::string CKumiaiT::ZeiManJyusyo1() const { return K().ZeiManJyusyo1; }
void CKumiaiT::SetZeiManJyusyo1(const std::string& value) { K().ZeiManJyusyo1 = value; }
std::string CKumiaiT::ZeiManJyusyo2() const { return K().ZeiManJyusyo2; }
void CKumiaiT::SetZeiManJyusyo2(const std::string& value) { K().ZeiManJyusyo2 = value; }
std::string CKumiaiT::ZeiManTel() const { return K().ZeiManTel; }
void CKumiaiT::SetZeiManTel(const std::string& value) { K().ZeiManTel = value; }
Long CKumiaiT::B_Type() const { return K().B_Type; }
void CKumiaiT::SetB_Type(Long value) { K().B_Type = value; }
std::string CKumiaiT::Password() const { return K().Password; }
void CKumiaiT::SetPassword(const std::string& value) { K().Password = value; }
Long CKumiaiT::HaveDoc() const { return K().HaveDoc; }
void CKumiaiT::SetHaveDoc(Long value) { K().HaveDoc = value; }
Long CKumiaiT::SyuseiMode() const { return K().SyuseiMode; }
void CKumiaiT::SetSyuseiMode(Long value) { K().SyuseiMode = value; }
std::string CKumiaiT::BankName2() const { return K().BankName2; }
void CKumiaiT::SetBankName2(const std::string& value) { K().BankName2 = value; }
Long CKumiaiT::BankType2() const { return K().BankType2; }
void CKumiaiT::SetBankType2(Long value) { K().BankType2 = value; }
std::string CKumiaiT::BranchName2() const { return K().BranchName2; }
void CKumiaiT::SetBranchName2(const std::string& value) { K().BranchName2 = value; }
Long CKumiaiT::BranchType2() const { return K().BranchType2; }
void CKumiaiT::SetBranchType2(Long value) { K().BranchType2 = value; }
Long CKumiaiT::AccountType2() const { return K().AccountType2; }
void CKumiaiT::SetAccountType2(Long value) { K().AccountType2 = value; }
std::string CKumiaiT::Et2() const { return K().Et2; }
void CKumiaiT::SetEt2(const std::string& value) { K().Et2 = value; }
std::string CKumiaiT::AccountNumber2() const { return K().AccountNumber2; }
void CKumiaiT::SetAccountNumber2(const std::string& value) { K().AccountNumber2 = value; }
Long CKumiaiT::NozeiType() const { return K().NozeiType; }
void CKumiaiT::SetNozeiType(Long value) { K().NozeiType = value; }
std::string CKumiaiT::Biko1() const { return K().Biko1; }
void CKumiaiT::SetBiko1(const std::string& value) { K().Biko1 = value; }
std::string CKumiaiT::Biko2() const { return K().Biko2; }
void CKumiaiT::SetBiko2(const std::string& value) { K().Biko2 = value; }
std::string CKumiaiT::RiyoshaNo() const { return K().RiyoshaNo; }
void CKumiaiT::SetRiyoshaNo(const std::string& value) { K().RiyoshaNo = value; }
Long CKumiaiT::JanJusyoCheck() const { return K().JanJusyoCheck; }
void CKumiaiT::SetJanJusyoCheck(Long value) { K().JanJusyoCheck = value; }
Long CKumiaiT::eTaxCheck() const { return K().eTaxCheck; }
void CKumiaiT::SeteTaxCheck(Long value) { K().eTaxCheck = value; }
Long CKumiaiT::AdrCode() const { return K().AdrCode; }
void CKumiaiT::SetAdrCode(Long value) { K().AdrCode = value; }
Long CKumiaiT::JanAdrCode() const { return K().JanAdrCode; }
void CKumiaiT::SetJanAdrCode(Long value) { K().JanAdrCode = value; }
std::string CKumiaiT::SofuTokki() const { return K().SofuTokki; }
void CKumiaiT::SetSofuTokki(const std::string& value) { K().SofuTokki = value; }
std::string CKumiaiT::MyNumberID() const { return K().MyNumberID; }
void CKumiaiT::SetMyNumberID(const std::string& value) { K().MyNumberID = value; }
Long CKumiaiT::TsuchiKibo() const { return K().TsuchiKibo; }
void CKumiaiT::SetTsuchiKibo(Long value) { K().TsuchiKibo = value; }
Long CKumiaiT::KotekiKyufu() const { return K().KotekiKyufu; }
void CKumiaiT::SetKotekiKyufu(Long value) { K().KotekiKyufu = value; }

std::string CKumiaiT::MyNumber() const { return K().MyNumber; }
// Marking the number known lets a later Save write it even after the load failed to read the
// stored one.
void CKumiaiT::SetMyNumber(const std::string& value) {
  K().MyNumber = value;
  mKumiaiT::MyNumberKnown() = true;
}

// SyogaiKbn is held as Currency; a value that cannot convert to Long gives 0.
Long CKumiaiT::SyogaiKbn() const {
  try {
    return CLng(K().SyogaiKbn);
  } catch (...) {
    return 0;
  }
}
void CKumiaiT::SetSyogaiKbn(Long value) { K().SyogaiKbn = Currency(value); }

// Read from the file, not from the record, by current group and KumiaiID; no row or several rows
// give 0.
Long CKumiaiT::GyomuStatus() const {
  try {
    auto rs = ProcessDataBase()->OpenRecordset("SELECT GyomuStatus FROM KumiaiTBL WHERE GroupID = ? AND KumiaiID = ?",
                                               {Variant(CurrentGroupID()), Variant(K().KumiaiID)}, LockMode::ReadOnly);
    if (rs->RecordCount() != 1) return 0;
    Long status = 0;
    store::TransferField(*rs, "GyomuStatus", status, TransferDirection::Read);
    return status;
  } catch (...) {
    return 0;
  }
}

// A property write has no result; the next read shows the stored value.
void CKumiaiT::SetGyomuStatus(Long value) {
  ResumeNext("CKumiaiT.SetGyomuStatus", [&] {
    ProcessDataBase()->Execute("UPDATE KumiaiTBL SET GyomuStatus = ? WHERE GroupID = ? AND KumiaiID = ?",
                               {Variant(value), Variant(CurrentGroupID()), Variant(K().KumiaiID)});
  });
}

void CKumiaiT::Clear() { mKumiaiT::Clear(); }

// Only KumiaiNo survives the Clear; on no match the record stays cleared but for the number.
Long CKumiaiT::Create() {
  try {
    const std::string kumiaiNo = K().KumiaiNo;
    mKumiaiT::Clear();
    K().KumiaiNo = kumiaiNo;
    auto rs = OpenByNumber(K().GroupID, kumiaiNo, LockMode::ReadOnly);
    return LoadFrom(*rs);
  } catch (...) {
    return -1;
  }
}

// Looks up by KumiaiID in every group.
Long CKumiaiT::CreateByKumiaiID(Long iKumiaiID) {
  try {
    mKumiaiT::Clear();
    auto rs = ProcessDataBase()->OpenRecordset("SELECT * FROM KumiaiTbl WHERE KumiaiID = ?", {Variant(iKumiaiID)},
                                               LockMode::ReadOnly);
    return LoadFrom(*rs);
  } catch (...) {
    return -1;
  }
}

Long CKumiaiT::Save() {
  // Kept so that an exception puts back the key the record had before the save.
  const std::string previousID = K().MyNumberID;
  std::string newEntry;
  try {
    // The taxpayer is always filed under the current group, whatever GroupID the record held.
    K().GroupID = CurrentGroupID();
    bool added = false;
    {
      const std::shared_ptr<store::Database> db = ProcessDataBase();
      // The early returns for 3 and -1 leave this block without reaching Commit.
      store::Transaction tx(*db);
      auto rs = OpenByNumber(K().GroupID, K().KumiaiNo, LockMode::Optimistic);
      if (rs->RecordCount() > 0) {
        // The number belongs to another taxpayer than the loaded one:
        // writing would overwrite that taxpayer.
        Long foundID = 0;
        store::TransferField(*rs, "KumiaiID", foundID, TransferDirection::Read);
        // KumiaiID 0 is a record never loaded from the file, so it may take over the row with that
        // number. Example: loaded taxpayer 12 with a number stored for taxpayer 15 gives 3.
        if (K().KumiaiID != 0 && foundID != K().KumiaiID) return 3;
      }
      if (MyNumberToStore()) {
        // The number is stored before the row, so the row can refer to the key the store returns.
        const std::optional<std::string> id = my_number_entries::Store(previousID, K().MyNumber);
        if (!id) return -1;
        // Only an entry made with no previous key is remembered, so the error path removes that
        // one and not an entry the taxpayer already had.
        if (previousID.empty()) newEntry = *id;
        K().MyNumberID = *id;
        mKumiaiT::StoredMyNumber() = {*id, K().MyNumber};
      }
      // Tested on the stored row before WriteRow replaces its contents.
      const bool passwordInClear = rs->RecordCount() > 0 && mKumiaiT::PasswordInClear(*rs);
      if (rs->RecordCount() > 0) {
        rs->Edit();
      } else {
        rs->AddNew();
        added = true;
      }
      // The written row carries the key just stored, if any.
      mKumiaiT::WriteRow(*rs, K());
      rs->Update();
      rs->Close();
      // The clear password must not outlive its commit in the file's log.
      if (passwordInClear) db->Checkpoint();
      tx.Commit();
    }
    // A new row gets its KumiaiID from the file; reloading by number brings it into the record.
    // The reload's result does not change the return.
    if (added) Create();
    return 0;
  } catch (...) {
    // Undone in order: the entry made by this call, then the record's key.
    if (!newEntry.empty()) RemoveNewMyNumber(newEntry);
    K().MyNumberID = previousID;
    return -1;
  }
}

Long CKumiaiT::Insert() {
  const std::string previousID = K().MyNumberID;
  std::string newEntry;
  try {
    K().GroupID = CurrentGroupID();
    {
      // The file's write lock is held from the existence test to the
      // addition, so that two users cannot add one number twice.
      const std::shared_ptr<store::Database> db = ProcessDataBase();
      store::Transaction tx(*db);
      auto rs = OpenByNumber(K().GroupID, K().KumiaiNo, LockMode::Optimistic);
      // An existing number adds nothing and leaves the store untouched.
      if (rs->RecordCount() > 0) return 3;
      // An empty number makes no entry, and any key left in the record is dropped so the new row
      // refers to none.
      if (!K().MyNumber.empty()) {
        const std::optional<std::string> id = my_number_entries::Store("", K().MyNumber);
        if (!id) return -1;
        // Every entry made here is new, so on failure it is always removed.
        newEntry = *id;
        K().MyNumberID = *id;
      } else {
        K().MyNumberID.clear();
      }
      rs->AddNew();
      mKumiaiT::WriteRow(*rs, K());
      rs->Update();
      rs->Close();
      tx.Commit();
    }
    // Reloads the new row to get its KumiaiID; the result is not checked.
    Create();
    return 0;
  } catch (...) {
    if (!newEntry.empty()) RemoveNewMyNumber(newEntry);
    K().MyNumberID = previousID;
    return -1;
  }
}

Long CKumiaiT::ReMove() {
  std::vector<std::string> entries;
  try {
    const std::shared_ptr<store::Database> db = ProcessDataBase();
    store::Transaction tx(*db);
    const std::vector<Variant> key = {Variant(CurrentGroupID()), Variant(K().KumiaiNo)};
    // The keys are read inside the transaction before the rows that name them are deleted.
    entries = my_number_entries::IdsOfRows("SELECT MyNumberID FROM KumiaiTbl WHERE GroupID = ? AND KumiaiNo = ?", key);
    db->Execute("DELETE FROM KumiaiTbl WHERE GroupID = ? AND KumiaiNo = ?", key);
    tx.Commit();
  } catch (...) {
    // When the deletion fails no entry is removed, so the taxpayer keeps its number.
    return -1;
  }
  // The row is gone; its personal number goes after it, so that a failed
  // deletion never leaves a taxpayer without the number it refers to.
  bool removed = false;
  try {
    removed = my_number_entries::Remove(entries);
  } catch (...) {
    removed = false;
  }
  // The result stays 0 once the rows are gone; entries that could not be removed only give a
  // warning in the event log.
  if (!removed) SysEvLogWrite(EvLogKind::kWarning, "削除した納税者のマイナンバーを保管先から削除できませんでした");
  return 0;
}

Long CKumiaiT::ChangeKumiaiNo(const std::string& iKumiaiNo) {
  try {
    // An empty number is rejected before anything is read.
    if (iKumiaiNo.empty()) return -1;
    const std::shared_ptr<store::Database> db = ProcessDataBase();
    store::Transaction tx(*db);
    // The loaded taxpayer is left out of the count, so renaming to its own number is allowed.
    const Long others =
        db->Lookup("SELECT COUNT(*) FROM KumiaiTbl WHERE GroupID = ? AND KumiaiNo = ? AND KumiaiID <> ?",
                   {Variant(CurrentGroupID()), Variant(iKumiaiNo), Variant(K().KumiaiID)})
            .ToLong();
    if (others > 0) return 3;
    // Matches by the record's current number, not by KumiaiID.
    const long long changed = db->Execute("UPDATE KumiaiTbl SET KumiaiNo = ? WHERE GroupID = ? AND KumiaiNo = ?",
                                          {Variant(iKumiaiNo), Variant(CurrentGroupID()), Variant(K().KumiaiNo)});
    // No row changed means the record's number is not in the file; nothing is committed.
    if (changed == 0) return -1;
    tx.Commit();
    // The record takes the new number only after the commit.
    K().KumiaiNo = iKumiaiNo;
    return 0;
  } catch (...) {
    return -1;
  }
}

// Counts the taxpayers of the default group only.
Long CKumiaiT::KumiaiCount() { return CGroupT().KumiaiCount(mGroupT::kDefaultGroupID); }

Long CKumiaiT::GetNewKumiaiNo() {
  try {
    std::vector<std::string> numbers;
    // Reads the numbers of every group; NextKumiaiNo picks the result from all of them.
    auto rs = ProcessDataBase()->OpenRecordset("SELECT KumiaiNo FROM KumiaiTbl", {}, LockMode::ReadOnly);
    for (; !rs->IsEOF(); rs->MoveNext()) {
      std::string number;
      store::TransferField(*rs, "KumiaiNo", number, TransferDirection::Read);
      numbers.push_back(std::move(number));
    }
    return mKumiaiT::NextKumiaiNo(numbers);
  } catch (...) {
    return -1;
  }
}

void CKumiaiT::GetTopKumiai(Long& oKumiaiID, Long& oDecID, std::optional<Long> iGroupID) {
  // Cleared first, so an empty register and a failure both leave 0 and 0.
  oKumiaiID = 0;
  oDecID = 0;
  try {
    std::string sql = "SELECT KumiaiID FROM KumiaiTbl";
    std::vector<Variant> params;
    if (iGroupID) {
      sql += " WHERE GroupID = ?";
      params.emplace_back(*iGroupID);
    }
    // The lowest KumiaiID, in all groups when no group is given.
    const Variant id = ProcessDataBase()->Lookup(sql + " ORDER BY KumiaiID LIMIT 1", params);
    if (id.IsNull()) return;
    oKumiaiID = id.ToLong();
    // A taxpayer without a return gives oDecID 0.
    oDecID = FirstDecID(oKumiaiID);
  } catch (...) {
    oKumiaiID = 0;
    oDecID = 0;
  }
}

void CKumiaiT::GetDecIDByKumiai(Long iKumiaiID, Long& oDecID, std::optional<Long> iGroupID) {
  // KumiaiID 0 stands for the first taxpayer in KumiaiID order; its ID is found but not passed
  // back.
  if (iKumiaiID == 0) {
    Long top = 0;
    GetTopKumiai(top, oDecID, iGroupID);
    return;
  }
  try {
    oDecID = FirstDecID(iKumiaiID);
  } catch (...) {
    oDecID = 0;
  }
}

Long CKumiaiT::GetDecIDByKumiaiNo(const std::string& iKumiaiNo, std::optional<Long> iGroupID) {
  try {
    // An absent or 0 group means the current group.
    const Long group = iGroupID.value_or(0) != 0 ? *iGroupID : CurrentGroupID();
    auto rs = ProcessDataBase()->OpenRecordset(
        "SELECT KumiaiTbl.KumiaiNo AS KumiaiNo, KumiaiTbl.KumiaiID AS KumiaiID,"
        " DeclarationTbl.DeclarationID AS DecID"
        " FROM KumiaiTbl LEFT JOIN DeclarationTbl ON KumiaiTbl.KumiaiID = DeclarationTbl.KumiaiID"
        " WHERE KumiaiTbl.GroupID = ? AND KumiaiTbl.KumiaiNo = ?",
        {Variant(group), Variant(iKumiaiNo)}, LockMode::ReadOnly);
    // The join gives one row per return, so a taxpayer with more than one return gives 0, as does
    // an unknown number.
    if (rs->RecordCount() != 1) return 0;
    Long decID = 0;
    store::TransferField(*rs, "DecID", decID, TransferDirection::Read);
    return decID;
  } catch (...) {
    return 0;
  }
}

// The array must be dimensioned with upper bounds of at least 1 and 3; rows are filled from 1 and
// row 0 is left untouched. The database-name argument is ignored and all groups are listed.
Long CKumiaiT::GetKumiaiList(VariantArray& oListArray, std::optional<std::string> /*iDBName*/) {
  try {
    if (!oListArray.IsDimensioned() || oListArray.UBound(1) < 1 || oListArray.UBound(2) < 3) return 0;
    auto rs = ProcessDataBase()->OpenRecordset(
        "SELECT KumiaiTBL.KumiaiID AS KumiaiID, KumiaiTBL.KumiaiNo AS KumiaiNo, KumiaiTBL.UserName AS UserName,"
        " DeclarationTBL.DeclarationID AS DecID"
        " FROM KumiaiTBL LEFT JOIN DeclarationTBL ON KumiaiTBL.KumiaiID = DeclarationTBL.KumiaiID"
        " ORDER BY KumiaiTBL.KumiaiNo, KumiaiTBL.KumiaiID, DeclarationTBL.DeclarationID",
        {}, LockMode::ReadOnly);
    Long row = 1;
    // One array row per (taxpayer, return) pair, with a taxpayer without returns listed once.
    // Filling stops at UBound(1): with bound 2 and five join rows, rows 1 and 2 are filled, row
    // reaches 3 and 2 is returned.
    for (; !rs->IsEOF() && row <= oListArray.UBound(1); rs->MoveNext(), ++row) {
      Long kumiaiID = 0, decID = 0;
      std::string kumiaiNo, userName;
      store::TransferField(*rs, "KumiaiID", kumiaiID, TransferDirection::Read);
      store::TransferField(*rs, "KumiaiNo", kumiaiNo, TransferDirection::Read);
      store::TransferField(*rs, "UserName", userName, TransferDirection::Read);
      store::TransferField(*rs, "DecID", decID, TransferDirection::Read);
      oListArray(row, 0) = Variant(kumiaiID);
      oListArray(row, 1) = Variant(kumiaiNo);
      oListArray(row, 2) = Variant(userName);
      oListArray(row, 3) = Variant(decID);
    }
    return row - 1;
  } catch (...) {
    return 0;
  }
}

Boolean CKumiaiT::IsRonensya() const {
  try {
    // Judged against the report year; any exception gives false.
    return mKumiaiT::IsElderly(K().BirthDay, CSYS().ReportYear());
  } catch (...) {
    return false;
  }
}

// Tests the type bit iType of the record's B_Type.
Boolean CKumiaiT::GetType(Long iType) const { return GetTypeOfB_Type(K().B_Type, iType); }

// Without an argument the record's own number is formatted.
std::string CKumiaiT::KumiaiNoZeroSuppress(std::optional<std::string> iStr) const {
  return kumiaino::ZeroSuppress(iStr.value_or(K().KumiaiNo));
}
std::string CKumiaiT::KumiaiNoZeroFull(std::optional<std::string> iStr) const {
  return kumiaino::ZeroFull(iStr.value_or(K().KumiaiNo));
}
std::string CKumiaiT::KumiaiNoSpaceFull(std::optional<std::string> iStr) const {
  return kumiaino::SpaceFull(iStr.value_or(K().KumiaiNo));
}

// Each form flag has four accessors: read and set on the record's HaveDoc, or on a value the
// caller passes.
Boolean CKumiaiT::HaveKSN_NSyusi() const { return mKumiaiT::HasBit(K().HaveDoc, mKumiaiT::kHaveKSN_NSyusi); }
Boolean CKumiaiT::HaveKSN_NSyusi(const Long& iHaveForm) const { return mKumiaiT::HasBit(iHaveForm, mKumiaiT::kHaveKSN_NSyusi); }
void CKumiaiT::SetHaveKSN_NSyusi(Boolean value) { K().HaveDoc = mKumiaiT::WithBit(K().HaveDoc, mKumiaiT::kHaveKSN_NSyusi, value); }
void CKumiaiT::SetHaveKSN_NSyusi(Long& iHaveForm, Boolean value) { iHaveForm = mKumiaiT::WithBit(iHaveForm, mKumiaiT::kHaveKSN_NSyusi, value); }

Boolean CKumiaiT::HaveKSN_FSyusi() const { return mKumiaiT::HasBit(K().HaveDoc, mKumiaiT::kHaveKSN_FSyusi); }
Boolean CKumiaiT::HaveKSN_FSyusi(const Long& iHaveForm) const { return mKumiaiT::HasBit(iHaveForm, mKumiaiT::kHaveKSN_FSyusi); }
void CKumiaiT::SetHaveKSN_FSyusi(Boolean value) { K().HaveDoc = mKumiaiT::WithBit(K().HaveDoc, mKumiaiT::kHaveKSN_FSyusi, value); }
void CKumiaiT::SetHaveKSN_FSyusi(Long& iHaveForm, Boolean value) { iHaveForm = mKumiaiT::WithBit(iHaveForm, mKumiaiT::kHaveKSN_FSyusi, value); }

Boolean CKumiaiT::HaveKSN_NGenka() const { return mKumiaiT::HasBit(K().HaveDoc, mKumiaiT::kHaveKSN_NGenka); }
Boolean CKumiaiT::HaveKSN_NGenka(const Long& iHaveForm) const { return mKumiaiT::HasBit(iHaveForm, mKumiaiT::kHaveKSN_NGenka); }
void CKumiaiT::SetHaveKSN_NGenka(Boolean value) { K().HaveDoc = mKumiaiT::WithBit(K().HaveDoc, mKumiaiT::kHaveKSN_NGenka, value); }
void CKumiaiT::SetHaveKSN_NGenka(Long& iHaveForm, Boolean value) { iHaveForm = mKumiaiT::WithBit(iHaveForm, mKumiaiT::kHaveKSN_NGenka, value); }

Boolean CKumiaiT::HaveKSN_FGenka() const { return mKumiaiT::HasBit(K().HaveDoc, mKumiaiT::kHaveKSN_FGenka); }
Boolean CKumiaiT::HaveKSN_FGenka(const Long& iHaveForm) const { return mKumiaiT::HasBit(iHaveForm, mKumiaiT::kHaveKSN_FGenka); }
void CKumiaiT::SetHaveKSN_FGenka(Boolean value) { K().HaveDoc = mKumiaiT::WithBit(K().HaveDoc, mKumiaiT::kHaveKSN_FGenka, value); }
void CKumiaiT::SetHaveKSN_FGenka(Long& iHaveForm, Boolean value) { iHaveForm = mKumiaiT::WithBit(iHaveForm, mKumiaiT::kHaveKSN_FGenka, value); }

// The correction-mode bit lives in SyuseiMode along with the two kakutei types.
Boolean CKumiaiT::IsSyuseiMode() const { return mKumiaiT::HasBit(K().SyuseiMode, mKumiaiT::kSyuseiModeBit); }
Boolean CKumiaiT::IsSyuseiMode(const Long& iSyuseiMode) const { return mKumiaiT::HasBit(iSyuseiMode, mKumiaiT::kSyuseiModeBit); }
void CKumiaiT::SetIsSyuseiMode(Boolean value) { K().SyuseiMode = mKumiaiT::WithBit(K().SyuseiMode, mKumiaiT::kSyuseiModeBit, value); }
void CKumiaiT::SetIsSyuseiMode(Long& iSyuseiMode, Boolean value) { iSyuseiMode = mKumiaiT::WithBit(iSyuseiMode, mKumiaiT::kSyuseiModeBit, value); }

Boolean CKumiaiT::KakuteiTypeA() const { return mKumiaiT::IsKakuteiType(K().SyuseiMode, mKumiaiT::kKakuteiTypeA); }
Boolean CKumiaiT::KakuteiTypeA(const Long& iSyuseiMode) const { return mKumiaiT::IsKakuteiType(iSyuseiMode, mKumiaiT::kKakuteiTypeA); }
void CKumiaiT::SetKakuteiTypeA(Boolean value) { K().SyuseiMode = mKumiaiT::WithKakuteiType(K().SyuseiMode, mKumiaiT::kKakuteiTypeA, value); }
void CKumiaiT::SetKakuteiTypeA(Long& iSyuseiMode, Boolean value) {
  // On a caller's value, setting a kakutei type without the correction-mode bit resets the whole
  // value to 0; the record form applies WithKakuteiType either way.
  iSyuseiMode = mKumiaiT::HasBit(iSyuseiMode, mKumiaiT::kSyuseiModeBit)
                    ? mKumiaiT::WithKakuteiType(iSyuseiMode, mKumiaiT::kKakuteiTypeA, value)
                    : 0;
}

Boolean CKumiaiT::KakuteiTypeB() const { return mKumiaiT::IsKakuteiType(K().SyuseiMode, mKumiaiT::kKakuteiTypeB); }
Boolean CKumiaiT::KakuteiTypeB(const Long& iSyuseiMode) const { return mKumiaiT::IsKakuteiType(iSyuseiMode, mKumiaiT::kKakuteiTypeB); }
void CKumiaiT::SetKakuteiTypeB(Boolean value) { K().SyuseiMode = mKumiaiT::WithKakuteiType(K().SyuseiMode, mKumiaiT::kKakuteiTypeB, value); }
void CKumiaiT::SetKakuteiTypeB(Long& iSyuseiMode, Boolean value) {
  iSyuseiMode = mKumiaiT::HasBit(iSyuseiMode, mKumiaiT::kSyuseiModeBit)
                    ? mKumiaiT::WithKakuteiType(iSyuseiMode, mKumiaiT::kKakuteiTypeB, value)
                    : 0;
}

// NozeiType 0 means nozei and any other value kanpu; the setters write 0 or 1.
Boolean CKumiaiT::IsNozeiType() const { return K().NozeiType == 0; }
// Unlike the record form, a non-numeric value counts as nozei here.
Boolean CKumiaiT::IsNozeiType(const Variant& iArea) const { return IsNozei(iArea); }
void CKumiaiT::SetIsNozeiType(Boolean value) { K().NozeiType = value ? 0 : 1; }
void CKumiaiT::SetIsNozeiType(Variant& iArea, Boolean value) { iArea = Variant(static_cast<Long>(value ? 0 : 1)); }
// Kanpu is always the opposite of nozei, for the record and for a passed value alike.
Boolean CKumiaiT::IsKanpuType() const { return !IsNozeiType(); }
Boolean CKumiaiT::IsKanpuType(const Variant& iArea) const { return !IsNozeiType(iArea); }
void CKumiaiT::SetIsKanpuType(Boolean value) { SetIsNozeiType(!value); }
void CKumiaiT::SetIsKanpuType(Variant& iArea, Boolean value) { SetIsNozeiType(iArea, !value); }

Integer CKumiaiT::ClearMyNumber(std::optional<Long> iKumiaiID, std::optional<Boolean> bClearID) {
  try {
    const Long kumiaiID = iKumiaiID.value_or(0);
    // An absent KumiaiID is passed on as 0; the rows cleared depend on ClearOfRows.
    if (!my_number_entries::ClearOfRows("KumiaiTbl", "KumiaiID", kumiaiID, bClearID.value_or(false))) return -1;
    // Without clearing the keys the loaded record is left as it is.
    if (!bClearID.value_or(false)) return 0;
    // The loaded taxpayer's number is gone as well: a later save must not
    // bring it back.
    if (kumiaiID == 0 || kumiaiID == K().KumiaiID) {
      K().MyNumber.clear();
      K().MyNumberID.clear();
      // Marked known, so the empty number counts as set and a later Save neither restores nor
      // writes one.
      mKumiaiT::MyNumberKnown() = true;
    }
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CKumiaiT::KumiaiIDChkAndAdj() {
  try {
    // Returns how many rows had KumiaiID 0 before they were deleted; 0 when there were none.
    const Long count = ProcessDataBase()->Lookup("SELECT COUNT(*) FROM KumiaiTBL WHERE KumiaiID = 0").ToLong();
    if (count > 0) ProcessDataBase()->Execute("DELETE FROM KumiaiTBL WHERE KumiaiID = 0");
    return count;
  } catch (...) {
    return -1;
  }
}

}  // namespace rudoru21
