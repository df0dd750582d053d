#include "store/PrintLists.h"

#include <algorithm>
#include <array>

namespace rudoru21::store {
namespace {

constexpr std::string_view kByGyoNumber = "GyoNumber";

// The donation list of the credits: Type 2 political parties, 4 specified
// new companies, 5 certified NPOs, 6 and 12 public interest corporations.
constexpr std::array<PrintList, 14> kPrintLists = {{
    {"SyotokuUtiwakeTBL", "SyotokuUtiwakeTBL", "", kByGyoNumber, true},
    {"IryoUtiwakeTBL", "IryoUtiwakeTBL", "", kByGyoNumber},
    {"JyotoMeisaiTBL", "JyotoMeisaiTBL", "", kByGyoNumber},
    {"TotiJyotoTBL", "TotiJyotoTBL", "DocKind = 2", kByGyoNumber},
    {"TotiJyotoTBL2", "TotiJyotoTBL", "DocKind = 1", kByGyoNumber},
    {"NGenkaTBL", "GenkaTBL", "CyohyoID = 501", "償却ID"},  // agriculture depreciation
    {"FGenkaTBL", "GenkaTBL", "CyohyoID = 502", "償却ID"},  // real-estate depreciation
    {"SyuUtiFdsnTBL", "SyuUtiFdsnTBL", "", "収内ID"},
    {"IkuseiTBL", "IkuseiTBL", "", "ID"},
    {"SK_JigyoSenjusyaTBL", "SK_JigyoSenjusyaTBL", "", kByGyoNumber},
    {"SK_KifukinMeisaiTBL_Seito", "SK_KifukinMeisaiTBL", "Type = 2", kByGyoNumber},
    {"SK_KifukinMeisaiTBL_TokuSin", "SK_KifukinMeisaiTBL", "Type = 4", kByGyoNumber},
    {"SK_KifukinMeisaiTBL_Npo", "SK_KifukinMeisaiTBL", "Type = 5", kByGyoNumber},
    {"SK_KifukinMeisaiTBL_Koueki", "SK_KifukinMeisaiTBL", "(Type = 6 OR Type = 12)", "Type DESC, GyoNumber ASC"},
}};

std::string Placeholders(std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
  return text;
}

}  // namespace

std::span<const PrintList> PrintLists() { return kPrintLists; }

const PrintList* FindPrintList(std::string_view name) {
  const auto it = std::find_if(kPrintLists.begin(), kPrintLists.end(), [&](const PrintList& l) { return l.name == name; });
  return it == kPrintLists.end() ? nullptr : &*it;
}

PrintStatement BuildPrintStatement(const PrintList& list, Long decID, std::span<const Long> incomeKinds) {
  PrintStatement s;
  s.sql = "SELECT * FROM " + std::string(list.table) + " WHERE DecID = ?";
  s.params.emplace_back(decID);
  if (!list.filter.empty()) s.sql += " AND " + std::string(list.filter);
  if (list.byIncomeKind && !incomeKinds.empty()) {
    s.sql += " AND Syurui IN (" + Placeholders(incomeKinds.size()) + ")";
    for (Long kind : incomeKinds) s.params.emplace_back(kind);
  }
  s.sql += " ORDER BY " + std::string(list.orderBy);
  return s;
}

}  // namespace rudoru21::store
