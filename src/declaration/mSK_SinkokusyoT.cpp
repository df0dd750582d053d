#include "declaration/mSK_SinkokusyoT.h"

#include <utility>

#include "core/ReturnState.h"
#include "declaration/mDeclarationT.h"
#include "taxcalc/mZei.h"
#include "declaration/ReturnLinks.h"

namespace rudoru21::mSK_SinkokusyoT {
namespace {

// Row IDs and the form A / form B rows they land on (0: none on that form).
struct RowIDEntry {
  Long id;
  Long formARow;
  Long formBRow;
};

constexpr RowIDEntry kRowIDs[] = {
    {301, 25, 35}, {302, 26, 36}, {303, 15, 25}, {304, 16, 26}, {305, 17, 27}, {306, 18, 28},
    {307, 27, 37}, {308, 19, 29}, {309, 20, 30}, {310, 21, 31}, {312, 22, 32}, {313, 23, 33},
    {401, 41, 52}, {402, 32, 43}, {403, 34, 45}, {404, 33, 44}, {405, 30, 40}, {406, 31, 41},
    {407, 0, 42},  {501, 45, 58}, {502, 0, 59},  {503, 46, 61}, {504, 47, 62},
};

constexpr Long kThirdTableID1 = 3401;  // third-table row 45
constexpr Long kThirdTableID2 = 3402;  // third-table row 46

template <std::size_t N>
mSinkokuTBL* Element(std::array<mSinkokuTBL, N>& rows, Long iNo) {
  if (iNo < 1 || static_cast<std::size_t>(iNo) > N) return nullptr;
  return &rows[static_cast<std::size_t>(iNo) - 1];
}

void Recalc(Long sType, Long position) { links::FormRowChanged().CallEach(sType, position); }

template <std::size_t N>
void ResetTable(std::array<mSinkokuTBL, N>& rows, Long sType, mZei::FormTable table, Long decID) {
  for (std::size_t i = 0; i < N; ++i) {
    const Long no = static_cast<Long>(i + 1);
    mSinkokuTBL row;
    row.DecID = decID;
    row.SType = sType;
    row.GyoNumber = no;
    row.RecName = mZei::FormLabel(table, no);
    row.Check = std::string(1, '0');
    rows[i] = std::move(row);
  }
}

}  // namespace

State& Data() {
  static ReturnStateOf<State> state;
  return *state;
}

mSinkokuTBL* Row(Long sType, Long iNo) {
  switch (sType) {
    case kSTypeA:
      return Element(Data().formA, iNo);
    case kSTypeB:
      return Element(Data().formB, iNo);
    case kSTypeThird:
      return Element(Data().third, iNo);
    default:
      return nullptr;
  }
}

Currency Amount(Long sType, Long iNo) {
  const mSinkokuTBL* row = Row(sType, iNo);
  return row ? row->Kingaku : Currency();
}

std::optional<RowRef> RowForID(Long iID, bool formB) {
  if (iID == kThirdTableID1) return RowRef{kSTypeThird, 45};
  if (iID == kThirdTableID2) return RowRef{kSTypeThird, 46};
  for (const RowIDEntry& e : kRowIDs) {
    if (e.id != iID) continue;
    const Long row = formB ? e.formBRow : e.formARow;
    if (row == 0) return std::nullopt;
    return RowRef{formB ? kSTypeB : kSTypeA, row};
  }
  return std::nullopt;
}

std::optional<RowRef> RowForID(Long iID) { return RowForID(iID, mDeclarationT::IsTypeB()); }

void WriteAmount(Long sType, Long iNo, Currency value) {
  if (sType == kSTypeThird && iNo > kThirdRowsBySinkokuBun) return;
  mSinkokuTBL* row = Row(sType, iNo);
  if (!row || row->Kingaku == value) return;
  row->Kingaku = value;
  Recalc(sType, sType == kSTypeThird ? 0 : iNo - 1);
}

void WriteAutoCount(Long sType, Long iNo, Long value) {
  if (sType == kSTypeThird) return;
  mSinkokuTBL* row = Row(sType, iNo);
  if (!row) return;
  row->AutoCount = value;
  Recalc(sType, iNo - 1);
}

void WriteAmountByID(Long iID, Currency value) {
  const std::optional<RowRef> ref = RowForID(iID);
  if (!ref) return;
  if (ref->sType == kSTypeThird) {
    if (mSinkokuTBL* row = Row(ref->sType, ref->gyoNumber)) row->Kingaku = value;
    return;
  }
  WriteAmount(ref->sType, ref->gyoNumber, value);
}

void ResetRows(Long decID) {
  ResetTable(Data().formA, kSTypeA, mZei::FormTable::A, decID);
  ResetTable(Data().formB, kSTypeB, mZei::FormTable::B, decID);
  ResetTable(Data().third, kSTypeThird, mZei::FormTable::Third, decID);
}

}  // namespace rudoru21::mSK_SinkokusyoT
