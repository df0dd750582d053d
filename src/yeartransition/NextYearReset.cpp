// The statements that reset the year's figures of a carried return.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/Date.h"
#include "core/Variant.h"
#include "yeartransition/NextYearRules.h"

namespace rudoru21::mNextYear {

namespace {

// One assignment: a column and the SQL expression it takes (the code's own
// text; the report year and its dates are bound as ?1 to ?3).
struct Assignment {
  std::string_view column;
  std::string_view expression;
};

enum class Extra { None, Amounts, AmountsAndDates };

struct ResetStatement {
  std::string_view table;
  std::vector<Assignment> assignments;
  Extra extra = Extra::None;
  std::string_view condition = {};  // further rows condition, without WHERE
  bool deleteRows = false;          // DELETE the rows of the condition instead
};

// In this order; a later statement may rely on an earlier one.
const std::vector<ResetStatement>& Statements() {
  static const std::vector<ResetStatement> statements = {
      {"SK_RonenKafuKojyoTBL",
       {{"RonenKojyo", "0"}, {"SyotokuRonen", "0"}, {"KafuKojyo", "0"}, {"SyotokuKafu", "1"}, {"RonenKafuKojyo", "0"}}},
      {"SK_HaigusyaKojyoTBL",
       {{"HaigusyaKojyo", "0"}, {"TokubetsuKubun", "1"}, {"HaigusyaSyotoku", "0"}, {"TokubetsuKojyo", "0"}}},
      {"SK_JigyoSenjusyaTBL", {{"Kingaku", "0"}, {"Text", "NULL"}}},
      {"SK_SyotokuTBL", {}, Extra::Amounts},
      {"SyotokuUtiwakeTBL",
       {{"Kinzoku", "0"}, {"KyuTekiyoKbn1", "''"}, {"KyuTekiyoKbn2", "''"}, {"KyuTokutei1", "0"}, {"KyuTokutei2", "0"}},
       Extra::AmountsAndDates},
      {"ZaisanMeisaiTBL", {}, Extra::Amounts},
      {"JyutakuKojyo1TBL",
       {{"Zandaka", "0"},
        {"Kojyo", "0"},
        {"KojyoNo", "0"},
        {"TZandaka", "0"},
        {"Opt4", "CASE WHEN Opt4 = 4 THEN 1 ELSE Opt4 END"},
        {"Opt2", "CASE WHEN (Opt2 % 16) >= 8 THEN Opt2 - 8 ELSE Opt2 END"},
        {"TyofukuTotalKin", "0"}}},
      {"JyutakuKojyo2TBL", {{"Zandaka1", "0"}, {"Zandaka2", "0"}}},
      {"JyutakuKojyo3TBL",
       {{"TandokuZandaka", "0"}, {"RentaiZandaka", "0"}, {"RentaiKyoyuZandaka", "0"}, {"KariireZandaka", "0"}}},
      {"KessanTBL", {{"提出日", "NULL"}, {"期首日", "?2"}, {"期末日", "?3"}}},
      {"OtherKeihiTBL", {{"Number1", "Number1 + 1"}}, Extra::None, "SerialNo IN (2, 4) AND Number1 > 0"},
      {"OtherKeihiTBL",
       {{"Currency1", "0"}, {"Currency2", "0"}, {"Currency3", "0"}, {"Currency4", "0"}, {"Currency5", "0"},
        {"Currency6", "0"}, {"Currency7", "0"}, {"Currency8", "0"}, {"Currency9", "0"}, {"Currency10", "0"}},
       Extra::None,
       "SerialNo NOT IN (18, 19, 13)"},
      {"PLTBL", {{"決算額", "0"}}},
      {"GenkaTBL", {}, Extra::None, "除却売却区分 <> 0", true},
      {"GenkaTBL", {{"割増償却費", "0"}, {"期中増加", "0"}, {"期中減少", "0"}}},
      {"SK_JyuminzeiTBL",
       {{"HaitoToku", "0"}, {"Hikyojusya", "0"}, {"SenKyuyo", "0"}, {"HaitoWarigaku", "0"}, {"KabuWarigaku", "0"}}},
      {"SK_SyakaiKojyoTBL", {}, Extra::Amounts},
      {"JyutakuSyomeisyoTBL",
       {{"Zandaka", "0"}, {"SyomeiDate", "NULL"}, {"Kubun1", "NULL"}, {"Kubun2", "NULL"}, {"Kubun3", "NULL"},
        {"Kubun4", "NULL"}, {"Kubun5", "NULL"}, {"Kubun6", "NULL"}}},
      {"SK_HokenMeisaiTBL", {}, Extra::Amounts},
      {"SK_SeimeiKojyoTBL", {}, Extra::Amounts},
      {"SK_SongaiKojyoTBL", {}, Extra::Amounts},
      {"NinteiTyoukiTBL",
       {{"KName1", "''"}, {"KFuri1", "''"}, {"KName2", "''"}, {"KFuri2", "''"}, {"Date", "NULL"}, {"Kouzou", "0"},
        {"KojyoMotoInput", "0"}},
       Extra::None,
       "Kurikosi = 0"},
      {"NinteiTyoukiTBL", {}, Extra::Amounts, "Kurikosi = 0"},
      // Certified housing bought before April 2014 keeps no structure code.
      {"NinteiTyoukiTBL", {{"Kouzou", "0"}}, Extra::None, "Kurikosi <> 0 AND Date < '2014-04-01'"},
      {"IryoUtiwakeTBL", {}, Extra::Amounts},
      {"GenkaTBL", {{"償却額手入力", "0"}}},
      // The part of the certified housing credit carried from last year.
      {"NinteiTyoukiTBL",
       {{"MisumiKojyo", "Kurikosi"}, {"Kurikosi", "0"}, {"Men", "0"}, {"UtiMen", "0"}, {"M2Hyoujun", "0"},
        {"Bunsi", "0"}, {"Bunbo", "0"}, {"Hyoujun", "0"}, {"Motibun", "0"}, {"KyojyuWariai", "0"}, {"Hiyou", "0"},
        {"Gendo", "0"}, {"Kojyo", "0"}, {"Men2", "0"}, {"KojyoMoto", "0"}, {"KojyoMotoInput", "0"}},
       Extra::None,
       "Kurikosi <> 0"},
      {"SyotokuUtiwakeTBL", {{"Syubetu", "1"}}, Extra::None, "Syurui = 7 AND Syubetu <> 1"},
      {"SyotokuUtiwakeTBL", {}, Extra::None, "Syurui = 18", true},
  };
  return statements;
}

// The SQL of one statement for the columns `db` has; empty when there is nothing to do.
std::string SqlOf(const ResetStatement& s, const std::vector<store::ColumnInfo>& columns) {
  std::string where = " WHERE DecID = ?1";
  if (!s.condition.empty()) where += " AND (" + std::string(s.condition) + ")";
  if (s.deleteRows) return "DELETE FROM " + Quoted(s.table) + where;
  std::string set;
  auto add = [&set](std::string_view column, std::string_view expression) {
    if (!set.empty()) set.append(", ");
    set.append(Quoted(column)).append(" = ").append(expression);
  };
  for (const store::ColumnInfo& c : columns) {
    if (s.extra != Extra::None && c.type == store::FieldType::Currency) add(c.name, "0");
    if (s.extra == Extra::AmountsAndDates && c.type == store::FieldType::DateTime) add(c.name, "NULL");
  }
  for (const Assignment& a : s.assignments) {
    for (const store::ColumnInfo& c : columns) {
      if (SameName(c.name, a.column)) add(c.name, a.expression);
    }
  }
  return set.empty() ? std::string() : "UPDATE " + Quoted(s.table) + " SET " + set + where;
}

}  // namespace

std::string Quoted(std::string_view name) {
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted.append(1, '"').append(name).append(1, '"');
  return quoted;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

std::vector<std::string> ResetStatements(store::Database& db) {
  std::vector<std::string> sqls;
  for (const ResetStatement& s : Statements()) {
    if (!db.TableExists(s.table)) continue;
    std::string sql = SqlOf(s, db.TableColumns(s.table));
    if (!sql.empty()) sqls.push_back(std::move(sql));
  }
  return sqls;
}

void RunResetStatements(store::Database& db, Long decID, Long reportYear, const std::vector<std::string>& statements) {
  const int year = static_cast<int>(reportYear);
  const std::vector<Variant> withDates = {Variant(decID), Variant(Date::FromYmd(year, 1, 1)),
                                          Variant(Date::FromYmd(year, 12, 31))};
  const std::vector<Variant> decIDOnly = {Variant(decID)};
  db.Execute(
      "UPDATE DeclarationTbl SET DecYear = ?2, Spec = Spec + 1, UsedFlg = 0, OutputDate = NULL, NaviMode = NULL,"
      " Men = NULL, ETax = 0, MenCheck = 0, MenGokeiSyotoku = 0 WHERE DeclarationID = ?1",
      {Variant(decID), Variant(reportYear)});
  for (const std::string& sql : statements) {
    // Only the statements on the year's dates bind them.
    db.Execute(sql, sql.find("?3") != std::string::npos ? withDates : decIDOnly);
  }
}

}  // namespace rudoru21::mNextYear
