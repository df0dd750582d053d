#pragma once
// The tables the carry-over of last year's data file works on, and the
// municipality codes that changed between the two years.
#include <array>
#include <string_view>
#include <utility>

#include "core/Types.h"

namespace rudoru21::mNextYear {

// Master tables, copied whole (the returns one by one, with their rows).
inline constexpr std::string_view kGroupTable = "GroupTBL";
inline constexpr std::string_view kTaxpayerTable = "KumiaiTbl";
inline constexpr std::string_view kReturnTable = "DeclarationTbl";
inline constexpr std::string_view kUserTable = "UserTBL";
inline constexpr std::string_view kJournalTable = "CarryOverTBL";

// Tables of this year's file the carry-over leaves alone.
inline constexpr std::array<std::string_view, 10> kKeptTables = {
    "PLKNTBL", "PLKFTBL", "OtherKeihiKNTBL", "OtherKeihiKFTBL", "SyokyakuhyoTBL", "SyokyakuhyoNEWTBL",
    "SyuruiTBL", "DbInfo", "SysInfoTBL", kJournalTable};

// Schedule tables carried from last year, in this order (by DecID). Tables
// this engine's files lack are passed over.
inline constexpr std::array<std::string_view, 42> kCarriedTables = {
    "SK_SinkokusyoTBL",  "SK_RonenKafuKojyoTBL",     "SK_HaigusyaKojyoTBL",    "SK_FuyoKojyoTBL",
    "SK_JigyoSenjusyaTBL", "SK_ZeirisiTBL",          "SK_SyotokuTBL",          "SK_KinroSyogaiKojyoTBL",
    "SK_SonsitsuSyotokuTBL", "SK_SonsitsuTekiyoTBL", "SK_SonsitsuSonekiTBL",   "SK_SonsitsuSongaiTBL",
    "SK_SonsitsuKurikosuTBL", "SK_SonsitsuKurikosiTBL", "SK_SonsitsuYokunenigoTBL", "SK_JyuminzeiTBL",
    "SyotokuUtiwakeTBL", "JyutakuKojyo1TBL",         "JyutakuKojyo2TBL",       "JyutakuKojyo3TBL",
    "BukkenTBL",         "TokusyuTBL",               "SisanTBL",               "SyuUtiFdsnTBL",
    "IkuseiTBL",         "GenkaTBL",                 "KessanTBL",              "PLTBL",
    "OtherKeihiTBL",     "AoSinseisyoTBL",           "AoSenjyuTBL",            "AoSenjyuDetailTBL",
    "AoTokuTBL",         "AoTokuMeisaiTBL",          "PastDataTBL",            "SK_SyakaiKojyoTBL",
    "SK_SeimeiKojyoTBL", "SK_SongaiKojyoTBL",        "JyutakuSyomeisyoTBL",    "SK_HokenMeisaiTBL",
    "NinteiTyoukiTBL",   "IryoUtiwakeTBL"};

// Tables whose carried rows only serve the roll-forward: emptied after it.
inline constexpr std::array<std::string_view, 8> kRollOnlyTables = {
    "SK_SinkokusyoTBL",     "SK_SonsitsuSyotokuTBL",  "SK_SonsitsuTekiyoTBL",     "SK_SonsitsuSonekiTBL",
    "SK_SonsitsuSongaiTBL", "SK_SonsitsuKurikosuTBL", "SK_SonsitsuYokunenigoTBL", "JyutakuKojyoSaiTBL"};

// Local public entity codes of municipalities merged into or renamed as
// another by the start of 2021 (Ministry of Internal Affairs and
// Communications, 全国地方公共団体コード changes 2020-2021).
inline constexpr std::array<std::pair<Long, Long>, 16> kMunicipalityCodeChanges = {{
    {3305, 3216},   {3422, 3209},   {4423, 4216},   {9321, 9203},   {9367, 9203},   {11226, 11203},
    {11445, 11246}, {12402, 12239}, {17344, 17212}, {23304, 23238}, {23481, 23213}, {23482, 23213},
    {23483, 23213}, {32304, 32201}, {32401, 32203}, {40305, 40231},
}};
// A code whose municipality was divided: the new code follows the postal code.
inline constexpr Long kCodeResolvedByPostalCode = 43201;

}  // namespace rudoru21::mNextYear
