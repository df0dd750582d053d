/*
 * Checks the label tables that BuildFormTables fills: the row count of each of the four tables,
 * the label at rows named by the row maps or by plain numbers, and that rows outside a table give
 * no label. Rows count from 1, so a table of n rows accepts rows 1 through n, and table B's row 70
 * is in range even though its label is empty.
 */
#include <gtest/gtest.h>

#include "taxcalc/mZei.h"

namespace rudoru21::mZei {
namespace {

TEST(FormTables, TablesHaveTheirRowCounts) {
  BuildFormTables();
  EXPECT_EQ(FormLabels(FormTable::A).size(), 49u);
  EXPECT_EQ(FormLabels(FormTable::B).size(), 70u);
  EXPECT_EQ(FormLabels(FormTable::Third).size(), 46u);
  EXPECT_EQ(FormLabels(FormTable::Amended).size(), 51u);
}

TEST(FormTables, LabelsOfMappedRows) {
  BuildFormTables();
  const FormRowMap& a = FormARowMap();
  const FormRowMap& b = FormBRowMap();
  // Row is a Long so row-map fields, row-map method results and literal row numbers such as the
  // last rows of B, Third and Amended can sit in one list.
  struct Case { FormTable table; Long row; const char* label; };
  const Case cases[] = {
      {FormTable::A, a.totalIncome, "所得金額合計"},
      {FormTable::B, b.totalIncome, "所得金額合計"},
      {FormTable::A, a.basicDeduction(), "基礎控除"},
      {FormTable::B, b.basicDeduction(), "基礎控除"},
      {FormTable::A, a.deductionSubtotal(), "６から１５までの計"},
      {FormTable::B, b.deductionSubtotal(), "１０～２０までの計"},
      {FormTable::A, a.taxOnTaxable, "２１に対する税額"},
      {FormTable::B, b.taxOnTaxable, "２６に対する税額"},
      {FormTable::A, a.reconstructionTax(), "復興特別所得税の額"},
      {FormTable::B, b.reconstructionTax(), "復興特別所得税の額"},
      {FormTable::A, a.withholding(), "源泉徴収税額"},
      {FormTable::B, b.withholding(), "源泉徴収税額"},
      {FormTable::A, a.amountToPay(), "申告納税額：納める税金"},
      {FormTable::B, b.amountToPay(), "納める税金"},
      {FormTable::B, b.declaredTax(), "申告納税額"},
      {FormTable::B, b.prepaidTax(), "予定納税額"},
      {FormTable::B, b.lossCarriedForward, "本年分で差引く繰越損失額"},
      {FormTable::B, 68, "申告納税額増加額"},
      {FormTable::B, 69, "第３期分増加額"},
      {FormTable::B, 70, ""},
      {FormTable::Third, ThirdRowMap().taxTotal, "７３～８０合計"},
      {FormTable::Third, 45, "分離課税の差引金額の合計(通算後）"},
      {FormTable::Amended, AmendedRowsMap().taxTotal, "３１～３３合計"},
      {FormTable::Amended, 51, "還付される税金"},
  };
  for (const Case& c : cases) {
    // The streamed table number and row identify the failing case, since the loop gives no other
    // name to it.
    EXPECT_EQ(FormLabel(c.table, c.row), c.label) << static_cast<int>(c.table) << "-" << c.row;
  }
}

// Row 0 and row 50 bracket table A's 49 rows, and a negative row is turned away the same way.
TEST(FormTables, OutOfRangeRowsHaveNoLabel) {
  EXPECT_EQ(FormLabel(FormTable::A, 0), "");
  EXPECT_EQ(FormLabel(FormTable::A, 50), "");
  EXPECT_EQ(FormLabel(FormTable::Third, -3), "");
}

}  // namespace
}  // namespace rudoru21::mZei
