#pragma once
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The taxpayer register's current taxpayer. Only the properties the income
// rules need are here so far.
class CKumiaiT {
 public:
  Long KumiaiID() const;
  void SetKumiaiID(Long value);
  Date BirthDay() const;
  void SetBirthDay(Date value);
  // Disability class (2 is the special class); stored as money, read as Long.
  Long SyogaiKbn() const;
  void SetSyogaiKbn(Long value);
};

}  // namespace rudoru21
