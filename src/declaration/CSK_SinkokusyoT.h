#pragma once
#include <string>

#include "core/Currency.h"
#include "core/Types.h"
#include "declaration/FormLayout.h"

namespace rudoru21 {

// The return form rows of the current return: form A first table (49 rows),
// form B first table (67 rows) and the third table (46 rows). Every instance
// works on the same process-wide rows. Row arguments (iNo) are 1-based; a row
// that does not exist reads 0 or the empty text and ignores writes. Callers
// name rows and row IDs through the form layout (layout::FormA::kMedical,
// layout::RowId::kMedical; declaration/FormLayout.h).
//
// Writing an amount of form A or form B recomputes that form when the amount
// changes; writing a hand-entry flag (AutoCount) always recomputes it; texts
// never do.
class CSK_SinkokusyoT {
 public:
  // Form A. Right(iNo) is row iNo + 25, the right-hand column of the printed form.
  Currency SinkokuA(Long iNo) const;
  void SetSinkokuA(Long iNo, Currency value);
  Currency SinkokuALeft(Long iNo) const { return SinkokuA(iNo); }
  void SetSinkokuALeft(Long iNo, Currency value) { SetSinkokuA(iNo, value); }
  Currency SinkokuARight(Long iNo) const;
  void SetSinkokuARight(Long iNo, Currency value);
  Long SinkokuAAutoCount(Long iNo) const;
  void SetSinkokuAAutoCount(Long iNo, Long value);
  Long SinkokuAAutoCountLeft(Long iNo) const { return SinkokuAAutoCount(iNo); }
  void SetSinkokuAAutoCountLeft(Long iNo, Long value) { SetSinkokuAAutoCount(iNo, value); }
  Long SinkokuAAutoCountRight(Long iNo) const;
  void SetSinkokuAAutoCountRight(Long iNo, Long value);
  std::string SinkokuAKubun(Long iNo) const;   // Text2
  void SetSinkokuAKubun(Long iNo, const std::string& value);
  std::string SinkokuAKubun1(Long iNo) const;  // Text1
  void SetSinkokuAKubun1(Long iNo, const std::string& value);

  // Form B. Right(iNo) is row iNo + 34.
  Currency SinkokuB(Long iNo) const;
  void SetSinkokuB(Long iNo, Currency value);
  Currency SinkokuBLeft(Long iNo) const { return SinkokuB(iNo); }
  void SetSinkokuBLeft(Long iNo, Currency value) { SetSinkokuB(iNo, value); }
  Currency SinkokuBRight(Long iNo) const;
  void SetSinkokuBRight(Long iNo, Currency value);
  Long SinkokuBAutoCount(Long iNo) const;
  void SetSinkokuBAutoCount(Long iNo, Long value);
  Long SinkokuBAutoCountLeft(Long iNo) const { return SinkokuBAutoCount(iNo); }
  void SetSinkokuBAutoCountLeft(Long iNo, Long value) { SetSinkokuBAutoCount(iNo, value); }
  Long SinkokuBAutoCountRight(Long iNo) const;
  void SetSinkokuBAutoCountRight(Long iNo, Long value);
  std::string SinkokuBKubun(Long iNo) const;  // Text2
  void SetSinkokuBKubun(Long iNo, const std::string& value);
  std::string SinkokuBKubun1(Long iNo) const;  // Text1
  void SetSinkokuBKubun1(Long iNo, const std::string& value);
  std::string SinkokuBKubunRight(Long iNo) const;  // Text2 of row iNo + 34
  void SetSinkokuBKubunRight(Long iNo, const std::string& value);
  // Reads Text1; writes Text1 and the row's RecName.
  std::string SinkokuBName(Long iNo) const;
  void SetSinkokuBName(Long iNo, const std::string& value);
  std::string SinkokuBNameRight(Long iNo) const;
  void SetSinkokuBNameRight(Long iNo, const std::string& value);

  // Third table rows 1 to 45 (other numbers read 0 and ignore writes). A
  // changed amount recomputes form B from its incomes.
  Currency SinkokuBun(Long iNo) const;
  void SetSinkokuBun(Long iNo, Currency value);

  // By row ID on the current return's form (301 to 313, 401 to 407, 501 to
  // 504, 3401 and 3402); an ID that lands on no row reads 0 and ignores writes.
  Currency Sinkoku(Long iID) const;
  void SetSinkoku(Long iID, Currency value);
  std::string SinkokuKubun(Long iID) const;  // Text2
  void SetSinkokuKubun(Long iID, const std::string& value);
  std::string SinkokuKubun1(Long iID) const;  // Text1
  void SetSinkokuKubun1(Long iID, const std::string& value);
  Long SinkokuAuto(Long iID) const;  // AutoCount, 0 when none

  // Loads the current return's rows (the number of stored rows, 162 for a
  // complete return; -1 on failure), saves them adding the missing rows (0 or
  // -1), removes them (0 or -1).
  Long Create();
  Long Save();
  Long ReMove();

  // Copies the figures between form A and form B when the return changes
  // form, without recomputing either form.
  void CopySinkokuAtoB();
  void CopySinkokuBtoA();

  // Form B total income (row 24) and total of deductions (row 38).
  Currency SogoKazei() const;
  Currency SyotokuKojyo() const;
};

}  // namespace rudoru21
