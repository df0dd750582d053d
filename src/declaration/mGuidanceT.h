#pragma once
#include <array>

#include "core/Types.h"

namespace rudoru21 {

// One row of GuidanceTBL: the guided-interview answers of one return.
struct mGuidanceTBL {
  Long DecID = 0;
  Long Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0, Q5 = 0, Q6 = 0, Q7 = 0, Q8 = 0, Q9 = 0, Q10 = 0, Q11 = 0;
  Long Q12 = 0, Q13 = 0, Q14 = 0, Q15 = 0, Q16 = 0, Q17 = 0, Q18 = 0, Q19 = 0, Q20 = 0, Q21 = 0;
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

// The process-wide guidance record: the answers of the current return.
mGuidanceTBL& Current();

}  // namespace mGuidanceT

}  // namespace rudoru21
