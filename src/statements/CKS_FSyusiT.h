#pragma once
#include "statements/mKS_SyusiT.h"

namespace rudoru21 {

// The figures the return reads from the real-estate statement (CyohyoID 502):
// revenue, income, the family-employee deduction and the family-employee
// list (mKS_SyusiT::Statement). Every instance shares the figures of the last
// Create; each has its own handle on the data file it reads (Initial, Release).
class CKS_FSyusiT : public mKS_SyusiT::Statement {
 public:
  CKS_FSyusiT() : Statement(mKS_SyusiT::kRealEstate) {}
};

}  // namespace rudoru21
