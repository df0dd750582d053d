#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"

namespace rudoru21 {

// Working-student and disability deductions of the current return
// (SK_KinroSyogaiKojyoTbl, one row per return), written together onto their
// form row. The disability deduction counts the taxpayer (register), the
// spouse and every dependant slot by their disability class. Every field is
// a plain property; only ReMake computes. Every instance works on the one
// process-wide record.
class CSK_KinroSyogaiKojyoT {
 public:
  Long DecID() const;
  void SetDecID(Long value);
  Long CyohyoID() const;
  void SetCyohyoID(Long value);
  Long Kinro() const;  // 1: the taxpayer claims the working-student deduction
  void SetKinro(Long value);
  std::string School() const;
  void SetSchool(const std::string& value);
  Long SyotokuKinro() const;  // 1: the total income is within the limit
  void SetSyotokuKinro(Long value);
  Long SyotokuOther() const;
  void SetSyotokuOther(Long value);
  Currency KinroKojyo() const;
  void SetKinroKojyo(Currency value);
  Long Syogai() const;
  void SetSyogai(Long value);
  Long Tokubetsu1() const;
  void SetTokubetsu1(Long value);
  Long Tokubetsu2() const;
  void SetTokubetsu2(Long value);
  Long Tokubetsu3() const;
  void SetTokubetsu3(Long value);
  Long Tokubetsu4() const;
  void SetTokubetsu4(Long value);
  std::string Name1() const;
  void SetName1(const std::string& value);
  std::string Name2() const;
  void SetName2(const std::string& value);
  std::string Name3() const;
  void SetName3(const std::string& value);
  std::string Name4() const;
  void SetName4(const std::string& value);
  Currency SyogaiKojyo() const;
  void SetSyogaiKojyo(Currency value);
  Currency KinroSyogaiKojyo() const;
  void SetKinroSyogaiKojyo(Currency value);
  Long Nencyoigai() const;
  void SetNencyoigai(Long value);

  // The record reset for the current return; 0.
  Long Clear();
  // The current return's row: the record cleared, then its stored row read.
  // Rows found (0 or 1), or -1.
  Long Create();
  // Stores the record under its DecID (nothing when DecID is 0). 0, or -1.
  Long Save();
  // Deletes the current return's row. 0, or -1.
  Long ReMove();
  // Unless the row is entered by hand: both deductions recomputed from the
  // total income and the family's disability classes, their total onto the
  // row.
  void ReMake();
};

}  // namespace rudoru21
