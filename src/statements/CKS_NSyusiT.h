#pragma once
#include "statements/mKS_SyusiT.h"

namespace rudoru21 {

// The figures the return reads from the agriculture statement (CyohyoID 501):
// revenue, income, the family-employee deduction and the family-employee
// list (mKS_SyusiT::Statement). Every instance shares the figures of the last
// Create; each has its own handle on the data file it reads (Initial, Release).
class CKS_NSyusiT : public mKS_SyusiT::Statement {
 public:
  CKS_NSyusiT() : Statement(mKS_SyusiT::kAgriculture) {}
};

}  // namespace rudoru21
