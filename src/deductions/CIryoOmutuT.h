#pragma once
#include <string>

#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The certificates that accompany the medical expenses (IryoOmutuTBL): 99
// slots per return, slot iNo stored with GyoNumber iNo. A slot number outside
// 1 to 99 reads empty and ignores writes. Every instance shares the slots.
class CIryoOmutuT {
 public:
  Date SyomeiDate(Long iNo) const;
  void SetSyomeiDate(Long iNo, Date value);
  std::string Syomeisyo(Long iNo) const;
  void SetSyomeisyo(Long iNo, const std::string& value);
  std::string Name(Long iNo) const;
  void SetName(Long iNo, const std::string& value);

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
