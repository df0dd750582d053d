// Writing a statement's settled figures into the statement tables.
#include "core/Date.h"
#include "statements/mKS_SyusiT.h"
#include "store/Transaction.h"

namespace rudoru21::mKS_SyusiT {
namespace {

// The statement tables, and the rows of one statement in each.
constexpr const char* kStatementTables[] = {"KessanTBL", "PLTBL", "OtherKeihiTBL", "GenkaTBL"};
constexpr const char* kHeaderInsert =
    "INSERT INTO KessanTBL (DecID, CyohyoID, 提出日, 期首日, 期末日, 減価償却印刷形式) VALUES (?, ?, ?, ?, ?, ?)";
constexpr const char* kLineInsert = "INSERT INTO PLTBL (DecID, CyohyoID, 出力ID, 決算額) VALUES (?, ?, ?, ?)";
constexpr const char* kListInsert =
    "INSERT INTO OtherKeihiTBL (DecID, CyohyoID, SerialNO, No, Text1, Text2, Number1, Number2) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

void DeleteStatementRows(store::Database& db, Long decID, Long cyohyoID, const char* table) {
  db.Execute("DELETE FROM " + std::string(table) + " WHERE DecID=? AND CyohyoID=?", {Variant(decID), Variant(cyohyoID)});
}

Variant TextOrNull(const std::string& text) { return text.empty() ? Variant::Null() : Variant(text); }

void InsertListRow(store::Database& db, Long decID, Long cyohyoID, Long no, const FamilyEmployeeLine& line) {
  db.Execute(kListInsert, {Variant(decID), Variant(cyohyoID), Variant(kFamilyEmployeeList), Variant(no),
                           TextOrNull(line.name), TextOrNull(line.relationship), Variant(line.age), Variant(line.months)});
}

}  // namespace

void WriteStatement(store::Database& db, Long decID, const StatementLines& lines, const StatementEntry& entry,
                    int reportYear) {
  store::Transaction tx(db);
  for (const char* table : {"KessanTBL", "PLTBL", "OtherKeihiTBL"}) DeleteStatementRows(db, decID, lines.cyohyoID, table);
  db.Execute(kHeaderInsert, {Variant(decID), Variant(lines.cyohyoID), Variant::Null(),
                             Variant(Date::FromYmd(reportYear, 1, 1)), Variant(Date::FromYmd(reportYear, 12, 31)),
                             Variant(entry.depreciationFormat)});
  const std::pair<Long, Currency> amounts[] = {{lines.revenueLine, entry.revenue},
                                               {lines.deductionLine, entry.familyEmployeeDeduction},
                                               {lines.incomeLine, entry.income}};
  for (const auto& [line, amount] : amounts) {
    db.Execute(kLineInsert, {Variant(decID), Variant(lines.cyohyoID), Variant(line), Variant(amount)});
  }
  Long months = 0;
  Long no = 0;
  for (const FamilyEmployeeLine& employee : entry.employees) {
    InsertListRow(db, decID, lines.cyohyoID, ++no, employee);
    months += employee.months;
  }
  if (!entry.employees.empty()) {
    FamilyEmployeeLine total;
    total.months = months;
    InsertListRow(db, decID, lines.cyohyoID, kListMonthsRow, total);
  }
  tx.Commit();
}

void RemoveStatement(store::Database& db, Long decID, const StatementLines& lines) {
  store::Transaction tx(db);
  for (const char* table : kStatementTables) DeleteStatementRows(db, decID, lines.cyohyoID, table);
  tx.Commit();
}

}  // namespace rudoru21::mKS_SyusiT
