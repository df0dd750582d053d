#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/Types.h"
#include "declaration/IncomeKind.h"

// The layout of the return form, owned here and nowhere else: the tables, the
// line numbers of every line, their labels, the right-hand column of the
// printed form, the form-independent row IDs and the lines they land on, and
// the order of the income kinds on each form's income summary.
//
// Naming (everything is in namespace rudoru21::layout):
//   Table                    the tables; A, B and Third are SK_SinkokusyoTBL.SType 1 to 3
//   RowId::k<Figure>         a form-independent row ID (301 to 313, 401 to 407,
//                            501 to 504, 3401, 3402), written through
//                            CSK_SinkokusyoT::Sinkoku on whichever form the return uses
//   FormA::k<Line>           a line number (GyoNumber, 1-based) of form A's first table
//   FormB::k<Line>           a line number of form B's first table
//   ThirdTable::k<Line>      a line number of the separate-taxation third table
//   AmendedTable::k<Line>    a line number of the amended-return table
// A line is named after what it carries: k<Kind>Receipts (収入) and
// k<Kind>Income (所得) for the income lines, otherwise the deduction, credit,
// tax or total it holds (kMedical 医療費控除, kTaxableIncome 課税される所得金額).
// A line that a row ID lands on has the ID's name on both forms:
// RowId::kMedical lands on FormA::kMedical or FormB::kMedical.
//
// Other code names rows through these names and never by a number;
// scripts/check-source.sh refuses a number passed to a row accessor elsewhere.
namespace rudoru21::layout {

enum class Table : Long { A = 1, B = 2, Third = 3, Amended = 4 };

inline constexpr Long STypeOf(Table table) { return static_cast<Long>(table); }

namespace RowId {
inline constexpr Long kCasualtyLoss = 301;               // 雑損控除
inline constexpr Long kMedical = 302;                    // 医療費控除
inline constexpr Long kSocialInsurance = 303;            // 社会保険料控除
inline constexpr Long kSmallBusinessMutualAid = 304;     // 小規模企業共済等掛金控除
inline constexpr Long kLifeInsurance = 305;              // 生命保険料控除
inline constexpr Long kEarthquakeInsurance = 306;        // 地震保険料控除
inline constexpr Long kDonation = 307;                   // 寄附金控除
inline constexpr Long kWidowSingleParent = 308;          // 寡婦、ひとり親控除
inline constexpr Long kWorkingStudentDisability = 309;   // 勤労学生、障害者控除
inline constexpr Long kSpouse = 310;                     // 配偶者（特別）控除
inline constexpr Long kDependants = 312;                 // 扶養控除
inline constexpr Long kBasicDeduction = 313;             // 基礎控除
inline constexpr Long kWithholding = 401;                // 源泉徴収税額
inline constexpr Long kHousingLoanCredit = 402;          // 住宅借入金等特別控除
inline constexpr Long kHousingRetrofitCredit = 403;      // 住宅耐震改修特別控除 (seismic, renovation, certified housing)
inline constexpr Long kPoliticalDonationCredit = 404;    // 政党等寄附金特別控除
inline constexpr Long kTaxOnTaxable = 405;               // tax on the taxable income
inline constexpr Long kDividendCredit = 406;             // 配当控除
inline constexpr Long kUnnamedCredit = 407;              // the "()" line, form B only
inline constexpr Long kSpouseIncome = 501;               // 配偶者の合計所得金額
inline constexpr Long kFamilyEmployeeSalary = 502;       // 専従者給与(控除)額の合計額, form B only
inline constexpr Long kMiscTemporaryWithholding = 503;   // 雑所得・一時所得の源泉徴収税額の合計額
inline constexpr Long kUnpaidWithholding = 504;          // 未納付の源泉徴収税額
inline constexpr Long kSeparateAfterOffset = 3401;       // third table: 分離課税の差引金額の合計(通算後）
inline constexpr Long kSeparateBeforeOffset = 3402;      // third table: 分離課税の差引金額の合計(通算前）
}  // namespace RowId

// Every row ID, in ID order.
inline constexpr std::array<Long, 25> kRowIds = {
    RowId::kCasualtyLoss, RowId::kMedical, RowId::kSocialInsurance, RowId::kSmallBusinessMutualAid,
    RowId::kLifeInsurance, RowId::kEarthquakeInsurance, RowId::kDonation, RowId::kWidowSingleParent,
    RowId::kWorkingStudentDisability, RowId::kSpouse, RowId::kDependants, RowId::kBasicDeduction,
    RowId::kWithholding, RowId::kHousingLoanCredit, RowId::kHousingRetrofitCredit, RowId::kPoliticalDonationCredit,
    RowId::kTaxOnTaxable, RowId::kDividendCredit, RowId::kUnnamedCredit, RowId::kSpouseIncome,
    RowId::kFamilyEmployeeSalary, RowId::kMiscTemporaryWithholding, RowId::kUnpaidWithholding,
    RowId::kSeparateAfterOffset, RowId::kSeparateBeforeOffset,
};

namespace FormA {
inline constexpr Long kSalaryReceipts = 1;              // 収入・給与
inline constexpr Long kPensionReceipts = 2;             // 収入・雑公的年金等
inline constexpr Long kBusinessMiscReceipts = 3;        // 収入・業務
inline constexpr Long kOtherMiscReceipts = 4;           // 収入・雑その他
inline constexpr Long kDividendReceipts = 5;            // 収入・配当
inline constexpr Long kTemporaryReceipts = 6;           // 収入・一時
inline constexpr Long kSalaryIncome = 7;                // 所得・給与
inline constexpr Long kPensionIncome = 8;               // 所得・雑公的年金等
inline constexpr Long kBusinessMiscIncome = 9;          // 所得・雑業務
inline constexpr Long kOtherMiscIncome = 10;            // 所得・雑その他
inline constexpr Long kMiscIncomeTotal = 11;            // 所得・雑合計
inline constexpr Long kDividendIncome = 12;             // 所得・配当
inline constexpr Long kTemporaryIncome = 13;            // 所得・一時
inline constexpr Long kTotalIncome = 14;                // 所得金額合計
inline constexpr Long kSocialInsurance = 15;            // 社会保険料控除
inline constexpr Long kSmallBusinessMutualAid = 16;     // 小規模企業共済等掛金控除
inline constexpr Long kLifeInsurance = 17;              // 生命保険料控除
inline constexpr Long kEarthquakeInsurance = 18;        // 地震保険料控除
inline constexpr Long kWidowSingleParent = 19;          // 寡婦、ひとり親控除
inline constexpr Long kWorkingStudentDisability = 20;   // 勤労学生、障害者控除
inline constexpr Long kSpouse = 21;                     // 配偶者（特別）控除
inline constexpr Long kDependants = 22;                 // 扶養控除
inline constexpr Long kBasicDeduction = 23;             // 基礎控除
inline constexpr Long kDeductionSubtotal = 24;          // ６から１５までの計
inline constexpr Long kCasualtyLoss = 25;               // 雑損控除
inline constexpr Long kMedical = 26;                    // 医療費控除
inline constexpr Long kDonation = 27;                   // 寄附金控除
inline constexpr Long kTotalDeductions = 28;            // 所得控除合計
inline constexpr Long kTaxableIncome = 29;              // 課税される所得金額
inline constexpr Long kTaxOnTaxable = 30;               // ２１に対する税額
inline constexpr Long kDividendCredit = 31;             // 配当控除
inline constexpr Long kHousingLoanCredit = 32;          // 住宅借入金等特別控除
inline constexpr Long kPoliticalDonationCredit = 33;    // 政党等寄附金特別控除
inline constexpr Long kHousingRetrofitCredit = 34;      // 住宅耐震改修特別控除
inline constexpr Long kNetTax = 35;                     // 差引所得税額
inline constexpr Long kDisasterReduction = 36;          // 災害減免額
inline constexpr Long kBaseTax = 37;                    // 再差引所得税額（基準所得税額）
inline constexpr Long kReconstructionTax = 38;          // 復興特別所得税の額
inline constexpr Long kIncomeAndReconstructionTax = 39; // 所得税および復興特別所得税の額
inline constexpr Long kForeignTaxCredit = 40;           // 外国税額控除
inline constexpr Long kWithholding = 41;                // 源泉徴収税額
inline constexpr Long kAmountToPay = 42;                // 申告納税額：納める税金
inline constexpr Long kRefund = 43;                     // 申告納税額：還付される税金
inline constexpr Long kIncomeOtherThanPensions = 44;    // 公的年金以外の合計所得
inline constexpr Long kSpouseIncome = 45;               // 配偶者の合計所得金額
inline constexpr Long kMiscTemporaryWithholding = 46;   // 雑所得・一時所得の源泉徴収税額の合計額
inline constexpr Long kUnpaidWithholding = 47;          // 未納付の源泉徴収税額
inline constexpr Long kPaidByDueDate = 48;              // 申告期限までに納付する金額
inline constexpr Long kDeferred = 49;                   // 延納の届出額
inline constexpr Long kRows = 49;
// The right-hand column of the printed form starts at line 26:
// SinkokuARight(n) is line n + kRightColumnOffset.
inline constexpr Long kRightColumnOffset = 25;
// The whole-return load warns of a return whose lines 1 to this one are all 0.
inline constexpr Long kLastLineOfEmptyCheck = kBusinessMiscIncome;
}  // namespace FormA

// Rows of the 2006 forms, read to repair the history rows of that year.
namespace Form2006 {
inline constexpr Long kNetTaxA = 32;         // A: 差引所得税額
inline constexpr Long kAmountToPayA = 37;    // A: 納める税金
inline constexpr Long kRefundA = 38;         // A: 還付される税金
inline constexpr Long kNetTaxB = 42;         // B: 差引所得税額
inline constexpr Long kDeclaredTaxB = 47;    // B: 申告納税額
}  // namespace Form2006

namespace FormB {
inline constexpr Long kBusinessReceipts = 1;            // 収入・営業等
inline constexpr Long kAgricultureReceipts = 2;         // 収入・農業
inline constexpr Long kRealEstateReceipts = 3;          // 収入・不動産
inline constexpr Long kInterestReceipts = 4;            // 収入・利子
inline constexpr Long kDividendReceipts = 5;            // 収入・配当
inline constexpr Long kSalaryReceipts = 6;              // 収入・給与
inline constexpr Long kPensionReceipts = 7;             // 収入・雑公的年金等
inline constexpr Long kBusinessMiscReceipts = 8;        // 収入・雑業務
inline constexpr Long kOtherMiscReceipts = 9;           // 収入・雑その他
inline constexpr Long kShortTermGainsReceipts = 10;     // 収入・総合短期
inline constexpr Long kLongTermGainsReceipts = 11;      // 収入・総合長期
inline constexpr Long kTemporaryReceipts = 12;          // 収入・一時
inline constexpr Long kBusinessIncome = 13;             // 所得・営業等
inline constexpr Long kAgricultureIncome = 14;          // 所得・農業
inline constexpr Long kRealEstateIncome = 15;           // 所得・不動産
inline constexpr Long kInterestIncome = 16;             // 所得・利子
inline constexpr Long kDividendIncome = 17;             // 所得・配当
inline constexpr Long kSalaryIncome = 18;               // 所得・給与
inline constexpr Long kPensionIncome = 19;              // 所得・雑公的年金等
inline constexpr Long kBusinessMiscIncome = 20;         // 所得・雑業務
inline constexpr Long kOtherMiscIncome = 21;            // 所得・雑その他
inline constexpr Long kMiscIncomeTotal = 22;            // 所得・雑合計
inline constexpr Long kGainsAndTemporaryIncome = 23;    // 所得・総合一時
inline constexpr Long kTotalIncome = 24;                // 所得金額合計
inline constexpr Long kSocialInsurance = 25;            // 社会保険料控除
inline constexpr Long kSmallBusinessMutualAid = 26;     // 小規模企業共済等掛金控除
inline constexpr Long kLifeInsurance = 27;              // 生命保険料控除
inline constexpr Long kEarthquakeInsurance = 28;        // 地震保険料控除
inline constexpr Long kWidowSingleParent = 29;          // 寡婦、ひとり親控除
inline constexpr Long kWorkingStudentDisability = 30;   // 勤労学生、障害者控除
inline constexpr Long kSpouse = 31;                     // 配偶者（特別）控除
inline constexpr Long kDependants = 32;                 // 扶養控除
inline constexpr Long kBasicDeduction = 33;             // 基礎控除
inline constexpr Long kDeductionSubtotal = 34;          // １０～２０までの計
inline constexpr Long kCasualtyLoss = 35;               // 雑損控除
inline constexpr Long kMedical = 36;                    // 医療費控除
inline constexpr Long kDonation = 37;                   // 寄附金控除
inline constexpr Long kTotalDeductions = 38;            // 所得控除合計
inline constexpr Long kTaxableIncome = 39;              // 課税される所得金額
inline constexpr Long kTaxOnTaxable = 40;               // ２６に対する税額
inline constexpr Long kDividendCredit = 41;             // 配当控除
inline constexpr Long kUnnamedCredit = 42;              // ()
inline constexpr Long kHousingLoanCredit = 43;          // 住宅借入金等特別控除
inline constexpr Long kPoliticalDonationCredit = 44;    // 政党等寄附金特別控除
inline constexpr Long kHousingRetrofitCredit = 45;      // 住宅耐震改修特別控除
inline constexpr Long kNetTax = 46;                     // 差引所得税額
inline constexpr Long kDisasterReduction = 47;          // 災害減免額
inline constexpr Long kBaseTax = 48;                    // 再差引所得税額（基準所得税額）
inline constexpr Long kReconstructionTax = 49;          // 復興特別所得税の額
inline constexpr Long kIncomeAndReconstructionTax = 50; // 所得税および復興特別所得税の額
inline constexpr Long kForeignTaxCredit = 51;           // 外国税額控除
inline constexpr Long kWithholding = 52;                // 源泉徴収税額
inline constexpr Long kDeclaredTax = 53;                // 申告納税額
inline constexpr Long kPrepaidTax = 54;                 // 予定納税額
inline constexpr Long kAmountToPay = 55;                // 納める税金
inline constexpr Long kRefund = 56;                     // 還付される税金
inline constexpr Long kIncomeOtherThanPensions = 57;    // 公的年金以外の合計所得
inline constexpr Long kSpouseIncome = 58;               // 配偶者の合計所得金額
inline constexpr Long kFamilyEmployeeSalary = 59;       // 専従者給与(控除)額の合計額
inline constexpr Long kBlueReturnDeduction = 60;        // 青色申告特別控除額
inline constexpr Long kMiscTemporaryWithholding = 61;   // 雑所得・一時所得の源泉徴収税額の合計額
inline constexpr Long kUnpaidWithholding = 62;          // 未納付の源泉徴収税額
inline constexpr Long kLossCarriedForward = 63;         // 本年分で差引く繰越損失額
inline constexpr Long kAveragingAmount = 64;            // 平均課税対象金額
inline constexpr Long kFluctuatingIncome = 65;          // 変動・臨時所得金額
inline constexpr Long kPaidByDueDate = 66;              // 申告期限までに納付する金額
inline constexpr Long kDeferred = 67;                   // 延納の届出額
inline constexpr Long kRows = 67;
// Two labels follow the last stored line (申告納税額増加額, 第３期分増加額),
// then one empty text; they have no stored row.
inline constexpr Long kLabels = 70;
// The right-hand column of the printed form starts at line 35:
// SinkokuBRight(n) is line n + kRightColumnOffset.
inline constexpr Long kRightColumnOffset = 34;
// The whole-return load warns of a return whose lines 1 to this one are all 0.
inline constexpr Long kLastLineOfEmptyCheck = kPensionIncome;
}  // namespace FormB

namespace ThirdTable {
inline constexpr Long kShortGeneralReceipts = 1;        // 収入・短期一般
inline constexpr Long kShortReducedReceipts = 2;        // 収入・短期軽減
inline constexpr Long kLongGeneralReceipts = 3;         // 収入・長期一般
inline constexpr Long kLongSpecifiedReceipts = 4;       // 収入・長期特定
inline constexpr Long kLongLightReceipts = 5;           // 収入・長期軽課
inline constexpr Long kUnlistedStockReceipts = 6;       // 収入・株式未公開分
inline constexpr Long kListedStockReceipts = 7;         // 収入・株式上場分
inline constexpr Long kListedDividendReceipts = 8;      // 収入・上場株式等の配当
inline constexpr Long kFuturesReceipts = 9;             // 収入・先物取引
inline constexpr Long kForestReceipts = 10;             // 収入・山林
inline constexpr Long kRetirementReceipts = 11;         // 収入・退職
inline constexpr Long kShortGeneralIncome = 12;         // 所得・短期一般
inline constexpr Long kShortReducedIncome = 13;         // 所得・短期軽減
inline constexpr Long kLongGeneralIncome = 14;          // 所得・長期一般
inline constexpr Long kLongSpecifiedIncome = 15;        // 所得・長期特定
inline constexpr Long kLongLightIncome = 16;            // 所得・長期軽課
inline constexpr Long kUnlistedStockIncome = 17;        // 所得・株式未公開分
inline constexpr Long kListedStockIncome = 18;          // 所得・株式上場分
inline constexpr Long kListedDividendIncome = 19;       // 所得・上場株式等の配当
inline constexpr Long kFuturesIncome = 20;              // 所得・先物取引
inline constexpr Long kForestIncome = 21;               // 所得・山林
inline constexpr Long kRetirementIncome = 22;           // 所得・退職
inline constexpr Long kComprehensiveTaxable = 23;       // 課税所得・９対応
inline constexpr Long kShortTermTaxable = 24;           // 課税所得・５４、５５対応
inline constexpr Long kLongTermTaxable = 25;            // 課税所得・５６、５７、５８対応
inline constexpr Long kStockTaxable = 26;               // 課税所得・５９、６０対応
inline constexpr Long kListedDividendTaxable = 27;      // 課税所得・６１対応
inline constexpr Long kFuturesTaxable = 28;             // 課税所得・６２対応
inline constexpr Long kForestTaxable = 29;              // 課税所得・６３対応
inline constexpr Long kRetirementTaxable = 30;          // 課税所得・６４対応
inline constexpr Long kComprehensiveTax = 31;           // 税額・６５対応
inline constexpr Long kShortTermTax = 32;               // 税額・６６対応
inline constexpr Long kLongTermTax = 33;                // 税額・６７対応
inline constexpr Long kStockTax = 34;                   // 税額・６８対応
inline constexpr Long kListedDividendTax = 35;          // 税額・６９対応
inline constexpr Long kFuturesTax = 36;                 // 税額・７０対応
inline constexpr Long kForestTax = 37;                  // 税額・７１対応
inline constexpr Long kRetirementTax = 38;              // 税額・７２対応
inline constexpr Long kTaxTotal = 39;                   // ７３～８０合計
inline constexpr Long kStockLossDeducted = 40;          // 株式等・５９、６０から差し引く繰越損失額
inline constexpr Long kStockLossCarried = 41;           // 株式等・翌年以後に繰り越される損失の金額
inline constexpr Long kDividendLossDeducted = 42;       // 先物取引・６１から差し引く繰越損失額
inline constexpr Long kFuturesLossDeducted = 43;        // 先物取引・６２から差し引く繰越損失額
inline constexpr Long kFuturesLossCarried = 44;         // 先物取引・翌年以後に繰り越される損失の金額
inline constexpr Long kSeparateAfterOffset = 45;        // 分離課税の差引金額の合計(通算後）
inline constexpr Long kSeparateBeforeOffset = 46;       // 分離課税の差引金額の合計(通算前）
inline constexpr Long kRows = 46;
// SinkokuBun reaches lines 1 to 45; lines 45 and 46 are reached by row ID.
inline constexpr Long kLastBySinkokuBun = 45;

// The receipts and income lines of each separately taxed income kind (the
// listed dividends, lines 8 and 19, have no kind of their own).
struct KindLines {
  Long kind;
  Long receipts;
  Long income;
};
inline constexpr KindLines kKindLines[] = {
    {12, kShortGeneralReceipts, kShortGeneralIncome},     {13, kShortReducedReceipts, kShortReducedIncome},
    {14, kLongGeneralReceipts, kLongGeneralIncome},       {15, kLongSpecifiedReceipts, kLongSpecifiedIncome},
    {16, kLongLightReceipts, kLongLightIncome},           {17, kUnlistedStockReceipts, kUnlistedStockIncome},
    {18, kListedStockReceipts, kListedStockIncome},       {19, kFuturesReceipts, kFuturesIncome},
    {20, kForestReceipts, kForestIncome},                 {21, kRetirementReceipts, kRetirementIncome},
};
}  // namespace ThirdTable

// The amended-return table's rows belong to its schedule (CSK_SyuseiSinkokuT):
// a copy of the return's figures when the amendment was started, and the two
// increases the tax computation writes.
namespace AmendedTable {
inline constexpr Long kFirstIncome = 1;                 // 所得・営業等 (lines 1 to 12: form B lines 13 to 24)
inline constexpr Long kSalaryIncome = 6;                // 所得・給与
inline constexpr Long kTotalIncome = 12;                // 所得金額合計
inline constexpr Long kFirstSeparateIncome = 13;        // the first kind of separately taxed income (no label)
inline constexpr Long kOtherSeparateIncome = 14;        // the other kinds (no label)
inline constexpr Long kFirstDeduction = 15;             // 社会保険料控除 (lines 15 to 28: form B lines 25 to 38)
inline constexpr Long kWidowSingleParent = 19;          // 寡婦、ひとり親控除
inline constexpr Long kSpouse = 21;                     // 配偶者（特別）控除
inline constexpr Long kDependants = 22;                 // 扶養控除
inline constexpr Long kMedical = 26;                    // 医療費控除
inline constexpr Long kDonation = 27;                   // 寄附金控除
inline constexpr Long kTotalDeductions = 28;            // 所得控除合計
inline constexpr Long kGeneralTaxable = 29;             // 課税所得・９対応
inline constexpr Long kFirstSeparateTaxable = 30;       // 課税所得・１０対応
inline constexpr Long kOtherSeparateTaxable = 31;       // 課税所得・１１対応
inline constexpr Long kFirstTax = 32;                   // 税額・２８対応
inline constexpr Long kGeneralTax = kFirstTax;
inline constexpr Long kFirstSeparateTax = 33;           // 税額・２９対応
inline constexpr Long kOtherSeparateTax = 34;           // 税額・３０対応
inline constexpr Long kLastTax = 34;
inline constexpr Long kTaxTotal = 35;                   // ３１～３３合計
inline constexpr Long kDividendCredit = 36;             // 配当控除 (lines 36 to 51: form B lines 41 to 56)
inline constexpr Long kUnnamedCredit = 37;              // ()
inline constexpr Long kHousingLoanCredit = 38;          // 住宅借入金等特別控除
inline constexpr Long kPoliticalDonationCredit = 39;    // 政党等寄附金特別控除
inline constexpr Long kHousingRetrofitCredit = 40;      // 住宅耐震改修特別控除
inline constexpr Long kNetTax = 41;                     // 差引所得税額
inline constexpr Long kForeignTaxCredit = 46;           // 外国税額控除
inline constexpr Long kDeclaredTax = 48;                // 申告納税額
inline constexpr Long kAmountToPay = 50;                // 納める税金
inline constexpr Long kRefund = 51;                     // 還付される税金, the last labelled line
inline constexpr Long kDeclaredTaxIncrease = 52;        // 申告納税額増加額 (no label)
inline constexpr Long kThirdPeriodIncrease = 53;        // 第３期分増加額 (no label)
inline constexpr Long kLabels = 51;
inline constexpr Long kRows = 53;

// Lines copied from form B when an amendment starts: lines first..last take
// form B lines firstFormB onwards.
struct CopiedLines {
  Long first = 0, last = 0;
  Long firstFormB = 0;
};
inline constexpr std::array<CopiedLines, 3> kCopiedFromFormB = {{
    {kFirstIncome, kTotalIncome, FormB::kBusinessIncome},
    {kFirstDeduction, kTotalDeductions, FormB::kSocialInsurance},
    {kDividendCredit, kRefund, FormB::kDividendCredit},
}};
// Lines that take the category mark (Text2) of a form B line, and with
// withText1 its first text (Text1) too.
struct CopiedMark {
  Long line = 0;
  Long formB = 0;
  bool withText1 = false;
};
inline constexpr std::array<CopiedMark, 10> kMarksFromFormB = {{
    {kSalaryIncome, FormB::kSalaryIncome, false},
    {kWidowSingleParent, FormB::kWidowSingleParent, false},
    {kSpouse, FormB::kSpouse, true},
    {kDependants, FormB::kDependants, false},
    {kMedical, FormB::kMedical, false},
    {kDonation, FormB::kDonation, false},
    {kHousingLoanCredit, FormB::kHousingLoanCredit, true},
    {kPoliticalDonationCredit, FormB::kPoliticalDonationCredit, false},
    {kHousingRetrofitCredit, FormB::kHousingRetrofitCredit, false},
    {kForeignTaxCredit, FormB::kForeignTaxCredit, false},
}};
// The "()" line takes the mark of form B's "()" line, and the text below as
// its name when that mark is "1".
inline constexpr std::string_view kUnnamedCreditMarkOne = "1";
inline constexpr std::string_view kUnnamedCreditName = "投資税額等";
// The name of the net-tax line is the return's reduction text (GetMen).
inline constexpr Long kReductionTextLine = kNetTax;
// The name of each other separately taxed kind gathered on line 14 when
// there are several.
inline constexpr std::string_view kSeveralSeparateKinds = "その他";
// The kinds of separately taxed income the amended table names, 1 to 7.
inline constexpr std::array<std::string_view, 7> kSeparateKindLabels = {
    "短期譲渡", "長期譲渡", "株式等の譲渡等", "上場株式等の配当等", "先物取引", "山林", "退職",
};
}  // namespace AmendedTable

// ---- Row IDs ----

// Where a row lies: a table and a line of it.
struct RowPlace {
  Table table = Table::A;
  Long line = 0;
};
// The line a row ID lands on: on form B when formB is set, else on form A;
// IDs 3401 and 3402 on the third table whatever the form. Nothing for an ID
// that has no line on that form (407 and 502 on form A) or is no row ID.
std::optional<RowPlace> PlaceOfRowId(Long id, bool formB);

// ---- Labels ----

// The labels of a table, line n at index n - 1: form A 49, form B 70 (see
// FormB::kLabels), third table 46, amended-return table 51.
std::span<const std::string_view> Labels(Table table);
// Label of line n of a table; empty when the table has no such label.
std::string_view Label(Table table, Long line);

// ---- The income summary's kinds ----

// The kinds of the form A income summary lines, line n at index n - 1.
inline constexpr std::array<Long, 6> kFormASummaryKinds = {
    IncomeKind::kSalary,    IncomeKind::kPublicPensions, IncomeKind::kOtherMiscellaneous,
    IncomeKind::kDividends, IncomeKind::kTemporary,      IncomeKind::kBusinessMiscellaneous,
};
// The form B income summary has one line per kind: kind n on line n, kinds 1
// to 22. These are the kinds of its first-table lines (the others, 12 to 21,
// are separately taxed), in line order.
inline constexpr std::array<Long, 12> kFormBComprehensiveKinds = {
    IncomeKind::kBusiness,           IncomeKind::kAgriculture,           IncomeKind::kRealEstate,
    IncomeKind::kInterest,           IncomeKind::kDividends,             IncomeKind::kSalary,
    IncomeKind::kPublicPensions,     IncomeKind::kOtherMiscellaneous,    IncomeKind::kShortTermCapitalGains,
    IncomeKind::kLongTermCapitalGains, IncomeKind::kTemporary,           IncomeKind::kBusinessMiscellaneous,
};
inline constexpr Long kFormBSummaryLines = IncomeKind::kLast;
// The income summary line of a kind on form A (1 to 6) or form B (the kind
// itself, 1 to 22); 0 when that form's summary has no line for it.
Long SummaryLineOfKind(Long kind, bool formB);

// ---- Row roles of the computation ----

// The line of each role of a first table, so that one body of code serves
// form A and form B. 0 means the form has no such line.
struct FormRowMap {
  Long firstReceipt = 0;
  Long lastReceipt = 0;
  Long firstIncome = 0;
  Long totalIncome = 0;          // 所得金額合計
  Long dividendIncome = 0;       // 所得・配当
  Long firstDeduction = 0;       // 社会保険料控除
  Long totalDeductions = 0;      // 所得控除合計
  Long taxableIncome = 0;        // 課税される所得金額
  Long taxOnTaxable = 0;         // ２１/２６に対する税額
  Long dividendCredit = 0;       // 配当控除, also the first credit line
  Long housingRetrofitCredit = 0;  // 住宅耐震改修特別控除, the last credit line
  Long netTax = 0;               // 差引所得税額
  Long disasterReduction = 0;    // 災害減免額
  Long baseTax = 0;              // 再差引所得税額（基準所得税額）
  Long foreignTaxCredit = 0;     // 外国税額控除
  Long refund = 0;               // 還付される税金
  Long spouseIncome = 0;         // 配偶者の合計所得金額
  Long lastRow = 0;
  Long paidByDueDate = 0;        // 申告期限までに納付する金額
  Long deferred = 0;             // 延納の届出額
  Long unpaidWithholding = 0;    // 未納付の源泉徴収税額 (form B only)
  Long lossCarriedForward = 0;   // 本年分で差引く繰越損失額 (form B only)

  // Lines found by their position relative to the mapped ones.
  constexpr Long basicDeduction() const { return totalDeductions - 5; }
  constexpr Long deductionSubtotal() const { return totalDeductions - 4; }
  constexpr Long reconstructionTax() const { return baseTax + 1; }
  constexpr Long incomeAndReconstructionTax() const { return foreignTaxCredit - 1; }
  constexpr Long withholding() const { return foreignTaxCredit + 1; }
  constexpr Long declaredTax() const { return foreignTaxCredit + 2; }  // form B only
  constexpr Long prepaidTax() const { return foreignTaxCredit + 3; }   // form B only
  constexpr Long amountToPay() const { return refund - 1; }
};

inline constexpr FormRowMap kFormAMap = {
    .firstReceipt = FormA::kSalaryReceipts,
    .lastReceipt = FormA::kTemporaryReceipts,
    .firstIncome = FormA::kSalaryIncome,
    .totalIncome = FormA::kTotalIncome,
    .dividendIncome = FormA::kDividendIncome,
    .firstDeduction = FormA::kSocialInsurance,
    .totalDeductions = FormA::kTotalDeductions,
    .taxableIncome = FormA::kTaxableIncome,
    .taxOnTaxable = FormA::kTaxOnTaxable,
    .dividendCredit = FormA::kDividendCredit,
    .housingRetrofitCredit = FormA::kHousingRetrofitCredit,
    .netTax = FormA::kNetTax,
    .disasterReduction = FormA::kDisasterReduction,
    .baseTax = FormA::kBaseTax,
    .foreignTaxCredit = FormA::kForeignTaxCredit,
    .refund = FormA::kRefund,
    .spouseIncome = FormA::kSpouseIncome,
    .lastRow = FormA::kRows,
    .paidByDueDate = FormA::kPaidByDueDate,
    .deferred = FormA::kDeferred,
};

inline constexpr FormRowMap kFormBMap = {
    .firstReceipt = FormB::kBusinessReceipts,
    .lastReceipt = FormB::kTemporaryReceipts,
    .firstIncome = FormB::kBusinessIncome,
    .totalIncome = FormB::kTotalIncome,
    .dividendIncome = FormB::kDividendIncome,
    .firstDeduction = FormB::kSocialInsurance,
    .totalDeductions = FormB::kTotalDeductions,
    .taxableIncome = FormB::kTaxableIncome,
    .taxOnTaxable = FormB::kTaxOnTaxable,
    .dividendCredit = FormB::kDividendCredit,
    .housingRetrofitCredit = FormB::kHousingRetrofitCredit,
    .netTax = FormB::kNetTax,
    .disasterReduction = FormB::kDisasterReduction,
    .baseTax = FormB::kBaseTax,
    .foreignTaxCredit = FormB::kForeignTaxCredit,
    .refund = FormB::kRefund,
    .spouseIncome = FormB::kSpouseIncome,
    .lastRow = FormB::kRows,
    .paidByDueDate = FormB::kPaidByDueDate,
    .deferred = FormB::kDeferred,
    .unpaidWithholding = FormB::kUnpaidWithholding,
    .lossCarriedForward = FormB::kLossCarriedForward,
};

// The map of the first table of form B (formB) or form A.
constexpr const FormRowMap& FirstTableMap(bool formB) { return formB ? kFormBMap : kFormAMap; }

// Row roles of the separate-taxation third table.
struct ThirdTableRowMap {
  Long firstReceipt = 0, lastReceipt = 0;
  Long firstIncome = 0, lastIncome = 0;
  Long firstTaxable = 0, lastTaxable = 0;
  Long firstTax = 0, lastTax = 0;
  Long taxTotal = 0;             // ７３～８０合計
  Long stockLossDeducted = 0;    // 株式等・５９、６０から差し引く繰越損失額
  Long lastRow = 0;
};

inline constexpr ThirdTableRowMap kThirdTableMap = {
    .firstReceipt = ThirdTable::kShortGeneralReceipts,
    .lastReceipt = ThirdTable::kRetirementReceipts,
    .firstIncome = ThirdTable::kShortGeneralIncome,
    .lastIncome = ThirdTable::kRetirementIncome,
    .firstTaxable = ThirdTable::kComprehensiveTaxable,
    .lastTaxable = ThirdTable::kRetirementTaxable,
    .firstTax = ThirdTable::kComprehensiveTax,
    .lastTax = ThirdTable::kRetirementTax,
    .taxTotal = ThirdTable::kTaxTotal,
    .stockLossDeducted = ThirdTable::kStockLossDeducted,
    .lastRow = ThirdTable::kFuturesLossCarried,
};

// Lines of the amended-return table that the computation reads and writes.
struct AmendedRowMap {
  Long firstTax = 0, lastTax = 0;  // 税額・２８対応 .. 税額・３０対応
  Long taxTotal = 0;               // ３１～３３合計
  Long declaredTaxIncrease = 0;    // 申告納税額増加額 (no label row)
  Long thirdPeriodIncrease = 0;    // 第３期分増加額 (no label row)
};

inline constexpr AmendedRowMap kAmendedTableMap = {
    .firstTax = AmendedTable::kFirstTax,
    .lastTax = AmendedTable::kLastTax,
    .taxTotal = AmendedTable::kTaxTotal,
    .declaredTaxIncrease = AmendedTable::kDeclaredTaxIncrease,
    .thirdPeriodIncrease = AmendedTable::kThirdPeriodIncrease,
};

// The relative positions the computation relies on hold on both forms.
static_assert(kFormAMap.basicDeduction() == FormA::kBasicDeduction);
static_assert(kFormAMap.deductionSubtotal() == FormA::kDeductionSubtotal);
static_assert(kFormAMap.reconstructionTax() == FormA::kReconstructionTax);
static_assert(kFormAMap.incomeAndReconstructionTax() == FormA::kIncomeAndReconstructionTax);
static_assert(kFormAMap.withholding() == FormA::kWithholding);
static_assert(kFormAMap.amountToPay() == FormA::kAmountToPay);
static_assert(kFormAMap.housingRetrofitCredit == kFormAMap.netTax - 1);
static_assert(kFormBMap.basicDeduction() == FormB::kBasicDeduction);
static_assert(kFormBMap.deductionSubtotal() == FormB::kDeductionSubtotal);
static_assert(kFormBMap.reconstructionTax() == FormB::kReconstructionTax);
static_assert(kFormBMap.incomeAndReconstructionTax() == FormB::kIncomeAndReconstructionTax);
static_assert(kFormBMap.withholding() == FormB::kWithholding);
static_assert(kFormBMap.declaredTax() == FormB::kDeclaredTax);
static_assert(kFormBMap.prepaidTax() == FormB::kPrepaidTax);
static_assert(kFormBMap.amountToPay() == FormB::kAmountToPay);
static_assert(kFormBMap.housingRetrofitCredit == kFormBMap.netTax - 1);

}  // namespace rudoru21::layout
