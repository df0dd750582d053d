#include "housing/mJyutakuTokuteiT.h"

#include <array>

#include "frame/ResumeNext.h"
#include "housing/HousingRounding.h"
#include "housing/RetrofitTables2021.h"

namespace rudoru21::mJyutakuTokuteiT {
namespace {

constexpr Integer kEarliestForm = 1;
constexpr Integer kFormTwo = 2;
constexpr Integer kFormThree = 3;
constexpr std::array<Long, 4> kEarlierForms = {0, 1, 2, 3};

// The form type a stored date of the work gives.
Integer FormTypeOfDate(const Date& d) {
  const int key = housing::DateKey(d);
  if (key >= retrofit2021::kRenovationFormThreeFrom) return kFormThree;
  if (key >= retrofit2021::kRenovationFormTwoFrom && key <= retrofit2021::kRenovationFormTwoUntil) return kFormTwo;
  return 0;
}

}  // namespace

schedule::SingleRecord<mJyutakuTokuteiTBL>& Schedule() {
  static schedule::SingleRecord<mJyutakuTokuteiTBL> schedule(
      "CJyutakuTokuteiT", {"JyutakuTokuteiTBL", {}, "YousiType", 0, kEarlierForms});
  return schedule;
}

void Calc() {
  mJyutakuTokuteiTBL& r = Current();
  r.Koujo = 0;
  if (r.YousiType == kEarliestForm) {
    housing::ComputeEarliestRenovation(r);
    return;
  }
  if (r.YousiType != kFormTwo && r.YousiType != kFormThree) return;
  if (r.YousiType == kFormTwo) {
    r.Hyojun3 = 0;
    r.Hjokin3 = 0;
    r.Hiyou3 = 0;
  }
  housing::ComputeRenovationParts(r);
  r.Koujo = r.SubKoujyo1 + r.SubKoujyo2 + r.Koujyo3;
}

Long Create() {
  const Long found = Schedule().Create();
  mJyutakuTokuteiTBL& r = Current();
  if (found > 0 && !r.KDate.IsZero()) r.YousiType = FormTypeOfDate(r.KDate);
  return found;
}

Long Save() {
  mJyutakuTokuteiTBL& r = Current();
  if (r.YousiType < 0 || r.YousiType > kFormThree) r.YousiType = 0;
  return Schedule().Save();
}

Long ReMove() {
  return ResultOrFailure("CJyutakuTokuteiT.ReMove", schedule::kFailed, [] {
    store::DeleteRows(*schedule::DataFile(), {"JyutakuTokuteiTBL"}, schedule::CurrentDecID());
    return schedule::kSaved;
  });
}

}  // namespace rudoru21::mJyutakuTokuteiT
