#pragma once
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "store/RecordMapping.h"

namespace rudoru21 {

namespace store {
class Recordset;
}

// One taxpayer: a row of KumiaiTbl, member by member in the order of its
// columns (the column names are in mKumiaiT.cpp where they differ). The
// personal number itself is never stored in this table: MyNumber lives in
// memory only and is kept, enciphered, in the personal-number store under the
// key MyNumberID.
struct mKumiaiTBL {
  Long GroupID = 0;
  std::string KumiaiNo;  // taxpayer number within the group, a text of digits
  Long KumiaiID = 0;     // auto-number; read, never written, by the transfer
  std::string UserName;
  std::string Furi;
  std::string ZipCode;
  std::string Jyusyo1;  // column Jusyo1
  std::string Jyusyo2;  // column Jusyo2
  std::string Janjyusyo1;  // column Janjusyo1: address on 1 January
  std::string Janjyusyo2;  // column Janjusyo2
  Long Sex = 0;
  std::string HeadName;
  std::string Zokugara;
  Date BirthDay;
  std::string Tel;
  Long TelFlg = 0;
  std::string HogenA;
  std::string HogenB;
  std::string HogenBun;
  std::string HogenSon;
  std::string HogenSyu;  // read from column HogenB, never written
  std::string Job;
  std::string Yago;
  std::string BankName;
  Long BankType = 0;
  std::string BranchName;
  Long BranchType = 0;
  std::string POName;
  Long AccountType = 0;
  std::string Et;
  std::string AccountNumber;
  std::string ZeiOffice;
  std::string ZeiManName;
  std::string ZeiManJyusyo1;  // column ZeiManJusyo1
  std::string ZeiManJyusyo2;  // column ZeiManJusyo2
  std::string ZeiManTel;
  Long B_Type = 1;  // form type bits of the return
  std::string Password;  // in memory as the front end gave it; enciphered in the column
  Long HaveDoc = 0;     // bits: which business statements the taxpayer has
  Long SyuseiMode = 0;  // amended-return mode (256) and the amended form (low 4 bits)
  std::string BankName2;
  Long BankType2 = 0;
  std::string BranchName2;
  Long BranchType2 = 0;
  Long AccountType2 = 0;
  std::string Et2;
  std::string AccountNumber2;
  Long NozeiType = 0;  // 0 payment, 1 refund
  std::string Biko1;
  std::string Biko2;
  std::string RiyoshaNo;
  Long JanJusyoCheck = 0;
  Long eTaxCheck = 0;
  Long AdrCode = 0;
  Long JanAdrCode = 0;
  std::string SofuTokki;
  std::string MyNumber;  // plain personal number; memory only
  std::string MyNumberID;  // key of the entry in the personal-number store
  Currency SyogaiKbn;      // disability class
  Long TsuchiKibo = 0;
  Long KotekiKyufu = 0;

  // Columns in table order. HogenSyu is read from the HogenB column and never
  // written; the key is only read.
  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("GroupID", GroupID);
    visit("KumiaiNo", KumiaiNo);
    visit("KumiaiID", KumiaiID, store::ColumnAccess::ReadOnly);
    visit("UserName", UserName);
    visit("Furi", Furi);
    visit("ZipCode", ZipCode);
    visit("Jusyo1", Jyusyo1);
    visit("Jusyo2", Jyusyo2);
    visit("Janjusyo1", Janjyusyo1);
    visit("Janjusyo2", Janjyusyo2);
    visit("Sex", Sex);
    visit("HeadName", HeadName);
    visit("Zokugara", Zokugara);
    visit("BirthDay", BirthDay);
    visit("Tel", Tel);
    visit("TelFlg", TelFlg);
    visit("HogenA", HogenA);
    visit("HogenB", HogenB);
    visit("HogenBun", HogenBun);
    visit("HogenSon", HogenSon);
    visit("HogenB", HogenSyu, store::ColumnAccess::ReadOnly);
    visit("Job", Job);
    visit("Yago", Yago);
    visit("BankName", BankName);
    visit("BankType", BankType);
    visit("BranchName", BranchName);
    visit("BranchType", BranchType);
    visit("POName", POName);
    visit("AccountType", AccountType);
    visit("Et", Et);
    visit("AccountNumber", AccountNumber);
    visit("ZeiOffice", ZeiOffice);
    visit("ZeiManName", ZeiManName);
    visit("ZeiManJusyo1", ZeiManJyusyo1);
    visit("ZeiManJusyo2", ZeiManJyusyo2);
    visit("ZeiManTel", ZeiManTel);
    visit("B_Type", B_Type);
    visit("Password", Password);
    visit("HaveDoc", HaveDoc);
    visit("SyuseiMode", SyuseiMode);
    visit("BankName2", BankName2);
    visit("BankType2", BankType2);
    visit("BranchName2", BranchName2);
    visit("BranchType2", BranchType2);
    visit("AccountType2", AccountType2);
    visit("Et2", Et2);
    visit("AccountNumber2", AccountNumber2);
    visit("NozeiType", NozeiType);
    visit("Biko1", Biko1);
    visit("Biko2", Biko2);
    visit("RiyoshaNo", RiyoshaNo);
    visit("JanJusyoCheck", JanJusyoCheck);
    visit("eTaxCheck", eTaxCheck);
    visit("AdrCode", AdrCode);
    visit("JanAdrCode", JanAdrCode);
    visit("SofuTokki", SofuTokki);
    visit("MyNumberID", MyNumberID);
    visit("SyogaiKbn", SyogaiKbn);
    visit("TsuchiKibo", TsuchiKibo);
    visit("KotekiKyufu", KotekiKyufu);
  }
};

namespace mKumiaiT {

// Bits of HaveDoc (bit n has the value 2^(n-1)).
inline constexpr Long kHaveKSN_NSyusi = 1;
inline constexpr Long kHaveKSN_FSyusi = 2;
inline constexpr Long kHaveKSN_NGenka = 4;
inline constexpr Long kHaveKSN_FGenka = 8;
// SyuseiMode: the amended-return mode bit, and the amended form in the low
// four bits while the mode is on.
inline constexpr Long kSyuseiModeBit = 256;
inline constexpr Long kKakuteiFormMask = 15;
inline constexpr Long kKakuteiTypeA = 1;
inline constexpr Long kKakuteiTypeB = 2;

// The process-wide current taxpayer record, shared by every CKumiaiT. It is
// also the taxpayer the event log names.
mKumiaiTBL& Current();

// Whether the personal number in Current() is known: false after a load whose
// read from the personal-number store failed, until MyNumber is written. A
// save then leaves the stored number alone instead of overwriting it.
bool& MyNumberKnown();

// The personal-number entry of Current() as it was last read from or written
// to the store: a save that would write the same number under the same key
// leaves the store alone.
struct StoredMyNumberEntry {
  std::string id;
  std::string number;
};
StoredMyNumberEntry& StoredMyNumber();

// Copies every transferred column of the cursor's current KumiaiTbl row into
// `record` by the column transfer rule (KumiaiID and HogenSyu included;
// MyNumber untouched). The Password column holds the password enciphered as
// personal numbers are (mSysCipher.h), a text ending in CR; it is deciphered
// into the record. A text that cannot be deciphered stays as it is, so that a
// save writes it back unchanged; a text without the final CR (a row of an
// older file) is taken as the password itself.
void ReadRow(store::Recordset& rs, mKumiaiTBL& record);
// Writes every transferred column but the read-only KumiaiID and HogenSyu
// into the cursor's edit buffer, the password enciphered (a text that already
// ends in CR as it is). Raises RuntimeError when a column cannot take its
// value or the password cannot be enciphered (nothing is then written in the
// clear).
void WriteRow(store::Recordset& rs, const mKumiaiTBL& record);
// Whether the cursor's current row keeps its password in the clear (a row of
// an older file, which the next WriteRow enciphers in place).
bool PasswordInClear(store::Recordset& rs);

// Resets the record as CKumiaiT.Clear does: numbers 0, texts empty, no birth
// date, B_Type 1, GroupID = the current group's.
void Clear();

// The bit rule of the flag properties: reads whether `bit` is set; writing
// true sets it, false clears it.
constexpr bool HasBit(Long value, Long bit) { return (value & bit) != 0; }
constexpr Long WithBit(Long value, Long bit, bool on) { return on ? (value | bit) : (value & ~bit); }

// Amended-return form test: the mode is on and the low four bits are `form`.
constexpr bool IsKakuteiType(Long syuseiMode, Long form) {
  return HasBit(syuseiMode, kSyuseiModeBit) && (syuseiMode & kKakuteiFormMask) == form;
}
// The SyuseiMode after writing `value` to the KakuteiType property of `form`
// (kKakuteiTypeA or kKakuteiTypeB): with the mode off, nothing changes; with
// it on, true selects `form` and false the other form.
constexpr Long WithKakuteiType(Long syuseiMode, Long form, bool value) {
  if (!HasBit(syuseiMode, kSyuseiModeBit)) return syuseiMode;
  const Long other = form == kKakuteiTypeA ? kKakuteiTypeB : kKakuteiTypeA;
  return kSyuseiModeBit + (value ? form : other);
}

// The elderly test of the report year: born on or before 1 January of
// (reportYear - 64) (1957-01-01 for 2021; 1937-01-01 for years up to 2001).
// No birth date counts as elderly.
bool IsElderly(Date birthDay, Long reportYear);

// The next free taxpayer number after the given stored numbers: the largest
// one that is a whole number of digits (spaces around allowed) within the
// Long range, plus 1; 1 when there is none. Other texts are ignored. -1 when
// the largest is the Long maximum, so that no number follows it.
Long NextKumiaiNo(const std::vector<std::string>& storedNumbers);

}  // namespace mKumiaiT
}  // namespace rudoru21
