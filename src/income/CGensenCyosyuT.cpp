/*
 * Implements the salary withholding slips over one current slip kept in mGensenCyosyuT's shared
 * data, not in the object. Property accessors read and write that in-memory slip directly.
 * Navigation, writing and counting go through mGensenCyosyuT against the declaration's work data
 * file. Each file operation runs inside ResultOrFailure under its member name, so a failure turns
 * into the stated fallback result. Bit-packed fields (the spouse flags and check boxes) are
 * unpacked with mKumiaiT's bit helpers.
 */
#include "income/CGensenCyosyuT.h"


#include "declaration/DeclarationDb.h"
#include "declaration/Schedule.h"
#include "declaration/mDeclarationT.h"
#include "frame/ResumeNext.h"
#include "income/mGensenCyosyuT.h"
#include "taxpayers/mKumiaiT.h"

namespace rudoru21 {
namespace {

namespace M = mGensenCyosyuT;

// CountKojyoRecNo passes iKojyoID straight to M::Claims, so the public enum values must equal M's
// constants; renumbering either side stops the build instead of counting the wrong slips.
static_assert(mGensenHAIGU == M::kClaimsSpouse && mGensenFUYOTOKU == M::kClaimsSpecifiedDependants &&
              mGensenFUYOOLD == M::kClaimsElderlyDependants && mGensenFUYOELSE == M::kClaimsOtherDependants &&
              mGensenKAFU == M::kClaimsWidow);

// The result every navigation and write member gives when its operation fails.
constexpr Long kFailed = -1;

// Every accessor goes through here, so all instances see and change the same slip.
mGensenCyosyuTBL& Slip() { return M::Data().current; }

// Gives exactly 1 or 0, whatever the other bits of the packed value hold.
Long Flag(Long bits, Long bit) { return mKumiaiT::HasBit(bits, bit) ? 1 : 0; }
// Only a value of exactly 1 sets the bit; 0, 2 or -1 all clear it.
void SetFlag(Long& bits, Long bit, Long value) { bits = mKumiaiT::WithBit(bits, bit, value == 1); }

// Accepts 1 to upper only; with upper 8, iNo 8 passes while 0 and 9 fail.
bool InRange(Integer iNo, int upper) { return iNo > 0 && iNo <= upper; }

// Runs a move on the work data file under the member's name; position 0 unless a caller gives one.
Long Navigate(const char* member, M::Move move, Long position = 0) {
  return ResultOrFailure(member, kFailed, [&] { return M::Navigate(*mDeclarationT::WorkDataFile(), move, position); });
}

}  // namespace

// The setter moves the value into the shared slip; the getter returns a copy of the field.
#define RUDORU21_GENSEN_DEFINE(Type, Name)                          \
  Type CGensenCyosyuT::Name() const { return Slip().Name; }        \
  void CGensenCyosyuT::Set##Name(Type value) { Slip().Name = std::move(value); }
RUDORU21_GENSEN_PROPERTIES(RUDORU21_GENSEN_DEFINE)
#undef RUDORU21_GENSEN_DEFINE

Long CGensenCyosyuT::KojyoHaigu() const { return Flag(Slip().KojyoHaigu, M::kSpouseBit); }
void CGensenCyosyuT::SetKojyoHaigu(Long value) { SetFlag(Slip().KojyoHaigu, M::kSpouseBit, value); }
Long CGensenCyosyuT::KojyoHaiguJyu() const { return Flag(Slip().KojyoHaigu, M::kSpouseSpecialBit); }
void CGensenCyosyuT::SetKojyoHaiguJyu(Long value) { SetFlag(Slip().KojyoHaigu, M::kSpouseSpecialBit, value); }
Long CGensenCyosyuT::KojyoHaiguOld() const { return Flag(Slip().KojyoHaigu, M::kSpouseOldBit); }
void CGensenCyosyuT::SetKojyoHaiguOld(Long value) { SetFlag(Slip().KojyoHaigu, M::kSpouseOldBit, value); }

Integer CGensenCyosyuT::Fuyo(Integer iNo) const {
  // Indexed by iNo itself, not iNo - 1, so element 0 of Fuyo is never reached through these
  // accessors.
  return InRange(iNo, mGensenCyosyuTBL::kFuyoUpper) ? Slip().Fuyo[static_cast<std::size_t>(iNo)] : Integer{0};
}
void CGensenCyosyuT::SetFuyo(Integer iNo, Integer value) {
  if (InRange(iNo, mGensenCyosyuTBL::kFuyoUpper)) Slip().Fuyo[static_cast<std::size_t>(iNo)] = value;
}
Integer CGensenCyosyuT::Syogai(Integer iNo) const {
  return InRange(iNo, mGensenCyosyuTBL::kSyogaiUpper) ? Slip().Syogai[static_cast<std::size_t>(iNo)] : Integer{0};
}
void CGensenCyosyuT::SetSyogai(Integer iNo, Integer value) {
  if (InRange(iNo, mGensenCyosyuTBL::kSyogaiUpper)) Slip().Syogai[static_cast<std::size_t>(iNo)] = value;
}

Long CGensenCyosyuT::PersonCheck(Integer iNo) const {
  if (!InRange(iNo, M::kPersonCheckBoxes)) return 0;
  // Box iNo is bit iNo - 1: box 1 is mask 1, box 3 is mask 4, box 31 is 1 << 30.
  return Flag(Slip().PersonCheck, Long{1} << (iNo - 1));
}
void CGensenCyosyuT::SetPersonCheck(Integer iNo, Long value) {
  if (InRange(iNo, M::kPersonCheckBoxes)) SetFlag(Slip().PersonCheck, Long{1} << (iNo - 1), value);
}

Long CGensenCyosyuT::Create() {
  const Long loaded = Navigate("CGensenCyosyuT.Create", M::Move::First);
  // Navigate gives 1 when a slip was loaded; it is mapped to 0, so Create gives 0 with or without
  // slips and keeps -1.
  return loaded == 1 ? 0 : loaded;
}
Long CGensenCyosyuT::FirstRec() { return Navigate("CGensenCyosyuT.FirstRec", M::Move::First); }
Long CGensenCyosyuT::LastRec() { return Navigate("CGensenCyosyuT.LastRec", M::Move::Last); }
Long CGensenCyosyuT::NextRec() { return Navigate("CGensenCyosyuT.NextRec", M::Move::Next); }
Long CGensenCyosyuT::PrevRec() { return Navigate("CGensenCyosyuT.PrevRec", M::Move::Previous); }

Long CGensenCyosyuT::ReadRec(const Variant& iRecNo) {
  return ResultOrFailure("CGensenCyosyuT.ReadRec", kFailed, [&] {
    // The position goes along with Move::First, so the number, not the move, picks the slip.
    return M::Navigate(*mDeclarationT::WorkDataFile(), M::Move::First, iRecNo.ToLong());
  });
}

Long CGensenCyosyuT::CurRecNo() const { return M::Data().curRecNo; }
Long CGensenCyosyuT::RecordCnt() const { return M::Data().recordCnt; }
Boolean CGensenCyosyuT::IsFirst() const { return M::Data().curRecNo == 1; }
// The count check keeps IsLast false when there are no slips, where position 0 would otherwise
// equal count 0.
Boolean CGensenCyosyuT::IsLast() const { return M::Data().recordCnt > 0 && M::Data().curRecNo == M::Data().recordCnt; }

Long CGensenCyosyuT::WriteRec() {
  return ResultOrFailure("CGensenCyosyuT.WriteRec", kFailed, [] {
    // A slip without a return id is skipped silently and still reports success.
    if (Slip().DecID == 0) return Long{0};
    M::WriteCurrent(*mDeclarationT::WorkDataFile());
    return Long{0};
  });
}

Long CGensenCyosyuT::AddRec() {
  // The blank slip carries the current declaration id, so the WriteRec that follows does not skip
  // it.
  M::ClearCurrent(mDeclarationT::DeclarationID());
  return WriteRec();
}

Long CGensenCyosyuT::DeleteRec() {
  return ResultOrFailure("CGensenCyosyuT.DeleteRec", kFailed, [] {
    // Only the stored row goes; the slip's fields remain in memory.
    M::DeleteCurrent(*mDeclarationT::WorkDataFile());
    return Long{0};
  });
}

Long CGensenCyosyuT::ReMove() {
  return ResultOrFailure("CGensenCyosyuT.ReMove", kFailed, [] {
    M::DeleteAll(*mDeclarationT::WorkDataFile(), mDeclarationT::DeclarationID());
    return Long{0};
  });
}

// Does nothing, since the writing members already reach the file.
Long CGensenCyosyuT::Save() { return 0; }

Long CGensenCyosyuT::UpdateRec(const std::string& pZipCode, const std::string& pAddress1, const std::string& pAddress2,
                               const std::string& pFurigana, const std::string& pName, Date pBirthday,
                               const std::string& pSchool) {
  return ResultOrFailure("CGensenCyosyuT.UpdateRec", kFailed, [&] {
    // The brace list follows the field order of the employee data M::UpdateEmployee takes;
    // reordering the arguments would swap fields.
    M::UpdateEmployee(*mDeclarationT::WorkDataFile(), mDeclarationT::DeclarationID(),
                      {pZipCode, pAddress1, pAddress2, pFurigana, pName, pBirthday, pSchool});
    return Long{0};
  });
}

Long CGensenCyosyuT::CountKojyoRecNo(Long iKojyoID) const {
  // The fallback here is 0, so a caller cannot tell a failure from a return with no claiming slip.
  return ResultOrFailure("CGensenCyosyuT.CountKojyoRecNo", Long{0}, [&] {
    Long count = 0;
    // Counts the stored slips of the return, so unsaved edits to the current slip are not counted.
    for (const mGensenCyosyuTBL& slip : M::LoadSlips(*mDeclarationT::WorkDataFile(), mDeclarationT::DeclarationID())) {
      if (M::Claims(slip, iKojyoID)) ++count;
    }
    return count;
  });
}

}  // namespace rudoru21
