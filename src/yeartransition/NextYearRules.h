#pragma once
// The rules that carry one return's figures into the new year, apart from
// the data file so that each can be checked on its own.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "store/Database.h"

namespace rudoru21::mNextYear {

// The carried-loss grid: 21 loss rows (three blocks of seven, the oldest
// year first) and the total-income row; columns Zennen, Honnen, Yokunen.
inline constexpr int kGridRows = 22;
enum GridColumn { kZennen = 0, kHonnen = 1, kYokunen = 2 };
using CarriedLossGrid = std::array<std::array<Currency, 3>, kGridRows>;

// Last year's own losses, from its loss schedule.
struct LossesOfLastYear {
  bool blue = false;
  Currency forestFinal;  // final amount of the forest row of the offset grid
  Currency totalFinal;   // final total of the offset grid
  Currency variable, nonForest, forest;  // white returns: variable-income, business and forest casualty losses
  Currency residence;    // residential property transfer loss
  Currency casualty;     // miscellaneous casualty loss
};

// Moves the grid one year on: what was to be carried to this year becomes
// the losses of earlier years, last year's own losses fill the newest block,
// nothing is deducted yet.
void MoveGridOneYear(CarriedLossGrid& grid, const LossesOfLastYear& last);

// The form type of the new year: a loss return with losses still carried
// stays a loss return, any other loses the loss table.
Long FormTypeOfNewYear(Long bType, bool lossesCarried);
// The taxpayer's form type bits for the return's.
Long TaxpayerFormType(Long returnFormType);

// The widow and single-parent answers of a taxpayer who claimed the widow
// deduction (Kafu 1), moved to the new year's rules.
struct WidowStatus {
  Long kafu = 0, kafuUti = 0, syotokuChild = 0, fuyoSinzoku = 0, hitorioya = 0;
};
WidowStatus WidowStatusOfNewYear(WidowStatus s, Long sex);

// Spouse condition codes are renumbered for returns of this year and later.
inline constexpr Long kFirstYearOfSpouseConditionCodes = 2010;

// Lease periods of the real-estate statement.
inline constexpr char kLeaseStart[] = "賃貸契約期間（開始）";
inline constexpr char kLeaseEnd[] = "賃貸契約期間（終了）";
struct Lease {
  Date start, end;
};
// A lease that ended in December of the year before `reportYear` runs on
// from the next month for as long again; nullopt for any other lease.
std::optional<Lease> LeaseOfNewYear(const Lease& old, Long reportYear);

// Names of insurance rows in order; a group starts at a row whose GyoNumber
// is 1. Within each group the non-blank names move up in order, the rest
// become empty.
std::vector<std::string> CompactedNameGroups(const std::vector<std::string>& names, const std::vector<Long>& gyoNumbers);

// The statements that reset the year's figures of one return's schedules,
// for the tables and columns `db` has, in the order they run: each binds the
// return's DecID as ?1 and may bind the report year's first and last day as
// ?2 and ?3.
std::vector<std::string> ResetStatements(store::Database& db);
// Runs them for one return. Raises when a statement fails (the caller's
// transaction undoes the return).
void RunResetStatements(store::Database& db, Long decID, Long reportYear, const std::vector<std::string>& statements);

// A table or column name quoted for SQL (names are the code's own).
std::string Quoted(std::string_view name);
// Names compared as SQL compares them (ASCII letters without regard to case).
bool SameName(std::string_view a, std::string_view b);

}  // namespace rudoru21::mNextYear
