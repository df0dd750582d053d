#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "store/Database.h"

namespace rudoru21 {

// One salary withholding slip: a row of GensenCyosyuTBL, members in column
// order. Jyusyo1, Jyusyo2, SiharaiJyusyo1 and SiharaiJyusyo2 are stored in the
// columns Jusyo1, Jusyo2, SiharaiJusyo1 and SiharaiJusyo2; Fuyo and Syogai are
// one column per element from 1 (element 0 exists and is not stored).
struct mGensenCyosyuTBL {
  static constexpr int kFuyoUpper = 8;
  static constexpr int kSyogaiUpper = 15;

  Long DecID = 0;
  Long GyoNumber = 0;  // slip number within the return, 1, 2, ...
  std::string Name;    // employee
  std::string Furi;
  std::string ZipCode;
  std::string Jyusyo1;
  std::string Jyusyo2;
  Date BirthDay;
  std::string Syumoku;
  Currency Siharai;       // amount paid
  Currency SiharaiUti;
  Currency SiharaiKojyo;  // after the employment income deduction
  Currency SyoKojyo;      // income deductions applied
  Currency Gensen;        // tax withheld
  Currency GensenUti;
  Long KojyoHaigu = 0;    // spouse flags: 1 KojyoHaigu, 2 KojyoHaiguJyu, 4 KojyoHaiguOld
  Currency HaitokuKojyo;
  std::array<Integer, kFuyoUpper + 1> Fuyo{};      // numbers of dependants by group
  std::array<Integer, kSyogaiUpper + 1> Syogai{};  // numbers of disabled persons by group
  Currency SyakaiHoken;
  Currency SyakaiHokenUti;
  Currency SeimeiHoken;
  Currency SongaiHoken;
  Currency Jyutaku;
  Currency TeirituKojyo;
  std::string School;
  Currency HaiguSyotoku;
  Currency NenkinHoken;
  Currency TyoSongaiHoken;
  Long PersonCheck = 0;  // check box k is bit k - 1
  Date JobDate;
  std::string SiharaiJyusyo1;  // payer's address
  std::string SiharaiJyusyo2;
  std::string SiharaiTEL;
  Currency KokuminNenkin;
  Currency JyutakuKanou;
  Date KyojyuDate1;
  Date KyojyuDate2;
  std::string TekiyoKbn1;
  std::string TekiyoKbn2;
  Currency KariireZan1;
  Currency KariireZan2;
  Currency SeimeiHoken_New;
  Currency SeimeiHoken_Old;
  Currency KaigoiryouHoken;
  Currency NenkinHoken_New;
  Currency NenkinHoken_Old;
  Long Tokutei1 = 0;
  Long Tokutei2 = 0;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    static constexpr const char* kFuyoColumns[kFuyoUpper] = {"Fuyo1", "FuyoJyu1", "FuyoUti2", "Fuyo2",
                                                             "FuyoJyu2", "Fuyo3", "FuyoJyu3", "NensyoFuyo"};
    static constexpr const char* kSyogaiColumns[kSyogaiUpper] = {
        "SyogaiUti1", "SyogaiToku1", "Syogai1", "SyogaiUti2", "SyogaiToku2", "Syogai2", "SyogaiUti3", "SyogaiToku3",
        "Syogai3",    "SyogaiUti4",  "SyogaiToku4", "Syogai4", "SyogaiUti5", "SyogaiToku5", "Syogai5"};
    visit("DecID", DecID);
    visit("GyoNumber", GyoNumber);
    visit("Name", Name);
    visit("Furi", Furi);
    visit("ZipCode", ZipCode);
    visit("Jusyo1", Jyusyo1);
    visit("Jusyo2", Jyusyo2);
    visit("BirthDay", BirthDay);
    visit("Syumoku", Syumoku);
    visit("Siharai", Siharai);
    visit("SiharaiUti", SiharaiUti);
    visit("SiharaiKojyo", SiharaiKojyo);
    visit("SyoKojyo", SyoKojyo);
    visit("Gensen", Gensen);
    visit("GensenUti", GensenUti);
    visit("KojyoHaigu", KojyoHaigu);
    visit("HaitokuKojyo", HaitokuKojyo);
    for (int i = 0; i < kFuyoUpper; ++i) visit(kFuyoColumns[i], Fuyo[static_cast<std::size_t>(i + 1)]);
    for (int i = 0; i < kSyogaiUpper; ++i) visit(kSyogaiColumns[i], Syogai[static_cast<std::size_t>(i + 1)]);
    visit("SyakaiHoken", SyakaiHoken);
    visit("SyakaiHokenUti", SyakaiHokenUti);
    visit("SeimeiHoken", SeimeiHoken);
    visit("SongaiHoken", SongaiHoken);
    visit("Jyutaku", Jyutaku);
    visit("TeirituKojyo", TeirituKojyo);
    visit("School", School);
    visit("HaiguSyotoku", HaiguSyotoku);
    visit("NenkinHoken", NenkinHoken);
    visit("TyoSongaiHoken", TyoSongaiHoken);
    visit("PersonCheck", PersonCheck);
    visit("JobDate", JobDate);
    visit("SiharaiJusyo1", SiharaiJyusyo1);
    visit("SiharaiJusyo2", SiharaiJyusyo2);
    visit("SiharaiTEL", SiharaiTEL);
    visit("KokuminNenkin", KokuminNenkin);
    visit("JyutakuKanou", JyutakuKanou);
    visit("KyojyuDate1", KyojyuDate1);
    visit("KyojyuDate2", KyojyuDate2);
    visit("TekiyoKbn1", TekiyoKbn1);
    visit("TekiyoKbn2", TekiyoKbn2);
    visit("KariireZan1", KariireZan1);
    visit("KariireZan2", KariireZan2);
    visit("SeimeiHoken_New", SeimeiHoken_New);
    visit("SeimeiHoken_Old", SeimeiHoken_Old);
    visit("KaigoiryouHoken", KaigoiryouHoken);
    visit("NenkinHoken_New", NenkinHoken_New);
    visit("NenkinHoken_Old", NenkinHoken_Old);
    visit("Tokutei1", Tokutei1);
    visit("Tokutei2", Tokutei2);
  }
};

namespace mGensenCyosyuT {

// The bits of KojyoHaigu.
inline constexpr Long kSpouseBit = 1;         // KojyoHaigu
inline constexpr Long kSpouseSpecialBit = 2;  // KojyoHaiguJyu
inline constexpr Long kSpouseOldBit = 4;      // KojyoHaiguOld
// The elements of Fuyo by column.
inline constexpr int kFuyo1 = 1, kFuyoJyu1 = 2, kFuyoUti2 = 3, kFuyo2 = 4, kFuyoJyu2 = 5, kFuyo3 = 6, kFuyoJyu3 = 7,
                     kNensyoFuyo = 8;
// Check boxes 7, 8 and 9 of PersonCheck: the widow boxes.
inline constexpr Long kWidowBoxes = (1 << 6) | (1 << 7) | (1 << 8);
// PersonCheck has boxes 1 to 31.
inline constexpr int kPersonCheckBoxes = 31;
// The groups CountKojyoRecNo counts (the values of mGensenKojyoID).
inline constexpr Long kClaimsSpouse = 1, kClaimsSpecifiedDependants = 2, kClaimsElderlyDependants = 3,
                      kClaimsOtherDependants = 4, kClaimsWidow = 5;

// The slip being shown and the position of the last navigation, shared by
// every CGensenCyosyuT.
struct State {
  mGensenCyosyuTBL current;
  Long recordCnt = 0;  // slips of the return found by the last navigation
  Long curRecNo = 0;   // 1-based position of the current slip; 0 when none
};
State& Data();

// The current slip cleared for return decID.
void ClearCurrent(Long decID);

enum class Move { First, Last, Next, Previous };
// Loads the slip that `move` reaches from the current one (by position
// `position` when it is above 0 and the move is First). 1 when a slip was
// loaded, 0 when there is none to load (the current slip stays cleared); raises
// when the slips cannot be read or the move runs before the first slip.
Long Navigate(store::Database& db, Move move, Long position = 0);

// Writes the current slip: nothing when its DecID is 0; number 0 becomes the
// highest of the return plus 1. A new row counts as the last slip.
void WriteCurrent(store::Database& db);
// Deletes the current slip's row; the navigation follows when it was the last.
void DeleteCurrent(store::Database& db);
// Deletes every slip of the return.
void DeleteAll(store::Database& db, Long decID);
// Sets the employee fields of every slip of the return.
struct EmployeeFields {
  std::string zipCode, address1, address2, furigana, name;
  Date birthday;
  std::string school;
};
void UpdateEmployee(store::Database& db, Long decID, const EmployeeFields& fields);
// Whether a slip claims the deduction of mGensenKojyoID `kojyoID` (spouse,
// specified, elderly or other dependants, widow); false for any other value.
bool Claims(const mGensenCyosyuTBL& slip, Long kojyoID);

// The return's slips in number order.
std::vector<mGensenCyosyuTBL> LoadSlips(store::Database& db, Long decID);

}  // namespace mGensenCyosyuT
}  // namespace rudoru21
