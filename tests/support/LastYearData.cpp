/*
 * Builds a previous year's data file for tests and turns a data file back into comparable text.
 * FillLastYearsFile writes a group, a user and one taxpayer with one 2020 return per id inside a
 * single transaction. For each id, KindOfReturn picks one of five return shapes, and every shape
 * helper writes its rows through InsertRow. Each taxpayer's id is reused as its KumiaiID,
 * DeclarationID and every schedule's DecID, so all rows of one return share a single number.
 * DumpDataFile lists every table except the carry-over table with its rows sorted, so two files
 * can be compared whatever their row order or table name case.
 */
#include "support/LastYearData.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Text.h"
#include "statements/GenkaRows.h"
#include "statements/mKS_GenkaCalcT.h"
#include "store/Recordset.h"
#include "store/Transaction.h"

namespace rudoru21::test {

namespace {

// The DecYear of every return written here.
constexpr Long kYear = 2020;
using Row = std::vector<std::pair<std::string, Variant>>;

// Wraps a whole-yen amount as a Currency Variant, so 3560000 stands for 3,560,000 yen.
Variant Yen(long long amount) { return Variant(Currency(amount)); }

// The return's form rows that hold an amount (a missing row reads as 0).
void FormRows(store::Database& db, Long decID, Long sType, const std::vector<std::pair<Long, long long>>& amounts) {
  // Each pair is a form row number and its amount; AutoCount is always written as 0.
  for (const auto& [row, amount] : amounts) {
    InsertRow(db, "SK_SinkokusyoTBL", {{"DecID", Variant(decID)}, {"SType", Variant(sType)}, {"GyoNumber", Variant(row)},
                                        {"Kingaku", Yen(amount)}, {"AutoCount", Variant(Long{0})}});
  }
}

// Always in group 1. KumiaiNo is the id padded to five digits (id 3 gives "00003") and Sex follows
// the id's parity. Of the five shapes, only the widow return passes a nonzero address code and
// e-Tax flag, and only the amended one a nonzero SyuseiMode.
void Taxpayer(store::Database& db, Long id, Long bType, Long syuseiMode, Long adrCode, Long eTax) {
  char number[16];
  std::snprintf(number, sizeof number, "%05ld", static_cast<long>(id));
  InsertRow(db, "KumiaiTbl",
            {{"GroupID", Variant(Long{1})}, {"KumiaiNo", Variant(std::string(number))}, {"KumiaiID", Variant(id)},
             {"UserName", Variant("納税者" + std::to_string(id))}, {"Sex", Variant(Long{id % 2})},
             {"BirthDay", Variant(Date::FromYmd(1970, 4, 1))}, {"ZipCode", Variant(std::string("4520961"))},
             {"Janjusyo1", Variant(std::string("旧住所"))}, {"B_Type", Variant(bType)},
             {"SyuseiMode", Variant(syuseiMode)}, {"eTaxCheck", Variant(eTax)}, {"AdrCode", Variant(adrCode)},
             {"JanAdrCode", Variant(adrCode)}, {"SofuTokki", Variant(std::string("送付"))},
             {"MyNumberID", Variant("id-" + std::to_string(id))}});
}

// Every return is written with Spec 3, UsedFlg false and ETax 1, and with the same B_Type as its
// taxpayer row.
void Return(store::Database& db, Long id, Long bType) {
  InsertRow(db, "DeclarationTbl",
            {{"DeclarationID", Variant(id)}, {"KumiaiID", Variant(id)}, {"DecYear", Variant(kYear)},
             {"Spec", Variant(Long{3})}, {"B_Type", Variant(bType)}, {"UsedFlg", Variant(false)},
             {"OutputDate", Variant(Date::FromYmd(2021, 3, 1))}, {"ETax", Variant(Long{1})}});
}

// Income, social insurance and dependant rows written for every shape.
void CommonSchedules(store::Database& db, Long id) {
  InsertRow(db, "SK_SyotokuTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(Long{6})}, {"Syurui", Variant(Long{6})},
                                   {"Syunyu", Yen(5000000)}, {"KakuSyotoku", Yen(3560000)}});
  InsertRow(db, "SK_SyakaiKojyoTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(Long{1})}, {"Kind", Variant(std::string("国民年金"))},
                                       {"Kingaku", Yen(199080)}});
  InsertRow(db, "SK_FuyoKojyoTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("子"))},
                                     {"BirthDay", Variant(Date::FromYmd(2002, 5, 1))}, {"Haigusya", Variant(Long{4})},
                                     {"FuyoKojyo", Yen(380000)}});
}

// The only shape with B_Type 0 and form rows under SType 1; every other shape writes SType 2.
void FormAReturn(store::Database& db, Long id) {
  Taxpayer(db, id, 0, 0, 0, 0);
  Return(db, id, 0);
  FormRows(db, id, 1, {{14, 3560000}, {28, 1629080}, {30, 96600}, {35, 96600}, {37, 96600}, {43, 35000}});
  CommonSchedules(db, id);
  InsertRow(db, "SK_HaigusyaKojyoTBL", {{"DecID", Variant(id)}, {"Name", Variant(std::string("配偶者"))},
                                         {"BirthDay", Variant(Date::FromYmd(1972, 1, 1))}, {"Joken", Variant(Long{3})},
                                         {"HaigusyaKojyo", Yen(380000)}});
  InsertRow(db, "SK_KinroSyogaiKojyoTbl", {{"DecID", Variant(id)}, {"KinroKojyo", Yen(270000)},
                                            {"SyogaiKojyo", Yen(270000)}, {"KinroSyogaiKojyo", Yen(540000)}});
}

// The loss schedule's tables that only serve the roll-forward.
void LossDetails(store::Database& db, Long id) {
  const Variant dec(id);
  InsertRow(db, "SK_SonsitsuSyotokuTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Kubun", Variant(std::string("事業"))},
                                           {"Syunyu", Yen(3000000)}, {"Keihi", Yen(4000000)}, {"Syotoku", Yen(-1000000)}});
  InsertRow(db, "SK_SonsitsuTekiyoTBL", {{"DecID", dec}, {"Jyobun", Variant(std::string("損失の内容"))}});
  InsertRow(db, "SK_SonsitsuSongaiTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Kind", Variant(std::string("住宅"))},
                                          {"SongaiDate", Variant(Date::FromYmd(2020, 7, 4))}, {"Songai", Yen(500000)}});
  InsertRow(db, "SK_SonsitsuKurikosuTBL", {{"DecID", dec}, {"Aoiro", Yen(1000000)}});
  InsertRow(db, "SK_SonsitsuYokunenigoTBL", {{"DecID", dec}, {"Kind", Variant(std::string("家財"))}, {"Songai", Yen(100000)}});
}

void LossReturn(store::Database& db, Long id) {
  // The kBlueB bits of EveryScheduleReturn plus 8, which gives 11.
  constexpr Long kBlueLossB = 1 | 2 | 8;
  Taxpayer(db, id, kBlueLossB, 0, 0, 0);
  Return(db, id, kBlueLossB);
  FormRows(db, id, 2, {{24, -1000000}});
  CommonSchedules(db, id);
  // Writes 22 grid rows numbered 1 to 22. Zennen is 10 times the index, so row 1 holds 0 and row
  // 21 holds 200. Honnen is 5 on rows 1 to 21. Yokunen is set only on rows 8 to 21 (row 8 gets
  // 7,000), and row 22 is all zero.
  for (Long r = 0; r < 22; ++r) {
    InsertRow(db, "SK_SonsitsuKurikosiTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(r + 1)},
                                              {"Zennen", Yen(r < 21 ? 10 * r : 0)}, {"Honnen", Yen(r < 21 ? 5 : 0)},
                                              {"Yokunen", Yen(r >= 7 && r < 21 ? 1000 * r : 0)}});
  }
  // Nine rows; only row 7 (-300,000) and row 9 (-1,000,000) carry an amount.
  for (Long r = 0; r < 9; ++r) {
    const long long final = r == 6 ? -300000 : r == 8 ? -1000000 : 0;
    InsertRow(db, "SK_SonsitsuSonekiTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(r + 1)}, {"Syotoku", Yen(final)}});
  }
  LossDetails(db, id);
}

void WidowReturn(store::Database& db, Long id) {
  Taxpayer(db, id, 1, 0, 23482, 1);
  Return(db, id, 1);
  FormRows(db, id, 2, {{24, 2400000}, {53, 12000}});
  CommonSchedules(db, id);
  // The widow deduction row sets every flag to 1.
  InsertRow(db, "SK_RonenKafuKojyoTbl", {{"DecID", Variant(id)}, {"Kafu", Variant(Long{1})}, {"KafuUti", Variant(Long{1})},
                                          {"FuyoSinzoku", Variant(Long{1})}, {"SyotokuChild", Variant(Long{1})},
                                          {"KafuKojyo", Yen(270000)}});
  // Opt2 combines 9 and 256 into 265.
  InsertRow(db, "JyutakuKojyo1TBL", {{"DecID", Variant(id)}, {"Opt2", Variant(Long{9 + 256})}, {"Opt4", Variant(Long{4})},
                                      {"Zandaka", Yen(20000000)}, {"Kojyo", Yen(200000)}});
  InsertRow(db, "NinteiTyoukiTBL", {{"DecID", Variant(id)}, {"Kurikosi", Yen(50000)}, {"Men", Yen(100)},
                                     {"Date", Variant(Date::FromYmd(2019, 6, 1))}, {"Kouzou", Variant(Long{1})}});
  // Four insurance rows: odd rows have an empty name and even rows are named after their number,
  // with Hoken rising by 10,000 per row.
  for (Long g = 1; g <= 4; ++g) {
    InsertRow(db, "SK_HokenMeisaiTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(g)}, {"Type", Variant(Long{3})},
                                         {"Name", Variant(std::string(g % 2 == 0 ? "保険" + std::to_string(g) : ""))},
                                         {"Hoken", Yen(10000 * g)}});
  }
}

// The truck of the agriculture statement, bought in April 2019: 2020 opened
// at 1,110,000 and closed at 990,000.
void Depreciation(store::Database& db, Long id) {
  // Opening minus closing is 120,000, which is one year at the fixed rate of 0.1 on
  // StraightLineAsset's 1,200,000 cost.
  std::vector<statements::GenkaTBLRow> rows{
      StraightLineAsset(1, "トラック", Date::FromYmd(2019, 4, 1), Currency(1'110'000), Currency(990'000))};
  // Writes the rows under the agriculture statement for this return.
  statements::ReplaceGenkaRows(db, id, mKS_GenkaCalcT::kAgricultureStatement, rows);
}

// The blue agriculture return of a taxpayer who uses every schedule.
void EveryScheduleReturn(store::Database& db, Long id) {
  // B_Type 3; the loss return adds bit 8 to this.
  constexpr Long kBlueB = 1 | 2;
  const Variant dec(id);
  Taxpayer(db, id, kBlueB, 0, 0, 0);
  Return(db, id, kBlueB);
  FormRows(db, id, 2, {{24, 2000000}, {40, 104500}, {53, 60000}});
  CommonSchedules(db, id);
  // Schedules the carry-over keeps, with the year's amounts reset.
  InsertRow(db, "SK_JigyoSenjusyaTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("専従者"))},
                                         {"Zokugara", Variant(std::string("妻"))}, {"Text", Variant(std::string("農業 12月"))},
                                         {"Kingaku", Yen(860000)}});
  InsertRow(db, "SK_ZeirisiTbl", {{"DecID", dec}, {"Name", Variant(std::string("税理士"))}, {"Tel", Variant(std::string("052-000-0000"))}});
  InsertRow(db, "SK_JyuminzeiTBL", {{"DecID", dec}, {"HaitoToku", Yen(1000)}, {"SenName", Variant(std::string("専従者"))},
                                     {"SenKyuyo", Yen(860000)}});
  InsertRow(db, "SyotokuUtiwakeTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Syurui", Variant(Long{7})},
                                       {"Syubetu", Variant(Long{2})}, {"Syumoku", Variant(std::string("年金"))}, {"Syunyu", Yen(600000)}});
  InsertRow(db, "SyotokuUtiwakeTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{2})}, {"Syurui", Variant(Long{18})},
                                       {"Syunyu", Yen(1000)}});
  InsertRow(db, "JyutakuKojyo1TBL", {{"DecID", dec}, {"Opt2", Variant(Long{1})}, {"Opt4", Variant(Long{1})},
                                      {"Zandaka", Yen(15000000)}, {"Kojyo", Yen(150000)}});
  InsertRow(db, "JyutakuKojyo2TBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Zandaka1", Yen(15000000)}, {"Zandaka2", Yen(15000000)}});
  InsertRow(db, "JyutakuKojyo3TBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("銀行"))},
                                      {"TandokuZandaka", Yen(15000000)}});
  InsertRow(db, "JyutakuSyomeisyoTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Zandaka", Yen(15000000)},
                                         {"SyomeiDate", Variant(Date::FromYmd(2020, 10, 1))}, {"Kubun1", Variant(std::string("住"))}});
  InsertRow(db, "SK_SeimeiKojyoTbl", {{"DecID", dec}, {"IppanHoken_New", Yen(80000)}, {"SeimeiKojyo", Yen(40000)}});
  InsertRow(db, "SK_SongaiKojyoTbl", {{"DecID", dec}, {"JisinHoken", Yen(30000)}, {"SongaiKojyo", Yen(30000)}});
  InsertRow(db, "SK_RonenKafuKojyoTbl", {{"DecID", dec}, {"Kafu", Variant(Long{0})}, {"FuyoSinzoku", Variant(Long{0})}});
  InsertRow(db, "SK_HaigusyaKojyoTBL", {{"DecID", dec}, {"Name", Variant(std::string("配偶者"))},
                                         {"BirthDay", Variant(Date::FromYmd(1975, 8, 1))}, {"Joken", Variant(Long{1})},
                                         {"HaigusyaKojyo", Yen(380000)}});
  InsertRow(db, "SK_KinroSyogaiKojyoTbl", {{"DecID", dec}, {"SyogaiKojyo", Yen(270000)}, {"KinroSyogaiKojyo", Yen(270000)}});
  // A grid left from an earlier loss year: a return that is no loss return keeps none of it.
  InsertRow(db, "SK_SonsitsuKurikosiTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{8})}, {"Zennen", Yen(40000)},
                                            {"Honnen", Yen(40000)}});
  // Two life insurance rows of 40,000 each with distinct names.
  for (Long g = 1; g <= 2; ++g) {
    InsertRow(db, "SK_HokenMeisaiTBL", {{"DecID", dec}, {"GyoNumber", Variant(g)}, {"Type", Variant(Long{1})},
                                         {"Name", Variant("生命保険" + std::to_string(g))}, {"Hoken", Yen(40000)}});
  }
  InsertRow(db, "NinteiTyoukiTBL", {{"DecID", dec}, {"KName1", Variant(std::string("所有者"))}, {"Men", Yen(120)},
                                     {"Date", Variant(Date::FromYmd(2020, 3, 1))}, {"Kouzou", Variant(Long{1})}});
  InsertRow(db, "IryoUtiwakeTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("本人"))},
                                    {"Siharaisaki", Variant(std::string("病院"))}, {"Siharai", Yen(150000)}});
  // The business statements and their depreciation.
  Depreciation(db, id);
  // All three business statement tables use CyohyoID 501, so the closing row, the profit and loss
  // row and the other-expense row belong together.
  InsertRow(db, "KessanTBL", {{"DecID", dec}, {"CyohyoID", Variant(Long{501})}, {"提出日", Variant(Date::FromYmd(2021, 3, 1))},
                              {"期首日", Variant(Date::FromYmd(2020, 1, 1))}, {"期末日", Variant(Date::FromYmd(2020, 12, 31))}});
  InsertRow(db, "PLTBL", {{"DecID", dec}, {"CyohyoID", Variant(Long{501})}, {"出力ID", Variant(Long{1})}, {"決算額", Yen(3000000)}});
  InsertRow(db, "OtherKeihiTBL", {{"DecID", dec}, {"CyohyoID", Variant(Long{501})}, {"SerialNO", Variant(Long{2})},
                                   {"Number1", Variant(Long{3})}, {"Currency1", Yen(5000)}});
  // One row holding only DecID in each table, so a check can see whether the table's rows for this
  // return survive.
  for (const char* table : {"BukkenTBL", "TokusyuTBL", "SisanTBL", "SyuUtiFdsnTBL", "IkuseiTBL", "AoSinseisyoTBL", "AoSenjyuTBL",
                            "AoSenjyuDetailTBL", "AoTokuTBL", "AoTokuMeisaiTBL"}) {
    InsertRow(db, table, {{"DecID", dec}});
  }
  // Earlier years' history: 2016 leaves when 2020 is written, 2019 stays.
  for (const Long year : {Long{2016}, Long{2019}}) {
    // The same history row is written for both years; only ReportYear differs.
    InsertRow(db, "PastDataTBL", {{"DecID", dec}, {"ReportYear", Variant(year)}, {"TotalID", Variant(Long{1})},
                                   {"Kingaku2", Yen(1500000)}});
  }
  // Schedules of the year alone: the new year starts without them.
  InsertRow(db, "JyutakuKojyoSaiTBL", {{"DecID", dec}, {"TenKyoDate", Variant(Date::FromYmd(2020, 4, 1))}});
  InsertRow(db, "SK_KifukinKojyoTbl", {{"DecID", dec}, {"Name", Variant(std::string("寄附先"))}, {"Kingaku", Yen(50000)}});
  InsertRow(db, "IryoKojyoTbl", {{"DecID", dec}, {"Iryohi", Yen(150000)}, {"IryohiKojyo", Yen(50000)}});
  InsertRow(db, "SK_BunriSyotokuTBL", {{"DecID", dec}, {"GyoNumber", Variant(Long{1})}, {"Syurui", Variant(Long{1})},
                                        {"Sasihiki", Yen(300000)}});
  InsertRow(db, "SK_JigyozeiTbl", {{"DecID", dec}, {"Syotoku", Yen(2000000)}, {"AoiroSinkoku", Yen(650000)}});
  InsertRow(db, "SK_TekiyoTbl", {{"DecID", dec}, {"Jyobun", Variant(std::string("備考"))}});
}

void AmendedReturn(store::Database& db, Long id) {
  // SyuseiMode 257 marks this as the only shape with a nonzero value there.
  Taxpayer(db, id, 1, 257, 0, 0);
  Return(db, id, 1);
  FormRows(db, id, 2, {{24, 1800000}});
  CommonSchedules(db, id);
}

}  // namespace

// Every asset gets the same cost of 1,200,000, a ten-year life, a rate of 0.1 and 100 in
// NKasituke; only the ID, name, acquisition date, opening balance and closing balance come from
// the caller.
statements::GenkaTBLRow StraightLineAsset(Long shokyakuID, const std::string& name, const Date& acquired, Currency opening,
                                          Currency closing) {
  statements::GenkaTBLRow row;
  row.ShokyakuID = shokyakuID;
  row.Name1 = name;
  row.asset.GHouhouComb = mKS_GenkaCalcT::Method::kStraightLine;
  row.asset.GSyutokuDate = acquired;
  row.asset.NSyutokuG = Currency(1'200'000);
  row.asset.NTaiyoYear = 10;
  row.asset.NSyokyakuR = Currency::Parse("0.1");
  row.asset.NKasituke = Currency(100);
  row.asset.NKisyuZan = opening;
  row.asset.NMisyoukyaku = closing;
  return row;
}

// Quotes the table and each column name and binds the values in order. Two columns A and B give
// INSERT INTO "T" ("A", "B") VALUES (?, ?), so values are never spliced into the SQL text.
void InsertRow(store::Database& db, const std::string& table, const Row& columns) {
  std::string names, marks;
  std::vector<Variant> values;
  for (const auto& [name, value] : columns) {
    names += (names.empty() ? "\"" : ", \"") + name + "\"";
    marks += marks.empty() ? "?" : ", ?";
    values.push_back(value);
  }
  db.Execute("INSERT INTO \"" + table + "\" (" + names + ") VALUES (" + marks + ")", values);
}

void FillLastYearsFile(store::Database& db, int returns) {
  // Every row below goes into one transaction, which is committed at the end.
  store::Transaction tx(db);
  InsertRow(db, "GroupTBL", {{"GroupID", Variant(Long{1})}, {"NoKyoNo", Variant(Long{1})}, {"SisyoNo", Variant(Long{1})},
                             {"DataName", Variant(std::string("本所"))}});
  InsertRow(db, "UserTBL", {{"UserNo", Variant(Long{1})}, {"UserName", Variant(std::string("前年の利用者"))}});
  // Ids run from 1 to returns; a count of zero or less leaves only the group and user rows.
  for (Long id = 1; id <= returns; ++id) {
    switch (KindOfReturn(id)) {
      case ReturnKind::kSalariedFormA: FormAReturn(db, id); break;
      case ReturnKind::kBlueLoss: LossReturn(db, id); break;
      case ReturnKind::kWidow: WidowReturn(db, id); break;
      case ReturnKind::kAmended: AmendedReturn(db, id); break;
      case ReturnKind::kEverySchedule: EveryScheduleReturn(db, id); break;
    }
  }
  tx.Commit();
}

std::string DumpDataFile(store::Database& db) {
  // Names in lower case, as a server gives them.
  std::vector<std::string> tables;
  // Names are folded to lower case before sorting, so a file that reports mixed-case names and a
  // server that reports lower case produce the same order and headings.
  for (const std::string& table : db.TableNames()) tables.push_back(text::AsciiLower(table));
  std::sort(tables.begin(), tables.end());
  std::string dump;
  for (const std::string& table : tables) {
    // Skipped, so this table's rows never enter the comparison.
    if (table == "carryovertbl") continue;
    auto rs = db.OpenRecordset("SELECT * FROM \"" + table + "\"", {}, store::LockMode::ReadOnly);
    std::vector<std::string> rows;
    // Steps by RecordCount rather than by an end test. MoveNext runs only between rows, never
    // after the last one, and an empty table yields just its heading.
    for (Long n = rs->RecordCount(); n > 0; --n) {
      std::string row;
      for (int i = 0; i < rs->FieldCount(); ++i) {
        const Variant v = rs->Value(i);
        // A null shows as <null> so it differs from an empty string, and every value, the last one
        // included, is followed by '|'.
        row += (v.IsNull() ? std::string("<null>") : v.ToString()) + "|";
      }
      rows.push_back(std::move(row));
      if (n > 1) rs->MoveNext();
    }
    // Rows are sorted so that the order rows were stored in or read back does not change the dump.
    std::sort(rows.begin(), rows.end());
    dump += "== " + table + "\n";
    for (const std::string& row : rows) dump += row + "\n";
  }
  return dump;
}

}  // namespace rudoru21::test
