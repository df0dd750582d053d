#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"
#include "core/Variant.h"
#include "declaration/Schedule.h"
#include "taxcalc/CalculationLinks.h"

namespace rudoru21 {

// Amounts carried to the following years that arise this year
// (SK_SonsitsuYokunenigoTBL, one row per return).
struct mSK_SonsitsuYokunenigoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  std::string Kind;    // kind of the damaged assets
  std::string Genin;   // cause of the damage
  Date SongaiDate;     // date of the damage
  Currency Songai;     // damage amount
  Currency Hoten;      // made good by insurance and the like
  Currency Sasihiki;   // net loss
  Currency Zatsu;      // miscellaneous loss carried to the next year
  Currency Jyoto;      // transfer loss on shares carried to the next year
  Currency Sasihiki2;  // kept in memory only: no column
  Currency Haitou;
  Currency HaitouUtiZatu;

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Kind", Kind);
    visit("Genin", Genin);
    visit("SongaiDate", SongaiDate);
    visit("Songai", Songai);
    visit("Hoten", Hoten);
    visit("Sasihiki", Sasihiki);
    visit("Zatsu", Zatsu);
    visit("Jyoto", Jyoto);
    visit("Haitou", Haitou);
    visit("HaitouUtiZatu", HaitouUtiZatu);
  }
};

// Applicability of special provisions (SK_SonsitsuTekiyoTBL, one row per return).
struct mSK_SonsitsuTekiyoTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Long Kabusiki = 0;   // share-transfer indicator
  Long Syohin = 0;     // futures indicator
  std::string Jyobun;  // text of the provisions applied

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Kabusiki", Kabusiki);
    visit("Syohin", Syohin);
    visit("Jyobun", Jyobun);
  }
};

// This year's losses carried to the next year, by kind
// (SK_SonsitsuKurikosuTBL, one row per return).
struct mSK_SonsitsuKurikosuTBL {
  Long DecID = 0;
  Long CyohyoID = 0;
  Currency Aoiro;       // loss of a blue-return filer
  Currency Tokutei;     // transfer loss on residential property after offset
  Currency Hendo;       // loss from variable income
  Currency Sanrinigai;  // casualty loss of business assets other than forest
  Currency Sanrin;      // casualty loss of forest business assets

  template <class Visit>
  void ForEachColumn(Visit&& visit) {
    visit("DecID", DecID);
    visit("CyohyoID", CyohyoID);
    visit("Aoiro", Aoiro);
    visit("Tokutei", Tokutei);
    visit("Hendo", Hendo);
    visit("Sanrinigai", Sanrinigai);
    visit("Sanrin", Sanrin);
  }
};

// The loss schedule (fourth table) of the current return, shared by every
// CSK_SonsituT: four grids of Variant cells and three single records. The
// module holds what the caller sets and computes nothing.
namespace mSK_SonsituT {

// What a data column of a grid holds; its reset value is the empty text,
// the date 0 or the amount 0.
enum class CellKind { Text, Date, Amount };

struct GridColumn {
  std::string_view name;  // the table column
  CellKind kind;
};

// Where a grid is stored and what its data columns are.
struct GridLayout {
  std::string_view table;
  int rows = 0;
  std::span<const GridColumn> columns;
};

// One grid: rows x (DecID, CyohyoID, GyoNumber, data columns). The public
// grid properties address data column iCol; row r is stored with GyoNumber
// r + 1.
class Grid {
 public:
  explicit Grid(const GridLayout& layout);

  // The data cell (iRow, iCol); raises 9 outside the grid.
  Variant& Cell(Long iRow, Long iCol);
  // The cell read as an amount: an empty, Null or non-numeric cell is 0.
  Currency Amount(Long iRow, Long iCol);
  Long Rows() const { return layout_.rows; }
  Long DataColumns() const { return static_cast<Long>(layout_.columns.size()); }
  // The DecID cell of row 0: 0 until the grid was reset for a return.
  Long DecID() const;

  // Every row: DecID, CyohyoID 0, GyoNumber r + 1, data at reset values.
  void Reset(Long decID);
  // Reset, then the stored rows of the return, each into the row of its
  // GyoNumber. The number of stored rows; raises on failure.
  Long Load(Long decID);
  // Nothing when DecID() is 0; otherwise the stored rows become the grid's
  // rows (inside the caller's transaction). Raises on failure.
  void Save();
  // Deletes the return's stored rows. Raises on failure.
  void Delete(Long decID);

 private:
  struct RowCells {
    Variant decID, cyohyoID, gyoNumber;
    std::vector<Variant> data;
  };
  void TransferRow(store::Recordset& rs, RowCells& row, store::TransferDirection direction);
  // Row r bound under the key GyoNumber r + 1.
  std::vector<store::BoundRow> BoundRows();
  store::ScheduleTable Table() const { return {layout_.table, "GyoNumber"}; }

  GridLayout layout_;
  std::vector<RowCells> rows_;
};

// Rows and data columns of the income grid (Syotoku_1): the lines of the
// fourth table's income section that the first table does not carry.
namespace IncomeGrid {
inline constexpr Long kShortSeparate = 0;        // 譲渡・短期（分離）
inline constexpr Long kShortComprehensive = 1;   // 譲渡・短期（総合）
inline constexpr Long kLongSeparate = 2;         // 譲渡・長期（分離）
inline constexpr Long kLongComprehensive = 3;    // 譲渡・長期（総合）
inline constexpr Long kTemporary = 4;            // 一時
inline constexpr Long kForest = 5;               // 山林
inline constexpr Long kRetirement = 6;           // 退職
inline constexpr Long kUnlistedStocks = 7;       // 一般株式等の譲渡
inline constexpr Long kListedStocks = 8;         // 上場株式等の譲渡
inline constexpr Long kListedDividends = 9;      // 上場株式等の配当等
inline constexpr Long kFutures = 10;             // 先物取引
// Separately taxed lines whose positive income adds to the total income, and
// lines whose receipts tell that income was entered.
inline constexpr Long kIncomeLines[] = {kShortSeparate, kLongSeparate, kUnlistedStocks,
                                        kListedStocks, kListedDividends, kFutures};
inline constexpr Long kReceiptLines[] = {kShortSeparate, kLongSeparate, kForest, kRetirement,
                                         kUnlistedStocks, kListedStocks, kListedDividends};
// Data columns 0 to 2 are texts (区分等, 所得の生ずる場所等, 種目).
inline constexpr Long kReceipts = 3;             // 収入金額
inline constexpr Long kExpenses = 4;             // 必要経費等
inline constexpr Long kDifference = 5;           // 差引金額
inline constexpr Long kSpecialDeduction = 6;     // 特別控除額
inline constexpr Long kIncome = 7;               // 損失額又は所得金額
inline constexpr Long kWithholding = 8;          // 源泉徴収税額
}  // namespace IncomeGrid

// Rows and data columns of the offset grid (Soneki_2).
namespace OffsetGrid {
inline constexpr Long kOrdinary = 0;             // 経常所得
inline constexpr Long kShortComprehensive = 1;   // 譲渡・短期（総合）
inline constexpr Long kShortSeparate = 2;        // 譲渡・短期（分離）
inline constexpr Long kLongTerm = 3;             // 譲渡・長期
inline constexpr Long kLongSeparate = 4;         // 譲渡・長期（分離）
inline constexpr Long kTemporary = 5;            // 一時
inline constexpr Long kForest = 6;               // 山林
inline constexpr Long kRetirement = 7;           // 退職
inline constexpr Long kTotal = 8;                // 損失額又は所得金額の合計額
inline constexpr Long kBeforeOffset = 0;         // 通算前
inline constexpr Long kFirstOffset = 1;          // 第１次通算後
inline constexpr Long kSecondOffset = 2;         // 第２次通算後
inline constexpr Long kThirdOffset = 3;          // 第３次通算後
inline constexpr Long kFinal = 4;                // 損失額又は所得金額
}  // namespace OffsetGrid

// Rows and data columns of the carried-loss grid (Kurikosi_4): three blocks
// of seven rows, the oldest year first, then the total-income row.
namespace CarriedGrid {
inline constexpr Long kBlockRows = 7;
inline constexpr Long kBlocks = 3;
inline constexpr Long kLossRows = kBlockRows * kBlocks;
// Block of the losses of `yearsBack` years back (1 the previous year .. 3).
constexpr Long BlockOf(Long yearsBack) { return kBlocks - yearsBack; }
// Lines of a block, in this order.
inline constexpr Long kBlue = 0;                 // 青色申告者の損失（山林以外）
inline constexpr Long kBlueForest = 1;           // 青色申告者の損失（山林）
inline constexpr Long kVariable = 2;             // 変動所得の損失
inline constexpr Long kBusinessCasualty = 3;     // 被災事業用資産の損失（山林以外）
inline constexpr Long kForestCasualty = 4;       // 被災事業用資産の損失（山林）
inline constexpr Long kResidence = 5;            // 居住用財産に係る通算後譲渡損失
inline constexpr Long kCasualty = 6;             // 雑損失
constexpr Long RowOf(Long block, Long line) { return block * kBlockRows + line; }
// Yokunen of this row is the loss return's total income after the carried losses.
inline constexpr Long kIncomeAfterCarried = kLossRows;
inline constexpr Long kZennen = 0;               // not yet deducted up to last year
inline constexpr Long kHonnen = 1;               // deducted this year
inline constexpr Long kYokunen = 2;              // carried on to next year
}  // namespace CarriedGrid

// The four grids.
Grid& Syotoku1();    // income and loss by kind: 12 rows, 3 texts, 6 amounts
Grid& Soneki2();     // offset of profits and losses: 9 rows, 5 amounts
Grid& SonSitu3();    // casualty losses of business assets: 3 rows
Grid& Kurikosi4();   // losses carried from the three previous years: 22 rows

// The three single records.
schedule::SingleRecord<mSK_SonsitsuYokunenigoTBL>& Yokunenigo();
schedule::SingleRecord<mSK_SonsitsuTekiyoTBL>& Tekiyo();
schedule::SingleRecord<mSK_SonsitsuKurikosuTBL>& Kurikosu();

// Resets every part for the current return and loads it: 0, or -1 at the
// first part that fails (the parts after it keep their reset values).
Long Create();
// Writes every part in one transaction: 0, or -1 with nothing written.
Long Save();
// Deletes every part in one transaction: 0, or -1 with nothing deleted.
Long ReMove();
// Writes the carried-loss grid alone: 0, or -1.
Long SaveKurikosiT();
// Every part reset for the current return, in memory only.
void Clear();

// The figures the income totals of a loss return read from the grids: the
// total income (the positive offset total and the positive separately taxed
// incomes), the total after the carried losses, and whether a receipt is on
// the income grid's lines that the first table does not carry.
links::LossScheduleFigures TotalsForIncome();

}  // namespace mSK_SonsituT
}  // namespace rudoru21
