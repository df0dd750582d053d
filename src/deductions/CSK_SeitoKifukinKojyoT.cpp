#include "deductions/CSK_SeitoKifukinKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/mSK_SeitoKifukinKojyoT.h"
#include "frame/ResumeNext.h"

namespace rudoru21 {
namespace {
mSeitoKifukinKojyoTBL& Rec() { return mSK_SeitoKifukinKojyoT::Current(); }
}  // namespace

#define RUDORU21_CREDIT_PROPERTY(Type, Name)                        \
  Type CSK_SeitoKifukinKojyoT::Name() const { return Rec().Name; }  \
  void CSK_SeitoKifukinKojyoT::Set##Name(Type value) { Rec().Name = value; }
RUDORU21_CREDIT_PROPERTY(Long, DecID)
RUDORU21_CREDIT_PROPERTY(Long, CyohyoID)
RUDORU21_CREDIT_PROPERTY(Currency, Kifukin)
RUDORU21_CREDIT_PROPERTY(Currency, Tokutei)
RUDORU21_CREDIT_PROPERTY(Currency, KifukinKojyo)
RUDORU21_CREDIT_PROPERTY(Currency, Ippan)
RUDORU21_CREDIT_PROPERTY(Currency, Seitou)
RUDORU21_CREDIT_PROPERTY(Currency, TokuteiSinsai)
RUDORU21_CREDIT_PROPERTY(Currency, Npo)
RUDORU21_CREDIT_PROPERTY(Currency, Koueki)
#undef RUDORU21_CREDIT_PROPERTY

#define RUDORU21_CREDIT_FIGURE(Name) \
  Currency CSK_SeitoKifukinKojyoT::Name() const { return Rec().Name; }
RUDORU21_DONATION_CREDIT_FIGURES(RUDORU21_CREDIT_FIGURE)
#undef RUDORU21_CREDIT_FIGURE

Currency CSK_SeitoKifukinKojyoT::Sosyotoku() const { return Rec().Sosyotoku; }
void CSK_SeitoKifukinKojyoT::SetSosyotoku(Currency value) {
  if (Rec().Sosyotoku == value) return;
  Rec().Sosyotoku = value;
  Calc();
}
Currency CSK_SeitoKifukinKojyoT::Syotokuzei() const { return Rec().Syotokuzei; }
void CSK_SeitoKifukinKojyoT::SetSyotokuzei(Currency value) {
  if (Rec().Syotokuzei == value) return;
  Rec().Syotokuzei = value;
  Calc();
}
Currency CSK_SeitoKifukinKojyoT::Sinsai() const { return Rec().Sinsai; }
void CSK_SeitoKifukinKojyoT::SetSinsai(Currency) { Rec().Sinsai = 0; }

Long CSK_SeitoKifukinKojyoT::Clear() {
  mSK_SeitoKifukinKojyoT::Schedule().Clear();
  return 0;
}
Long CSK_SeitoKifukinKojyoT::Create() {
  const Long found = mSK_SeitoKifukinKojyoT::Schedule().Create();
  Rec().Sinsai = 0;
  return found;
}
Long CSK_SeitoKifukinKojyoT::Save() { return mSK_SeitoKifukinKojyoT::Schedule().Save(); }
Long CSK_SeitoKifukinKojyoT::ReMove() { return mSK_SeitoKifukinKojyoT::Schedule().ReMove(); }

void CSK_SeitoKifukinKojyoT::Calc() {
  ResumeNext("CSK_SeitoKifukinKojyoT.Calc", [] { mSK_SeitoKifukinKojyoT::ComputeCredits(Rec()); });
}

Long CSK_SeitoKifukinKojyoT::Reflect() {
  Calc();
  ResumeNext("CSK_SeitoKifukinKojyoT.Reflect", [] {
    CSK_SinkokusyoT form;
    const Long row = layout::RowId::kPoliticalDonationCredit;
    if (form.SinkokuAuto(row) == 0) form.SetSinkoku(row, Rec().KifukinKojyo);
  });
  return 0;
}

void CSK_SeitoKifukinKojyoT::CloneSet() { mSK_SeitoKifukinKojyoT::Schedule().CloneSet(); }
void CSK_SeitoKifukinKojyoT::CancelProc() { mSK_SeitoKifukinKojyoT::Schedule().CancelProc(); }

}  // namespace rudoru21
