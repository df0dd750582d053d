#pragma once
#include <optional>
#include <string>

#include "core/Types.h"

namespace rudoru21 {

// The groups of taxpayers (GroupTBL). Every CGroupT works on the one
// process-wide current group record (mGroupT::Current()); the taxpayer
// register files taxpayers under that group. A (NoKyoNo, SisyoNo) pair names
// at most one group.
//
// Every member catches its errors; Long results are 0 for success and -1 for
// failure unless said otherwise. All values reach the data file as bound
// parameters.
class CGroupT {
 public:
  Long GroupID() const;
  void SetGroupID(Long value);
  Long NoKyoNo() const;
  void SetNoKyoNo(Long value);
  Long SisyoNo() const;
  void SetSisyoNo(Long value);
  std::string DataName() const;
  void SetDataName(const std::string& value);

  // The word for the cooperative level: "漁協" in the fishery edition, else
  // "農協" (follows the edition, not the data).
  std::string NokyoName() const;
  // The word for the branch level: always "支所".
  std::string SiSyoName() const;

  // Clears the record but its GroupID, NoKyoNo and SisyoNo, then loads the
  // group with the record's GroupID. The number of rows found (0 or 1), or -1.
  Long Create();
  // Writes NoKyoNo, SisyoNo and DataName into the row with the record's
  // GroupID: 0; 3 when there is no such row (or more than one); -1 on failure.
  Long Save();
  // Adds the record's pair as a new group under the file's write lock, so
  // that two users cannot add one pair twice, and reloads the record (which
  // then holds the new GroupID): 0; 3 when the pair exists (nothing added);
  // -1 on failure.
  Long Insert();
  // Deletes the group(s) with the record's pair (not by GroupID); the group's
  // taxpayers are not touched. 0, or -1 on failure.
  Long ReMove();
  // 3 when exactly one group has the record's pair and it is not the
  // record's GroupID; else 0; -1 on failure.
  Long DuplicateCheck();
  // Number of groups with the given cooperative, branch and ID (each
  // condition only when given); -1 on failure.
  Long GroupCount(std::optional<Long> iNoKyoNo = std::nullopt, std::optional<Long> iSisyoNo = std::nullopt,
                  std::optional<Long> iGroupID = std::nullopt);
  // GroupID of the first group in (NoKyoNo, SisyoNo) order, restricted to the
  // cooperative / branch when given and not 0; -1 when there is none or on
  // failure.
  Long MinIDRec(std::optional<Long> iNoKyoNo = std::nullopt, std::optional<Long> iSisyoNo = std::nullopt);
  // Number of taxpayers, of all groups or of the given group; -1 on failure.
  Long KumiaiCount(std::optional<Long> iGroupID = std::nullopt);
  // Makes sure the default group (GroupID 1, pair 0/0, "グループなし")
  // exists: 1 when it did, 0 when it was added now, -1 on failure.
  Long ChkAndAdj();
};

}  // namespace rudoru21
