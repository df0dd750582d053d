#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "store/Recordset.h"

namespace rudoru21 {

// The list of the current return's donations, in two groups of 99 slots
// (iNo 1 to 99): KifukinMeisaiTokutei_ (group 1, the donations under the
// deduction: Types 1, 3, 7 to 11) and KifukinMeisaiSeito_ (group 2, the
// donations for the credits: 2 political party, 4 specified disaster, 5
// certified non-profit organisation, 6 and 12 public-interest corporation).
// Each group's properties are its prefix followed by Date, Address, Name
// (recipient), Kingaku, Kubun (category, the front end's) and Type. A slot
// number outside 1 to 99 reads as empty and a write to it changes nothing.
class CSK_KifukinMeisaiT {
 public:
#define RUDORU21_DONATION_GROUP_PROPERTIES(Prefix)              \
  Date Prefix##Date(Long iNo) const;                            \
  void Set##Prefix##Date(Long iNo, Date value);                 \
  std::string Prefix##Address(Long iNo) const;                  \
  void Set##Prefix##Address(Long iNo, const std::string& value); \
  std::string Prefix##Name(Long iNo) const;                     \
  void Set##Prefix##Name(Long iNo, const std::string& value);   \
  Currency Prefix##Kingaku(Long iNo) const;                     \
  void Set##Prefix##Kingaku(Long iNo, Currency value);          \
  Long Prefix##Kubun(Long iNo) const;                           \
  void Set##Prefix##Kubun(Long iNo, Long value);                \
  Long Prefix##Type(Long iNo) const;                            \
  void Set##Prefix##Type(Long iNo, Long value);
  RUDORU21_DONATION_GROUP_PROPERTIES(KifukinMeisaiTokutei_)
  RUDORU21_DONATION_GROUP_PROPERTIES(KifukinMeisaiSeito_)
#undef RUDORU21_DONATION_GROUP_PROPERTIES
  // Type: the kind of donation, 0 for a slot not stored yet (it is stored
  // with its group's first Type, 1 or 2). A Type of the other group changes
  // nothing.

  // The sum of Kingaku over the slots whose Kubun is iKubun: group 1 from
  // slot 1 up to its first slot with Kingaku 0, then group 2 the same way.
  Currency KifukinMeisaiTokutei_TotalKingaku(Long iKubun) const;

  // Clears both groups for the current return. Returns 0.
  Long Clear();
  // Clears both groups and loads them from the current return's rows, each
  // in GyoNumber order by position. Rows of group 2, or -1.
  Long Create();
  // Clears group iType (both for any other value) and fills group iType (1
  // or 2) from the open recordset's rows, from its first row, by position.
  // 0, or -1.
  Long CreateByRs(Long iType, store::Recordset& iMySET);
  // Stores each group changed through this class since it was loaded: its
  // rows become its slots that hold a donation. A list the front end keeps
  // itself and did not change here is left as it is. 0, or -1.
  Long Save();
  // Deletes every row of the current return's list. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
