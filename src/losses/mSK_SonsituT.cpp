#include "losses/mSK_SonsituT.h"

#include <functional>
#include <string>

#include "core/ReturnState.h"
#include "core/RuntimeError.h"
#include "frame/ResumeNext.h"
#include "store/RecordMapping.h"
#include "store/Transaction.h"

namespace rudoru21::mSK_SonsituT {
namespace {

using store::TransferDirection;

constexpr GridColumn kIncomeColumns[] = {
    {"Kubun", CellKind::Text},     {"Basyo", CellKind::Text},          {"Syumoku", CellKind::Text},
    {"Syunyu", CellKind::Amount},  {"Keihi", CellKind::Amount},        {"Sasihiki", CellKind::Amount},
    {"TokubetsuKojyo", CellKind::Amount}, {"Syotoku", CellKind::Amount}, {"Gensen", CellKind::Amount},
};
constexpr GridColumn kOffsetColumns[] = {
    {"TusanMae", CellKind::Amount}, {"Tusan1", CellKind::Amount}, {"Tusan2", CellKind::Amount},
    {"Tusan3", CellKind::Amount},   {"Syotoku", CellKind::Amount},
};
constexpr GridColumn kCasualtyColumns[] = {
    {"Kind", CellKind::Text},      {"Genin", CellKind::Text},  {"SongaiDate", CellKind::Date},
    {"Songai", CellKind::Amount},  {"Hoten", CellKind::Amount}, {"Sasihiki", CellKind::Amount},
};
constexpr GridColumn kCarriedColumns[] = {
    {"Zennen", CellKind::Amount}, {"Honnen", CellKind::Amount}, {"Yokunen", CellKind::Amount},
};

const GridLayout kIncomeGrid{"SK_SonsitsuSyotokuTBL", 12, kIncomeColumns};
const GridLayout kOffsetGrid{"SK_SonsitsuSonekiTBL", 9, kOffsetColumns};
const GridLayout kCasualtyGrid{"SK_SonsitsuSongaiTBL", 3, kCasualtyColumns};
const GridLayout kCarriedGrid{"SK_SonsitsuKurikosiTBL", CarriedGrid::kIncomeAfterCarried + 1, kCarriedColumns};

Variant ResetValue(CellKind kind) {
  switch (kind) {
    case CellKind::Text: return Variant(std::string());
    case CellKind::Date: return Variant(Date());
    case CellKind::Amount: break;
  }
  return Variant(Currency());
}

// A grid held as return state: reset means the grid of no return.
class GridState final : public ReturnStateMember {
 public:
  explicit GridState(const GridLayout& layout) : grid_(layout) {}
  Grid& Get() { return grid_; }
  void ResetState() override { grid_.Reset(0); }

 private:
  Grid grid_;
};

constexpr const char* kClassName = "CSK_SonsituT";

std::string Member(const char* operation) { return std::string(kClassName) + "." + operation; }

// One part of the schedule and its three operations.
struct Part {
  std::function<Long(Long decID)> load;
  std::function<void()> save;
  std::function<void(Long decID)> remove;
};

template <class Record>
Part RecordPart(schedule::SingleRecord<Record>& s) {
  return {[&s](Long) { return s.Create(); },
          [&s] {
            if (s.Save() != schedule::kSaved) throw RuntimeError(err::kDbGeneric, s.ClassName() + " record not saved");
          },
          [&s](Long) {
            if (s.ReMove() != schedule::kSaved) throw RuntimeError(err::kDbGeneric, s.ClassName() + " record not removed");
          }};
}

Part GridPart(Grid& g) {
  return {[&g](Long decID) { return g.Load(decID); }, [&g] { g.Save(); }, [&g](Long decID) { g.Delete(decID); }};
}

// The seven parts in the order they are loaded, saved and removed.
std::vector<Part> Parts() {
  return {GridPart(Syotoku1()),        GridPart(Soneki2()), GridPart(SonSitu3()), GridPart(Kurikosi4()),
          RecordPart(Yokunenigo()),    RecordPart(Tekiyo()), RecordPart(Kurikosu())};
}

// Runs `body` on every part inside one transaction: 0, or -1 with nothing
// kept when a part fails.
Long InOneTransaction(const char* operation, const std::function<void(const Part&)>& body) {
  return ResultOrFailure(Member(operation), Long{-1}, [&] {
    auto db = schedule::DataFile();
    store::Transaction tx(*db);
    for (const Part& part : Parts()) body(part);
    tx.Commit();
    return Long{0};
  });
}

}  // namespace

Grid::Grid(const GridLayout& layout) : layout_(layout) { Reset(0); }

Variant& Grid::Cell(Long iRow, Long iCol) {
  if (iRow < 0 || iRow >= Rows() || iCol < 0 || iCol >= DataColumns()) {
    throw RuntimeError(err::kSubscriptOutOfRange, "Subscript out of range");
  }
  return rows_[static_cast<std::size_t>(iRow)].data[static_cast<std::size_t>(iCol)];
}

Currency Grid::Amount(Long iRow, Long iCol) {
  const Variant& cell = Cell(iRow, iCol);
  if (cell.IsEmpty() || cell.IsNull() || !cell.IsNumeric()) return Currency();
  return cell.ToCurrency();
}

Long Grid::DecID() const {
  const Variant& id = rows_.front().decID;
  return id.IsNumeric() ? id.ToLong() : 0;
}

void Grid::Reset(Long decID) {
  rows_.assign(static_cast<std::size_t>(layout_.rows), RowCells{});
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    RowCells& row = rows_[r];
    row.decID = Variant(decID);
    row.cyohyoID = Variant(Long{0});
    row.gyoNumber = Variant(static_cast<Long>(r + 1));
    for (const GridColumn& column : layout_.columns) row.data.push_back(ResetValue(column.kind));
  }
}

void Grid::TransferRow(store::Recordset& rs, RowCells& row, TransferDirection direction) {
  store::TransferFieldOrRaise(rs, "DecID", row.decID, direction);
  store::TransferFieldOrRaise(rs, "CyohyoID", row.cyohyoID, direction);
  store::TransferFieldOrRaise(rs, "GyoNumber", row.gyoNumber, direction);
  for (std::size_t c = 0; c < layout_.columns.size(); ++c) {
    store::TransferFieldOrRaise(rs, layout_.columns[c].name, row.data[c], direction);
  }
}

std::vector<store::BoundRow> Grid::BoundRows() {
  std::vector<store::BoundRow> bound;
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    bound.push_back({static_cast<Long>(r + 1), [this, r](store::Recordset& rs, TransferDirection d) {
                       TransferRow(rs, rows_[r], d);
                     }});
  }
  return bound;
}

Long Grid::Load(Long decID) {
  Reset(decID);
  return store::LoadRows(*schedule::DataFile(), Table(), decID, BoundRows());
}

void Grid::Save() {
  const Long decID = DecID();
  if (decID == 0) return;
  store::SaveSlots(*schedule::DataFile(), Table(), decID, BoundRows());
}

void Grid::Delete(Long decID) { store::DeleteRows(*schedule::DataFile(), Table(), decID); }

Grid& Syotoku1() {
  static GridState grid(kIncomeGrid);
  return grid.Get();
}
Grid& Soneki2() {
  static GridState grid(kOffsetGrid);
  return grid.Get();
}
Grid& SonSitu3() {
  static GridState grid(kCasualtyGrid);
  return grid.Get();
}
Grid& Kurikosi4() {
  static GridState grid(kCarriedGrid);
  return grid.Get();
}

schedule::SingleRecord<mSK_SonsitsuYokunenigoTBL>& Yokunenigo() {
  static schedule::SingleRecord<mSK_SonsitsuYokunenigoTBL> s(kClassName, {"SK_SonsitsuYokunenigoTBL"});
  return s;
}
schedule::SingleRecord<mSK_SonsitsuTekiyoTBL>& Tekiyo() {
  static schedule::SingleRecord<mSK_SonsitsuTekiyoTBL> s(kClassName, {"SK_SonsitsuTekiyoTBL"});
  return s;
}
schedule::SingleRecord<mSK_SonsitsuKurikosuTBL>& Kurikosu() {
  static schedule::SingleRecord<mSK_SonsitsuKurikosuTBL> s(kClassName, {"SK_SonsitsuKurikosuTBL"});
  return s;
}

void Clear() {
  const Long decID = schedule::CurrentDecID();
  for (Grid* g : {&Syotoku1(), &Soneki2(), &SonSitu3(), &Kurikosi4()}) g->Reset(decID);
  Yokunenigo().Clear();
  Tekiyo().Clear();
  Kurikosu().Clear();
}

Long Create() {
  Clear();
  const Long decID = schedule::CurrentDecID();
  for (const Part& part : Parts()) {
    const Long found = ResultOrFailure(Member("Create"), Long{-1}, [&] { return part.load(decID); });
    if (found < 0) return -1;
  }
  return 0;
}

Long Save() {
  return InOneTransaction("Save", [](const Part& part) { part.save(); });
}

Long ReMove() {
  const Long decID = schedule::CurrentDecID();
  return InOneTransaction("ReMove", [decID](const Part& part) { part.remove(decID); });
}

Long SaveKurikosiT() {
  return ResultOrFailure(Member("SaveKurikosiT"), Long{-1}, [] {
    Kurikosi4().Save();
    return Long{0};
  });
}

links::LossScheduleFigures TotalsForIncome() {
  using namespace OffsetGrid;
  Grid& income = Syotoku1();
  links::LossScheduleFigures t;
  t.totalIncome = Max(Soneki2().Amount(kTotal, kFinal), Currency());
  for (Long line : IncomeGrid::kIncomeLines) t.totalIncome += Max(income.Amount(line, IncomeGrid::kIncome), Currency());
  t.totalAfterCarried =
      Max(Kurikosi4().Amount(CarriedGrid::kIncomeAfterCarried, CarriedGrid::kYokunen), Currency());
  for (Long line : IncomeGrid::kReceiptLines) {
    if (income.Amount(line, IncomeGrid::kReceipts) > Currency()) t.hasReceipts = true;
  }
  return t;
}

}  // namespace rudoru21::mSK_SonsituT
