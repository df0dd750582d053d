#include "declaration/CDeclarationT.h"

#include "core/ReturnState.h"
#include "declaration/DeclarationDb.h"
#include "declaration/ReturnClaims.h"
#include "frame/ClassFactory.h"
#include "store/CDB.h"
#include "store/DbError.h"
#include "store/Recordset.h"
#include "store/SqlDialect.h"
#include "store/Transaction.h"
#include "store/RecordMapping.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

using store::LockMode;

constexpr const char* kSelectReturn = "SELECT * FROM DeclarationTbl WHERE KumiaiID=? AND DecYear=?";

mDeclarationTBL& Rec() { return mDeclarationT::Current(); }

void WriteRecord(store::Recordset& rs) { store::WriteRecord(rs, Rec()); }

// Records this process as the holder of a claim it took. A data file where
// no holder can be recorded (a folder it may not write) keeps the claim
// without one, as engines before the holder records did.
void RecordHolder(Long decID) {
  ResumeNext("CDeclarationT.RecordHolder", [&] { claims::RecordOwnClaim(decID); });
}

// Whether a set claim is held by no one any more (its holder died).
bool ClaimIsAbandoned(Long decID) {
  bool gone = false;
  ResumeNext("CDeclarationT.ClaimIsAbandoned", [&] { gone = claims::HolderIsGone(decID); });
  return gone;
}

// Adds the record as a new row, closes the cursor and reloads the record so
// that it holds the new DeclarationID. A row added with its claim set is
// this process's claim.
void AddReturn(store::Recordset& rs, CDeclarationT& self) {
  rs.AddNew();
  WriteRecord(rs);
  rs.Update();
  rs.Close();
  const bool claimed = Rec().UsedFlg;
  self.Create();
  if (claimed && Rec().DeclarationID != 0) RecordHolder(Rec().DeclarationID);
}

// Another return became current: what the schedules hold of the previous one
// is dropped, so that nothing of it is shown or saved under the new return.
void ForgetOtherReturn(mDeclarationTBL& current) {
  const mDeclarationTBL loaded = current;
  ResetReturnState();
  current = loaded;
}

}  // namespace

#define RUDORU21_DECLARATION_PROPERTY(Type, Name)             \
  Type CDeclarationT::Name() const { return Rec().Name; }     \
  void CDeclarationT::Set##Name(Type v) { Rec().Name = v; }
RUDORU21_DECLARATION_PROPERTY(Long, DeclarationID)
RUDORU21_DECLARATION_PROPERTY(Long, KumiaiID)
RUDORU21_DECLARATION_PROPERTY(Long, DecYear)
RUDORU21_DECLARATION_PROPERTY(Long, Spec)
RUDORU21_DECLARATION_PROPERTY(Long, B_Type)
RUDORU21_DECLARATION_PROPERTY(Long, Title)
RUDORU21_DECLARATION_PROPERTY(Boolean, UsedFlg)
RUDORU21_DECLARATION_PROPERTY(Long, NogyoSenjyu)
RUDORU21_DECLARATION_PROPERTY(Boolean, NogyoHaigu)
RUDORU21_DECLARATION_PROPERTY(Long, FudosanSenjyu)
RUDORU21_DECLARATION_PROPERTY(Boolean, FudosanHaigu)
RUDORU21_DECLARATION_PROPERTY(Date, OutputDate)
RUDORU21_DECLARATION_PROPERTY(Long, NogyoWari)
RUDORU21_DECLARATION_PROPERTY(Long, FudosanWari)
RUDORU21_DECLARATION_PROPERTY(Long, MenCheck)
RUDORU21_DECLARATION_PROPERTY(Long, NextUnNecessary)
RUDORU21_DECLARATION_PROPERTY(Long, IryoKubun)
#undef RUDORU21_DECLARATION_PROPERTY

std::string CDeclarationT::DecType() const { return Rec().DecType; }
void CDeclarationT::SetDecType(const std::string& v) { Rec().DecType = v; }
std::string CDeclarationT::NaviMode() const { return Rec().NaviMode; }
void CDeclarationT::SetNaviMode(const std::string& v) { Rec().NaviMode = v; }
Currency CDeclarationT::MenGokeiSyotoku() const { return Rec().MenGokeiSyotoku; }

void CDeclarationT::SetMenGokeiSyotoku(Currency v) {
  Rec().MenGokeiSyotoku = v;
  mDeclarationT::UpdateDeductionBase();
}

bool CDeclarationT::IsTypeA() const { return mDeclarationT::IsTypeA(); }
bool CDeclarationT::IsTypeB() const { return mDeclarationT::IsTypeB(); }
bool CDeclarationT::IsBunri() const { return mDeclarationT::IsBunri(); }
bool CDeclarationT::IsSonsitu() const { return mDeclarationT::IsSonsitu(); }
bool CDeclarationT::IsBlue() const { return mDeclarationT::IsBlue(); }
bool CDeclarationT::IsWhite() const { return mDeclarationT::IsWhite(); }
bool CDeclarationT::IsSonsituType() const { return mDeclarationT::IsSonsituType(); }
bool CDeclarationT::GetType(Long iType) const { return mDeclarationT::GetType(iType); }
bool CDeclarationT::GetTypeOfB_Type(Long iB_Type, Long iType) const {
  return rudoru21::GetTypeOfB_Type(iB_Type, iType);
}

void CDeclarationT::SetTypeOfB_Type(Long iB_Type) {
  Rec().B_Type = mDeclarationT::TypeWithKeptBits(Rec().B_Type, iB_Type);
  ResumeNext("CDeclarationT.SetTypeOfB_Type", [&] { mDeclarationT::SetTaxpayerB_Type(iB_Type); });
}

bool CDeclarationT::GetDecType(Long iDecType) const { return mDeclarationT::DecTypeFlag(Rec().DecType, iDecType); }
void CDeclarationT::SetDecType(Long iDecType) { Rec().DecType = mDeclarationT::WithDecTypeFlag(Rec().DecType, iDecType); }
std::string CDeclarationT::GetMen() const { return Rec().Men; }
void CDeclarationT::SetMen(const std::string& iMen) { Rec().Men = iMen; }
Long CDeclarationT::GetETax() const { return Rec().ETax; }

Long CDeclarationT::Clear() {
  mDeclarationT::ClearCurrent();
  return 0;
}

Long CDeclarationT::Create() {
  try {
    mDeclarationTBL& r = Rec();
    const Long previousID = r.DeclarationID;
    const Long kumiaiID = r.KumiaiID;
    const Long decYear = r.DecYear;
    const bool claim = r.UsedFlg;
    mDeclarationT::ClearCurrent();
    r.KumiaiID = kumiaiID;
    r.DecYear = decYear;
    r.UsedFlg = claim;

    // A claim holds the file's write lock from the read to the write, so two
    // users can never both see the return free. A claim whose holder died
    // is taken over.
    auto rs = ProcessDataBase()->OpenRecordset(kSelectReturn, {Variant(kumiaiID), Variant(decYear)},
                                               claim ? LockMode::Pessimistic : LockMode::ReadOnly);
    Long result = rs->RecordCount();
    if (result > 0) {
      rs->MoveFirst();
      store::ReadRecord(*rs, r);
      if (claim) {
        if (!r.UsedFlg) {
          rs->Edit();
          rs->SetValue("UsedFlg", Variant(true));
          rs->Update();
          RecordHolder(r.DeclarationID);
        } else if (ClaimIsAbandoned(r.DeclarationID)) {
          RecordHolder(r.DeclarationID);
        } else {
          result = kInUse;
        }
      }
    }
    rs->Close();
    if (claim && result > 0) r.UsedFlg = true;
    if (r.DeclarationID != previousID) ForgetOtherReturn(r);
    return result;
  } catch (...) {
    return -1;
  }
}

Long CDeclarationT::Save() {
  try {
    const mDeclarationTBL& r = Rec();
    auto rs = ProcessDataBase()->OpenRecordset(kSelectReturn, {Variant(r.KumiaiID), Variant(r.DecYear)},
                                               LockMode::Pessimistic);
    if (rs->RecordCount() > 0) {
      if (r.DeclarationID == 0) return 3;
      rs->MoveFirst();
      // The taxpayer's return for the year is another one than the record
      // holds: writing would overwrite it with this record.
      if (rs->Value("DeclarationID").ToLong() != r.DeclarationID) return -1;
      // Only the holder of its claim writes a stored return.
      if (!claims::HeldByThisProcess(r.DeclarationID)) return claims::RefuseUnheld(r.DeclarationID, "CDeclarationT.Save");
      rs->Edit();
      WriteRecord(*rs);
      rs->Update();
      rs->Close();
      return 0;
    }
    if (r.DeclarationID != 0) return -1;
    AddReturn(*rs, *this);
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CDeclarationT::Insert() {
  try {
    const mDeclarationTBL& r = Rec();
    auto rs = ProcessDataBase()->OpenRecordset(kSelectReturn, {Variant(r.KumiaiID), Variant(r.DecYear)},
                                               LockMode::Pessimistic);
    if (rs->RecordCount() > 0) return 3;
    AddReturn(*rs, *this);
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CDeclarationT::ReMove() {
  try {
    auto db = ProcessDataBase();
    store::Transaction tx(*db);
    // A return another user has open is not removed from under them.
    if (claims::ClaimedByAnother(Rec().DeclarationID) && !ClaimIsAbandoned(Rec().DeclarationID)) {
      return claims::RefuseUnheld(Rec().DeclarationID, "CDeclarationT.ReMove");
    }
    db->Execute("DELETE FROM DeclarationTbl WHERE DeclarationID=?", {Variant(Rec().DeclarationID)});
    tx.Commit();
    ResumeNext("CDeclarationT.ReMove", [] { claims::ForgetClaim(Rec().DeclarationID); });
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CDeclarationT::UserCount() {
  try {
    return ProcessDataBase()->Lookup("SELECT COUNT(*) FROM DeclarationTbl WHERE UsedFlg<>0").ToLong();
  } catch (...) {
    return -1;
  }
}

// Setting the flag claims the return as Create does: refused (kInUse) while
// another user holds it. Clearing it releases this process's claim; another
// user's claim is left as it is (kInUse), and a return nobody claims stays so.
// The test and the write are one transaction.
Long CDeclarationT::SetUsedFlg(Long iDecID, Boolean iUsedFlg) {
  try {
    auto db = ProcessDataBase();
    store::Transaction tx(*db);
    if (iUsedFlg) {
      if (claims::ClaimedByAnother(iDecID) && !ClaimIsAbandoned(iDecID)) {
        return claims::RefuseUnheld(iDecID, "CDeclarationT.SetUsedFlg");
      }
      if (db->Execute("UPDATE DeclarationTbl SET UsedFlg=? WHERE DeclarationID=?", {Variant(true), Variant(iDecID)}) > 0) {
        RecordHolder(iDecID);
      }
    } else {
      if (claims::ClaimedByAnother(iDecID)) return claims::RefuseUnheld(iDecID, "CDeclarationT.SetUsedFlg");
      db->Execute("UPDATE DeclarationTbl SET UsedFlg=? WHERE DeclarationID=?", {Variant(false), Variant(iDecID)});
      ResumeNext("CDeclarationT.SetUsedFlg", [&] { claims::ForgetClaim(iDecID); });
    }
    tx.Commit();
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CDeclarationT::ClearUsedFlg() {
  try {
    ProcessDataBase()->Execute("UPDATE DeclarationTbl SET UsedFlg=0");
    ResumeNext("CDeclarationT.ClearUsedFlg", claims::ForgetEveryClaim);
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CDeclarationT::DecIDChkAndAdj() {
  try {
    auto db = ProcessDataBase();
    store::Transaction tx(*db);
    const Long count =
        db->Lookup("SELECT COUNT(*) FROM DeclarationTbl WHERE DeclarationID=0 OR KumiaiID=0").ToLong();
    if (count > 0) db->Execute("DELETE FROM DeclarationTbl WHERE DeclarationID=0 OR KumiaiID=0");
    tx.Commit();
    return count;
  } catch (...) {
    return -1;
  }
}

Long CDeclarationT::SetETax(Long iDecID, Long iETax) {
  Long result = 0;
  try {
    ProcessDataBase()->Execute("UPDATE DeclarationTbl SET ETax=? WHERE DeclarationID=?",
                               {Variant(iETax), Variant(iDecID)});
  } catch (...) {
    result = -1;
  }
  Rec().ETax = iETax;
  return result;
}

Long CDeclarationT::GetETaxData(const std::string& iSQL, std::unique_ptr<store::Recordset>& iSet) {
  try {
    auto rs = ProcessDataBase()->OpenRecordset(store::TranslateDesktopSql(iSQL), {}, LockMode::ReadOnly);
    if (rs->RecordCount() == 0) return -1;
    iSet = rs->Clone();
    rs->Close();
    return 0;
  } catch (...) {
    return -1;
  }
}

}  // namespace rudoru21
