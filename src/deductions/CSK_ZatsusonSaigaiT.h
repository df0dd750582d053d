#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// Payments of disaster-related expenses of the casualty loss
// (SK_ZatsusonSaigaiTBL): 99 slots per return, slot iNo stored with GyoNumber
// iNo. A slot number outside 1 to 99 reads empty and ignores writes. Every
// instance shares the slots.
class CSK_ZatsusonSaigaiT {
 public:
  Date ShiharaiDate(Long iNo) const;
  void SetShiharaiDate(Long iNo, Date value);
  std::string Address(Long iNo) const;
  void SetAddress(Long iNo, const std::string& value);
  std::string Name(Long iNo) const;
  void SetName(Long iNo, const std::string& value);
  Currency Kingaku(Long iNo) const;
  void SetKingaku(Long iNo, Currency value);

  // Every slot emptied for the current return.
  void Clear();
  // Clear, then the current return's rows in GyoNumber order into slots 1,
  // 2, ... Rows found, or -1.
  Long Create();
  // Stores the 99 slots under the return they were loaded for (nothing
  // before a load). 0, or -1 with nothing written.
  Long Save();
  // Deletes the current return's rows. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
