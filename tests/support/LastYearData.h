#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "statements/GenkaRows.h"
#include "store/Database.h"

namespace rudoru21::test {

// The kinds of 2020 return the generator writes.
enum class ReturnKind {
  // Form A, salaried: refund 35,000, a dependant born 2002-05-01 (18 at the
  // end of 2020), a spouse with condition code 3, working-student and
  // disability deductions of 270,000 each.
  kSalariedFormA,
  // Blue form B loss return: carried-loss grid with Yokunen of rows 7 to 20
  // = 1,000 x row, final forest amount -300,000 and final total -1,000,000,
  // and a row in each of the loss schedule's detail tables.
  kBlueLoss,
  // White form B: widow with a dependent child, municipality code 23482 with
  // e-filing, a re-residence housing record (Opt2 9 + 256, Opt4 4), certified
  // housing with 50,000 carried, insurance names in rows 2 and 4.
  kWidow,
  // Form B of a taxpayer in amended mode on form A (SyuseiMode 257).
  kAmended,
  // Blue form B agriculture return with a row in every schedule table the
  // carry-over keeps (family employee, tax accountant, resident tax, income
  // details, housing loan tables and certificate, life and earthquake
  // insurance, medical expense details, depreciation of a truck bought in
  // April 2019, the statements' tables, earlier years' history of 2016 and
  // 2019) and in schedules of the year alone (re-residence, donations,
  // medical deduction, separately taxed income, business tax, notes).
  kEverySchedule,
};
inline constexpr int kReturnKinds = 5;

// The kind of return number `decID` (1, 2, ...): kinds in turn.
inline ReturnKind KindOfReturn(Long decID) { return static_cast<ReturnKind>((decID - 1) % kReturnKinds); }

// Rows of last year's (2020) data file for the carry-over: `returns`
// taxpayers of group 1, each with one 2020 return (DeclarationID and
// KumiaiID 1, 2, ...) of kind KindOfReturn. The same rows every time.
void FillLastYearsFile(store::Database& db, int returns);

// A depreciation row of last year (2020): cost 1,200,000, straight line over
// 10 years (rate 0.1), wholly for the business, opening and closing 2020 at
// the values given.
statements::GenkaTBLRow StraightLineAsset(Long shokyakuID, const std::string& name, const Date& acquired, Currency opening,
                                          Currency closing);

// Adds one row: columns and values.
void InsertRow(store::Database& db, const std::string& table,
               const std::vector<std::pair<std::string, Variant>>& columns);

// Every row of every ordinary table (but CarryOverTBL) as text, table by
// table in name order (names in lower case) and rows in a stable order, to
// compare two files, or a file and data on a server.
std::string DumpDataFile(store::Database& db);

}  // namespace rudoru21::test
