#pragma once
#include <array>
#include <string_view>

#include "core/Types.h"

namespace rudoru21::store {

// One schedule class of a return: its class name (created as "RUDORU21." +
// name) and the number of rows its Create is expected to return (0: not
// checked).
struct ScheduleClassEntry {
  std::string_view className;
  Long expectedRows;
};

// The schedule classes that a whole-return load, save or removal walks
// (CDeclarationT's CreateAllData, SaveAllData, ReMoveAllData), in this order.
// CDB::Initial makes it the process-wide class table (CDB::ScheduleClassList).
inline constexpr std::array<ScheduleClassEntry, 47> kScheduleClassTable = {{
    {"CPastDataT", 0},           {"CJyutakuKojyoSai", 0},      {"CNikuT", 1},
    {"CJyutakuKojyo1", 1},       {"CJyutakuKojyo2", 4},        {"CJyutakuKojyo3", 4},
    {"CSK_SinkokusyoT", 162},    {"CSK_SonsituT", 0},          {"CSK_SyotokuT", 23},
    {"CSK_BunriSyotokuT", 6},    {"CSK_BunriTaisyokuT", 1},    {"CSK_BunriTekiyoT", 3},
    {"CSK_KafuKojyoT", 1},       {"CSK_KinroSyogaiKojyoT", 1}, {"CSK_SeimeiKojyoT", 1},
    {"CSK_SongaiKojyoT", 1},     {"CSK_SyakaiKojyoT", 3},      {"CSK_SyokiboKojyoT", 4},
    {"CSK_HaigusyaKojyoT", 1},   {"CSK_FuyoKojyoT", 8},        {"CSK_ZatsusonKojyoT", 1},
    {"CSK_KifukinKojyoT", 1},    {"CSK_TekiyoT", 1},           {"CSK_JigyoSenjusyaT", 0},
    {"CSK_JyuminzeiT", 1},       {"CSK_JigyozeiT", 1},         {"CSK_ZeirisiT", 1},
    {"CSyotokuUtiwakeT", 0},     {"CIryoKojyoT", 1},           {"CIryoUtiwakeT", 0},
    {"CGuidanceT", 0},           {"CGensenCyosyuT", 0},        {"CNenkinT", 3},
    {"CSonekiTsusanT", 12},      {"CSK_SyuseiSinkokuT", 0},    {"CJyutakuTaisin", 0},
    {"CIryoOmutuT", 0},          {"CJyutakuSyomeisyoT", 0},    {"CSK_HokenMeisaiT", 0},
    {"CSK_KifukinMeisaiT", 0},   {"CSK_SeitoKifukinKojyoT", 0}, {"CSK_ZatsusonRisaiT", 3},
    {"CSK_ZatsusonSaigaiT", 0},  {"CSK_BunriHaitouT", 1},      {"CJyutakuTokuteiT", 0},
    {"CNinteiTyoukiT", 1},       {"CJyutakuTokuteiT2", 1},
}};

}  // namespace rudoru21::store
