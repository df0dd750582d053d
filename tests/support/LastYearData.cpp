#include "support/LastYearData.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/Currency.h"
#include "core/Date.h"
#include "store/Recordset.h"
#include "store/Transaction.h"

namespace rudoru21::test {

namespace {

constexpr Long kYear = 2020;
using Row = std::vector<std::pair<std::string, Variant>>;

Variant Yen(long long amount) { return Variant(Currency(amount)); }

// The return's form rows that hold an amount (a missing row reads as 0).
void FormRows(store::Database& db, Long decID, Long sType, const std::vector<std::pair<Long, long long>>& amounts) {
  for (const auto& [row, amount] : amounts) {
    InsertRow(db, "SK_SinkokusyoTBL", {{"DecID", Variant(decID)}, {"SType", Variant(sType)}, {"GyoNumber", Variant(row)},
                                        {"Kingaku", Yen(amount)}, {"AutoCount", Variant(Long{0})}});
  }
}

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

void Return(store::Database& db, Long id, Long bType) {
  InsertRow(db, "DeclarationTbl",
            {{"DeclarationID", Variant(id)}, {"KumiaiID", Variant(id)}, {"DecYear", Variant(kYear)},
             {"Spec", Variant(Long{3})}, {"B_Type", Variant(bType)}, {"UsedFlg", Variant(false)},
             {"OutputDate", Variant(Date::FromYmd(2021, 3, 1))}, {"ETax", Variant(Long{1})}});
}

void CommonSchedules(store::Database& db, Long id) {
  InsertRow(db, "SK_SyotokuTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(Long{6})}, {"Syurui", Variant(Long{6})},
                                   {"Syunyu", Yen(5000000)}, {"KakuSyotoku", Yen(3560000)}});
  InsertRow(db, "SK_SyakaiKojyoTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(Long{1})}, {"Kind", Variant(std::string("国民年金"))},
                                       {"Kingaku", Yen(199080)}});
  InsertRow(db, "SK_FuyoKojyoTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(Long{1})}, {"Name", Variant(std::string("子"))},
                                     {"BirthDay", Variant(Date::FromYmd(2002, 5, 1))}, {"Haigusya", Variant(Long{4})},
                                     {"FuyoKojyo", Yen(380000)}});
}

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

void LossReturn(store::Database& db, Long id) {
  constexpr Long kBlueLossB = 1 | 2 | 8;
  Taxpayer(db, id, kBlueLossB, 0, 0, 0);
  Return(db, id, kBlueLossB);
  FormRows(db, id, 2, {{24, -1000000}});
  CommonSchedules(db, id);
  for (Long r = 0; r < 22; ++r) {
    InsertRow(db, "SK_SonsitsuKurikosiTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(r + 1)},
                                              {"Zennen", Yen(r < 21 ? 10 * r : 0)}, {"Honnen", Yen(r < 21 ? 5 : 0)},
                                              {"Yokunen", Yen(r >= 7 && r < 21 ? 1000 * r : 0)}});
  }
  for (Long r = 0; r < 9; ++r) {
    const long long final = r == 6 ? -300000 : r == 8 ? -1000000 : 0;
    InsertRow(db, "SK_SonsitsuSonekiTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(r + 1)}, {"Syotoku", Yen(final)}});
  }
}

void WidowReturn(store::Database& db, Long id) {
  Taxpayer(db, id, 1, 0, 23482, 1);
  Return(db, id, 1);
  FormRows(db, id, 2, {{24, 2400000}, {53, 12000}});
  CommonSchedules(db, id);
  InsertRow(db, "SK_RonenKafuKojyoTbl", {{"DecID", Variant(id)}, {"Kafu", Variant(Long{1})}, {"KafuUti", Variant(Long{1})},
                                          {"FuyoSinzoku", Variant(Long{1})}, {"SyotokuChild", Variant(Long{1})},
                                          {"KafuKojyo", Yen(270000)}});
  InsertRow(db, "JyutakuKojyo1TBL", {{"DecID", Variant(id)}, {"Opt2", Variant(Long{9 + 256})}, {"Opt4", Variant(Long{4})},
                                      {"Zandaka", Yen(20000000)}, {"Kojyo", Yen(200000)}});
  InsertRow(db, "NinteiTyoukiTBL", {{"DecID", Variant(id)}, {"Kurikosi", Yen(50000)}, {"Men", Yen(100)},
                                     {"Date", Variant(Date::FromYmd(2019, 6, 1))}, {"Kouzou", Variant(Long{1})}});
  for (Long g = 1; g <= 4; ++g) {
    InsertRow(db, "SK_HokenMeisaiTBL", {{"DecID", Variant(id)}, {"GyoNumber", Variant(g)}, {"Type", Variant(Long{3})},
                                         {"Name", Variant(std::string(g % 2 == 0 ? "保険" + std::to_string(g) : ""))},
                                         {"Hoken", Yen(10000 * g)}});
  }
}

void AmendedReturn(store::Database& db, Long id) {
  Taxpayer(db, id, 1, 257, 0, 0);
  Return(db, id, 1);
  FormRows(db, id, 2, {{24, 1800000}});
  CommonSchedules(db, id);
}

}  // namespace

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
  store::Transaction tx(db);
  InsertRow(db, "GroupTBL", {{"GroupID", Variant(Long{1})}, {"NoKyoNo", Variant(Long{1})}, {"SisyoNo", Variant(Long{1})},
                             {"DataName", Variant(std::string("本所"))}});
  InsertRow(db, "UserTBL", {{"UserNo", Variant(Long{1})}, {"UserName", Variant(std::string("前年の利用者"))}});
  for (Long id = 1; id <= returns; ++id) {
    switch ((id - 1) % 4) {
      case 0: FormAReturn(db, id); break;
      case 1: LossReturn(db, id); break;
      case 2: WidowReturn(db, id); break;
      default: AmendedReturn(db, id); break;
    }
  }
  tx.Commit();
}

std::string DumpDataFile(store::Database& db) {
  std::vector<std::string> tables = db.TableNames();
  std::sort(tables.begin(), tables.end());
  std::string dump;
  for (const std::string& table : tables) {
    if (table == "CarryOverTBL") continue;
    auto rs = db.OpenRecordset("SELECT * FROM \"" + table + "\"", {}, store::LockMode::ReadOnly);
    std::vector<std::string> rows;
    for (Long n = rs->RecordCount(); n > 0; --n) {
      std::string row;
      for (int i = 0; i < rs->FieldCount(); ++i) {
        const Variant v = rs->Value(i);
        row += (v.IsNull() ? std::string("<null>") : v.ToString()) + "|";
      }
      rows.push_back(std::move(row));
      if (n > 1) rs->MoveNext();
    }
    std::sort(rows.begin(), rows.end());
    dump += "== " + table + "\n";
    for (const std::string& row : rows) dump += row + "\n";
  }
  return dump;
}

}  // namespace rudoru21::test
