#pragma once
#include <array>
#include <span>
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// The working-student and disability deductions of a return, column for
// column of SK_KinroSyogaiKojyoTbl (one row per return); the member
// initialisers are the values after Clear.
struct mKinroSyogaiKojyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long Kinro = 0;         // the taxpayer claims the working-student deduction: 1
  std::string School;
  Long SyotokuKinro = 0;  // 1 when the income meets the working student's conditions
  Long SyotokuOther = 0;
  Currency KinroKojyo;    // working-student deduction
  Long Syogai = 0;
  Long Tokubetsu1 = 0;
  Long Tokubetsu2 = 0;
  Long Tokubetsu3 = 0;
  Long Tokubetsu4 = 0;
  std::string Name1;
  std::string Name2;
  std::string Name3;
  std::string Name4;
  Currency SyogaiKojyo;       // disability deduction
  Currency KinroSyogaiKojyo;  // both together: the form row's amount
  Long Nencyoigai = 0;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Kinro", Kinro);
    visit("School", School);
    visit("SyotokuKinro", SyotokuKinro);
    visit("SyotokuOther", SyotokuOther);
    visit("KinroKojyo", KinroKojyo);
    visit("Syogai", Syogai);
    visit("Tokubetsu1", Tokubetsu1);
    visit("Tokubetsu2", Tokubetsu2);
    visit("Tokubetsu3", Tokubetsu3);
    visit("Tokubetsu4", Tokubetsu4);
    visit("Name1", Name1);
    visit("Name2", Name2);
    visit("Name3", Name3);
    visit("Name4", Name4);
    visit("SyogaiKojyo", SyogaiKojyo);
    visit("KinroSyogaiKojyo", KinroSyogaiKojyo);
    visit("Nencyoigai", Nencyoigai);
  }
};

namespace mSK_KinroSyogaiKojyoT {

// Disability classes (SyogaiKbn) of the taxpayer, the spouse and the
// dependants; any other value is not disabled.
inline constexpr Long kDisabled = 1;
inline constexpr Long kSpeciallyDisabled = 2;
inline constexpr Long kSpeciallyDisabledLivingTogether = 3;  // counts for the family only

// The current return's record, shared by every CSK_KinroSyogaiKojyoT.
schedule::SingleRecord<mKinroSyogaiKojyoTBL>& Schedule();
inline mKinroSyogaiKojyoTBL& Current() { return Schedule().Current(); }

// The disability deduction of a taxpayer of class `taxpayer` with a spouse
// and dependants of the given classes (every one counted, claimed or not).
Currency DisabilityDeduction(Long taxpayer, Long spouse, std::span<const Long> dependants);
// What the working-student deduction reads of the return's income: the total
// income, whether income from the student's own work (給与所得等) is entered,
// and that income as the total counts it.
struct StudentIncome {
  Currency total;
  bool ownWorkEntered = false;
  Currency ownWork;
};
// The working student's income conditions: income from the student's own
// work, a total income of at most 750,000, of which at most 100,000 from
// anything else (所得税法第2条第1項第32号). A loss of the own work's incomes
// leaves the whole total to the other incomes.
bool MeetsStudentIncomeConditions(const StudentIncome& income);
// Recomputes both deductions of `record` from the income and the family's
// disability classes.
void Calc(mKinroSyogaiKojyoTBL& record, const StudentIncome& income, Long taxpayer, Long spouse,
          std::span<const Long> dependants);
// Unless the form row is entered by hand: Calc of the current record from the
// return's income, the taxpayer, the spouse and the dependants, and the total
// onto the row.
void ReMake();

}  // namespace mSK_KinroSyogaiKojyoT
}  // namespace rudoru21
