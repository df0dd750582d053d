/*
 * Holds the label lists of the four tables of the return form and the map from row IDs to form A
 * and form B lines, and answers lookups on them. Labels and Label give a table's label by 1-based
 * line, PlaceOfRowId turns a form-independent row ID into a table and line, and SummaryLineOfKind
 * gives a kind's income summary line. The static_asserts tie each list's length to the line counts
 * declared in the header, so a label added to one side without the other stops the build instead
 * of shifting later labels. Nothing is written after start-up; every function reads constant
 * tables only.
 */
#include "declaration/FormLayout.h"

#include <algorithm>
#include <iterator>

namespace rudoru21::layout {
namespace {

// Labels of the printed lines, in line order. Form B carries two labels past
// its last stored line (the amended-return increases) and one empty text.
constexpr std::string_view kFormALabels[] = {
    "収入・給与",  // 1
    "収入・雑公的年金等",  // 2
    "収入・業務",  // 3
    "収入・雑その他",  // 4
    "収入・配当",  // 5
    "収入・一時",  // 6
    "所得・給与",  // 7
    "所得・雑公的年金等",  // 8
    "所得・雑業務",  // 9
    "所得・雑その他",  // 10
    "所得・雑合計",  // 11
    "所得・配当",  // 12
    "所得・一時",  // 13
    "所得金額合計",  // 14
    "社会保険料控除",  // 15
    "小規模企業共済等掛金控除",  // 16
    "生命保険料控除",  // 17
    "地震保険料控除",  // 18
    "寡婦、ひとり親控除",  // 19
    "勤労学生、障害者控除",  // 20
    "配偶者（特別）控除",  // 21
    "扶養控除",  // 22
    "基礎控除",  // 23
    "６から１５までの計",  // 24
    "雑損控除",  // 25
    "医療費控除",  // 26
    "寄附金控除",  // 27
    "所得控除合計",  // 28
    "課税される所得金額",  // 29
    "２１に対する税額",  // 30
    "配当控除",  // 31
    "住宅借入金等特別控除",  // 32
    "政党等寄附金特別控除",  // 33
    "住宅耐震改修特別控除",  // 34
    "差引所得税額",  // 35
    "災害減免額",  // 36
    "再差引所得税額（基準所得税額）",  // 37
    "復興特別所得税の額",  // 38
    "所得税および復興特別所得税の額",  // 39
    "外国税額控除",  // 40
    "源泉徴収税額",  // 41
    "申告納税額：納める税金",  // 42
    "申告納税額：還付される税金",  // 43
    "公的年金以外の合計所得",  // 44
    "配偶者の合計所得金額",  // 45
    "雑所得・一時所得の源泉徴収税額の合計額",  // 46
    "未納付の源泉徴収税額",  // 47
    "申告期限までに納付する金額",  // 48
    "延納の届出額",  // 49
};
// Index n - 1 holds line n. The 70 entries are the 67 stored lines, then the two increase labels
// and one empty text, so the size check below compares against FormB::kLabels and not
// FormB::kRows.
constexpr std::string_view kFormBLabels[] = {
    "収入・営業等",  // 1
    "収入・農業",  // 2
    "収入・不動産",  // 3
    "収入・利子",  // 4
    "収入・配当",  // 5
    "収入・給与",  // 6
    "収入・雑公的年金等",  // 7
    "収入・雑業務",  // 8
    "収入・雑その他",  // 9
    "収入・総合短期",  // 10
    "収入・総合長期",  // 11
    "収入・一時",  // 12
    "所得・営業等",  // 13
    "所得・農業",  // 14
    "所得・不動産",  // 15
    "所得・利子",  // 16
    "所得・配当",  // 17
    "所得・給与",  // 18
    "所得・雑公的年金等",  // 19
    "所得・雑業務",  // 20
    "所得・雑その他",  // 21
    "所得・雑合計",  // 22
    "所得・総合一時",  // 23
    "所得金額合計",  // 24
    "社会保険料控除",  // 25
    "小規模企業共済等掛金控除",  // 26
    "生命保険料控除",  // 27
    "地震保険料控除",  // 28
    "寡婦、ひとり親控除",  // 29
    "勤労学生、障害者控除",  // 30
    "配偶者（特別）控除",  // 31
    "扶養控除",  // 32
    "基礎控除",  // 33
    "１０～２０までの計",  // 34
    "雑損控除",  // 35
    "医療費控除",  // 36
    "寄附金控除",  // 37
    "所得控除合計",  // 38
    "課税される所得金額",  // 39
    "２６に対する税額",  // 40
    "配当控除",  // 41
    "()",  // 42
    "住宅借入金等特別控除",  // 43
    "政党等寄附金特別控除",  // 44
    "住宅耐震改修特別控除",  // 45
    "差引所得税額",  // 46
    "災害減免額",  // 47
    "再差引所得税額（基準所得税額）",  // 48
    "復興特別所得税の額",  // 49
    "所得税および復興特別所得税の額",  // 50
    "外国税額控除",  // 51
    "源泉徴収税額",  // 52
    "申告納税額",  // 53
    "予定納税額",  // 54
    "納める税金",  // 55
    "還付される税金",  // 56
    "公的年金以外の合計所得",  // 57
    "配偶者の合計所得金額",  // 58
    "専従者給与(控除)額の合計額",  // 59
    "青色申告特別控除額",  // 60
    "雑所得・一時所得の源泉徴収税額の合計額",  // 61
    "未納付の源泉徴収税額",  // 62
    "本年分で差引く繰越損失額",  // 63
    "平均課税対象金額",  // 64
    "変動・臨時所得金額",  // 65
    "申告期限までに納付する金額",  // 66
    "延納の届出額",  // 67
    "申告納税額増加額",  // 68
    "第３期分増加額",  // 69
    "",  // 70
};
constexpr std::string_view kThirdTableLabels[] = {
    "収入・短期一般",  // 1
    "収入・短期軽減",  // 2
    "収入・長期一般",  // 3
    "収入・長期特定",  // 4
    "収入・長期軽課",  // 5
    "収入・株式未公開分",  // 6
    "収入・株式上場分",  // 7
    "収入・上場株式等の配当",  // 8
    "収入・先物取引",  // 9
    "収入・山林",  // 10
    "収入・退職",  // 11
    "所得・短期一般",  // 12
    "所得・短期軽減",  // 13
    "所得・長期一般",  // 14
    "所得・長期特定",  // 15
    "所得・長期軽課",  // 16
    "所得・株式未公開分",  // 17
    "所得・株式上場分",  // 18
    "所得・上場株式等の配当",  // 19
    "所得・先物取引",  // 20
    "所得・山林",  // 21
    "所得・退職",  // 22
    "課税所得・９対応",  // 23
    "課税所得・５４、５５対応",  // 24
    "課税所得・５６、５７、５８対応",  // 25
    "課税所得・５９、６０対応",  // 26
    "課税所得・６１対応",  // 27
    "課税所得・６２対応",  // 28
    "課税所得・６３対応",  // 29
    "課税所得・６４対応",  // 30
    "税額・６５対応",  // 31
    "税額・６６対応",  // 32
    "税額・６７対応",  // 33
    "税額・６８対応",  // 34
    "税額・６９対応",  // 35
    "税額・７０対応",  // 36
    "税額・７１対応",  // 37
    "税額・７２対応",  // 38
    "７３～８０合計",  // 39
    "株式等・５９、６０から差し引く繰越損失額",  // 40
    "株式等・翌年以後に繰り越される損失の金額",  // 41
    "先物取引・６１から差し引く繰越損失額",  // 42
    "先物取引・６２から差し引く繰越損失額",  // 43
    "先物取引・翌年以後に繰り越される損失の金額",  // 44
    "分離課税の差引金額の合計(通算後）",  // 45
    "分離課税の差引金額の合計(通算前）",  // 46
};
constexpr std::string_view kAmendedLabels[] = {
    "所得・営業等",  // 1
    "所得・農業",  // 2
    "所得・不動産",  // 3
    "所得・利子",  // 4
    "所得・配当",  // 5
    "所得・給与",  // 6
    "所得・雑公的年金等",  // 7
    "所得・雑業務",  // 8
    "所得・雑その他",  // 9
    "所得・雑合計",  // 10
    "所得・総合一時",  // 11
    "所得金額合計",  // 12
    "",  // 13
    "",  // 14
    "社会保険料控除",  // 15
    "小規模企業共済等掛金控除",  // 16
    "生命保険料控除",  // 17
    "地震保険料控除",  // 18
    "寡婦、ひとり親控除",  // 19
    "勤労学生、障害者控除",  // 20
    "配偶者（特別）控除",  // 21
    "扶養控除",  // 22
    "基礎控除",  // 23
    "１２～２２までの計",  // 24
    "雑損控除",  // 25
    "医療費控除",  // 26
    "寄附金控除",  // 27
    "所得控除合計",  // 28
    "課税所得・９対応",  // 29
    "課税所得・１０対応",  // 30
    "課税所得・１１対応",  // 31
    "税額・２８対応",  // 32
    "税額・２９対応",  // 33
    "税額・３０対応",  // 34
    "３１～３３合計",  // 35
    "配当控除",  // 36
    "()",  // 37
    "住宅借入金等特別控除",  // 38
    "政党等寄附金特別控除",  // 39
    "住宅耐震改修特別控除",  // 40
    "差引所得税額",  // 41
    "災害減免額",  // 42
    "再差引所得税額（基準所得税額）",  // 43
    "復興特別所得税の額",  // 44
    "所得税及び復興特別所得税の額",  // 45
    "外国税額控除",  // 46
    "源泉徴収税額",  // 47
    "申告納税額",  // 48
    "予定納税額",  // 49
    "納める税金",  // 50
    "還付される税金",  // 51
};

// Row IDs and the form A / form B lines they land on (0: none on that form).
struct RowIdLines {
  // A RowId value; each ID appears once, since PlaceOfRowId stops at the first match.
  Long id;
  // The line on form A, or 0 when the ID has no line there (as for kUnnamedCredit and
  // kFamilyEmployeeSalary).
  Long formA;
  Long formB;
};

// Lists the IDs that land on a first table. The third-table IDs 3401 and 3402 are absent because
// PlaceOfRowId handles them before it searches here. Entry order does not affect the result.
constexpr RowIdLines kRowIdLines[] = {
    {RowId::kCasualtyLoss, FormA::kCasualtyLoss, FormB::kCasualtyLoss},
    {RowId::kMedical, FormA::kMedical, FormB::kMedical},
    {RowId::kSocialInsurance, FormA::kSocialInsurance, FormB::kSocialInsurance},
    {RowId::kSmallBusinessMutualAid, FormA::kSmallBusinessMutualAid, FormB::kSmallBusinessMutualAid},
    {RowId::kLifeInsurance, FormA::kLifeInsurance, FormB::kLifeInsurance},
    {RowId::kEarthquakeInsurance, FormA::kEarthquakeInsurance, FormB::kEarthquakeInsurance},
    {RowId::kDonation, FormA::kDonation, FormB::kDonation},
    {RowId::kWidowSingleParent, FormA::kWidowSingleParent, FormB::kWidowSingleParent},
    {RowId::kWorkingStudentDisability, FormA::kWorkingStudentDisability, FormB::kWorkingStudentDisability},
    {RowId::kSpouse, FormA::kSpouse, FormB::kSpouse},
    {RowId::kDependants, FormA::kDependants, FormB::kDependants},
    {RowId::kBasicDeduction, FormA::kBasicDeduction, FormB::kBasicDeduction},
    {RowId::kWithholding, FormA::kWithholding, FormB::kWithholding},
    {RowId::kHousingLoanCredit, FormA::kHousingLoanCredit, FormB::kHousingLoanCredit},
    {RowId::kHousingRetrofitCredit, FormA::kHousingRetrofitCredit, FormB::kHousingRetrofitCredit},
    {RowId::kPoliticalDonationCredit, FormA::kPoliticalDonationCredit, FormB::kPoliticalDonationCredit},
    {RowId::kTaxOnTaxable, FormA::kTaxOnTaxable, FormB::kTaxOnTaxable},
    {RowId::kDividendCredit, FormA::kDividendCredit, FormB::kDividendCredit},
    {RowId::kUnnamedCredit, 0, FormB::kUnnamedCredit},
    {RowId::kSpouseIncome, FormA::kSpouseIncome, FormB::kSpouseIncome},
    {RowId::kFamilyEmployeeSalary, 0, FormB::kFamilyEmployeeSalary},
    {RowId::kMiscTemporaryWithholding, FormA::kMiscTemporaryWithholding, FormB::kMiscTemporaryWithholding},
    {RowId::kUnpaidWithholding, FormA::kUnpaidWithholding, FormB::kUnpaidWithholding},
};

// Each label count must match the line count of its table in the header. Form B is checked against
// its label count, which includes the three unstored entries.
static_assert(std::size(kFormALabels) == static_cast<std::size_t>(FormA::kRows));
static_assert(std::size(kFormBLabels) == static_cast<std::size_t>(FormB::kLabels));
static_assert(std::size(kThirdTableLabels) == static_cast<std::size_t>(ThirdTable::kRows));
static_assert(std::size(kAmendedLabels) == static_cast<std::size_t>(AmendedTable::kLabels));
// The amended table's named lines carry the labels of their form B lines.
static_assert(kAmendedLabels[AmendedTable::kTotalIncome - 1] == "所得金額合計");
static_assert(kAmendedLabels[AmendedTable::kTotalDeductions - 1] == "所得控除合計");
static_assert(kAmendedLabels[AmendedTable::kSpouse - 1] == "配偶者（特別）控除");
static_assert(kAmendedLabels[AmendedTable::kDeclaredTax - 1] == "申告納税額");
static_assert(kAmendedLabels[AmendedTable::kAmountToPay - 1] == "納める税金");
static_assert(kAmendedLabels[AmendedTable::kForeignTaxCredit - 1] == "外国税額控除");
static_assert(kAmendedLabels[AmendedTable::kGeneralTax - 1] == "税額・２８対応");

}  // namespace

// Searches kRowIdLines linearly. For example, RowId::kMedical (302) with formB set gives
// {Table::B, 36}, and without it gives {Table::A, 26}. RowId::kUnnamedCredit with formB clear
// finds 0 and gives nothing. An unlisted value such as 311 falls through to nothing.
std::optional<RowPlace> PlaceOfRowId(Long id, bool formB) {
  // Both forms share the third table, so formB is not consulted for these two IDs.
  if (id == RowId::kSeparateAfterOffset) return RowPlace{Table::Third, ThirdTable::kSeparateAfterOffset};
  if (id == RowId::kSeparateBeforeOffset) return RowPlace{Table::Third, ThirdTable::kSeparateBeforeOffset};
  for (const RowIdLines& e : kRowIdLines) {
    if (e.id != id) continue;
    const Long line = formB ? e.formB : e.formA;
    // A 0 line means the chosen form lacks that line. Returning here ends the search, which is
    // correct because no ID is listed twice.
    if (line == 0) return std::nullopt;
    return RowPlace{formB ? Table::B : Table::A, line};
  }
  return std::nullopt;
}

// Returns a view of a static array, so the span stays valid for the whole run.
std::span<const std::string_view> Labels(Table table) {
  switch (table) {
    case Table::A: return kFormALabels;
    case Table::B: return kFormBLabels;
    case Table::Third: return kThirdTableLabels;
    case Table::Amended: return kAmendedLabels;
  }
  // This is reached only for a Table value outside the four enumerators, which can come from a
  // cast. The empty span makes Label return empty for it.
  return {};
}

std::string_view Label(Table table, Long line) {
  const std::span<const std::string_view> labels = Labels(table);
  if (line < 1 || static_cast<std::size_t>(line) > labels.size()) return {};
  return labels[static_cast<std::size_t>(line) - 1];
}

Long SummaryLineOfKind(Long kind, bool formB) {
  if (formB) return kind >= 1 && kind <= kFormBSummaryLines ? kind : 0;
  const auto it = std::find(kFormASummaryKinds.begin(), kFormASummaryKinds.end(), kind);
  return it == kFormASummaryKinds.end() ? 0 : static_cast<Long>(it - kFormASummaryKinds.begin()) + 1;
}

}  // namespace rudoru21::layout
