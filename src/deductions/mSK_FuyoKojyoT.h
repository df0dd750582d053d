#pragma once
#include <array>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21 {

// One dependant slot of a return (SK_FuyoKojyoTBL).
struct mFuyoKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;
  std::string Name;
  std::string Zokugara;
  Date BirthDay;
  Long Haigusya = 0;  // dependant category code
  Long Joken = 0;
  Long Dokyo = 0;
  Currency FuyoKojyo;  // the dependant's deduction
  std::string BekyoAddr;
  std::string Furi;
  Long Sex = 0;
  std::string MyNumber;
  std::string MyNumberID;
  Long Kokugai = 0;
  Long Cyosei = 0;
  Long Nencyo = 0;
  Long SyogaiKbn = 0;
  Long Bekkyo = 0;
};

namespace mSK_FuyoKojyoT {
inline constexpr int kSlots = 8;
// The process-wide dependant slots; slot n is element n - 1.
std::array<mFuyoKojyoTBL, kSlots>& Slots();
// Slot iNo (1..8); raises 9 outside that range.
mFuyoKojyoTBL& Slot(Long iNo);
}  // namespace mSK_FuyoKojyoT

}  // namespace rudoru21
