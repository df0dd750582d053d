// Copy of the figures between form A and form B when the return changes form.
#include <exception>

#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "deductions/CSK_KafuKojyoT.h"
#include "deductions/CSK_SyakaiKojyoT.h"
#include "deductions/CSK_SyokiboKojyoT.h"
#include "deductions/mSK_HaigusyaKojyoT.h"
#include "income/CSyotokuUtiwakeT.h"

namespace rudoru21::mSK_SinkokusyoT {
namespace {

namespace A = layout::FormA;
namespace B = layout::FormB;

// What a line of the copy table carries.
enum Items : unsigned {
  kAmount = 1,
  kText2 = 2,
  kText1 = 4,
  kAutoCount = 8,
};

// Rows whose copy from a form A row entered by hand resets a schedule instead.
enum class Special { None, SocialInsurance, SmallBusinessAid, WidowSingleParent, Spouse };

struct CopyLine {
  Long formARow;
  Long formBRow;
  unsigned items;  // what is copied in every case but the special one
  Special special = Special::None;
};

constexpr CopyLine kCopyLines[] = {
    {A::kSalaryReceipts, B::kSalaryReceipts, kAmount | kText2},
    {A::kPensionReceipts, B::kPensionReceipts, kAmount},
    {A::kBusinessMiscReceipts, B::kBusinessMiscReceipts, kAmount | kText2},
    {A::kOtherMiscReceipts, B::kOtherMiscReceipts, kAmount | kText2},
    {A::kDividendReceipts, B::kDividendReceipts, kAmount},
    {A::kTemporaryReceipts, B::kTemporaryReceipts, kAmount},
    {A::kSalaryIncome, B::kSalaryIncome, kAmount | kText2},
    {A::kPensionIncome, B::kPensionIncome, kAmount},
    {A::kBusinessMiscIncome, B::kBusinessMiscIncome, kAmount},
    {A::kOtherMiscIncome, B::kOtherMiscIncome, kAmount},
    {A::kMiscIncomeTotal, B::kMiscIncomeTotal, kAmount},
    {A::kDividendIncome, B::kDividendIncome, kAmount},
    {A::kSocialInsurance, B::kSocialInsurance, kAmount, Special::SocialInsurance},
    {A::kSmallBusinessMutualAid, B::kSmallBusinessMutualAid, kAmount, Special::SmallBusinessAid},
    {A::kLifeInsurance, B::kLifeInsurance, kAutoCount | kAmount},
    {A::kEarthquakeInsurance, B::kEarthquakeInsurance, kAutoCount | kAmount},
    {A::kWidowSingleParent, B::kWidowSingleParent, kAmount | kText2, Special::WidowSingleParent},
    {A::kWorkingStudentDisability, B::kWorkingStudentDisability, kAutoCount | kAmount | kText2},
    {A::kSpouse, B::kSpouse, kAmount | kText2 | kText1, Special::Spouse},
    {A::kDependants, B::kDependants, kAutoCount | kAmount | kText2},
    {A::kCasualtyLoss, B::kCasualtyLoss, kAmount},
    {A::kMedical, B::kMedical, kAmount},
    {A::kDonation, B::kDonation, kAmount | kText2},
    {A::kDividendCredit, B::kDividendCredit, kAmount | kAutoCount},
    {A::kHousingLoanCredit, B::kHousingLoanCredit, kAmount | kText2 | kText1},
    {A::kPoliticalDonationCredit, B::kPoliticalDonationCredit, kAmount | kText2},
    {A::kHousingRetrofitCredit, B::kHousingRetrofitCredit, kAmount | kText2},
    {A::kDisasterReduction, B::kDisasterReduction, kAmount},
    {A::kForeignTaxCredit, B::kForeignTaxCredit, kAmount | kText2},
    {A::kIncomeAndReconstructionTax, B::kIncomeAndReconstructionTax, kAmount},
    {A::kSpouseIncome, B::kSpouseIncome, kAmount},
    {A::kPaidByDueDate, B::kPaidByDueDate, kAmount},
    {A::kDeferred, B::kDeferred, kAmount},
};

constexpr Long kEnteredByHand = 1;

template <typename F>
void SkipOnError(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

void CopyItems(const mSinkokuTBL& from, mSinkokuTBL& to, unsigned items) {
  if (items & kAmount) to.Kingaku = from.Kingaku;
  if (items & kText2) to.Text2 = from.Text2;
  if (items & kText1) to.Text1 = from.Text1;
  if (items & kAutoCount) to.AutoCount = from.AutoCount;
}

// A deduction entered by hand on form A has no schedule behind it on form B:
// the schedule is reset and the form B row starts from 0.
void ResetScheduleForHandEntry(Special special, const mSinkokuTBL& a, mSinkokuTBL& b) {
  switch (special) {
    case Special::SocialInsurance:
      SkipOnError([] { CSK_SyakaiKojyoT().Clear(); });
      b.Kingaku = 0;
      break;
    case Special::SmallBusinessAid:
      SkipOnError([] { CSK_SyokiboKojyoT().Clear(); });
      b.Kingaku = 0;
      break;
    case Special::WidowSingleParent:
      SkipOnError([] {
        CSK_KafuKojyoT widow;
        widow.Clear();
        widow.SetDecID(mDeclarationT::DeclarationID());
      });
      b.Kingaku = 0;
      b.Text2 = a.Text2;
      break;
    case Special::Spouse:
      SkipOnError([] {
        mHaigusyaKojyoTBL& spouse = mSK_HaigusyaKojyoT::Current();
        spouse.HaigusyaKojyo = 0;
        spouse.TokubetsuKojyo = 0;
        spouse.Haigusya = 0;
      });
      b.Kingaku = 0;
      b.Text2.clear();
      b.AutoCount = 0;
      b.Text1 = a.Text1;
      break;
    case Special::None:
      break;
  }
}

void CopyLineRows(const CopyLine& line, CopyDirection direction) {
  mSinkokuTBL& a = *RowA(line.formARow);
  mSinkokuTBL& b = *RowB(line.formBRow);
  if (direction == CopyDirection::AtoB) {
    if (line.special != Special::None && a.AutoCount == kEnteredByHand) {
      ResetScheduleForHandEntry(line.special, a, b);
    } else {
      CopyItems(a, b, line.items);
    }
  } else {
    CopyItems(b, a, line.items);
  }
}

void CopyWithholdingTotals(CopyDirection direction) {
  CSyotokuUtiwakeT breakdown;
  if (direction == CopyDirection::AtoB) {
    SkipOnError([&] { RowB(B::kWithholding)->Kingaku = breakdown.GensenB(); });
    SkipOnError([&] { RowB(B::kMiscTemporaryWithholding)->Kingaku = breakdown.GensenItijiB(); });
    SkipOnError([&] { RowB(B::kUnpaidWithholding)->Kingaku = breakdown.GensenMinoB(); });
  } else {
    SkipOnError([&] { RowA(A::kWithholding)->Kingaku = breakdown.GensenA(); });
    SkipOnError([&] { RowA(A::kMiscTemporaryWithholding)->Kingaku = breakdown.GensenItijiA(); });
    SkipOnError([&] { RowA(A::kUnpaidWithholding)->Kingaku = breakdown.GensenMinoA(); });
  }
}

}  // namespace

void CopySinkoku(CopyDirection direction) {
  SkipOnError([] { CSyotokuUtiwakeT().ReFresh(); });
  for (const CopyLine& line : kCopyLines) {
    SkipOnError([&] { CopyLineRows(line, direction); });
  }
  CopyWithholdingTotals(direction);
}

}  // namespace rudoru21::mSK_SinkokusyoT
