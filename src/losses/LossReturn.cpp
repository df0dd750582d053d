#include "losses/LossReturn.h"

#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/IncomeKind.h"
#include "declaration/mDeclarationT.h"
#include "frame/ResumeNext.h"
#include "income/CSK_SyotokuT.h"
#include "losses/LossTables2021.h"
#include "losses/mSK_SonsituT.h"

namespace rudoru21::losses {
namespace {

namespace IG = mSK_SonsituT::IncomeGrid;
namespace OG = mSK_SonsituT::OffsetGrid;
namespace CG = mSK_SonsituT::CarriedGrid;

constexpr const char* kMember = "LossReturn";

Currency PositivePart(Currency v) { return Max(v, Currency()); }

void PutCell(mSK_SonsituT::Grid& grid, Long row, Long column, Currency amount) {
  grid.Cell(row, column) = Variant(amount);
}

// The comprehensive capital gains after their offset against each other, as
// form B computes them when no fourth table is attached.
void OffsetCapitalGains(CSK_SyotokuT& summary) {
  Currency shortTerm = summary.Sasihiki(IncomeKind::kShortTermCapitalGains);
  Currency longTerm = summary.Sasihiki(IncomeKind::kLongTermCapitalGains);
  summary.CalcSonekitusanSub(shortTerm, longTerm);
  summary.SetJyotoTusan(IncomeKind::kShortTermCapitalGains, shortTerm);
  summary.SetJyotoTusan(IncomeKind::kLongTermCapitalGains, longTerm);
}

void FillIncomeGrid(CSK_SyotokuT& summary) {
  struct Line {
    Long row;
    Long kind;
  };
  constexpr Line kLines[] = {{IG::kShortComprehensive, IncomeKind::kShortTermCapitalGains},
                             {IG::kLongComprehensive, IncomeKind::kLongTermCapitalGains},
                             {IG::kTemporary, IncomeKind::kTemporary}};
  mSK_SonsituT::Grid& grid = mSK_SonsituT::Syotoku1();
  for (const Line& line : kLines) {
    PutCell(grid, line.row, IG::kReceipts, summary.Syunyu(line.kind));
    PutCell(grid, line.row, IG::kExpenses, summary.Keihi(line.kind));
    PutCell(grid, line.row, IG::kDifference, summary.Sasihiki(line.kind));
    PutCell(grid, line.row, IG::kSpecialDeduction, summary.JyotoKojyo(line.kind));
    PutCell(grid, line.row, IG::kIncome, summary.KakuSyotoku(line.kind));
  }
}

// One line of the offset: before the offset and after it (no forest or
// retirement income, so the second and third offsets change nothing).
void PutOffsetLine(mSK_SonsituT::Grid& grid, Long row, Currency before, Currency after) {
  PutCell(grid, row, OG::kBeforeOffset, before);
  for (Long column : {OG::kFirstOffset, OG::kSecondOffset, OG::kThirdOffset, OG::kFinal}) PutCell(grid, row, column, after);
}

void FillOffsetGrid(CSK_SyotokuT& summary) {
  mSK_SonsituT::Grid& grid = mSK_SonsituT::Soneki2();
  PutOffsetLine(grid, OG::kOrdinary, summary.TusanMaeKeijyo(), summary.TusanGoKeijyo());
  PutOffsetLine(grid, OG::kShortComprehensive, summary.TusanMaeJyotoTanki(), summary.TusanGoJyotoTanki());
  PutOffsetLine(grid, OG::kLongTerm, summary.TusanMaeJyotoCyoki(), summary.TusanGoJyotoCyoki());
  PutOffsetLine(grid, OG::kTemporary, summary.TusanMaeItiji(), summary.TusanGoItiji());
  PutCell(grid, OG::kTotal, OG::kFinal, summary.KojyoMaeSogo());
}

// Deducts the carried losses from `available` in the statutory order and
// fills Honnen and Yokunen; returns the amount deducted.
Currency DeductCarriedLosses(Currency available, bool residenceAllowed) {
  mSK_SonsituT::Grid& grid = mSK_SonsituT::Kurikosi4();
  Currency remaining = available;
  const auto deduct = [&](Long row, bool allowed) {
    const Currency deducted = allowed ? Min(PositivePart(grid.Amount(row, CG::kZennen)), remaining) : Currency();
    remaining -= deducted;
    PutCell(grid, row, CG::kHonnen, deducted);
  };
  for (Long block = 0; block < CG::kBlocks; ++block) {
    for (Long line : {CG::kBlue, CG::kBlueForest, CG::kVariable, CG::kBusinessCasualty, CG::kForestCasualty}) {
      deduct(CG::RowOf(block, line), true);
    }
  }
  for (Long block = 0; block < CG::kBlocks; ++block) deduct(CG::RowOf(block, CG::kResidence), residenceAllowed);
  for (Long block = 0; block < CG::kBlocks; ++block) deduct(CG::RowOf(block, CG::kCasualty), true);
  const Long lastYearOfCarry = CG::BlockOf(loss2021::kYearsCarried);
  for (Long row = 0; row < CG::kLossRows; ++row) {
    const bool carryEnds = row / CG::kBlockRows == lastYearOfCarry;
    const Currency left = PositivePart(grid.Amount(row, CG::kZennen)) - grid.Amount(row, CG::kHonnen);
    PutCell(grid, row, CG::kYokunen, carryEnds ? Currency() : left);
  }
  return available - remaining;
}

}  // namespace

void ComputeLossReturn() {
  if (!mDeclarationT::IsSonsituType()) return;
  CSK_SyotokuT summary;
  ResumeNext(kMember, [&] { OffsetCapitalGains(summary); });
  ResumeNext(kMember, [&] { FillIncomeGrid(summary); });
  ResumeNext(kMember, [&] { FillOffsetGrid(summary); });
  const Currency beforeCarried = summary.KojyoMaeSogo();
  Currency deducted;
  ResumeNext(kMember, [&] {
    const Currency totalIncome = mSK_SonsituT::TotalsForIncome().totalIncome;
    deducted = DeductCarriedLosses(PositivePart(beforeCarried),
                                   totalIncome <= Currency(loss2021::kResidenceLossIncomeLimit));
  });
  const Currency afterCarried = beforeCarried - deducted;
  ResumeNext(kMember, [&] {
    PutCell(mSK_SonsituT::Kurikosi4(), CG::kIncomeAfterCarried, CG::kYokunen, afterCarried);
    mSK_SonsituT::Kurikosu().Current().Aoiro =
        mDeclarationT::IsBlue() ? PositivePart(-beforeCarried) : Currency();
  });
  ResumeNext(kMember, [&] { summary.SetKurikosiKojyoSogo(deducted); });
  CSK_SinkokusyoT form;
  ResumeNext(kMember, [&] { form.SetSinkokuB(layout::FormB::kTotalIncome, afterCarried); });
  ResumeNext(kMember, [&] { form.SetSinkokuB(layout::FormB::kLossCarriedForward, deducted); });
}

LossReturnFigures FiguresOfLossReturn() {
  LossReturnFigures f;
  mSK_SonsituT::Grid& carried = mSK_SonsituT::Kurikosi4();
  f.incomeAfterOffset = mSK_SonsituT::Soneki2().Amount(OG::kTotal, OG::kFinal);
  for (Long row = 0; row < CG::kLossRows; ++row) f.carriedDeducted += carried.Amount(row, CG::kHonnen);
  f.incomeAfterCarried = carried.Amount(CG::kIncomeAfterCarried, CG::kYokunen);
  f.lossCarriedForward = mSK_SonsituT::Kurikosu().Current().Aoiro;
  return f;
}

void ClearLossReturn() {
  mSK_SonsituT::Clear();
  CSK_SyotokuT summary;
  // The deduction is a figure of the form B income summary; form A leaves it
  // alone and a later form B return finds it here.
  if (!mDeclarationT::IsTypeB() || summary.KurikosiKojyoSogo() == Currency()) return;
  ResumeNext(kMember, [&] { summary.SetKurikosiKojyoSogo(Currency()); });
  CDeclarationT().CalculateAB();
}

}  // namespace rudoru21::losses
