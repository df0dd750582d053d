// The print lists: each delivers the current return's rows of its kind in its
// order, one row per call, and closes the extraction after the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/VariantArray.h"
#include "declaration/mDeclarationT.h"
#include "store/CDB.h"
#include "store/PrintLists.h"
#include "store/Transaction.h"
#include "support/DataFileTest.h"

namespace rudoru21 {
namespace {

// kReturn is the DeclarationID that SetUp makes current. Rows whose DecID differs (8 or 9 in the
// tables below) belong to another return, and every list is expected to leave them out.
constexpr Long kReturn = 7;
constexpr Long kFormA = 0;
constexpr Long kFormB = 1;

// Each test starts from DataFileTest's data file. SetUp then makes return 7 current with B_Type
// kFormB, and a case may switch B_Type before it extracts.
class PrintExtractionTest : public test::DataFileTest {
 protected:
  void SetUp() override {
    DataFileTest::SetUp();
    mDeclarationT::Current().DeclarationID = kReturn;
    mDeclarationT::Current().B_Type = kFormB;
  }
  // Runs the statements as one committed transaction, so the rows are stored before any extraction
  // reads them.
  void Run(const std::vector<std::string>& statements) {
    store::Transaction tx(Db());
    for (const std::string& sql : statements) Db().Execute(sql);
    tx.Commit();
  }
  // Every row of the list, each as its `columns` joined by "/".
  std::vector<std::string> Extract(const std::string& list, const std::vector<int>& columns,
                                   const DatabaseHandle& db = nullptr) {
    std::vector<std::string> rows;
    VariantArray a(1, 20);
    // The first call names the list and starts the extraction, and later calls pass an empty name
    // to take the next row. Each call that returns 1 has put one row into row 0 of the array. The
    // loop ends on 0 (no more rows) or -1 (failure), so a failed start yields an empty result.
    for (Long r = CDB().DBGetDataForPrt(list, a, db); r == 1; r = CDB().DBGetDataForPrt("", a, db)) {
      std::string row;
      for (int c : columns) {
        if (!row.empty()) row += "/";
        row += a(0, c).ToString();
      }
      rows.push_back(row);
    }
    return rows;
  }
};

// One list checked at one B_Type: the statements that fill its table, the array columns read from
// each row and the joined rows expected, in order.
struct ListCase {
  const char* list;
  Long bType;
  std::vector<std::string> rows;  // inserted in this order
  std::vector<int> columns;
  std::vector<std::string> expected;
};

// The rows are inserted out of GyoNumber order, with one row of return 8. With kFormB they are
// expected back as 100, 200, 300, 400 although inserted as 300, 100, 200, 400, and the GyoNumber
// 50 row never appears.
const std::vector<std::string> kBreakdown = {
    "INSERT INTO SyotokuUtiwakeTBL (DecID, CyohyoID, GyoNumber, Syurui) VALUES (7, 1, 300, 1)",
    "INSERT INTO SyotokuUtiwakeTBL (DecID, CyohyoID, GyoNumber, Syurui) VALUES (7, 1, 100, 6)",
    "INSERT INTO SyotokuUtiwakeTBL (DecID, CyohyoID, GyoNumber, Syurui) VALUES (7, 1, 200, 12)",
    "INSERT INTO SyotokuUtiwakeTBL (DecID, CyohyoID, GyoNumber, Syurui) VALUES (7, 1, 400, 22)",
    "INSERT INTO SyotokuUtiwakeTBL (DecID, CyohyoID, GyoNumber, Syurui) VALUES (8, 1, 50, 6)",
};
// Column 1 picks the list and column 2 orders it. The kind 2 rows of return 7 come back as 1 then
// 3, and the (8, 2, 4) row is dropped.
const std::vector<std::string> kLand = {
    "INSERT INTO TotiJyotoTBL VALUES (7, 2, 3)", "INSERT INTO TotiJyotoTBL VALUES (7, 1, 2)",
    "INSERT INTO TotiJyotoTBL VALUES (7, 2, 1)", "INSERT INTO TotiJyotoTBL VALUES (8, 2, 4)",
};
// The 501 rows of return 7 come back ordered by 償却ID as 1 then 2, though inserted as 2 then 1, and
// return 8's row with 償却ID 4 is dropped.
const std::vector<std::string> kDepreciation = {
    "INSERT INTO GenkaTBL (DecID, 償却ID, CyohyoID) VALUES (7, 2, 501)",
    "INSERT INTO GenkaTBL (DecID, 償却ID, CyohyoID) VALUES (7, 3, 502)",
    "INSERT INTO GenkaTBL (DecID, 償却ID, CyohyoID) VALUES (7, 1, 501)",
    "INSERT INTO GenkaTBL (DecID, 償却ID, CyohyoID) VALUES (8, 4, 501)",
};
// Rows of several Type values, each inserted out of GyoNumber order, so each list's expected rows
// check both its choice of types and its order. The (8, 3, 2) row belongs to another return.
const std::vector<std::string> kDonations = {
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 2, 6)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 2, 2)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 1, 12)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 1, 4)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 1, 6)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 1, 5)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 2, 12)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 1, 2)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (7, 1, 1)",
    "INSERT INTO SK_KifukinMeisaiTBL (DecID, GyoNumber, Type) VALUES (8, 3, 2)",
};

TEST_F(PrintExtractionTest, EveryListDeliversTheRowsOfItsKindInItsOrder) {
  const ListCase cases[] = {
      // GyoNumber / Syurui; on form A only the form A kinds (6 and 22 here).
      {"SyotokuUtiwakeTBL", kFormB, kBreakdown, {2, 3}, {"100/6", "200/12", "300/1", "400/22"}},
      {"SyotokuUtiwakeTBL", kFormA, kBreakdown, {2, 3}, {"100/6", "400/22"}},
      {"IryoUtiwakeTBL",
       kFormB,
       {"INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber) VALUES (7, 2)",
        "INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber) VALUES (8, 0)",
        "INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber) VALUES (7, 1)"},
       {1},
       {"1", "2"}},
      {"JyotoMeisaiTBL",
       kFormB,
       {"INSERT INTO JyotoMeisaiTBL VALUES (7, 5)", "INSERT INTO JyotoMeisaiTBL VALUES (9, 1)",
        "INSERT INTO JyotoMeisaiTBL VALUES (7, 3)"},
       {1},
       {"3", "5"}},
      // DocKind / GyoNumber: the first list kind 2, the second kind 1.
      {"TotiJyotoTBL", kFormB, kLand, {1, 2}, {"2/1", "2/3"}},
      {"TotiJyotoTBL2", kFormB, kLand, {1, 2}, {"1/2"}},
      // 償却ID / CyohyoID: agriculture 501, real estate 502.
      {"NGenkaTBL", kFormB, kDepreciation, {1, 4}, {"1/501", "2/501"}},
      {"FGenkaTBL", kFormB, kDepreciation, {1, 4}, {"3/502"}},
      {"SyuUtiFdsnTBL",
       kFormB,
       {"INSERT INTO SyuUtiFdsnTBL VALUES (7, 9)", "INSERT INTO SyuUtiFdsnTBL VALUES (7, 4)"},
       {1},
       {"4", "9"}},
      {"IkuseiTBL",
       kFormB,
       {"INSERT INTO IkuseiTBL VALUES (7, 2)", "INSERT INTO IkuseiTBL VALUES (8, 3)",
        "INSERT INTO IkuseiTBL VALUES (7, 1)"},
       {1},
       {"1", "2"}},
      {"SK_JigyoSenjusyaTBL",
       kFormB,
       {"INSERT INTO SK_JigyoSenjusyaTBL (DecID, CyohyoID, GyoNumber, Name) VALUES (7, 0, 2, 'b')",
        "INSERT INTO SK_JigyoSenjusyaTBL (DecID, CyohyoID, GyoNumber, Name) VALUES (7, 0, 1, 'a')"},
       {2, 3},
       {"1/a", "2/b"}},
      // Type / GyoNumber; the public interest list puts type 12 before 6.
      {"SK_KifukinMeisaiTBL_Seito", kFormB, kDonations, {2, 1}, {"2/1", "2/2"}},
      {"SK_KifukinMeisaiTBL_TokuSin", kFormB, kDonations, {2, 1}, {"4/1"}},
      {"SK_KifukinMeisaiTBL_Npo", kFormB, kDonations, {2, 1}, {"5/1"}},
      {"SK_KifukinMeisaiTBL_Koueki", kFormB, kDonations, {2, 1}, {"12/1", "12/2", "6/1", "6/2"}},
  };
  // Each table's rows once: the lists of one table share them.
  for (const ListCase& c : cases) {
    // The insert runs only when a case's rows differ from those of the case before it, so cases
    // that share a vector must stand next to each other. The first-element check comes first, so
    // (&c)[-1] is never read before the array.
    if (&c == &cases[0] || c.rows != (&c)[-1].rows) Run(c.rows);
  }
  for (const ListCase& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " B_Type " + std::to_string(c.bType));
    // B_Type is set per case because the SyotokuUtiwakeTBL list returns fewer kinds on form A than
    // on form B.
    mDeclarationT::Current().B_Type = c.bType;
    EXPECT_EQ(Extract(c.list, c.columns, CDB().MyDataBase()), c.expected);
  }
  // Every list the table names is covered above.
  for (const store::PrintList& list : store::PrintLists()) {
    // Fails for any name in PrintLists() that no case names, so a list added there needs a case
    // here.
    const auto covered = std::find_if(std::begin(cases), std::end(cases),
                                      [&](const ListCase& c) { return c.list == list.name; });
    EXPECT_NE(covered, std::end(cases)) << list.name;
  }
}

TEST_F(PrintExtractionTest, OneRowPerCallThenTheExtractionCloses) {
  VariantArray a(1, 3);
  // No rows: the start returns 0 and nothing runs afterwards.
  EXPECT_EQ(CDB().DBGetDataForPrt("IryoUtiwakeTBL", a), 0);
  EXPECT_EQ(CDB().DBGetDataForPrt("", a), -1);

  Run({"INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber) VALUES (7, 1)",
       "INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber) VALUES (7, 2)",
       "INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber) VALUES (7, 3)"});
  // Without a handle the extraction reads the work data file (here the data
  // file itself).
  std::vector<Long> results = {CDB().DBGetDataForPrt("IryoUtiwakeTBL", a)};
  for (int i = 0; i < 3; ++i) results.push_back(CDB().DBGetDataForPrt("", a));
  // Three rows give three 1s. The fourth call finds no row, returns 0 and closes the extraction,
  // so a further continuing call returns -1.
  EXPECT_EQ(results, (std::vector<Long>{1, 1, 1, 0}));
  EXPECT_EQ(CDB().DBGetDataForPrt("", a), -1);
  // The column names stay available after the extraction ended, and there are six of them whatever
  // the width of the array given.
  EXPECT_EQ(CDB().PrtColumnNames(),
            (std::vector<std::string>{"DecID", "GyoNumber", "Name", "Siharaisaki", "Siharai", "Hoten"}));

  // The caller's handle stays open when its extraction ends.
  const DatabaseHandle mine = CDB().MyDataBase();
  EXPECT_EQ(CDB().DBGetDataForPrt("IryoUtiwakeTBL", a, mine), 1);
  // The restart delivers GyoNumber 1 again, as column 1 shows next.
  EXPECT_EQ(CDB().DBGetDataForPrt("IryoUtiwakeTBL", a, mine), 1);  // a new start replaces the running one
  EXPECT_EQ(a(0, 1).ToLong(), 1);
  while (CDB().DBGetDataForPrt("", a, mine) == 1) {
  }
  EXPECT_TRUE(mine->IsOpen());
}

TEST_F(PrintExtractionTest, TheColumnsStopAtTheArraysBound) {
  Run({"INSERT INTO SK_KifukinMeisaiTBL VALUES (7, 1, 2, NULL, 'addr', 'party', 5000, 3)"});
  VariantArray narrow(1, 3);
  // Seeded so the test can see which cells the extraction overwrites. Column 3 gets the row's NULL
  // date, while row 1 is left alone because only row 0 receives data.
  narrow(0, 3) = Variant(std::string("kept?"));
  narrow(1, 0) = Variant(std::string("row 1"));
  ASSERT_EQ(CDB().DBGetDataForPrt("SK_KifukinMeisaiTBL_Seito", narrow), 1);
  EXPECT_EQ(narrow(0, 2).ToLong(), 2);
  EXPECT_TRUE(narrow(0, 3).IsNull());  // Date, stored as nothing
  EXPECT_EQ(narrow(1, 0).ToString(), "row 1");

  VariantArray wide(1, 10);
  // The inserted row has eight values, indices 0 to 7, so index 8 lies past the result and keeps
  // "beyond".
  wide(0, 8) = Variant(std::string("beyond"));
  ASSERT_EQ(CDB().DBGetDataForPrt("SK_KifukinMeisaiTBL_Seito", wide), 1);
  EXPECT_EQ(wide(0, 5).ToString(), "party");
  EXPECT_EQ(wide(0, 7).ToLong(), 3);
  EXPECT_EQ(wide(0, 8).ToString(), "beyond");
  // Only one row was inserted, so the next call ends the extraction with 0.
  EXPECT_EQ(CDB().DBGetDataForPrt("", wide), 0);
}

TEST_F(PrintExtractionTest, BadNamesAndArraysFail) {
  Run({"INSERT INTO IryoUtiwakeTBL (DecID, GyoNumber) VALUES (7, 1)"});
  VariantArray a(1, 3);
  // The names are: one differing only in case, one with a trailing space, a table that no list is
  // named after, and a list name with a statement appended. Each is expected to fail with -1.
  for (const char* name : {"iryoutiwaketbl", "IryoUtiwakeTBL ", "GenkaTBL", "IryoUtiwakeTBL; DROP TABLE IkuseiTBL"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(CDB().DBGetDataForPrt("IryoUtiwakeTBL", a), 1);
    // A failed start ends the running extraction too.
    EXPECT_EQ(CDB().DBGetDataForPrt(name, a), -1);
    EXPECT_EQ(CDB().DBGetDataForPrt("", a), -1);
    EXPECT_TRUE(CDB().PrtColumnNames().empty());
  }
  // Checks that the appended statement had no effect on IkuseiTBL.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM IkuseiTBL"), 0);
  // Both array shapes are expected to make the start fail with -1, even though a matching row
  // exists.
  for (const auto& [rows, columns] : {std::pair{0, 3}, std::pair{1, 0}}) {
    VariantArray small(rows, columns);
    EXPECT_EQ(CDB().DBGetDataForPrt("IryoUtiwakeTBL", small), -1);
  }
}

}  // namespace
}  // namespace rudoru21
