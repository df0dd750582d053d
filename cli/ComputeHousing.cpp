// The "housing" section of a description: read, entered through the housing
// loan credit's classes as the entry screens do, and reported.
#include "ComputeHousing.h"

#include <stdexcept>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "frame/mSYS.h"
#include "housing/CJyutakuKojyo1.h"
#include "housing/CJyutakuKojyo2.h"
#include "housing/CJyutakuKojyo3.h"
#include "housing/CJyutakuSyomeisyoT.h"
#include "housing/HousingTables2021.h"
#include "housing/mJyutakuKojyoT.h"
#include "store/CDB.h"
#include "store/Transaction.h"

namespace rudoru21::cli {

namespace {

using namespace reading;

constexpr int kFirstYear = 1980;  // residence years the credit kinds reach back to
constexpr int kLastYear = 2022;
constexpr std::int64_t kMaxArea = 99'999'999;
constexpr std::int64_t kMaxShare = 999'999'999;
constexpr std::size_t kMaxCertificates = 99;
constexpr std::size_t kMaxKinds = 6;
constexpr std::size_t kMaxDebtors = 3;

// The balance rows by their name in a description.
constexpr const char* kRowNames[] = {"house", "land", "house_and_land", "renovation"};
constexpr Long kHouseAndLand = 3;
constexpr Long kRenovationRow = 4;

const char* RowName(Long row) { return kRowNames[row - 1]; }

std::string RowNameList() { return "\"house\", \"land\", \"house_and_land\" or \"renovation\""; }

Long ReadRow(const json& v, const std::string& path) {
  const std::string name = ReadText(v, path);
  for (Long row = 1; row <= 4; ++row) {
    if (name == RowName(row)) return row;
  }
  throw InputError(path, "must be " + RowNameList() + " (got \"" + name + "\")");
}

Currency ReadPercent(const json& v, const std::string& path, int decimals) {
  return ReadDecimal(v, path, decimals, 0, 100, "a share in per cent");
}

// The house, the land or the renovation: the names of its date, price and
// areas in the description.
struct PartNames {
  const char* date;
  const char* price;
  const char* area;
  const char* residenceArea;
};

// "new_build" (注文住宅, 1) or "purchase" (分譲住宅 or 既存住宅, 2).
Long ReadContractKind(const json& v, const std::string& path) {
  const std::string kind = ReadText(v, path);
  if (kind == "new_build") return housing2021::kContractNewBuild;
  if (kind == "purchase") return housing2021::kContractPurchase;
  throw InputError(path, "must be \"new_build\" or \"purchase\" (got \"" + kind + "\")");
}

DwellingPartInput ReadPart(const json& v, const std::string& path, const PartNames& n,
                           std::initializer_list<std::string_view> known) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, known);
  DwellingPartInput part;
  if (v.contains(n.date)) part.date = ReadDate(v[n.date], path + "." + n.date, kFirstYear, kLastYear);
  if (v.contains(n.price)) part.price = ReadAmount(v[n.price], path + "." + n.price, false);
  if (n.area != nullptr && v.contains(n.area)) part.area = ReadArea(v[n.area], path + "." + n.area);
  if (v.contains(n.residenceArea)) {
    const std::string at = path + "." + n.residenceArea;
    part.residenceArea =
        n.area != nullptr ? ReadArea(v[n.residenceArea], at) : ReadAmount(v[n.residenceArea], at, false);
  }
  if (v.contains("share")) part.share = ReadShare(v["share"], path + ".share");
  if (v.contains("gift_special")) part.giftSpecial = ReadAmount(v["gift_special"], path + ".gift_special", false);
  if (v.contains("contract_date"))
    part.contractDate = ReadDate(v["contract_date"], path + ".contract_date", kFirstYear, kLastYear);
  if (v.contains("contract_kind")) part.contractKind = ReadContractKind(v["contract_kind"], path + ".contract_kind");
  return part;
}

// The credit of the year is for a dwelling first lived in by its end; a later
// date is a mistake, not a return without the credit.
void RefuseLaterResidence(const json& part, const std::string& path, const std::optional<Date>& movedIn) {
  if (!movedIn || movedIn->Year() <= kTaxYear) return;
  throw InputError(path + ".moved_in", ReadText(part["moved_in"], path + ".moved_in") + " is after " +
                                           std::to_string(kTaxYear) + ": the " + std::to_string(kTaxYear) +
                                           " return has no housing loan credit for a dwelling first lived in later");
}

void ReadRenovationCosts(const json& v, const std::string& path, RenovationCostsInput& costs) {
  const std::pair<const char*, Currency*> members[] = {
      {"specified_cost", &costs.specifiedCost},          {"subsidies", &costs.subsidies},
      {"energy_saving_cost", &costs.energySaving},       {"durability_cost", &costs.durability},
      {"multi_generation_cost", &costs.multiGeneration},
  };
  for (const auto& [name, target] : members) {
    if (v.contains(name)) *target = ReadAmount(v[name], path + "." + name, false);
  }
}

DebtorInput ReadDebtor(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path,
                      {"name", "house_share", "land_share", "own_funds", "sole_loan", "sole_balance", "burden_share"});
  DebtorInput d;
  if (v.contains("name")) d.name = ReadShortText(v["name"], path + ".name");
  if (v.contains("house_share")) d.houseShare = ReadShare(v["house_share"], path + ".house_share");
  if (v.contains("land_share")) d.landShare = ReadShare(v["land_share"], path + ".land_share");
  if (v.contains("own_funds")) d.ownFunds = ReadAmount(v["own_funds"], path + ".own_funds", false);
  if (v.contains("sole_loan")) d.soleLoan = ReadAmount(v["sole_loan"], path + ".sole_loan", false);
  if (v.contains("sole_balance")) d.soleBalance = ReadAmount(v["sole_balance"], path + ".sole_balance", false);
  if (v.contains("burden_share")) d.burdenShare = ReadPercent(v["burden_share"], path + ".burden_share", 2);
  return d;
}

JointDebtInput ReadJointDebt(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"for", "amount", "balance", "debtors"});
  JointDebtInput j;
  if (v.contains("for")) j.row = ReadRow(v["for"], path + ".for");
  if (!v.contains("amount")) throw InputError(path + ".amount", "is required (the amount of the joint debt)");
  j.amount = ReadAmount(v["amount"], path + ".amount", false);
  if (v.contains("balance")) j.balance = ReadAmount(v["balance"], path + ".balance", false);
  if (!v.contains("debtors")) throw InputError(path + ".debtors", "is required (the taxpayer first)");
  const json& list = v["debtors"];
  if (!list.is_array() || list.empty() || list.size() > kMaxDebtors) {
    throw InputError(path + ".debtors", "must be a list of 1 to 3 debtors, the taxpayer first");
  }
  Currency givenShares;
  for (std::size_t i = 0; i < list.size(); ++i) {
    j.debtors.push_back(ReadDebtor(list[i], path + ".debtors[" + std::to_string(i) + "]"));
    givenShares += j.debtors.back().burdenShare.value_or(Currency(0));
  }
  if (givenShares > Currency(100)) {
    throw InputError(path + ".debtors", "the burden shares add up to " + givenShares.ToString() +
                                            " %: the debtors' shares of one debt are at most 100 % together");
  }
  return j;
}

CertificateInput ReadCertificate(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path,
                      {"for", "balance", "lender", "lender_address", "initial_date", "initial_amount",
                       "repayment_start", "repayment_end", "years", "months", "certified_on", "kinds"});
  CertificateInput c;
  if (!v.contains("for")) throw InputError(path + ".for", "is required (" + RowNameList() + ")");
  c.row = ReadRow(v["for"], path + ".for");
  if (!v.contains("balance")) throw InputError(path + ".balance", "is required (the year-end balance)");
  c.balance = ReadAmount(v["balance"], path + ".balance", false);
  if (v.contains("lender")) c.lender = ReadShortText(v["lender"], path + ".lender");
  if (v.contains("lender_address")) c.lenderAddress = ReadShortText(v["lender_address"], path + ".lender_address");
  if (v.contains("initial_amount")) c.initialAmount = ReadAmount(v["initial_amount"], path + ".initial_amount", false);
  const std::pair<const char*, std::optional<Date>*> dates[] = {
      {"initial_date", &c.initialDate}, {"repayment_start", &c.repaymentStart}, {"certified_on", &c.certifiedOn}};
  for (const auto& [name, target] : dates) {
    if (v.contains(name)) *target = ReadDate(v[name], path + "." + name, kFirstYear, kLastYear);
  }
  if (v.contains("repayment_end"))
    c.repaymentEnd = ReadDate(v["repayment_end"], path + ".repayment_end", kFirstYear, 2099);
  if (v.contains("years"))
    c.years = static_cast<Long>(ReadWhole(v["years"], path + ".years", 0, 99, "a number of years"));
  if (v.contains("months"))
    c.months = static_cast<Long>(ReadWhole(v["months"], path + ".months", 0, 11, "a number of months"));
  if (v.contains("kinds")) {
    const json& kinds = v["kinds"];
    if (!kinds.is_array() || kinds.size() > kMaxKinds)
      throw InputError(path + ".kinds", "must be a list of up to 6 texts");
    for (std::size_t i = 0; i < kinds.size(); ++i)
      c.kinds.push_back(ReadShortText(kinds[i], path + ".kinds[" + std::to_string(i) + "]"));
  }
  return c;
}

// The residence-use share of a part comes from its whole and residential
// areas (or costs), or from residence_share; without them it would be 0 and
// the part's loan would earn no credit.
void RequireResidenceUse(const json& part, const std::string& path, std::pair<const char*, const char*> measures,
                         const json& housing, const char* shareMember) {
  const bool shareGiven =
      shareMember != nullptr && housing.contains("residence_share") && housing["residence_share"].contains(shareMember);
  if (shareGiven) return;
  for (const char* measure : {measures.first, measures.second}) {
    if (!part.contains(measure)) {
      throw InputError(path + "." + measure,
                       std::string("is required: the residence-use share comes from ") + measures.first + " and " +
                           measures.second +
                           (shareMember != nullptr ? std::string(" (or residence_share.") + shareMember + ")" : ""));
    }
  }
}

// A loan row must belong to the dwelling: a house has rows 1 to 3, a
// renovation row 4.
void RequireRowOfDwelling(Long row, bool renovation, const std::string& path) {
  if ((row == kRenovationRow) != renovation) {
    throw InputError(path, std::string("the ") + RowName(row) + " loan needs \"dwelling\": \"" +
                               (renovation ? "house" : "renovation") + "\"");
  }
}

// The year-end balance of each row: as the description gives it, or as its
// certificates add up; where both are given they must agree.
void SettleBalances(const json& v, HousingInput& h) {
  std::array<Currency, 4> certified{};
  std::array<bool, 4> hasCertificates{};
  for (const CertificateInput& c : h.certificates) {
    certified[c.row - 1] += c.balance;
    hasCertificates[c.row - 1] = true;
  }
  const auto settle = [&](Long row, std::optional<Currency>& balance, const std::string& path) {
    const std::size_t i = static_cast<std::size_t>(row - 1);
    if (!balance) {
      if (!hasCertificates[i]) throw InputError(path, "is required (or give the loan's certificates)");
      balance = certified[i];
    } else if (hasCertificates[i] && *balance != certified[i]) {
      throw InputError(path, Grouped(balance->WholeYen()) + " differs from the total " +
                                 Grouped(certified[i].WholeYen()) + " of the " + RowName(row) + " loan's certificates");
    }
  };
  std::array<bool, 4> listed{};
  if (v.contains("loans")) {
    const json& loans = v["loans"];
    if (!loans.is_array()) throw InputError("housing.loans", "must be a list, not " + TypeName(loans));
    for (std::size_t i = 0; i < loans.size(); ++i) {
      const std::string path = "housing.loans[" + std::to_string(i) + "]";
      RequireObject(loans[i], path);
      RequireKnownMembers(loans[i], path, {"for", "balance"});
      if (!loans[i].contains("for")) throw InputError(path + ".for", "is required (" + RowNameList() + ")");
      const Long row = ReadRow(loans[i]["for"], path + ".for");
      RequireRowOfDwelling(row, h.renovation, path + ".for");
      if (listed[row - 1]) throw InputError(path + ".for", std::string("the ") + RowName(row) + " loan appears twice");
      if (h.jointDebt && h.jointDebt->row == row) {
        throw InputError(path + ".for",
                         std::string("the ") + RowName(row) + " loan is the joint debt; give its balance there");
      }
      listed[row - 1] = true;
      std::optional<Currency>& balance = h.balances[row - 1];
      if (loans[i].contains("balance")) balance = ReadAmount(loans[i]["balance"], path + ".balance", false);
      settle(row, balance, path + ".balance");
    }
  }
  if (h.jointDebt) settle(h.jointDebt->row, h.jointDebt->balance, "housing.joint_debt.balance");
  // Certificates of a loan the description does not list give its balance.
  for (Long row = 1; row <= 4; ++row) {
    const std::size_t i = static_cast<std::size_t>(row - 1);
    const bool joint = h.jointDebt && h.jointDebt->row == row;
    if (hasCertificates[i] && !listed[i] && !joint) h.balances[i] = certified[i];
  }
}

// ---------------------------------------------------------------------------
// Entering the section

void EnterShare(CJyutakuKojyo2& balances, Long row, const ShareInput& share) {
  balances.SetBunsi(row, share.numerator);
  balances.SetBunbo(row, share.denominator);
}

void EnterDwelling(const HousingInput& h, CJyutakuKojyo1& k, CJyutakuKojyo2& b) {
  k.SetShintikuFlg(h.renovation ? 2 : 1);
  k.SetOpt4Flg(h.creditKind);
  k.SetTokuteiSyutoku(h.specifiedAcquisition ? 1 : 0);
  k.SetTokubetuTokutei(h.specialSpecifiedAcquisition ? 1 : 0);
  k.SetKDate(h.house.date.value_or(Date()));
  k.SetKSyutoku(h.house.price);
  k.SetKMen(h.house.area);
  k.SetKUtiMen(h.house.residenceArea);
  k.SetTDate(h.land.date.value_or(Date()));
  k.SetTSyutoku(h.land.price);
  k.SetTMen(h.land.area);
  k.SetTUtiMen(h.land.residenceArea);
  k.SetKKeiyakuDate(h.house.contractDate.value_or(Date()));
  k.SetKKeiyakuKbn(h.house.contractKind);
  k.SetZDate(h.works.date.value_or(Date()));
  k.SetZHiyo(h.works.price);
  k.SetZUtiHiyo(h.works.residenceArea);
  k.SetZMen(h.works.area);
  k.SetZKeiyakuDate(h.works.contractDate.value_or(Date()));
  const RenovationCostsInput& c = h.renovationCosts;
  k.SetKHiyo(c.specifiedCost);
  k.SetKofukin(c.subsidies);
  k.SetTokuteiDannetu(c.energySaving);
  k.SetTaikyu(c.durability);
  k.SetTasetai(c.multiGeneration);
  EnterShare(b, 1, h.house.share);
  EnterShare(b, 2, h.land.share);
  EnterShare(b, kRenovationRow, h.works.share);
  b.SetZouyoTokuCur(1, h.house.giftSpecial);
  b.SetZouyoTokuCur(2, h.land.giftSpecial);
  b.SetZouyoTokuCur(kRenovationRow, h.works.giftSpecial);
  const bool ratiosEntered = h.houseResidenceShare || h.landResidenceShare;
  b.SetRateInputFlg(ratiosEntered ? 1 : 0);
  if (ratiosEntered) {
    b.SetKyojyuWariai(1, h.houseResidenceShare.value_or(Currency(100)));
    b.SetKyojyuWariai(2, h.landResidenceShare.value_or(Currency(100)));
  }
}

// The joint debt divided among the debtors; the taxpayer's burden share and
// balance go into the joint loan's balance row, as the joint-debt schedule's
// screen carries them.
void EnterJointDebt(const JointDebtInput& j, CJyutakuKojyo1& k, CJyutakuKojyo2& b) {
  CJyutakuKojyo3 debt;
  for (std::size_t i = 0; i < j.debtors.size(); ++i) {
    const DebtorInput& d = j.debtors[i];
    const Long row = static_cast<Long>(i + 1);
    if (row == 2) k.SetKName1(d.name);
    if (row == 3) k.SetKName2(d.name);
    debt.SetName(row, d.name);
    debt.SetKBunsi(row, d.houseShare.numerator);
    debt.SetKBunbo(row, d.houseShare.denominator);
    debt.SetTBunsi(row, d.landShare.numerator);
    debt.SetTBunbo(row, d.landShare.denominator);
    debt.SetFutan(row, d.ownFunds);
    debt.SetTandokuSaimu(row, d.soleLoan);
    debt.SetTandokuZandaka(row, d.soleBalance);
  }
  const Long total = mJyutakuKojyoT::kJointTotalRow;
  debt.SetRentaiSaimu(total, j.amount);
  debt.SetRentaiZandaka(total, j.balance.value_or(Currency(0)));
  for (std::size_t i = 0; i < j.debtors.size(); ++i) {
    const Long row = static_cast<Long>(i + 1);
    debt.SetFutanWariai(row, j.debtors[i].burdenShare.value_or(debt.FutanWariaiCalc(row)));
  }
  const Long taxpayer = 1;
  b.SetZandaka1(j.row, debt.RentaiZandaka(total) + debt.TandokuZandaka(taxpayer));
  b.SetFutanWariai(j.row, debt.FutanWariai(taxpayer));
  b.SetZandaka2(j.row, debt.KariireZandaka(taxpayer));
}

void EnterBalances(const HousingInput& h, CJyutakuKojyo1& k, CJyutakuKojyo2& b) {
  b.SetRentaiFlg(h.jointDebt ? 1 : 0);
  for (Long row = 1; row <= 4; ++row) {
    const Currency balance = h.balances[row - 1].value_or(Currency(0));
    b.SetZandaka1(row, balance);
    if (h.jointDebt) {
      b.SetFutanWariai(row, Currency(100));
      b.SetZandaka2(row, balance);
    }
  }
  if (h.jointDebt) EnterJointDebt(*h.jointDebt, k, b);
}

// The certificate lines replace the return's stored lines, all or none.
void StoreCertificates(const std::vector<CertificateInput>& certificates) {
  store::Transaction tx(*CDB().MyDataBase());
  CJyutakuSyomeisyoT line;
  if (line.ReMove() != 0) throw std::runtime_error("the balance certificates cannot be removed");
  for (std::size_t i = 0; i < certificates.size(); ++i) {
    const CertificateInput& c = certificates[i];
    line.SetSyoriGyoNumber(static_cast<Long>(i + 1));
    line.Clear();
    line.SetUtiwake(c.row);
    line.SetZandaka(c.balance);
    line.SetName(c.lender);
    line.SetAddress(c.lenderAddress);
    line.SetTosyoDate(c.initialDate.value_or(Date()));
    line.SetTosyoKingaku(c.initialAmount);
    line.SetStartDate(c.repaymentStart.value_or(Date()));
    line.SetEndDate(c.repaymentEnd.value_or(Date()));
    line.SetYear(c.years);
    line.SetMonth(c.months);
    line.SetSyomeiDate(c.certifiedOn.value_or(Date()));
    void (CJyutakuSyomeisyoT::*const kinds[])(const std::string&) = {
        &CJyutakuSyomeisyoT::SetKubun1, &CJyutakuSyomeisyoT::SetKubun2, &CJyutakuSyomeisyoT::SetKubun3,
        &CJyutakuSyomeisyoT::SetKubun4, &CJyutakuSyomeisyoT::SetKubun5, &CJyutakuSyomeisyoT::SetKubun6};
    for (std::size_t n = 0; n < c.kinds.size(); ++n) (line.*kinds[n])(c.kinds[n]);
    if (line.Save() != 0) throw std::runtime_error("the balance certificate " + std::to_string(i + 1) + " cannot be stored");
  }
  tx.Commit();
}

// ---------------------------------------------------------------------------
// Reporting

// A balance row is reported when it holds a price or a balance.
bool RowInUse(const CJyutakuKojyo2& b, Long row) { return b.Taika2(row) != 0 || b.Zandaka1(row) != 0; }

void AddBalanceRows(std::vector<ScheduleFigure>& figures) {
  const CJyutakuKojyo2 b;
  for (Long row = 1; row <= 4; ++row) {
    if (!RowInUse(b, row)) continue;
    const std::string name = RowName(row);
    figures.push_back({name + ".price", b.Taika2(row)});
    figures.push_back({name + ".year_end_balance", b.Zandaka1(row)});
    figures.push_back({name + ".burden_share", b.FutanWariai(row)});
    figures.push_back({name + ".balance_after_share", b.Zandaka2(row)});
    figures.push_back({name + ".residence_share", b.KyojyuWariai(row)});
    figures.push_back({name + ".residential_balance", b.Zandaka3(row)});
  }
}

void AddDebtors(std::vector<ScheduleFigure>& figures) {
  const CJyutakuKojyo3 j;
  for (Long row = 1; row <= mJyutakuKojyoT::kDebtorRows; ++row) {
    if (j.Name(row).empty() && j.STaika(row) == 0 && j.FutanWariai(row) == 0) continue;
    const std::string name = "debtor" + std::to_string(row);
    figures.push_back({name + ".name", j.Name(row)});
    figures.push_back({name + ".burden", j.Kariire(row)});
    figures.push_back({name + ".burden_share_computed", j.FutanWariaiCalc(row)});
    figures.push_back({name + ".burden_share", j.FutanWariai(row)});
    figures.push_back({name + ".balance", j.KariireZandaka(row)});
  }
}

// The stored certificate lines, read back one by one.
void AddCertificates(std::vector<ScheduleFigure>& figures) {
  CJyutakuSyomeisyoT line;
  const Long stored = line.ListCreate();
  if (stored < 0) throw std::runtime_error("the balance certificates cannot be read");
  figures.push_back({"certificates", std::int64_t{stored}});
  for (Long n = 1; n <= stored; ++n) {
    line.SetSyoriGyoNumber(n);
    if (line.Create() != 1) throw std::runtime_error("the balance certificate " + std::to_string(n) + " cannot be read");
    const std::string name = "certificate" + std::to_string(n);
    const Long row = line.Utiwake();
    figures.push_back({name + ".for", std::string(row >= 1 && row <= 4 ? RowName(row) : "")});
    figures.push_back({name + ".lender", line.Name()});
    figures.push_back({name + ".balance", line.Zandaka()});
  }
  line.SetSyoriGyoNumber(0);
}

}  // namespace

ShareInput ReadShare(const json& v, const std::string& path) {
  if (!v.is_array() || v.size() != 2)
    throw InputError(path, "must be a list of two whole numbers [numerator, denominator]");
  ShareInput share;
  share.numerator = Currency(ReadWhole(v[0], path + "[0]", 1, kMaxShare, "a numerator"));
  share.denominator = Currency(ReadWhole(v[1], path + "[1]", 1, kMaxShare, "a denominator"));
  if (share.numerator > share.denominator) throw InputError(path, "the numerator cannot exceed the denominator");
  return share;
}

Currency ReadArea(const json& v, const std::string& path) {
  return ReadDecimal(v, path, 2, 0, kMaxArea, "an area in square metres");
}

void RefusePartAboveWhole(const json& v, const std::string& path, const char* partMember, Currency part,
                          const char* wholeMember, Currency whole) {
  if (!v.contains(partMember) || !v.contains(wholeMember) || part <= whole) return;
  throw InputError(path + "." + partMember, part.ToString() + " is more than " + wholeMember + " " +
                                                whole.ToString() + ", of which it is a part");
}

HousingInput ReadHousing(const json& v) {
  const std::string path = "housing";
  RequireObject(v, path);
  RequireKnownMembers(v, path,
                      {"dwelling", "credit_kind", "specified_acquisition", "special_specified_acquisition", "house",
                       "land", "renovation", "residence_share", "loans", "joint_debt", "certificates"});
  HousingInput h;
  if (v.contains("dwelling")) {
    const std::string dwelling = ReadText(v["dwelling"], path + ".dwelling");
    if (dwelling != "house" && dwelling != "renovation") {
      throw InputError(path + ".dwelling", "must be \"house\" or \"renovation\" (got \"" + dwelling + "\")");
    }
    h.renovation = dwelling == "renovation";
  }
  if (v.contains("credit_kind")) {
    h.creditKind = static_cast<Long>(ReadWhole(v["credit_kind"], path + ".credit_kind", 1, 8, "a credit kind"));
  }
  if (v.contains("specified_acquisition")) {
    h.specifiedAcquisition = ReadBool(v["specified_acquisition"], path + ".specified_acquisition");
  }
  if (v.contains("special_specified_acquisition")) {
    h.specialSpecifiedAcquisition =
        ReadBool(v["special_specified_acquisition"], path + ".special_specified_acquisition");
  }
  const char* other = h.renovation ? "house" : "renovation";
  for (const char* member : {"house", "land", "renovation", "residence_share"}) {
    const bool ofRenovation = std::string_view(member) == "renovation";
    if (v.contains(member) && ofRenovation != h.renovation) {
      throw InputError(path + "." + member, std::string("needs \"dwelling\": \"") + other + "\"");
    }
  }
  if (h.renovation) {
    if (!v.contains("renovation"))
      throw InputError(path + ".renovation", "is required for \"dwelling\": \"renovation\"");
    const json& r = v["renovation"];
    h.works = ReadPart(r, path + ".renovation", {"moved_in", "cost", nullptr, "residence_cost"},
                       {"moved_in", "cost", "residence_cost", "floor_area", "contract_date", "share", "gift_special",
                        "specified_cost", "subsidies", "energy_saving_cost", "durability_cost",
                        "multi_generation_cost"});
    if (r.contains("floor_area")) h.works.area = ReadArea(r["floor_area"], path + ".renovation.floor_area");
    ReadRenovationCosts(r, path + ".renovation", h.renovationCosts);
    if (!h.works.date) throw InputError(path + ".renovation.moved_in", "is required (it decides the credit's band)");
    RefuseLaterResidence(r, path + ".renovation", h.works.date);
    RequireResidenceUse(r, path + ".renovation", {"cost", "residence_cost"}, v, nullptr);
    RefusePartAboveWhole(r, path + ".renovation", "residence_cost", h.works.residenceArea, "cost", h.works.price);
  } else {
    if (!v.contains("house")) throw InputError(path + ".house", "is required (at least its \"moved_in\" date)");
    const json& house = v["house"];
    h.house = ReadPart(house, path + ".house", {"moved_in", "price", "floor_area", "residence_floor_area"},
                       {"moved_in", "price", "floor_area", "residence_floor_area", "share", "gift_special",
                        "contract_date", "contract_kind"});
    if (!h.house.date) throw InputError(path + ".house.moved_in", "is required (it decides the credit's band)");
    RefuseLaterResidence(house, path + ".house", h.house.date);
    RequireResidenceUse(house, path + ".house", {"floor_area", "residence_floor_area"}, v, "house");
    RefusePartAboveWhole(house, path + ".house", "residence_floor_area", h.house.residenceArea, "floor_area",
                         h.house.area);
    if (v.contains("land")) {
      const json& land = v["land"];
      h.land = ReadPart(land, path + ".land", {"acquired", "price", "area", "residence_area"},
                        {"acquired", "price", "area", "residence_area", "share", "gift_special"});
      if (h.land.price != 0) RequireResidenceUse(land, path + ".land", {"area", "residence_area"}, v, "land");
      RefusePartAboveWhole(land, path + ".land", "residence_area", h.land.residenceArea, "area", h.land.area);
    }
    if (v.contains("residence_share")) {
      const json& r = v["residence_share"];
      RequireObject(r, path + ".residence_share");
      RequireKnownMembers(r, path + ".residence_share", {"house", "land"});
      if (r.contains("house")) h.houseResidenceShare = ReadPercent(r["house"], path + ".residence_share.house", 1);
      if (r.contains("land")) h.landResidenceShare = ReadPercent(r["land"], path + ".residence_share.land", 1);
    }
  }
  if (v.contains("joint_debt")) {
    h.jointDebt = ReadJointDebt(v["joint_debt"], path + ".joint_debt");
    RequireRowOfDwelling(h.jointDebt->row, h.renovation, path + ".joint_debt.for");
  }
  if (v.contains("certificates")) {
    const json& list = v["certificates"];
    if (!list.is_array() || list.size() > kMaxCertificates) {
      throw InputError(path + ".certificates", "must be a list of up to 99 certificates");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string at = path + ".certificates[" + std::to_string(i) + "]";
      h.certificates.push_back(ReadCertificate(list[i], at));
      RequireRowOfDwelling(h.certificates.back().row, h.renovation, at + ".for");
    }
  }
  SettleBalances(v, h);
  return h;
}

void EnterHousing(const ComputeDescription& d) {
  const std::optional<HousingInput>& housing = d.housing;
  // The description states the whole schedule: what an earlier run entered goes.
  mJyutakuKojyoT::Main().Clear();
  mJyutakuKojyoT::Balances().Clear();
  mJyutakuKojyoT::JointDebt().Clear();
  CJyutakuKojyo1 k;
  CJyutakuKojyo2 b;
  if (housing) {
    EnterDwelling(*housing, k, b);
    EnterBalances(*housing, k, b);
  }
  k.Calculate();
  k.Reflect();
  StoreCertificates(housing ? housing->certificates : std::vector<CertificateInput>{});
}

void ReportHousing(ReturnReport& report) {
  const CJyutakuKojyo1 k;
  const CJyutakuKojyo2 b;
  std::vector<ScheduleFigure> figures = {{"credit_kind", std::int64_t{k.Opt4Flg()}},
                                         {"band_code", std::int64_t{k.KojyoNo()}},
                                         {"limit", b.Jyogen()}};
  AddBalanceRows(figures);
  if (b.RentaiFlg() == 1) AddDebtors(figures);
  figures.push_back({"balance", k.Zandaka()});
  if (mJyutakuKojyoT::InUse()) {
    const mJyutakuKojyoT::CreditCondition unmet = mJyutakuKojyoT::UnmetCondition();
    figures.push_back({"conditions", std::string(mJyutakuKojyoT::CreditConditionText(unmet))});
  }
  figures.push_back({"credit", k.Kojyo()});
  AddCertificates(figures);
  report.schedules.push_back({"housing", std::move(figures)});
}

}  // namespace rudoru21::cli
