#include "deductions/CSK_KifukinKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/CSK_SeitoKifukinKojyoT.h"
#include "deductions/mSK_KifukinKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {
mKifukinKojyoTBL& Rec() { return mSK_KifukinKojyoT::Current(); }
}  // namespace

#define RUDORU21_KIFUKIN_PROPERTY(Type, Param, Name)           \
  Type CSK_KifukinKojyoT::Name() const { return Rec().Name; }  \
  void CSK_KifukinKojyoT::Set##Name(Param value) { Rec().Name = value; }
RUDORU21_KIFUKIN_PROPERTY(Long, Long, DecID)
RUDORU21_KIFUKIN_PROPERTY(Long, Long, CyohyoID)
RUDORU21_KIFUKIN_PROPERTY(std::string, const std::string&, Address1)
RUDORU21_KIFUKIN_PROPERTY(std::string, const std::string&, Address2)
RUDORU21_KIFUKIN_PROPERTY(std::string, const std::string&, Name)
RUDORU21_KIFUKIN_PROPERTY(Currency, Currency, UtiKingaku)
RUDORU21_KIFUKIN_PROPERTY(Currency, Currency, KifukinKojyo)
RUDORU21_KIFUKIN_PROPERTY(Currency, Currency, Ippan)
#undef RUDORU21_KIFUKIN_PROPERTY

Currency CSK_KifukinKojyoT::Kingaku() const { return Rec().Kingaku; }
void CSK_KifukinKojyoT::SetKingaku(Currency value) {
  Rec().Kingaku = value;
  Calc();
}
Currency CSK_KifukinKojyoT::Sosyotoku() const { return Rec().Sosyotoku; }
void CSK_KifukinKojyoT::SetSosyotoku(Currency value) {
  Rec().Sosyotoku = value;
  Calc();
}
Currency CSK_KifukinKojyoT::Sinsai() const { return 0; }
void CSK_KifukinKojyoT::SetSinsai(Currency) { Rec().Sinsai = 0; }
Currency CSK_KifukinKojyoT::KifukinD() const { return mSK_KifukinKojyoT::LastCalc().KifukinD; }
Currency CSK_KifukinKojyoT::KifukinE() const { return mSK_KifukinKojyoT::LastCalc().KifukinE; }

Long CSK_KifukinKojyoT::Clear() {
  mSK_KifukinKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_KifukinKojyoT::Create() {
  const Long found = mSK_KifukinKojyoT::Schedule().Create();
  Rec().Sinsai = 0;
  return found;
}
Long CSK_KifukinKojyoT::Save() { return mSK_KifukinKojyoT::Schedule().Save(); }
Long CSK_KifukinKojyoT::ReMove() { return mSK_KifukinKojyoT::Schedule().ReMove(); }

void CSK_KifukinKojyoT::Calc() {
  ResumeNext("CSK_KifukinKojyoT.Calc",
             [] { mSK_KifukinKojyoT::ComputeDeduction(Rec(), mSK_KifukinKojyoT::LastCalc()); });
  CSK_SeitoKifukinKojyoT credits;
  credits.SetTokutei(Rec().Kingaku);
  credits.Reflect();
}

void CSK_KifukinKojyoT::Reflect() {
  Calc();
  ResumeNext("CSK_KifukinKojyoT.Reflect", [] {
    CSK_SinkokusyoT form;
    if (form.SinkokuAuto(layout::RowId::kDonation) == 0) form.SetSinkoku(layout::RowId::kDonation, Rec().KifukinKojyo);
  });
}

void CSK_KifukinKojyoT::CloneSet() { mSK_KifukinKojyoT::Schedule().CloneSet(); }
void CSK_KifukinKojyoT::CancelProc() { mSK_KifukinKojyoT::Schedule().CancelProc(); }

}  // namespace rudoru21
