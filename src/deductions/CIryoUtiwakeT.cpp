#include "deductions/CIryoUtiwakeT.h"

#include "declaration/Schedule.h"
#include "deductions/CIryoKojyoT.h"
#include "deductions/mIryoUtiwakeT.h"

namespace rudoru21 {

Currency CIryoUtiwakeT::Iryohi() const { return mIryoUtiwakeT::Data().totals.Iryohi; }
Currency CIryoUtiwakeT::Hoten() const { return mIryoUtiwakeT::Data().totals.Hoten; }
void CIryoUtiwakeT::SetCheckDBName(const std::string& value) { mIryoUtiwakeT::Data().checkDBName = value; }
Long CIryoUtiwakeT::RecCount() const { return mIryoUtiwakeT::RecCount(); }

Long CIryoUtiwakeT::Create() { return mIryoUtiwakeT::ReFresh(); }
Long CIryoUtiwakeT::ReFresh() { return mIryoUtiwakeT::ReFresh(); }

Long CIryoUtiwakeT::ExecuteProc() {
  const Long result = mIryoUtiwakeT::ReFresh();
  if (result == schedule::kFailed) return result;
  CIryoKojyoT medical;
  medical.SetIryohi(Iryohi());
  medical.SetHoten(Hoten());
  return result;
}

Long CIryoUtiwakeT::Reflect() {
  const Long result = ExecuteProc();
  if (result != schedule::kFailed) CIryoKojyoT().Reflect();
  return result;
}

Long CIryoUtiwakeT::Save() { return schedule::kSaved; }
Long CIryoUtiwakeT::ReMove() { return mIryoUtiwakeT::ReMove(); }

}  // namespace rudoru21
