#include "taxcalc/CSonekiTsusanT.h"

#include <exception>

#include "taxcalc/CZei.h"
#include "taxcalc/mSonekiTsusanT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {

bool InRange(Long iNo) { return iNo >= 1 && iNo <= mSonekiTsusanT::kRowCount; }

Long OptionFlag(Long bit) {
  try {
    return (mSonekiTsusanT::Options() & bit) != 0 ? 1 : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

Long CSonekiTsusanT::DecID(Long iNo) const { return InRange(iNo) ? mSonekiTsusanT::Row(iNo).DecID : 0; }
void CSonekiTsusanT::SetDecID(Long iNo, Long value) {
  if (InRange(iNo)) mSonekiTsusanT::Row(iNo).DecID = value;
}
Long CSonekiTsusanT::GyoNumber(Long iNo) const { return InRange(iNo) ? mSonekiTsusanT::Row(iNo).GyoNumber : 0; }
void CSonekiTsusanT::SetGyoNumber(Long iNo, Long value) {
  if (InRange(iNo)) mSonekiTsusanT::Row(iNo).GyoNumber = value;
}

Currency CSonekiTsusanT::Kingaku(Long iNo, int k) const {
  if (!InRange(iNo) || k < 1 || k > 10) return Currency();
  return mSonekiTsusanT::Kingaku(iNo, k);
}

void CSonekiTsusanT::SetKingaku(Long iNo, int k, Currency value) {
  if (!InRange(iNo) || k < 1 || k > 10) return;
  Currency& cell = mSonekiTsusanT::Kingaku(iNo, k);
  if (cell == value) return;
  cell = value;
  Calc();
}

Long CSonekiTsusanT::AutoCountTusan() const { return OptionFlag(mSonekiTsusanT::kOptAutoCountTusan); }
Long CSonekiTsusanT::SogoTokuKojyo() const { return OptionFlag(mSonekiTsusanT::kOptSogoTokuKojyo); }

void CSonekiTsusanT::SetAutoCountTusan(Long value) {
  ResumeNext("CSonekiTsusanT.SetAutoCountTusan", [&] { mSonekiTsusanT::SetOptionBit(mSonekiTsusanT::kOptAutoCountTusan, value == 1); });
  Calc();
}

void CSonekiTsusanT::SetSogoTokuKojyo(Long value) {
  ResumeNext("CSonekiTsusanT.SetSogoTokuKojyo", [&] { mSonekiTsusanT::SetOptionBit(mSonekiTsusanT::kOptSogoTokuKojyo, value == 1); });
  Calc();
}

void CSonekiTsusanT::Calc() {
  if (stopCalc_) return;
  CZei zei;
  zei.SetOptNoAutoTusan(AutoCountTusan());
  zei.SetOptNoAutoJyotoKojyo(SogoTokuKojyo());
  zei.CalcTusan();
}

void CSonekiTsusanT::Import() {
  ResumeNext("CSonekiTsusanT.Import", mSonekiTsusanT::FeedFromIncomeSummary);
  Calc();
}

void CSonekiTsusanT::BackUpData() { mSonekiTsusanT::Saved().backup = mSonekiTsusanT::CurrentRows(); }
void CSonekiTsusanT::RestoreData() { mSonekiTsusanT::CurrentRows() = mSonekiTsusanT::Saved().backup; }

Long CSonekiTsusanT::Create() { return mSonekiTsusanT::Schedule().Create(); }
Long CSonekiTsusanT::Save() { return mSonekiTsusanT::Schedule().Save(); }
Long CSonekiTsusanT::ReMove() { return mSonekiTsusanT::Schedule().ReMove(); }

}  // namespace rudoru21
