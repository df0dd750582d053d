#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The current taxpayer record (KumiaiTbl). Only the fields the income rules
// read are here so far; the taxpayer register adds the rest.
struct mKumiaiTBL {
  Long GroupID = 0;
  std::string KumiaiNo;
  Long KumiaiID = 0;
  std::string UserName;
  Date BirthDay;
  Long B_Type = 1;
  Long SyuseiMode = 0;
  Long NozeiType = 0;
  Currency SyogaiKbn;  // disability class; read and written as Long
};

namespace mKumiaiT {
// The process-wide current taxpayer, shared by every CKumiaiT.
mKumiaiTBL& Current();
}  // namespace mKumiaiT

}  // namespace rudoru21
