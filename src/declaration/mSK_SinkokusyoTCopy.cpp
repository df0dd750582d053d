// Copy of the figures between form A and form B when the return changes form.
#include <exception>

#include "declaration/mDeclarationT.h"
#include "declaration/mSK_SinkokusyoT.h"
#include "frame/ResumeNext.h"
#include "declaration/ReturnLinks.h"

namespace rudoru21::mSK_SinkokusyoT {
namespace {

// What a line of the copy table carries.
enum Items : unsigned {
  kAmount = 1,
  kText2 = 2,
  kText1 = 4,
  kAutoCount = 8,
};

// Rows whose copy from a form A row entered by hand resets a schedule instead,
// by the row ID of the deduction.
enum class Special : Long { None = 0, SocialInsurance = 303, SmallBusinessAid = 304, WidowSingleParent = 308, Spouse = 310 };

struct CopyLine {
  Long formARow;
  Long formBRow;
  unsigned items;  // what is copied in every case but the special one
  Special special = Special::None;
};

constexpr CopyLine kCopyLines[] = {
    {1, 6, kAmount | kText2},
    {2, 7, kAmount},
    {3, 8, kAmount | kText2},
    {4, 9, kAmount | kText2},
    {5, 5, kAmount},
    {6, 12, kAmount},
    {7, 18, kAmount | kText2},
    {8, 19, kAmount},
    {9, 20, kAmount},
    {10, 21, kAmount},
    {11, 22, kAmount},
    {12, 17, kAmount},
    {15, 25, kAmount, Special::SocialInsurance},
    {16, 26, kAmount, Special::SmallBusinessAid},
    {17, 27, kAutoCount | kAmount},
    {18, 28, kAutoCount | kAmount},
    {19, 29, kAmount | kText2, Special::WidowSingleParent},
    {20, 30, kAutoCount | kAmount | kText2},
    {21, 31, kAmount | kText2 | kText1, Special::Spouse},
    {22, 32, kAutoCount | kAmount | kText2},
    {25, 35, kAmount},
    {26, 36, kAmount},
    {27, 37, kAmount | kText2},
    {31, 41, kAmount | kAutoCount},
    {32, 43, kAmount | kText2 | kText1},
    {33, 44, kAmount | kText2},
    {34, 45, kAmount | kText2},
    {36, 47, kAmount},
    {40, 51, kAmount | kText2},
    {39, 50, kAmount},
    {45, 58, kAmount},
    {48, 66, kAmount},
    {49, 67, kAmount},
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

void CopyWithholdingTotals(CopyDirection direction, const links::WithholdingTotals& breakdown) {
  if (direction == CopyDirection::AtoB) {
    RowB(52)->Kingaku = breakdown.allB;
    RowB(61)->Kingaku = breakdown.otherB;
    RowB(62)->Kingaku = breakdown.unpaidB;
  } else {
    RowA(41)->Kingaku = breakdown.allA;
    RowA(46)->Kingaku = breakdown.otherA;
    RowA(47)->Kingaku = breakdown.unpaidA;
  }
}

}  // namespace

void CopySinkoku(CopyDirection direction) {
  links::WithholdingTotals withholding;
  const bool haveTotals =
      ResumeNext("mSK_SinkokusyoT.CopySinkoku", [&] { withholding = links::BreakdownWithholding().Ask(); });
  for (const CopyLine& line : kCopyLines) {
    ResumeNext("mSK_SinkokusyoT.CopySinkoku", [&] { CopyLineRows(line, direction); });
  }
  if (haveTotals) CopyWithholdingTotals(direction, withholding);
}

}  // namespace rudoru21::mSK_SinkokusyoT
