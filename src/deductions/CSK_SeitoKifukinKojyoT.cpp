#include "deductions/CSK_SeitoKifukinKojyoT.h"

#include "declaration/CSK_SinkokusyoT.h"
#include "deductions/mSK_SeitoKifukinKojyoT.h"

namespace rudoru21 {
namespace {
mSeitoKifukinKojyoTBL& Record() { return mSK_SeitoKifukinKojyoT::Data().record; }
}  // namespace

Currency CSK_SeitoKifukinKojyoT::Sosyotoku() const { return Record().Sosyotoku; }
void CSK_SeitoKifukinKojyoT::SetSosyotoku(Currency value) {
  if (Record().Sosyotoku == value) return;
  Record().Sosyotoku = value;
  Calc();
}
Currency CSK_SeitoKifukinKojyoT::Syotokuzei() const { return Record().Syotokuzei; }
void CSK_SeitoKifukinKojyoT::SetSyotokuzei(Currency value) {
  if (Record().Syotokuzei == value) return;
  Record().Syotokuzei = value;
  Calc();
}
Currency CSK_SeitoKifukinKojyoT::KifukinKojyo() const { return Record().KifukinKojyo; }

void CSK_SeitoKifukinKojyoT::Calc() {}
Long CSK_SeitoKifukinKojyoT::Reflect() {
  Calc();
  CSK_SinkokusyoT rows;
  if (rows.SinkokuAuto(layout::RowId::kPoliticalDonationCredit) == 0) {
    rows.SetSinkoku(layout::RowId::kPoliticalDonationCredit, Record().KifukinKojyo);
  }
  return 0;
}

}  // namespace rudoru21
