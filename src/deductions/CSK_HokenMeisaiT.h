#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// The premium detail rows behind the life and earthquake insurance figures of
// the current return, in five slot groups; every property writes straight
// into its slot and none computes. Each group's properties are its prefix
// followed by Name (insurer or contract), Hoken (premium) and Nencyoigai (part
// outside the year-end adjustment), taking the slot number iNo:
//   HokenMeisaiIppan_   slots 1 to 5, memory only (never loaded or stored)
//   HokenMeisaiRoder_   slots 1 to 5, memory only
//   HokenMeisaiJisin_   slots 1 to 4, earthquake insurance (stored with Type 3)
//   HokenMeisaiCyoki_   slots 1 to 4, long-term damage insurance (Type 4)
//   HokenMeisai_        row numbers 1 to 5 and 11 to 20, life insurance
//                       (stored with the slot's Type: 0, 1, 2, 5, 6 or 7)
// A number outside a group reads as empty text or 0 and a write to it changes
// nothing.
class CSK_HokenMeisaiT {
 public:
#define RUDORU21_HOKEN_GROUP_PROPERTIES(Prefix)                    \
  std::string Prefix##Name(Long iNo) const;                        \
  void Set##Prefix##Name(Long iNo, const std::string& value);      \
  Currency Prefix##Hoken(Long iNo) const;                          \
  void Set##Prefix##Hoken(Long iNo, Currency value);               \
  Currency Prefix##Nencyoigai(Long iNo) const;                     \
  void Set##Prefix##Nencyoigai(Long iNo, Currency value);
  RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiIppan_)
  RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiRoder_)
  RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiJisin_)
  RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisaiCyoki_)
  RUDORU21_HOKEN_GROUP_PROPERTIES(HokenMeisai_)
#undef RUDORU21_HOKEN_GROUP_PROPERTIES
  // The kind of contract of a HokenMeisai_ row (its meaning is the front
  // end's). A Type the group does not store (3, 4, 8, ...) changes nothing.
  Long HokenMeisai_Type(Long iNo) const;
  void SetHokenMeisai_Type(Long iNo, Long value);

  // Clears all five groups / the life insurance groups (Ippan_, Roder_,
  // HokenMeisai_) / the earthquake groups (Jisin_, Cyoki_) for the current
  // return: Name empty, amounts 0, each slot's own Type and GyoNumber. 0.
  Long Clear();
  Long ClearSeimei();
  Long ClearSongai();
  // Clears every group and loads HokenMeisai_, Jisin_ and Cyoki_ from the
  // current return's rows, each in GyoNumber order by position. The number
  // of Type 4 rows, or -1 when any load failed.
  Long Create();
  // Stores every slot of HokenMeisai_, Jisin_ and Cyoki_ as the return's
  // rows, in one transaction. 0 (also when no return is loaded: nothing
  // written), or -1 with nothing written.
  Long Save();
  // Deletes every detail row of the current return. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
