#include <gtest/gtest.h>

#include "store/SqlDialect.h"

namespace rudoru21::store {
namespace {

struct Case {
  const char* input;
  const char* expected;
};

class TranslateDesktopSqlTest : public ::testing::TestWithParam<Case> {};

TEST_P(TranslateDesktopSqlTest, Rewrites) {
  EXPECT_EQ(TranslateDesktopSql(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Dialect, TranslateDesktopSqlTest,
    ::testing::Values(
        // TOP n becomes LIMIT n at the end of its own SELECT, before ";".
        Case{"SELECT TOP 1 * FROM GroupTBL WHERE 1=1 ORDER BY NoKyoNo, SisyoNo;",
             "SELECT * FROM GroupTBL WHERE 1=1 ORDER BY NoKyoNo, SisyoNo LIMIT 1;"},
        Case{"SELECT TOP 1  * FROM DeclarationTbl WHERE KumiaiID=3 ;",
             "SELECT * FROM DeclarationTbl WHERE KumiaiID=3 LIMIT 1 ;"},
        Case{"select top 5 Name from T", "select Name from T LIMIT 5"},
        Case{"SELECT * FROM T WHERE ID IN (SELECT TOP 2 ID FROM U ORDER BY ID) ORDER BY ID",
             "SELECT * FROM T WHERE ID IN (SELECT ID FROM U ORDER BY ID LIMIT 2) ORDER BY ID"},
        Case{"SELECT DISTINCT TOP 3 A FROM T", "SELECT DISTINCT A FROM T LIMIT 3"},
        Case{"SELECT TOP 1 * FROM T -- first\n", "SELECT * FROM T LIMIT 1 -- first\n"},
        Case{"SELECT Top FROM T", "SELECT Top FROM T"},  // a column named Top stays
        // DELETE * FROM and DELETE t.* FROM.
        Case{"Delete * From SK_SinkokusyoTBL WHERE DecID=3 ;", "Delete From SK_SinkokusyoTBL WHERE DecID=3 ;"},
        Case{"DELETE T.* FROM T WHERE A=1", "DELETE FROM T WHERE A=1"},
        Case{"DELETE FROM T", "DELETE FROM T"},
        // Date literals, in either order, with and without a time.
        Case{"SELECT * FROM T WHERE D = #2021/03/15#", "SELECT * FROM T WHERE D = '2021-03-15 00:00:00'"},
        Case{"WHERE D >= #3/5/2021# AND D < #2021-3-6 13:05:09#",
             "WHERE D >= '2021-03-05 00:00:00' AND D < '2021-03-06 13:05:09'"},
        Case{"WHERE D = #2021/1/2 1:30 PM#", "WHERE D = '2021-01-02 13:30:00'"},
        Case{"WHERE D = #2021/02/30#", "WHERE D = #2021/02/30#"},  // not a day: left for the engine to refuse
        // True / False, Mod, & and "text" literals.
        Case{"SELECT * FROM DeclarationTbl WHERE UsedFlg=True ;", "SELECT * FROM DeclarationTbl WHERE UsedFlg=-1 ;"},
        Case{"UPDATE DeclarationTbl SET UsedFlg=False ;", "UPDATE DeclarationTbl SET UsedFlg=0 ;"},
        Case{"SELECT T.True FROM T", "SELECT T.True FROM T"},
        Case{"SELECT A-True, A - True FROM T", "SELECT A- -1, A - -1 FROM T"},  // never "--"
        // DISTINCTROW: nothing over one table, DISTINCT over a join.
        Case{"SELECT DISTINCTROW TOP 2 * FROM T ORDER BY A", "SELECT * FROM T ORDER BY A LIMIT 2"},
        Case{"SELECT DISTINCTROW T.* FROM T INNER JOIN U ON T.A = U.A",
             "SELECT DISTINCT T.* FROM T INNER JOIN U ON T.A = U.A"},
        Case{"SELECT DISTINCTROW T.A FROM T, U WHERE T.A = U.A", "SELECT DISTINCT T.A FROM T, U WHERE T.A = U.A"},
        Case{"SELECT DISTINCTROW A FROM T WHERE B IN (SELECT B FROM U, V)",
             "SELECT A FROM T WHERE B IN (SELECT B FROM U, V)"},
        // Functions whose names SQLite's grammar keeps are called by quoted name.
        Case{"SELECT Left(Name, 2), right(Name, 1) FROM T LEFT JOIN U ON T.A=U.A WHERE IsNull(B)",
             "SELECT \"Left\"(Name, 2), \"right\"(Name, 1) FROM T LEFT JOIN U ON T.A=U.A WHERE \"IsNull\"(B)"},
        Case{"SELECT * FROM T WHERE B ISNULL", "SELECT * FROM T WHERE B ISNULL"},
        Case{"SELECT A Mod 7 FROM T", "SELECT A % 7 FROM T"},
        Case{"SELECT (A+1) MOD (B) FROM T", "SELECT (A+1) % (B) FROM T"},
        Case{"SELECT Name & '様' FROM T", "SELECT Name || '様' FROM T"},
        Case{"SELECT * From AddressTable WHERE PostNo=\"1000001\"",
             "SELECT * From AddressTable WHERE PostNo='1000001'"},
        Case{"WHERE A=\"it's \"\"x\"\"\"", "WHERE A='it''s \"x\"'"},
        // Iif and CLng are functions of the connection and stay.
        Case{"SELECT Iif(A>0, 1, 0) FROM T ORDER BY CLng(KumiaiNo) ;",
             "SELECT Iif(A>0, 1, 0) FROM T ORDER BY CLng(KumiaiNo) ;"},
        // Nothing inside quoted literals, [names] or comments changes.
        Case{"SELECT * FROM T WHERE A='SELECT TOP 1 True Mod #2021/01/01# & \"x\"'",
             "SELECT * FROM T WHERE A='SELECT TOP 1 True Mod #2021/01/01# & \"x\"'"},
        Case{"SELECT [True], [Mod] FROM T /* TOP 1 True */", "SELECT [True], [Mod] FROM T /* TOP 1 True */"},
        Case{"SELECT * FROM T WHERE A = 'O''Brien; DROP TABLE T; --'",
             "SELECT * FROM T WHERE A = 'O''Brien; DROP TABLE T; --'"},
        // SQLite SQL passes unchanged.
        Case{"SELECT * FROM SyuruiTBL WHERE (HyoID = 3) OR (HyoID = 15) ORDER BY Sort ;",
             "SELECT * FROM SyuruiTBL WHERE (HyoID = 3) OR (HyoID = 15) ORDER BY Sort ;"},
        Case{"INSERT INTO GroupTBL (GroupID, NoKyoNo, SisyoNo, DataName) VALUES (1, 0, 0, 'グループなし')",
             "INSERT INTO GroupTBL (GroupID, NoKyoNo, SisyoNo, DataName) VALUES (1, 0, 0, 'グループなし')"},
        Case{"", ""}));

}  // namespace
}  // namespace rudoru21::store
