#pragma once
#include <optional>
#include <string>

#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "core/VariantArray.h"

namespace rudoru21 {

// The taxpayer register (KumiaiTbl). Every CKumiaiT works on the one
// process-wide current taxpayer record (mKumiaiT::Current()). Taxpayers are
// found by the current group of CGroupT and their taxpayer number, or by
// KumiaiID. The personal number is kept enciphered in the personal-number
// store (CMyNumberT); the table holds only its key, MyNumberID.
//
// Every member catches its errors. Long results: 0 success, -1 failure, 3 the
// taxpayer already exists, unless said otherwise. Every value reaches the
// data file as a bound parameter, so names and numbers with quotes are
// ordinary data.
class CKumiaiT {
 public:
  // Field properties of the current record.
  Long GroupID() const;
  void SetGroupID(Long value);
  std::string KumiaiNo() const;
  void SetKumiaiNo(const std::string& value);
  Long KumiaiID() const;
  void SetKumiaiID(Long value);
  std::string UserName() const;
  void SetUserName(const std::string& value);
  std::string Furi() const;
  void SetFuri(const std::string& value);
  std::string ZipCode() const;
  void SetZipCode(const std::string& value);
  std::string Jyusyo1() const;
  void SetJyusyo1(const std::string& value);
  std::string Jyusyo2() const;
  void SetJyusyo2(const std::string& value);
  std::string Janjyusyo1() const;
  void SetJanjyusyo1(const std::string& value);
  std::string Janjyusyo2() const;
  void SetJanjyusyo2(const std::string& value);
  Long Sex() const;
  void SetSex(Long value);
  std::string HeadName() const;
  void SetHeadName(const std::string& value);
  std::string Zokugara() const;
  void SetZokugara(const std::string& value);
  Date BirthDay() const;
  void SetBirthDay(Date value);
  std::string Tel() const;
  void SetTel(const std::string& value);
  Long TelFlg() const;
  void SetTelFlg(Long value);
  std::string HogenA() const;
  void SetHogenA(const std::string& value);
  std::string HogenB() const;
  void SetHogenB(const std::string& value);
  std::string HogenBun() const;
  void SetHogenBun(const std::string& value);
  std::string HogenSon() const;
  void SetHogenSon(const std::string& value);
  std::string HogenSyu() const;
  void SetHogenSyu(const std::string& value);
  std::string Job() const;
  void SetJob(const std::string& value);
  std::string Yago() const;
  void SetYago(const std::string& value);
  std::string BankName() const;
  void SetBankName(const std::string& value);
  Long BankType() const;
  void SetBankType(Long value);
  std::string BranchName() const;
  void SetBranchName(const std::string& value);
  Long BranchType() const;
  void SetBranchType(Long value);
  std::string POName() const;
  void SetPOName(const std::string& value);
  Long AccountType() const;
  void SetAccountType(Long value);
  std::string Et() const;
  void SetEt(const std::string& value);
  std::string AccountNumber() const;
  void SetAccountNumber(const std::string& value);
  std::string ZeiOffice() const;
  void SetZeiOffice(const std::string& value);
  std::string ZeiManName() const;
  void SetZeiManName(const std::string& value);
  std::string ZeiManJyusyo1() const;
  void SetZeiManJyusyo1(const std::string& value);
  std::string ZeiManJyusyo2() const;
  void SetZeiManJyusyo2(const std::string& value);
  std::string ZeiManTel() const;
  void SetZeiManTel(const std::string& value);
  Long B_Type() const;
  void SetB_Type(Long value);
  std::string Password() const;
  void SetPassword(const std::string& value);
  Long HaveDoc() const;
  void SetHaveDoc(Long value);
  Long SyuseiMode() const;
  void SetSyuseiMode(Long value);
  std::string BankName2() const;
  void SetBankName2(const std::string& value);
  Long BankType2() const;
  void SetBankType2(Long value);
  std::string BranchName2() const;
  void SetBranchName2(const std::string& value);
  Long BranchType2() const;
  void SetBranchType2(Long value);
  Long AccountType2() const;
  void SetAccountType2(Long value);
  std::string Et2() const;
  void SetEt2(const std::string& value);
  std::string AccountNumber2() const;
  void SetAccountNumber2(const std::string& value);
  Long NozeiType() const;
  void SetNozeiType(Long value);
  std::string Biko1() const;
  void SetBiko1(const std::string& value);
  std::string Biko2() const;
  void SetBiko2(const std::string& value);
  std::string RiyoshaNo() const;
  void SetRiyoshaNo(const std::string& value);
  Long JanJusyoCheck() const;
  void SetJanJusyoCheck(Long value);
  Long eTaxCheck() const;
  void SeteTaxCheck(Long value);
  Long AdrCode() const;
  void SetAdrCode(Long value);
  Long JanAdrCode() const;
  void SetJanAdrCode(Long value);
  std::string SofuTokki() const;
  void SetSofuTokki(const std::string& value);
  std::string MyNumberID() const;
  void SetMyNumberID(const std::string& value);
  Long TsuchiKibo() const;
  void SetTsuchiKibo(Long value);
  Long KotekiKyufu() const;
  void SetKotekiKyufu(Long value);
  // The plain personal number (memory only; stored through the store).
  std::string MyNumber() const;
  void SetMyNumber(const std::string& value);
  // Disability class, kept as money in the table, read and written as Long.
  Long SyogaiKbn() const;
  void SetSyogaiKbn(Long value);

  // Work status, read from and written to the taxpayer's row at once (the
  // current group and KumiaiID), so every user sees the latest value. Reads
  // 0 when the row is not found exactly once or on error.
  Long GyomuStatus() const;
  void SetGyomuStatus(Long value);

  // Resets the record: numbers 0, texts empty, no birth date, B_Type 1, and
  // GroupID = the current group's GroupID.
  void Clear();
  // Loads the taxpayer of the current group with the record's KumiaiNo, and
  // its personal number from the store. Rows found (0 or 1), or -1.
  Long Create();
  // Clears the record and loads the taxpayer with that KumiaiID. Rows found,
  // or -1.
  Long CreateByKumiaiID(Long iKumiaiID);
  // Stores the personal number, then writes the record into the taxpayer's
  // row of the current group (adding it when missing, then reloading so that
  // KumiaiID is set). 0; 3 when the number belongs to another taxpayer than
  // the loaded one (nothing stored); -1 when the number or the row cannot be
  // stored (a failed number store leaves the row untouched).
  Long Save();
  // Adds the record as a new taxpayer of the current group: 3 when the group
  // already has its KumiaiNo (nothing stored); otherwise stores the personal
  // number as a new entry, adds the row and reloads it: 0. -1 when the
  // number or the row cannot be stored; then no row is added, no entry is
  // left in the store and MyNumberID is as before.
  Long Insert();
  // Deletes the taxpayer (current group, record's KumiaiNo) and then its
  // personal-number entry. The taxpayer's returns stay. 0, or -1.
  Long ReMove();
  // Renumbers the current taxpayer within the current group: -1 for an empty
  // number or when no row has the record's number; 3 when another taxpayer
  // of the group has iKumiaiNo (nothing changes); else 0 and the record's
  // KumiaiNo becomes iKumiaiNo.
  Long ChangeKumiaiNo(const std::string& iKumiaiNo);
  // Number of taxpayers of group 1; -1 on failure.
  Long KumiaiCount();
  // The next free taxpayer number over all groups: the largest stored number
  // (read as a number) plus 1, 1 for an empty table. Stored numbers that are
  // not whole numbers of digits are skipped. -1 on failure.
  Long GetNewKumiaiNo();
  // The taxpayer with the lowest KumiaiID (of the group when given) and one
  // return of that taxpayer (the lowest DeclarationID, any year); 0 for
  // what is not found.
  void GetTopKumiai(Long& oKumiaiID, Long& oDecID, std::optional<Long> iGroupID = std::nullopt);
  // A return of taxpayer iKumiaiID (0 when it has none); for iKumiaiID 0, a
  // return of GetTopKumiai's taxpayer of the group.
  void GetDecIDByKumiai(Long iKumiaiID, Long& oDecID, std::optional<Long> iGroupID = std::nullopt);
  // The DeclarationID of the taxpayer with that number in group iGroupID (0
  // or missing: the current group) when exactly one row (taxpayer x return)
  // matches; otherwise, and when the taxpayer has no return, 0.
  Long GetDecIDByKumiaiNo(const std::string& iKumiaiNo, std::optional<Long> iGroupID = std::nullopt);
  // Fills rows 1, 2, ... of oListArray with (KumiaiID, KumiaiNo, UserName,
  // DecID) of every taxpayer and return, ordered by KumiaiNo as text, up to
  // the array's first upper bound; row 0 and cells beyond are untouched. An
  // array whose first upper bound is 0, or that has fewer than 4 columns, is
  // left alone. Returns the rows filled (0 on any failure). iDBName is not
  // used.
  Long GetKumiaiList(VariantArray& oListArray, std::optional<std::string> iDBName = std::nullopt);

  // Elderly test of the report year (born on or before 1957-01-01 for 2021;
  // no birth date counts as elderly).
  Boolean IsRonensya() const;
  // The form type test of the return on the record's B_Type.
  Boolean GetType(Long iType) const;

  // Twelve-place formats of iStr, or of the record's KumiaiNo when missing:
  // zero-suppressed, zero-filled, and zero-suppressed right-aligned in spaces.
  std::string KumiaiNoZeroSuppress(std::optional<std::string> iStr = std::nullopt) const;
  std::string KumiaiNoZeroFull(std::optional<std::string> iStr = std::nullopt) const;
  std::string KumiaiNoSpaceFull(std::optional<std::string> iStr = std::nullopt) const;

  // Flag properties. Without the argument they read and change the record;
  // with it they read and change the caller's value and leave the record.
  // HaveDoc bits 1..4: which business statements the taxpayer has.
  Boolean HaveKSN_NSyusi() const;
  Boolean HaveKSN_NSyusi(const Long& iHaveForm) const;
  void SetHaveKSN_NSyusi(Boolean value);
  void SetHaveKSN_NSyusi(Long& iHaveForm, Boolean value);
  Boolean HaveKSN_FSyusi() const;
  Boolean HaveKSN_FSyusi(const Long& iHaveForm) const;
  void SetHaveKSN_FSyusi(Boolean value);
  void SetHaveKSN_FSyusi(Long& iHaveForm, Boolean value);
  Boolean HaveKSN_NGenka() const;
  Boolean HaveKSN_NGenka(const Long& iHaveForm) const;
  void SetHaveKSN_NGenka(Boolean value);
  void SetHaveKSN_NGenka(Long& iHaveForm, Boolean value);
  Boolean HaveKSN_FGenka() const;
  Boolean HaveKSN_FGenka(const Long& iHaveForm) const;
  void SetHaveKSN_FGenka(Boolean value);
  void SetHaveKSN_FGenka(Long& iHaveForm, Boolean value);
  // Amended-return mode: bit 256 of SyuseiMode.
  Boolean IsSyuseiMode() const;
  Boolean IsSyuseiMode(const Long& iSyuseiMode) const;
  void SetIsSyuseiMode(Boolean value);
  void SetIsSyuseiMode(Long& iSyuseiMode, Boolean value);
  // The form of the amended return (A: low bits 1, B: 2), only in amended
  // mode. Writing while the mode is off changes nothing in the record (an
  // argument becomes 0); writing true selects the form, false the other one.
  Boolean KakuteiTypeA() const;
  Boolean KakuteiTypeA(const Long& iSyuseiMode) const;
  void SetKakuteiTypeA(Boolean value);
  void SetKakuteiTypeA(Long& iSyuseiMode, Boolean value);
  Boolean KakuteiTypeB() const;
  Boolean KakuteiTypeB(const Long& iSyuseiMode) const;
  void SetKakuteiTypeB(Boolean value);
  void SetKakuteiTypeB(Long& iSyuseiMode, Boolean value);
  // Payment (NozeiType 0) or refund: IsNozeiType is true for 0 (and for an
  // argument that is not a number); writing true stores 0, false 1.
  // IsKanpuType is its negation both ways.
  Boolean IsNozeiType() const;
  Boolean IsNozeiType(const Variant& iArea) const;
  void SetIsNozeiType(Boolean value);
  void SetIsNozeiType(Variant& iArea, Boolean value);
  Boolean IsKanpuType() const;
  Boolean IsKanpuType(const Variant& iArea) const;
  void SetIsKanpuType(Boolean value);
  void SetIsKanpuType(Variant& iArea, Boolean value);

  // Removes the personal-number entries of taxpayer iKumiaiID (0 or missing:
  // of every taxpayer) from the store and, when bClearID is true, empties the
  // MyNumberID and MyNumber columns of those rows. 0, or -1 on failure (the
  // columns are emptied only after every entry was removed).
  Integer ClearMyNumber(std::optional<Long> iKumiaiID = std::nullopt, std::optional<Boolean> bClearID = std::nullopt);
  // Deletes rows whose KumiaiID is 0; returns how many there were, or -1.
  Long KumiaiIDChkAndAdj();
};

}  // namespace rudoru21
