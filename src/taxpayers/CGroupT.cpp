/*
 * Reads and writes groups of taxpayers in GroupTBL through the one process-wide current group
 * record that G() returns. Getters and setters only touch that record; Create, Insert and
 * DuplicateCheck fill it from the file, and Save, Insert and ReMove use its GroupID or its
 * (NoKyoNo, SisyoNo) pair as the key. The count and lookup members build their WHERE clause from
 * optional conditions and bind every value as a parameter. Each member turns any exception into
 * -1.
 */
#include "taxpayers/CGroupT.h"

#include <memory>
#include <vector>

#include "core/RuntimeError.h"
#include "frame/CSYS.h"
#include "store/CDB.h"
#include "store/Database.h"
#include "store/Recordset.h"
#include "taxpayers/mGroupT.h"

namespace rudoru21 {
namespace {

// Returned by reference, so every write through it changes the record all CGroupT objects share.
mGroupTBL& G() { return mGroupT::Current(); }

// " AND <column> = ?" for each condition given, with its parameter.
struct Conditions {
  // The queries start with "WHERE 1 = 1", so each clause can start with " AND" and no condition
  // needs special handling.
  std::string sql;
  std::vector<Variant> params;
  // Clause and value are appended together, keeping placeholders and parameters in one order:
  // Add("NoKyoNo", 5) then Add("GroupID", 2) gives " AND NoKyoNo = ? AND GroupID = ?" with {5, 2}.
  void Add(const char* column, Long value) {
    sql += std::string(" AND ") + column + " = ?";
    params.emplace_back(value);
  }
};

// The pair is taken from the current record at call time, so it must be set before calling.
std::unique_ptr<store::Recordset> OpenByPair(store::LockMode mode = store::LockMode::Optimistic) {
  return ProcessDataBase()->OpenRecordset("SELECT * FROM GroupTBL WHERE NoKyoNo = ? AND SisyoNo = ?",
                                          {Variant(G().NoKyoNo), Variant(G().SisyoNo)}, mode);
}

}  // namespace

Long CGroupT::GroupID() const { return G().GroupID; }
void CGroupT::SetGroupID(Long value) { G().GroupID = value; }
Long CGroupT::NoKyoNo() const { return G().NoKyoNo; }
void CGroupT::SetNoKyoNo(Long value) { G().NoKyoNo = value; }
Long CGroupT::SisyoNo() const { return G().SisyoNo; }
void CGroupT::SetSisyoNo(Long value) { G().SisyoNo = value; }
std::string CGroupT::DataName() const { return G().DataName; }
void CGroupT::SetDataName(const std::string& value) { G().DataName = value; }

std::string CGroupT::NokyoName() const { return CSYS().IsUmiko() ? "漁協" : "農協"; }
std::string CGroupT::SiSyoName() const { return "支所"; }

Long CGroupT::Create() {
  try {
    // A fresh record holding only the three keys replaces the current one, so DataName and every
    // other member is back at its default before the load; with no row found, the record stays in
    // that state.
    mGroupTBL kept;
    kept.GroupID = G().GroupID;
    kept.NoKyoNo = G().NoKyoNo;
    kept.SisyoNo = G().SisyoNo;
    G() = kept;
    auto rs = ProcessDataBase()->OpenRecordset("SELECT * FROM GroupTBL WHERE GroupID = ?", {Variant(kept.GroupID)},
                                               store::LockMode::ReadOnly);
    const Long rows = rs->RecordCount();
    // Only the first row is read into the record.
    if (rows > 0) mGroupT::ReadRow(*rs, G());
    return rows;
  } catch (...) {
    return -1;
  }
}

Long CGroupT::Save() {
  try {
    auto rs = ProcessDataBase()->OpenRecordset("SELECT * FROM GroupTBL WHERE GroupID = ?", {Variant(G().GroupID)});
    // Zero rows and more than one row both give 3, and nothing is written.
    if (rs->RecordCount() != 1) return 3;
    rs->Edit();
    mGroupT::WriteRow(*rs, G());
    rs->Update();
    rs->Close();
    return 0;
  } catch (...) {
    // A write that did not happen is a failure, never a success.
    return -1;
  }
}

Long CGroupT::Insert() {
  try {
    // The pessimistic cursor holds the file's write lock from the read to
    // its close, so the test and the addition cannot interleave with another
    // user's.
    auto rs = OpenByPair(store::LockMode::Pessimistic);
    // The existing pair leaves both the file and the record unchanged.
    if (rs->RecordCount() > 0) return 3;
    rs->AddNew();
    mGroupT::WriteRow(*rs, G());
    rs->Update();
    rs->Close();

    // Read back by pair to pick up the GroupID the file gave the new row; when it cannot be found
    // the result is -1, with the row already added.
    auto added = OpenByPair(store::LockMode::ReadOnly);
    if (added->RecordCount() == 0) return -1;
    mGroupT::ReadRow(*added, G());
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CGroupT::ReMove() {
  try {
    ProcessDataBase()->Execute("DELETE FROM GroupTBL WHERE NoKyoNo = ? AND SisyoNo = ?",
                               {Variant(G().NoKyoNo), Variant(G().SisyoNo)});
    return 0;
  } catch (...) {
    return -1;
  }
}

Long CGroupT::DuplicateCheck() {
  try {
    auto rs = OpenByPair(store::LockMode::ReadOnly);
    // No match and several matches both count as no duplicate. Example: the pair is stored once
    // under GroupID 7 while the record holds GroupID 5, giving 3.
    if (rs->RecordCount() != 1) return 0;
    mGroupTBL found;
    mGroupT::ReadRow(*rs, found);
    return found.GroupID != G().GroupID ? 3 : 0;
  } catch (...) {
    return -1;
  }
}

// Only an absent argument drops its condition; a given 0 still filters on 0, unlike MinIDRec.
Long CGroupT::GroupCount(std::optional<Long> iNoKyoNo, std::optional<Long> iSisyoNo, std::optional<Long> iGroupID) {
  try {
    Conditions where;
    if (iNoKyoNo) where.Add("NoKyoNo", *iNoKyoNo);
    if (iSisyoNo) where.Add("SisyoNo", *iSisyoNo);
    if (iGroupID) where.Add("GroupID", *iGroupID);
    return ProcessDataBase()->Lookup("SELECT COUNT(*) FROM GroupTBL WHERE 1 = 1" + where.sql, where.params).ToLong();
  } catch (...) {
    return -1;
  }
}

Long CGroupT::MinIDRec(std::optional<Long> iNoKyoNo, std::optional<Long> iSisyoNo) {
  try {
    Conditions where;
    // Here a given 0 is treated like an absent argument, so MinIDRec(0, 0) searches every group.
    if (iNoKyoNo.value_or(0) != 0) where.Add("NoKyoNo", *iNoKyoNo);
    if (iSisyoNo.value_or(0) != 0) where.Add("SisyoNo", *iSisyoNo);
    const Variant id = ProcessDataBase()->Lookup(
        "SELECT GroupID FROM GroupTBL WHERE 1 = 1" + where.sql + " ORDER BY NoKyoNo, SisyoNo, GroupID LIMIT 1",
        where.params);
    // The lookup gives Null when no row matches.
    return id.IsNull() ? -1 : id.ToLong();
  } catch (...) {
    return -1;
  }
}

Long CGroupT::KumiaiCount(std::optional<Long> iGroupID) {
  try {
    Conditions where;
    if (iGroupID) where.Add("GroupID", *iGroupID);
    return ProcessDataBase()->Lookup("SELECT COUNT(*) FROM KumiaiTbl WHERE 1 = 1" + where.sql, where.params).ToLong();
  } catch (...) {
    return -1;
  }
}

Long CGroupT::ChkAndAdj() {
  try {
    const Long found =
        ProcessDataBase()
            ->Lookup("SELECT COUNT(*) FROM GroupTBL WHERE GroupID = ?", {Variant(mGroupT::kDefaultGroupID)})
            .ToLong();
    // Returns the count found, so more than one default row gives that number.
    if (found > 0) return found;
    // The default group is added with pair 0/0 and the default name.
    ProcessDataBase()->Execute("INSERT INTO GroupTBL (GroupID, NoKyoNo, SisyoNo, DataName) VALUES (?, 0, 0, ?)",
                               {Variant(mGroupT::kDefaultGroupID), Variant(mGroupT::kDefaultGroupName)});
    return 0;
  } catch (...) {
    return -1;
  }
}

}  // namespace rudoru21
