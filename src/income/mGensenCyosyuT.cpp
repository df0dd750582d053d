// The salary withholding slips in GensenCyosyuTBL: one row per slip, keyed by
// DecID and the slip number GyoNumber.
#include "income/mGensenCyosyuT.h"

#include "core/ReturnState.h"
#include "declaration/mDeclarationT.h"
#include "store/ScheduleRows.h"
#include "store/Transaction.h"

namespace rudoru21::mGensenCyosyuT {
namespace {

constexpr store::ScheduleTable kSlips{"GensenCyosyuTBL", "GyoNumber"};

Variant TextOrNull(const std::string& text) { return text.empty() ? Variant::Null() : Variant(text); }

// Where a walk over the slips of a return stands: a slip index (which may
// run off either end) and its 1-based position.
struct Walk {
  long index = 0;
  Long position = 0;
};

Walk WalkTo(const std::vector<mGensenCyosyuTBL>& slips, Move move, Long fromNumber, Long position) {
  const long n = static_cast<long>(slips.size());
  Walk w;
  switch (move) {
    case Move::Last:
      w = {n - 1, static_cast<Long>(n)};
      break;
    case Move::Next:
      w = {0, 1};
      while (w.index < n && slips[static_cast<std::size_t>(w.index)].GyoNumber <= fromNumber) {
        ++w.index;
        ++w.position;
      }
      break;
    case Move::Previous:
      w = {n - 1, static_cast<Long>(n)};
      while (w.index >= 0 && slips[static_cast<std::size_t>(w.index)].GyoNumber >= fromNumber) {
        --w.index;
        --w.position;
      }
      break;
    case Move::First:
      w = {0, 1};
      while (position > 0 && w.position != position && w.index < n) {
        ++w.index;
        ++w.position;
      }
      break;
  }
  return w;
}

}  // namespace

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

void ClearCurrent(Long decID) {
  mGensenCyosyuTBL cleared;
  cleared.DecID = decID;
  Data().current = cleared;
}

std::vector<mGensenCyosyuTBL> LoadSlips(store::Database& db, Long decID) {
  std::vector<mGensenCyosyuTBL> slips;
  store::LoadList(db, kSlips, decID, slips);
  return slips;
}

Long Navigate(store::Database& db, Move move, Long position) {
  State& s = Data();
  const Long fromNumber = move == Move::First ? 0 : s.current.GyoNumber;
  const Long decID = mDeclarationT::DeclarationID();
  ClearCurrent(decID);
  std::vector<mGensenCyosyuTBL> slips;
  try {
    slips = LoadSlips(db, decID);
  } catch (...) {
    s.recordCnt = 0;
    s.curRecNo = 0;
    throw;
  }
  s.recordCnt = static_cast<Long>(slips.size());
  if (slips.empty()) {
    s.curRecNo = 0;
    return 0;
  }
  const Walk w = WalkTo(slips, move, fromNumber, position);
  // Past the last slip there is nothing to show; before the first the walk
  // has failed. Either way the position stays where it was.
  if (w.index >= static_cast<long>(slips.size())) return 0;
  if (w.index < 0) return -1;
  s.curRecNo = w.position;
  s.current = slips[static_cast<std::size_t>(w.index)];
  return 1;
}

void WriteCurrent(store::Database& db) {
  State& s = Data();
  mGensenCyosyuTBL& slip = s.current;
  if (slip.DecID == 0) return;
  store::Transaction tx(db);
  if (slip.GyoNumber == 0) slip.GyoNumber = store::HighestKey(db, kSlips, slip.DecID) + 1;
  const bool added = store::WriteRow(db, kSlips, slip.DecID, store::Bind(slip.GyoNumber, slip));
  tx.Commit();
  if (added) {
    ++s.recordCnt;
    s.curRecNo = s.recordCnt;
  }
}

void DeleteCurrent(store::Database& db) {
  State& s = Data();
  db.Execute("DELETE FROM GensenCyosyuTBL WHERE DecID=? AND GyoNumber=?",
             {Variant(s.current.DecID), Variant(s.current.GyoNumber)});
  if (s.recordCnt > 0 && s.curRecNo == s.recordCnt) {
    --s.recordCnt;
    s.curRecNo = s.recordCnt;
  }
}

void DeleteAll(store::Database& db, Long decID) {
  Data().recordCnt = 0;
  Data().curRecNo = 0;
  store::DeleteRows(db, kSlips, decID);
}

void UpdateEmployee(store::Database& db, Long decID, const EmployeeFields& f) {
  db.Execute(
      "UPDATE GensenCyosyuTBL SET ZipCode=?, Jusyo1=?, Jusyo2=?, Furi=?, Name=?, BirthDay=?, School=? WHERE DecID=?",
      {TextOrNull(f.zipCode), TextOrNull(f.address1), TextOrNull(f.address2), TextOrNull(f.furigana),
       TextOrNull(f.name), Variant(f.birthday), TextOrNull(f.school), Variant(decID)});
}

bool Claims(const mGensenCyosyuTBL& slip, Long kojyoID) {
  const auto anyOf = [&slip](int a, int b) {
    return slip.Fuyo[static_cast<std::size_t>(a)] > 0 || slip.Fuyo[static_cast<std::size_t>(b)] > 0;
  };
  switch (kojyoID) {
    case kClaimsSpouse: return (slip.KojyoHaigu & (kSpouseBit | kSpouseSpecialBit)) != 0;
    case kClaimsSpecifiedDependants: return anyOf(kFuyo1, kFuyoJyu1);
    case kClaimsElderlyDependants: return anyOf(kFuyo2, kFuyoJyu2);
    case kClaimsOtherDependants: return anyOf(kFuyo3, kFuyoJyu3);
    case kClaimsWidow: return (slip.PersonCheck & kWidowBoxes) != 0;
    default: return false;
  }
}

}  // namespace rudoru21::mGensenCyosyuT
