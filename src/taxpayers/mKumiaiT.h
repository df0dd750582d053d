#pragma once
#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The current taxpayer record (KumiaiTbl). Only the fields the engine reads so
// far are here; the taxpayer register completes the record.
struct mKumiaiTBL {
  Long KumiaiID = 0;
  Long B_Type = 1;
  Long SyuseiMode = 0;  // bit 256: amended-return mode; low four bits: form amended
  Long NozeiType = 0;   // 0 payment, 1 refund
  Date BirthDay;        // 0: unknown
  Currency SyogaiKbn;   // disability class (2 special); read and written as Long
};

namespace mKumiaiT {

inline constexpr Long kSyuseiModeBit = 256;

// The process-wide current taxpayer, shared by every CKumiaiT.
mKumiaiTBL& Current();

}  // namespace mKumiaiT
}  // namespace rudoru21
