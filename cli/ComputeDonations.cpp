#include "ComputeDonations.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/FormLayout.h"
#include "deductions/CSK_KifukinKojyoT.h"
#include "deductions/CSK_KifukinMeisaiT.h"
#include "deductions/CSK_SeitoKifukinKojyoT.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using namespace reading;

constexpr std::array<Long, 7> kDeductionTypes = {1, 3, 7, 8, 9, 10, 11};
constexpr std::array<Long, 5> kCreditTypes = {2, 4, 5, 6, 12};
constexpr Long kListSlots = 99;
constexpr int kReturnYear = 2021;

bool IsDeductionType(Long type) {
  return std::find(kDeductionTypes.begin(), kDeductionTypes.end(), type) != kDeductionTypes.end();
}
bool IsCreditType(Long type) { return std::find(kCreditTypes.begin(), kCreditTypes.end(), type) != kCreditTypes.end(); }

DonationItem ReadItem(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"type", "payee", "address", "amount", "date"});
  DonationItem item;
  if (!v.contains("type")) throw InputError(path + ".type", "is required");
  item.type = static_cast<Long>(ReadWhole(v["type"], path + ".type", 1, 12, "a donation type"));
  if (!IsDeductionType(item.type) && !IsCreditType(item.type)) {
    throw InputError(path + ".type", "must be a donation type: 1, 3, 7 to 11 (deduction) or 2, 4, 5, 6, 12 (credits)");
  }
  if (v.contains("payee")) item.payee = ReadShortText(v["payee"], path + ".payee", 200);
  if (v.contains("address")) item.address = ReadShortText(v["address"], path + ".address", 200);
  if (!v.contains("amount")) throw InputError(path + ".amount", "is required");
  item.amount = ReadAmount(v["amount"], path + ".amount", false);
  if (item.amount == 0) throw InputError(path + ".amount", "must be above 0 (the list ends at an empty amount)");
  if (v.contains("date")) item.date = ReadDate(v["date"], path + ".date", kReturnYear, kReturnYear);
  return item;
}

std::vector<DonationItem> ReadItems(const json& v, const std::string& path) {
  RequireList(v, path);
  std::vector<DonationItem> items;
  std::size_t deduction = 0, credits = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    DonationItem item = ReadItem(v[i], at);
    if (++(IsDeductionType(item.type) ? deduction : credits) > static_cast<std::size_t>(kListSlots)) {
      throw InputError(at, "the list keeps at most " + std::to_string(kListSlots) + " donations of each group");
    }
    items.push_back(std::move(item));
  }
  return items;
}

// The properties of one group of the list.
struct ListGroup {
  void (CSK_KifukinMeisaiT::*setType)(Long, Long);
  void (CSK_KifukinMeisaiT::*setName)(Long, const std::string&);
  void (CSK_KifukinMeisaiT::*setAddress)(Long, const std::string&);
  void (CSK_KifukinMeisaiT::*setKingaku)(Long, Currency);
  void (CSK_KifukinMeisaiT::*setDate)(Long, Date);
  void (CSK_KifukinMeisaiT::*setKubun)(Long, Long);
};
constexpr ListGroup kDeductionGroup = {
    &CSK_KifukinMeisaiT::SetKifukinMeisaiTokutei_Type,    &CSK_KifukinMeisaiT::SetKifukinMeisaiTokutei_Name,
    &CSK_KifukinMeisaiT::SetKifukinMeisaiTokutei_Address, &CSK_KifukinMeisaiT::SetKifukinMeisaiTokutei_Kingaku,
    &CSK_KifukinMeisaiT::SetKifukinMeisaiTokutei_Date,    &CSK_KifukinMeisaiT::SetKifukinMeisaiTokutei_Kubun};
constexpr ListGroup kCreditGroup = {
    &CSK_KifukinMeisaiT::SetKifukinMeisaiSeito_Type,    &CSK_KifukinMeisaiT::SetKifukinMeisaiSeito_Name,
    &CSK_KifukinMeisaiT::SetKifukinMeisaiSeito_Address, &CSK_KifukinMeisaiT::SetKifukinMeisaiSeito_Kingaku,
    &CSK_KifukinMeisaiT::SetKifukinMeisaiSeito_Date,    &CSK_KifukinMeisaiT::SetKifukinMeisaiSeito_Kubun};

// Writes a slot through the class as the donation screen does (a Type 0
// leaves the slot's Type as it is).
void PutSlot(CSK_KifukinMeisaiT& list, const ListGroup& g, Long slot, const DonationItem& item) {
  (list.*g.setType)(slot, item.type);
  (list.*g.setName)(slot, item.payee);
  (list.*g.setAddress)(slot, item.address);
  (list.*g.setKingaku)(slot, item.amount);
  (list.*g.setDate)(slot, item.date);
  (list.*g.setKubun)(slot, 0);
}

// Empties every slot of the list, then fills it with the items, so that the
// list stored with the return is exactly the items given.
void EnterList(const std::vector<DonationItem>& items) {
  CSK_KifukinMeisaiT list;
  for (Long slot = 1; slot <= kListSlots; ++slot) {
    PutSlot(list, kDeductionGroup, slot, DonationItem{});
    PutSlot(list, kCreditGroup, slot, DonationItem{});
  }
  Long deduction = 0, credits = 0;
  for (const DonationItem& item : items) {
    if (IsDeductionType(item.type)) {
      PutSlot(list, kDeductionGroup, ++deduction, item);
    } else {
      PutSlot(list, kCreditGroup, ++credits, item);
    }
  }
}

}  // namespace

void ReadDonations(const json& doc, ComputeDescription& d) {
  if (!doc.contains("donations")) return;
  const std::string path = "donations";
  const json& v = RequireObject(doc[path], path);
  RequireKnownMembers(v, path, {"deduction", "political", "npo", "public_interest", "items"});
  DonationsInput in;
  const auto read = [&](const char* name, Currency& into) {
    if (v.contains(name)) into = ReadAmount(v[name], path + "." + name, false);
  };
  read("deduction", in.deduction);
  read("political", in.political);
  read("npo", in.npo);
  read("public_interest", in.publicInterest);
  if (v.contains("items")) in.items = ReadItems(v["items"], path + ".items");
  d.donations = std::move(in);
  // The engine computes rows 307 and 404 from the section.
  RefuseRowBesideSection(d, layout::RowId::kDonation, "donation deduction", "\"donations\"");
  RefuseRowBesideSection(d, layout::RowId::kPoliticalDonationCredit, "donation credits", "\"donations\"");
}

void EnterDonations(const ComputeDescription& d) {
  static const DonationsInput kNone{};
  const DonationsInput& in = d.donations ? *d.donations : kNone;
  CSK_KifukinKojyoT deduction;
  deduction.Clear();
  deduction.SetIppan(in.deduction);
  CSK_SeitoKifukinKojyoT credits;
  credits.Clear();
  credits.SetIppan(in.deduction);
  credits.SetSeitou(in.political);
  credits.SetNpo(in.npo);
  credits.SetKoueki(in.publicInterest);
  deduction.SetKingaku(in.deduction);  // the specified donations; recomputes both
  EnterList(in.items);
}

void ReportDonations(ReturnReport& report) {
  const CSK_KifukinKojyoT deduction;
  const CSK_SeitoKifukinKojyoT credits;
  report.schedules.push_back({"donations",
                              {{"deduction", deduction.KifukinKojyo()},
                               {"political_credit", credits.SeitoKojyo()},
                               {"npo_credit", credits.NpoKojyo()},
                               {"public_interest_credit", credits.KouekiKojyo()},
                               {"credits", credits.KifukinKojyo()}}});
}

}  // namespace rudoru21::cli
