#pragma once
#include <string>

#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The certificates of the casualty loss (SK_ZatsusonRisaiTBL): 3 slots per
// return, slot iNo stored with GyoNumber iNo. A slot number outside 1 to 3
// reads empty and ignores writes. Every instance shares the slots.
class CSK_ZatsusonRisaiT {
 public:
  Date ZatsusonRisai_Date(Long iNo) const;
  void SetZatsusonRisai_Date(Long iNo, Date value);
  std::string ZatsusonRisai_Syomeisyo(Long iNo) const;
  void SetZatsusonRisai_Syomeisyo(Long iNo, const std::string& value);
  std::string ZatsusonRisai_Name(Long iNo) const;
  void SetZatsusonRisai_Name(Long iNo, const std::string& value);

  // Every slot emptied for the current return.
  void Clear();
  // Clear, then the current return's rows in GyoNumber order into slots 1,
  // 2, 3. Rows found, or -1.
  Long Create();
  // Stores the 3 slots under the return they were loaded for (nothing before
  // a load). 0, or -1 with nothing written.
  Long Save();
  // Deletes the current return's rows. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
