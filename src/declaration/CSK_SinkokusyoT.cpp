#include "declaration/CSK_SinkokusyoT.h"

#include "declaration/mSK_SinkokusyoT.h"

namespace rudoru21 {
namespace {

using namespace mSK_SinkokusyoT;

mSinkokuTBL* RowByID(Long iID) {
  const auto ref = RowForID(iID);
  return ref ? Row(ref->sType, ref->gyoNumber) : nullptr;
}

std::string Text1Of(const mSinkokuTBL* row) { return row ? row->Text1 : std::string(); }
std::string Text2Of(const mSinkokuTBL* row) { return row ? row->Text2 : std::string(); }
Long AutoCountOf(const mSinkokuTBL* row) { return row ? row->AutoCount : 0; }
Currency AmountOf(const mSinkokuTBL* row) { return row ? row->Kingaku : Currency(); }

void PutText1(mSinkokuTBL* row, const std::string& value) {
  if (row) row->Text1 = value;
}
void PutText2(mSinkokuTBL* row, const std::string& value) {
  if (row) row->Text2 = value;
}
void PutName(mSinkokuTBL* row, const std::string& value) {
  if (!row) return;
  row->Text1 = value;
  row->RecName = value;
}

}  // namespace

Currency CSK_SinkokusyoT::SinkokuA(Long iNo) const { return AmountA(iNo); }
void CSK_SinkokusyoT::SetSinkokuA(Long iNo, Currency value) { WriteAmount(kSTypeA, iNo, value); }
Currency CSK_SinkokusyoT::SinkokuARight(Long iNo) const { return AmountA(iNo + layout::FormA::kRightColumnOffset); }
void CSK_SinkokusyoT::SetSinkokuARight(Long iNo, Currency value) {
  WriteAmount(kSTypeA, iNo + layout::FormA::kRightColumnOffset, value);
}
Long CSK_SinkokusyoT::SinkokuAAutoCount(Long iNo) const { return AutoCountOf(RowA(iNo)); }
void CSK_SinkokusyoT::SetSinkokuAAutoCount(Long iNo, Long value) { WriteAutoCount(kSTypeA, iNo, value); }
Long CSK_SinkokusyoT::SinkokuAAutoCountRight(Long iNo) const {
  return AutoCountOf(RowA(iNo + layout::FormA::kRightColumnOffset));
}
void CSK_SinkokusyoT::SetSinkokuAAutoCountRight(Long iNo, Long value) {
  WriteAutoCount(kSTypeA, iNo + layout::FormA::kRightColumnOffset, value);
}
std::string CSK_SinkokusyoT::SinkokuAKubun(Long iNo) const { return Text2Of(RowA(iNo)); }
void CSK_SinkokusyoT::SetSinkokuAKubun(Long iNo, const std::string& value) { PutText2(RowA(iNo), value); }
std::string CSK_SinkokusyoT::SinkokuAKubun1(Long iNo) const { return Text1Of(RowA(iNo)); }
void CSK_SinkokusyoT::SetSinkokuAKubun1(Long iNo, const std::string& value) { PutText1(RowA(iNo), value); }

Currency CSK_SinkokusyoT::SinkokuB(Long iNo) const { return AmountB(iNo); }
void CSK_SinkokusyoT::SetSinkokuB(Long iNo, Currency value) { WriteAmount(kSTypeB, iNo, value); }
Currency CSK_SinkokusyoT::SinkokuBRight(Long iNo) const { return AmountB(iNo + layout::FormB::kRightColumnOffset); }
void CSK_SinkokusyoT::SetSinkokuBRight(Long iNo, Currency value) {
  WriteAmount(kSTypeB, iNo + layout::FormB::kRightColumnOffset, value);
}
Long CSK_SinkokusyoT::SinkokuBAutoCount(Long iNo) const { return AutoCountOf(RowB(iNo)); }
void CSK_SinkokusyoT::SetSinkokuBAutoCount(Long iNo, Long value) { WriteAutoCount(kSTypeB, iNo, value); }
Long CSK_SinkokusyoT::SinkokuBAutoCountRight(Long iNo) const {
  return AutoCountOf(RowB(iNo + layout::FormB::kRightColumnOffset));
}
void CSK_SinkokusyoT::SetSinkokuBAutoCountRight(Long iNo, Long value) {
  WriteAutoCount(kSTypeB, iNo + layout::FormB::kRightColumnOffset, value);
}
std::string CSK_SinkokusyoT::SinkokuBKubun(Long iNo) const { return Text2Of(RowB(iNo)); }
void CSK_SinkokusyoT::SetSinkokuBKubun(Long iNo, const std::string& value) { PutText2(RowB(iNo), value); }
std::string CSK_SinkokusyoT::SinkokuBKubun1(Long iNo) const { return Text1Of(RowB(iNo)); }
void CSK_SinkokusyoT::SetSinkokuBKubun1(Long iNo, const std::string& value) { PutText1(RowB(iNo), value); }
std::string CSK_SinkokusyoT::SinkokuBKubunRight(Long iNo) const {
  return Text2Of(RowB(iNo + layout::FormB::kRightColumnOffset));
}
void CSK_SinkokusyoT::SetSinkokuBKubunRight(Long iNo, const std::string& value) {
  PutText2(RowB(iNo + layout::FormB::kRightColumnOffset), value);
}
std::string CSK_SinkokusyoT::SinkokuBName(Long iNo) const { return Text1Of(RowB(iNo)); }
void CSK_SinkokusyoT::SetSinkokuBName(Long iNo, const std::string& value) { PutName(RowB(iNo), value); }
std::string CSK_SinkokusyoT::SinkokuBNameRight(Long iNo) const {
  return Text1Of(RowB(iNo + layout::FormB::kRightColumnOffset));
}
void CSK_SinkokusyoT::SetSinkokuBNameRight(Long iNo, const std::string& value) {
  PutName(RowB(iNo + layout::FormB::kRightColumnOffset), value);
}

Currency CSK_SinkokusyoT::SinkokuBun(Long iNo) const {
  return iNo <= layout::ThirdTable::kLastBySinkokuBun ? AmountThird(iNo) : Currency();
}
void CSK_SinkokusyoT::SetSinkokuBun(Long iNo, Currency value) { WriteAmount(kSTypeThird, iNo, value); }

Currency CSK_SinkokusyoT::Sinkoku(Long iID) const { return AmountOf(RowByID(iID)); }
void CSK_SinkokusyoT::SetSinkoku(Long iID, Currency value) { WriteAmountByID(iID, value); }
std::string CSK_SinkokusyoT::SinkokuKubun(Long iID) const { return Text2Of(RowByID(iID)); }
void CSK_SinkokusyoT::SetSinkokuKubun(Long iID, const std::string& value) { PutText2(RowByID(iID), value); }
std::string CSK_SinkokusyoT::SinkokuKubun1(Long iID) const { return Text1Of(RowByID(iID)); }
void CSK_SinkokusyoT::SetSinkokuKubun1(Long iID, const std::string& value) { PutText1(RowByID(iID), value); }
Long CSK_SinkokusyoT::SinkokuAuto(Long iID) const { return AutoCountOf(RowByID(iID)); }

Long CSK_SinkokusyoT::Create() { return mSK_SinkokusyoT::Create(); }
Long CSK_SinkokusyoT::Save() { return mSK_SinkokusyoT::Save(); }
Long CSK_SinkokusyoT::ReMove() { return mSK_SinkokusyoT::ReMove(); }

void CSK_SinkokusyoT::CopySinkokuAtoB() { CopySinkoku(CopyDirection::AtoB); }
void CSK_SinkokusyoT::CopySinkokuBtoA() { CopySinkoku(CopyDirection::BtoA); }

Currency CSK_SinkokusyoT::SogoKazei() const { return AmountB(layout::FormB::kTotalIncome); }
Currency CSK_SinkokusyoT::SyotokuKojyo() const { return AmountB(layout::FormB::kTotalDeductions); }

}  // namespace rudoru21
