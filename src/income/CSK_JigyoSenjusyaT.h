#pragma once
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "income/mSK_JigyoSenjusyaT.h"
#include "store/CDB.h"

namespace rudoru21 {

// The slot properties of a family employee (slots 1 and 2): type, name and
// the record field.
#define RUDORU21_SENJUSYA_PROPERTIES(X)                                                                    \
  X(std::string, JigyoSenjusya_Name, Name) X(Date, JigyoSenjusya_BirthDay, BirthDay)                        \
  X(std::string, JigyoSenjusya_Zokugara, Zokugara) X(std::string, JigyoSenjusya_Text, Text)                 \
  X(Currency, JigyoSenjusya_Kingaku, Kingaku) X(std::string, Furi, Furi) X(Long, Sex, Sex)                  \
  X(std::string, MyNumberID, MyNumberID)
#define RUDORU21_SENJUSYA_PRINT_PROPERTIES(X)                                                              \
  X(std::string, PrJigyoSenjusya_Name, Name) X(Date, PrJigyoSenjusya_BirthDay, BirthDay)                    \
  X(std::string, PrJigyoSenjusya_Zokugara, Zokugara) X(std::string, PrJigyoSenjusya_Text, Text)             \
  X(Currency, PrJigyoSenjusya_Kingaku, Kingaku) X(std::string, PrJigyoSenjusya_Furi, Furi)                  \
  X(Long, PrJigyoSenjusya_Sex, Sex) X(std::string, PrJigyoSenjusya_MyNumber, MyNumber)

// The family employees of the taxpayer's business and the salaries paid to
// them; their total is the return's row 502 (専従者給与(控除)額の合計額). The
// form has two lines (slots 1 and 2); with more employees slot 1 reads
// "別紙明細" and the full list is the print list. The rows are edited in the
// work data file (MasterCreate and ReMove use the data file).
//
// Personal numbers: a slot's MyNumber is held in memory only; the rows keep
// the key of the number in the personal-number store, where it lies
// enciphered. No file ever holds a number in clear, not even while rows are
// written.
class CSK_JigyoSenjusyaT {
 public:
#define RUDORU21_SENJUSYA_DECLARE(Type, Name, Field) \
  Type Name(Long iNo) const;                         \
  void Set##Name(Long iNo, Type value);
  RUDORU21_SENJUSYA_PROPERTIES(RUDORU21_SENJUSYA_DECLARE)
#undef RUDORU21_SENJUSYA_DECLARE
  // The slot's personal number (memory only until ExecuteProc stores it).
  std::string MyNumber(Long iNo) const;
  void SetMyNumber(Long iNo, const std::string& value);

  // The print list, iNo 1 to JigyoSenjusyaNo; another iNo reads 0 or "".
#define RUDORU21_SENJUSYA_PRINT_DECLARE(Type, Name, Field) Type Name(Long iNo) const;
  RUDORU21_SENJUSYA_PRINT_PROPERTIES(RUDORU21_SENJUSYA_PRINT_DECLARE)
#undef RUDORU21_SENJUSYA_PRINT_DECLARE

  Long JigyoSenjusyaNo() const;        // rows of the return
  Currency JigyoSenjusyaKyuyo() const;  // their salaries
  // More employees than the form's two lines.
  bool IsManyPerson() const;

  // Clears the slots, the count and the total. 0.
  Long Clear();
  // Loads the return's rows from the work data file (Create, ReFresh) or the
  // data file (MasterCreate). The number of rows, or -1.
  Long Create();
  Long ReFresh();
  Long MasterCreate();
  // Does nothing (the rows are written by ExecuteProc). 0.
  Long Save();
  // Deletes the return's rows in the data file and their stored numbers. 0, or -1.
  Long ReMove();
  // Writes the slots as the return's rows of the work data file (each slot
  // with a name; its number stored first), then Reflect. Nothing when slot 1
  // carries DecID 0; only Reflect when the employees do not fit the slots.
  // The write's status (0, or -1 with the rows and the numbers as before).
  Variant ExecuteProc();
  // ReFresh; unless row 502 is entered by hand it becomes the salary total (0
  // for a total outside the row's range, returning true then). False otherwise.
  bool Reflect();

  // Around an edit of the work file's rows by another hand (a list of more
  // employees than the slots): PreLoad reads the rows and their numbers into
  // memory; AfterSave then stores any number found in clear in a row (keeping
  // only its key in the row) and removes the stored numbers of the rows that
  // are gone. The number of rows, or -1 (rows already handled stay handled).
  Long PreLoad();
  Long AfterSave();
  // Removes the stored numbers of the rows of return DecID (every return for
  // 0); with bClearID the rows give up their keys. 0, or -1.
  Integer ClearMyNumber(Long DecID, Boolean bClearID);

  // Bulk import into `iDB` (the work data file when null). ImportStart
  // remembers the rows as they are; ImportRec with iFirst deletes the rows of
  // iRec.DecID first, then adds iRec (when it has a name) as row 100, 200, ...
  // with its birth date, or the birth date of the remembered row of the same
  // return and name (spaces ignored), and its number stored under a new key.
  // 0, or -1.
  Long ImportStart(const DatabaseHandle& iDB = nullptr);
  Long ImportRec(const mSK_JigyoSenjusyaTBL& iRec, Boolean iFirst);
  Long ImportEnd(const DatabaseHandle& iDB = nullptr);

  // Rows (PageNum - 1) * PageRec + 1 onwards, at most PageRec, with their
  // numbers, into RowData: the number copied; the number of rows when the
  // page starts after the last row; -1 on failure.
  Long ReadPageData(Long PageNum, Long PageRec, std::vector<mSK_JigyoSenjusyaTBL>& RowData);
  // The number of family-employee rows of the taxpayer KumiaiNo of the
  // current group, in the data file. 0, or -1.
  Long GetSenjyuCnt(const std::string& KumiaiNo, Long& lSenjyuCnt);
};

}  // namespace rudoru21
