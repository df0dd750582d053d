#include "housing/CJyutakuSyomeisyoT.h"

namespace rudoru21 {
namespace {

mJyutakuSyomeisyoTBL& Line() { return mJyutakuSyomeisyoT::Data().line; }

bool IsListEntry(Long iIndex) { return iIndex >= 1 && iIndex <= mJyutakuSyomeisyoT::kGyoNumberMax; }

}  // namespace

#define RUDORU21_DEFINE(Type, Param, Name)                      \
  Type CJyutakuSyomeisyoT::Name() const { return Line().Name; } \
  void CJyutakuSyomeisyoT::Set##Name(Param v) { Line().Name = v; }
RUDORU21_SYOMEISYO_FIELDS(RUDORU21_DEFINE)
#undef RUDORU21_DEFINE

Long CJyutakuSyomeisyoT::SyoriGyoNumber() const { return mJyutakuSyomeisyoT::Data().syoriGyoNumber; }
void CJyutakuSyomeisyoT::SetSyoriGyoNumber(Long v) { mJyutakuSyomeisyoT::Data().syoriGyoNumber = v; }
Long CJyutakuSyomeisyoT::GyoNumberMax() const { return mJyutakuSyomeisyoT::kGyoNumberMax; }

mJyutakuSyomeisyoTBL CJyutakuSyomeisyoT::DispList(Long iIndex) const {
  mJyutakuSyomeisyoTBL shown;
  if (!IsListEntry(iIndex)) return shown;
  const mJyutakuSyomeisyoTBL& entry = mJyutakuSyomeisyoT::Data().list[static_cast<std::size_t>(iIndex - 1)];
  shown.DecID = entry.DecID;
  shown.GyoNumber = entry.GyoNumber;
  shown.Name = entry.Name;
  return shown;
}

Long CJyutakuSyomeisyoT::ListCnt() const {
  Long count = 0;
  for (const mJyutakuSyomeisyoTBL& entry : mJyutakuSyomeisyoT::Data().list) count += entry.DecID != 0 ? 1 : 0;
  return count;
}

Long CJyutakuSyomeisyoT::LastGyoNumber() const {
  Long last = 0;
  for (const mJyutakuSyomeisyoTBL& entry : mJyutakuSyomeisyoT::Data().list) {
    if (entry.DecID != 0) last = entry.GyoNumber;
  }
  return last + 1;
}

void CJyutakuSyomeisyoT::Clear() { mJyutakuSyomeisyoT::ClearLine(); }
void CJyutakuSyomeisyoT::ListClear() { mJyutakuSyomeisyoT::ListClear(); }

Long CJyutakuSyomeisyoT::Create() { return mJyutakuSyomeisyoT::Create(); }
Long CJyutakuSyomeisyoT::Save() { return mJyutakuSyomeisyoT::Save(); }
Long CJyutakuSyomeisyoT::ReMove() { return mJyutakuSyomeisyoT::ReMove(); }
Long CJyutakuSyomeisyoT::ListCreate() { return mJyutakuSyomeisyoT::ListCreate(); }
Long CJyutakuSyomeisyoT::ListReMove() { return mJyutakuSyomeisyoT::ListReMove(); }

}  // namespace rudoru21
