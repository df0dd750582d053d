#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// The spouse record of a return (SK_HaigusyaKojyoTbl).
struct mHaigusyaKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long Haigusya = 0;
  Long HaigusyaKubun = 0;
  std::string Name;
  Date BirthDay;
  Long Joken = 0;
  Long Dokyo = 0;
  Currency HaigusyaKojyo;
  Long TokubetsuKubun = 1;
  Currency HaigusyaSyotoku;  // spouse's total income
  Currency TokubetsuKojyo;
  std::string Furi;
  Long Sex = 1;
  std::string MyNumber;
  std::string MyNumberID;
  Long Kokugai = 0;
  std::string BekyoAddr;
  Long Cyosei = 0;
  Long Nencyo = 0;
  Long SyogaiKbn = 0;  // disability class
  Long Bekkyo = 0;
  Long Douitu = 0;
};

namespace mSK_HaigusyaKojyoT {
// The process-wide spouse record, shared by every CSK_HaigusyaKojyoT.
mHaigusyaKojyoTBL& Current();
}  // namespace mSK_HaigusyaKojyoT

}  // namespace rudoru21
