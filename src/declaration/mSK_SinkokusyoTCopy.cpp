// Copy of the figures between form A and form B when the return changes form.
#include <exception>
#include <optional>

#include "declaration/FormLayout.h"
#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/ResumeNext.h"
#include "declaration/ReturnLinks.h"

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

// Rows whose copy from a form A row entered by hand resets a schedule instead,
// by the row ID of the deduction.
enum class Special : Long {
  None = 0,
  SocialInsurance = layout::RowId::kSocialInsurance,
  SmallBusinessAid = layout::RowId::kSmallBusinessMutualAid,
  WidowSingleParent = layout::RowId::kWidowSingleParent,
  Spouse = layout::RowId::kSpouse,
};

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

void CopyItems(const mSinkokuTBL& from, mSinkokuTBL& to, unsigned items) {
  if (items & kAmount) to.Kingaku = from.Kingaku;
  if (items & kText2) to.Text2 = from.Text2;
  if (items & kText1) to.Text1 = from.Text1;
  if (items & kAutoCount) to.AutoCount = from.AutoCount;
}

// A deduction entered by hand on form A has no schedule behind it on form B:
// the schedule is reset and the form B row starts from 0.
void ResetScheduleForHandEntry(Special special, const mSinkokuTBL& a, mSinkokuTBL& b) {
  if (special != Special::None) links::ResetScheduleOfRow().CallEach(static_cast<Long>(special));
  switch (special) {
    case Special::SocialInsurance:
    case Special::SmallBusinessAid:
      b.Kingaku = 0;
      break;
    case Special::WidowSingleParent:
      b.Kingaku = 0;
      b.Text2 = a.Text2;
      break;
    case Special::Spouse:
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

// The withholding rows follow the income breakdown's totals. A row entered by
// hand on the form the return leaves, or any row when the totals cannot be
// read, is carried across as it stands (amount and hand mark), so that no
// withholding figure is lost with the change.
struct WithholdingLine {
  Long formARow;
  Long formBRow;
  Currency links::WithholdingTotals::*totalA;
  Currency links::WithholdingTotals::*totalB;
};
constexpr WithholdingLine kWithholdingLines[] = {
    {A::kWithholding, B::kWithholding, &links::WithholdingTotals::allA, &links::WithholdingTotals::allB},
    {A::kMiscTemporaryWithholding, B::kMiscTemporaryWithholding, &links::WithholdingTotals::otherA,
     &links::WithholdingTotals::otherB},
    {A::kUnpaidWithholding, B::kUnpaidWithholding, &links::WithholdingTotals::unpaidA,
     &links::WithholdingTotals::unpaidB},
};

void CopyWithholdingRows(CopyDirection direction, const std::optional<links::WithholdingTotals>& breakdown) {
  for (const WithholdingLine& line : kWithholdingLines) {
    const bool toB = direction == CopyDirection::AtoB;
    const mSinkokuTBL& from = toB ? *RowA(line.formARow) : *RowB(line.formBRow);
    mSinkokuTBL& to = toB ? *RowB(line.formBRow) : *RowA(line.formARow);
    to.AutoCount = from.AutoCount;
    if (breakdown && from.AutoCount == 0) {
      to.Kingaku = (*breakdown).*(toB ? line.totalB : line.totalA);
    } else {
      to.Kingaku = from.Kingaku;
    }
  }
}

}  // namespace

void CopySinkoku(CopyDirection direction) {
  std::optional<links::WithholdingTotals> withholding;
  ResumeNext("mSK_SinkokusyoT.CopySinkoku", [&] { withholding = links::BreakdownWithholding().Ask(); });
  for (const CopyLine& line : kCopyLines) {
    ResumeNext("mSK_SinkokusyoT.CopySinkoku", [&] { CopyLineRows(line, direction); });
  }
  ResumeNext("mSK_SinkokusyoT.CopySinkoku", [&] { CopyWithholdingRows(direction, withholding); });
}

}  // namespace rudoru21::mSK_SinkokusyoT
