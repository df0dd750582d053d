#pragma once
#include <string>

#include "core/Types.h"

namespace rudoru21 {

// The tax accountant of the current return (SK_ZeirisiTbl, one row per
// return), stored as entered. Law30 and Law332 are 1 when the written
// statements under articles 30 and 33-2 of the tax accountant law are
// attached. Every instance works on the one process-wide record.
class CSK_ZeirisiT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  std::string Name() const;
  void SetName(const std::string& value);
  std::string Tel() const;
  void SetTel(const std::string& value);
  Long Law30() const;
  void SetLaw30(Long value);
  Long Law332() const;
  void SetLaw332(Long value);
  std::string Address1() const;
  void SetAddress1(const std::string& value);
  std::string Address2() const;
  void SetAddress2(const std::string& value);

  // The record reset for the current return; 0.
  Long Clear();
  // The current return's row: the record cleared, then its stored row read.
  // Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record under its DecID (nothing when DecID is 0): the row is
  // rewritten, or added when the return has none. 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
};

}  // namespace rudoru21
