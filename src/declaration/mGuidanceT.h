#pragma once
#include <array>
#include <string>

#include "core/Types.h"
#include "declaration/Schedule.h"

namespace rudoru21 {

// One row of GuidanceTBL: the guided-interview answers of one return.
struct mGuidanceTBL {
  Long DecID = 0;
  Long Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0, Q5 = 0, Q6 = 0, Q7 = 0, Q8 = 0, Q9 = 0, Q10 = 0, Q11 = 0;
  Long Q12 = 0, Q13 = 0, Q14 = 0, Q15 = 0, Q16 = 0, Q17 = 0, Q18 = 0, Q19 = 0, Q20 = 0, Q21 = 0;

  template <class Visit>
  void ForEachColumn(Visit&& visit);
};

namespace mGuidanceT {

inline constexpr int kQuestionCount = 21;

// The answer members in column order: Answers()[n - 1] is Qn.
inline constexpr std::array<Long mGuidanceTBL::*, kQuestionCount> kAnswers = {
    &mGuidanceTBL::Q1,  &mGuidanceTBL::Q2,  &mGuidanceTBL::Q3,  &mGuidanceTBL::Q4,  &mGuidanceTBL::Q5,
    &mGuidanceTBL::Q6,  &mGuidanceTBL::Q7,  &mGuidanceTBL::Q8,  &mGuidanceTBL::Q9,  &mGuidanceTBL::Q10,
    &mGuidanceTBL::Q11, &mGuidanceTBL::Q12, &mGuidanceTBL::Q13, &mGuidanceTBL::Q14, &mGuidanceTBL::Q15,
    &mGuidanceTBL::Q16, &mGuidanceTBL::Q17, &mGuidanceTBL::Q18, &mGuidanceTBL::Q19, &mGuidanceTBL::Q20,
    &mGuidanceTBL::Q21};

// The guidance record of the current return, shared by every CGuidanceT.
schedule::SingleRecord<mGuidanceTBL>& Schedule();
inline mGuidanceTBL& Current() { return Schedule().Current(); }

}  // namespace mGuidanceT

namespace mGuidanceT {
inline constexpr std::array<const char*, kQuestionCount> kAnswerColumns = {
    "Q1",  "Q2",  "Q3",  "Q4",  "Q5",  "Q6",  "Q7",  "Q8",  "Q9",  "Q10", "Q11",
    "Q12", "Q13", "Q14", "Q15", "Q16", "Q17", "Q18", "Q19", "Q20", "Q21"};
}  // namespace mGuidanceT

// DecID, then Q1 ... Q21.
template <class Visit>
void mGuidanceTBL::ForEachColumn(Visit&& visit) {
  visit("DecID", DecID);
  for (int i = 0; i < mGuidanceT::kQuestionCount; ++i) visit(mGuidanceT::kAnswerColumns[i], this->*mGuidanceT::kAnswers[i]);
}

}  // namespace rudoru21
