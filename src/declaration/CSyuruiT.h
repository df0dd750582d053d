#pragma once
#include "core/Types.h"
#include "core/VariantArray.h"

namespace rudoru21 {

// Lists of income kinds (bit values, so that lists combine).
enum mHyoID : Long {
  frmUtiwakeB = 1,
  frmutiwakeA = 2,
  frmHaitoSyotokuB = 4,
  frmHaitoSyotokuA = 8,
  frmBunriSyotoku = 16,
};

// The income kinds of SyuruiTBL (read only), in the subsets the income
// schedules and the return forms show. Holds no state.
class CSyuruiT {
 public:
  // Number of kinds in list iID: 1, 2, 4, 8, 16 or 17 (form B with kind 21);
  // -1 for any other iID or a failed query.
  Long Count(Long iID);
  // Copies the kinds of list iID into oArray, which the caller dimensions
  // (both upper bounds at least 1): oArray(r, 0) = SyuruiID, oArray(r, 1) =
  // Name, for as many rows as the array holds. Rows copied, or -1.
  Long GetData(Long iID, VariantArray& oArray);
};

}  // namespace rudoru21
