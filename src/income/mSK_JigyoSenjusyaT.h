#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "store/CDB.h"
#include "store/ScheduleRows.h"

namespace rudoru21 {

// One family employee of the taxpayer's business (SK_JigyoSenjusyaTBL).
// The table's MyNumber column is never written: the number lives in memory
// (MyNumber) and, enciphered, in the personal-number store under MyNumberID.
struct mSK_JigyoSenjusyaTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long GyoNumber = 0;  // slot number, or 100, 200, ... for imported rows
  std::string Name;
  Date BirthDay;          // the zero date when unknown
  std::string Zokugara;   // relationship to the taxpayer
  std::string Text;       // months and work done
  Currency Kingaku;       // salary paid
  std::string Furi;       // reading of the name
  Long Sex = 0;
  std::string MyNumber;    // the plain personal number; memory only
  std::string MyNumberID;  // key of the number in the personal-number store
  bool MyNumberKnown = true;  // not a column: false while the stored number could not be read

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("GyoNumber", GyoNumber);
    visit("Name", Name);
    visit("BirthDay", BirthDay);
    visit("Zokugara", Zokugara);
    visit("Text", Text);
    visit("Kingaku", Kingaku);
    visit("Furi", Furi);
    visit("Sex", Sex);
    visit("MyNumberID", MyNumberID);
  }
};

namespace mSK_JigyoSenjusyaT {

inline constexpr const char* kClassName = "CSK_JigyoSenjusyaT";
inline constexpr store::ScheduleTable kTable{"SK_JigyoSenjusyaTBL", "GyoNumber"};
inline constexpr int kSlots = 2;  // lines of the return form
// Slot 1's name when the list is printed apart (more employees than slots).
inline constexpr const char* kSeparateList = "別紙明細";
// Row numbers of imported rows grow by this step.
inline constexpr Long kImportStep = 100;

// The schedule's process-wide state for the current return.
struct State {
  std::array<mSK_JigyoSenjusyaTBL, kSlots> slots{};
  std::vector<mSK_JigyoSenjusyaTBL> printList;  // every row as last loaded
  Long count = 0;                               // rows of the return
  Currency total;                               // their salaries
  std::vector<mSK_JigyoSenjusyaTBL> preLoad;    // rows read by PreLoad
  // Import: the file imported into, the rows it held when the import began
  // (the birth dates are taken from them), and the running row number.
  DatabaseHandle importDb;
  std::vector<mSK_JigyoSenjusyaTBL> importCopy;
  Long importRow = 0;
};
State& Current();

// Clears the slots (the current return, CyohyoID 0, GyoNumber 1 and 2), the
// print list, the count and the total.
void Clear();
// Clear, then the return's rows of `db` (the work file or the data file) into
// the print list, and into the slots when they fit; each number read from
// the store. The number of rows, or -1.
Long Load(const char* member, store::Database& db);

}  // namespace mSK_JigyoSenjusyaT
}  // namespace rudoru21
