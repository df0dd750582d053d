#pragma once
// The figures the return reads from the income statements of the bookkeeping
// data: the agriculture statement (CKS_NSyusiT) and the real-estate statement
// (CKS_FSyusiT). The statements' own screens keep their lines in PLTBL, their
// other expense lists in OtherKeihiTBL, their header in KessanTBL and their
// depreciation rows in GenkaTBL, each keyed by the return (DecID) and the
// statement (CyohyoID); this module reads revenue, income, the
// family-employee deduction and the family-employee list from them, and
// writes them for a front end that enters a statement's settled figures.
#include <array>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Types.h"
#include "store/CDB.h"
#include "store/Database.h"

namespace rudoru21::mKS_SyusiT {

// A statement and the lines (出力ID of PLTBL) the return reads from it.
struct StatementLines {
  Long cyohyoID;
  Long revenueLine;    // 収入金額 (total)
  Long incomeLine;     // 所得金額
  Long deductionLine;  // 専従者控除
  const char* className;
};
inline constexpr StatementLines kAgriculture{501, 7, 39, 38, "CKS_NSyusiT"};
inline constexpr StatementLines kRealEstate{502, 5, 20, 19, "CKS_FSyusiT"};

// The family-employee list of OtherKeihiTBL: SerialNO 4, one row per
// employee ([No] 1, 2, ...; Text1 name, Text2 relationship, Number1 age,
// Number2 months of work) and the row [No] 99 whose Number2 is the months of
// the list as a whole.
inline constexpr Long kFamilyEmployeeList = 4;
inline constexpr Long kListMonthsRow = 99;
// Rows of the family-employee table the figures hold (0 to 20), and its columns.
inline constexpr Long kEmployeeRows = 21;
inline constexpr Long kEmployeeColumns = 3;
// KessanTBL 減価償却印刷形式: the depreciation is entered as a detailed print
// rather than from the depreciation rows.
inline constexpr Long kDepreciationEnteredAsPrint = 3;

// What Create read, shared by every instance of a statement's class.
struct Figures {
  Currency Syunyu;
  Currency Syotoku;
  Currency SenjyuKojyo;
  std::array<std::array<std::string, kEmployeeColumns>, kEmployeeRows> Senjyu{};
  Long SenjyuRow = 0;
  Long SenjyuMonth = 0;
  Long UmuFlg = 0;
};
// The figures of a statement (return state: cleared when another return
// becomes current).
Figures& FiguresOf(const StatementLines& lines);

// The members both statement classes share; each instance owns its handle
// on the data file it reads.
class Statement {
 public:
  explicit Statement(const StatementLines& lines) : lines_(lines) {}
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Opens the data file (iMasterDB true) or the work data file into
  // MyDataBase; the data store's status, -1 on error.
  Long Initial(Boolean iMasterDB);
  // Closes MyDataBase when it is open.
  void Release();
  DatabaseHandle MyDataBase() const { return db_; }

  // Reads the figures of the current return: the three lines of PLTBL and
  // the family-employee list. UmuFlg is 1 when any of the four reads found
  // nothing or failed. The sum of the four row counts, or -1 when a read
  // failed (or the list holds more rows than the table), keeping what was read.
  Long Create();
  Currency Syunyu() const { return Fig().Syunyu; }
  Currency Syotoku() const { return Fig().Syotoku; }
  Currency SenjyuKojyo() const { return Fig().SenjyuKojyo; }
  // Row iNo (0 to 20), column wCnt (0 name, 1 relationship, 2 months as
  // text); "" outside the table.
  std::string Senjyu(Long iNo, Long wCnt) const;
  Long SenjyuRow() const { return Fig().SenjyuRow; }
  Long SenjyuMonth() const { return Fig().SenjyuMonth; }
  Long UmuFlg() const { return Fig().UmuFlg; }

  // The statement header exists for the current return.
  Boolean KessanDataExist() const;
  // Depreciation rows exist, and the header does not print the depreciation
  // as entered (GenkaDataInput).
  Boolean GenkaDataExist() const;
  // The header's depreciation print format is 3.
  Boolean GenkaDataInput() const;

 private:
  Figures& Fig() const { return FiguresOf(lines_); }
  std::string Member(const char* name) const { return std::string(lines_.className) + "." + name; }

  const StatementLines& lines_;
  DatabaseHandle db_;
};

// ---- Writing a statement's settled figures (for a front end) ----

struct FamilyEmployeeLine {
  std::string name;
  std::string relationship;
  Long age = 0;
  Long months = 0;
};

struct StatementEntry {
  Currency revenue;
  Currency familyEmployeeDeduction;
  Currency income;
  std::vector<FamilyEmployeeLine> employees;  // at most 20
  Long depreciationFormat = 0;                // KessanTBL 減価償却印刷形式
};

// Makes the statement of return `decID` exactly `entry` in `db`: its header
// (the report year's first and last day), the revenue, family-employee
// deduction and income lines, and the family-employee list with its months
// row (the sum of the months). The statement's other lines and lists go.
// One transaction level; raises on failure, leaving the rows as they were.
void WriteStatement(store::Database& db, Long decID, const StatementLines& lines, const StatementEntry& entry,
                    int reportYear);
// Deletes the statement's rows of return `decID` (header, lines, lists and
// depreciation rows).
void RemoveStatement(store::Database& db, Long decID, const StatementLines& lines);

}  // namespace rudoru21::mKS_SyusiT
