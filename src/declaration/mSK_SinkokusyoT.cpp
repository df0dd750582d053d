#include "declaration/mSK_SinkokusyoT.h"

#include <utility>

#include "core/ReturnState.h"
#include "declaration/mDeclarationT.h"
#include "declaration/ReturnLinks.h"

namespace rudoru21::mSK_SinkokusyoT {
namespace {

template <std::size_t N>
mSinkokuTBL* Element(std::array<mSinkokuTBL, N>& rows, Long iNo) {
  if (iNo < 1 || static_cast<std::size_t>(iNo) > N) return nullptr;
  return &rows[static_cast<std::size_t>(iNo) - 1];
}

void Recalc(Long sType, Long position) { links::FormRowChanged().CallEach(sType, position); }

template <std::size_t N>
void ResetTable(std::array<mSinkokuTBL, N>& rows, layout::Table table, Long decID) {
  for (std::size_t i = 0; i < N; ++i) {
    const Long no = static_cast<Long>(i + 1);
    mSinkokuTBL row;
    row.DecID = decID;
    row.SType = layout::STypeOf(table);
    row.GyoNumber = no;
    row.RecName = std::string(layout::Label(table, no));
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
  const std::optional<layout::RowPlace> place = layout::PlaceOfRowId(iID, formB);
  if (!place) return std::nullopt;
  return RowRef{layout::STypeOf(place->table), place->line};
}

std::optional<RowRef> RowForID(Long iID) { return RowForID(iID, mDeclarationT::IsTypeB()); }

void WriteAmount(Long sType, Long iNo, Currency value) {
  if (sType == kSTypeThird && iNo > layout::ThirdTable::kLastBySinkokuBun) return;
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
  ResetTable(Data().formA, layout::Table::A, decID);
  ResetTable(Data().formB, layout::Table::B, decID);
  ResetTable(Data().third, layout::Table::Third, decID);
}

}  // namespace rudoru21::mSK_SinkokusyoT
