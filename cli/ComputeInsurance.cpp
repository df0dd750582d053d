#include "ComputeInsurance.h"

#include <array>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "deductions/CSK_HokenMeisaiT.h"
#include "deductions/CSK_SeimeiKojyoT.h"
#include "deductions/CSK_SongaiKojyoT.h"
#include "deductions/CSK_SyakaiKojyoT.h"
#include "deductions/CSK_SyokiboKojyoT.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using namespace reading;

constexpr std::size_t kSocialSlots = 3;
constexpr std::size_t kSmallBusinessSlots = 4;
// The detail rows of each kind of policy: life on rows 1 to 5 and 11 to 20 of
// HokenMeisai_, earthquake and long-term damage on 4 slots each.
constexpr std::array<Long, 15> kLifePolicyRows = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::size_t kDamagePolicySlots = 4;

constexpr std::array<Long, 4> kInsuranceRows = {layout::RowId::kSocialInsurance, layout::RowId::kSmallBusinessMutualAid,
                                                layout::RowId::kLifeInsurance, layout::RowId::kEarthquakeInsurance};

std::vector<Currency> ReadPremiumList(const json& v, const std::string& path, std::size_t slots) {
  RequireList(v, path);
  if (v.size() > slots) throw InputError(path, "takes at most " + std::to_string(slots) + " amounts");
  std::vector<Currency> amounts;
  for (std::size_t i = 0; i < v.size(); ++i) amounts.push_back(ReadAmount(v[i], path + "[" + std::to_string(i) + "]", false));
  return amounts;
}

LifePremiums ReadLife(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"general_new", "general_old", "pension_new", "pension_old", "care"});
  LifePremiums p;
  const auto read = [&](const char* name, Currency& into) {
    if (v.contains(name)) into = ReadAmount(v[name], path + "." + name, false);
  };
  read("general_new", p.generalNew);
  read("general_old", p.generalOld);
  read("pension_new", p.pensionNew);
  read("pension_old", p.pensionOld);
  read("care", p.care);
  return p;
}

PolicyInput ReadPolicy(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"kind", "company", "premium", "outside_year_end"});
  PolicyInput policy;
  if (!v.contains("kind")) throw InputError(path + ".kind", "is required (\"life\", \"earthquake\" or \"long_term\")");
  const std::string kind = ReadText(v["kind"], path + ".kind");
  if (kind == "life") {
    policy.kind = PolicyInput::Kind::Life;
  } else if (kind == "earthquake") {
    policy.kind = PolicyInput::Kind::Earthquake;
  } else if (kind == "long_term") {
    policy.kind = PolicyInput::Kind::LongTerm;
  } else {
    throw InputError(path + ".kind", "must be \"life\", \"earthquake\" or \"long_term\" (got \"" + kind + "\")");
  }
  if (v.contains("company")) policy.company = ReadShortText(v["company"], path + ".company", 200);
  if (v.contains("premium")) policy.premium = ReadAmount(v["premium"], path + ".premium", false);
  if (v.contains("outside_year_end")) {
    policy.outsideYearEnd = ReadAmount(v["outside_year_end"], path + ".outside_year_end", false);
    if (policy.outsideYearEnd > policy.premium) {
      throw InputError(path + ".outside_year_end", "is part of the premium and cannot exceed it");
    }
  }
  return policy;
}

std::size_t SlotsOf(PolicyInput::Kind kind) {
  return kind == PolicyInput::Kind::Life ? kLifePolicyRows.size() : kDamagePolicySlots;
}

const char* NameOf(PolicyInput::Kind kind) {
  switch (kind) {
    case PolicyInput::Kind::Life: return "life";
    case PolicyInput::Kind::Earthquake: return "earthquake";
    case PolicyInput::Kind::LongTerm: return "long_term";
  }
  return "";
}

std::vector<PolicyInput> ReadPolicies(const json& v, const std::string& path) {
  RequireList(v, path);
  std::vector<PolicyInput> policies;
  std::array<std::size_t, 3> counts{};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    PolicyInput policy = ReadPolicy(v[i], at);
    std::size_t& count = counts[static_cast<std::size_t>(policy.kind)];
    if (++count > SlotsOf(policy.kind)) {
      throw InputError(at + ".kind", "the schedule keeps at most " + std::to_string(SlotsOf(policy.kind)) + " \"" +
                                         NameOf(policy.kind) + "\" policies");
    }
    policies.push_back(std::move(policy));
  }
  return policies;
}

// The section writes the insurance rows; an entry of the same rows in "rows"
// would contradict it.
void RefuseRowsBesideTheSection(const ComputeDescription& d) {
  RefuseRowBesideSection(d, layout::RowId::kSocialInsurance, "social insurance premium deduction", "\"insurance\"");
  RefuseRowBesideSection(d, layout::RowId::kSmallBusinessMutualAid, "small-business mutual aid deduction",
                         "\"insurance\"");
  RefuseRowBesideSection(d, layout::RowId::kLifeInsurance, "life insurance premium deduction", "\"insurance\"");
  RefuseRowBesideSection(d, layout::RowId::kEarthquakeInsurance, "earthquake insurance premium deduction",
                         "\"insurance\"");
}

Currency Sum(const std::vector<Currency>& amounts) {
  Currency total;
  for (Currency a : amounts) total += a;
  return total;
}

void EnterSlots(const InsuranceInput& in) {
  CSK_SyakaiKojyoT social;
  for (std::size_t i = 0; i < in.social.size(); ++i) social.SetSyakaiKojyo_Kingaku(static_cast<Long>(i + 1), in.social[i]);
  CSK_SyokiboKojyoT smallBusiness;
  for (std::size_t i = 0; i < in.smallBusiness.size(); ++i) {
    smallBusiness.SetSyokiboKojyo_Kingaku(static_cast<Long>(i + 1), in.smallBusiness[i]);
  }
}

void EnterLife(const LifePremiums& p) {
  const LifeDeduction d = LifeInsuranceDeduction(p);
  CSK_SeimeiKojyoT life;
  life.SetIppanHoken_New(p.generalNew);
  life.SetIppanHoken(p.generalOld);
  life.SetNenkinHoken_New(p.pensionNew);
  life.SetNenkinHoken(p.pensionOld);
  life.SetKaigoiryouHoken(p.care);
  life.SetIppanKojyo(d.general);
  life.SetNenkinKojyo(d.pension);
  life.SetKaigoiryouKojo(d.care);
  life.SetSeimeiKojyo(d.total);
}

void EnterEarthquake(const InsuranceInput& in) {
  const EarthquakeDeduction d = EarthquakeInsuranceDeduction(in.earthquake, in.longTermOld);
  CSK_SongaiKojyoT earthquake;
  earthquake.SetJisinHoken(in.earthquake);
  earthquake.SetCyokiHoken(in.longTermOld);
  earthquake.SetJisinKojyo(d.earthquake);
  earthquake.SetCyokiKojyo(d.longTerm);
  earthquake.SetSongaiKojyo(d.total);
}

// The properties of one group of the premium details.
struct DetailGroup {
  void (CSK_HokenMeisaiT::*setName)(Long, const std::string&);
  void (CSK_HokenMeisaiT::*setHoken)(Long, Currency);
  void (CSK_HokenMeisaiT::*setNencyoigai)(Long, Currency);
};
constexpr DetailGroup kLifeDetails = {&CSK_HokenMeisaiT::SetHokenMeisai_Name, &CSK_HokenMeisaiT::SetHokenMeisai_Hoken,
                                      &CSK_HokenMeisaiT::SetHokenMeisai_Nencyoigai};
constexpr DetailGroup kEarthquakeDetails = {&CSK_HokenMeisaiT::SetHokenMeisaiJisin_Name,
                                            &CSK_HokenMeisaiT::SetHokenMeisaiJisin_Hoken,
                                            &CSK_HokenMeisaiT::SetHokenMeisaiJisin_Nencyoigai};
constexpr DetailGroup kLongTermDetails = {&CSK_HokenMeisaiT::SetHokenMeisaiCyoki_Name,
                                          &CSK_HokenMeisaiT::SetHokenMeisaiCyoki_Hoken,
                                          &CSK_HokenMeisaiT::SetHokenMeisaiCyoki_Nencyoigai};

void EnterPolicies(const std::vector<PolicyInput>& policies) {
  CSK_HokenMeisaiT details;
  std::array<std::size_t, 3> entered{};
  for (const PolicyInput& p : policies) {
    const std::size_t n = entered[static_cast<std::size_t>(p.kind)]++;
    const bool life = p.kind == PolicyInput::Kind::Life;
    const DetailGroup& g = life ? kLifeDetails : p.kind == PolicyInput::Kind::Earthquake ? kEarthquakeDetails : kLongTermDetails;
    const Long row = life ? kLifePolicyRows[n] : static_cast<Long>(n + 1);
    (details.*g.setName)(row, p.company);
    (details.*g.setHoken)(row, p.premium);
    (details.*g.setNencyoigai)(row, p.outsideYearEnd);
  }
}

// The rows the section writes, in kInsuranceRows order.
std::array<Currency, 4> RowAmounts(const InsuranceInput& in) {
  return {Sum(in.social), Sum(in.smallBusiness), LifeInsuranceDeduction(in.life).total,
          EarthquakeInsuranceDeduction(in.earthquake, in.longTermOld).total};
}

}  // namespace

void ReadInsurance(const json& doc, ComputeDescription& d) {
  if (!doc.contains("insurance")) return;
  const std::string path = "insurance";
  const json& v = RequireObject(doc[path], path);
  RequireKnownMembers(v, path, {"social", "small_business", "life", "earthquake", "policies"});
  InsuranceInput in;
  if (v.contains("social")) in.social = ReadPremiumList(v["social"], path + ".social", kSocialSlots);
  if (v.contains("small_business")) {
    in.smallBusiness = ReadPremiumList(v["small_business"], path + ".small_business", kSmallBusinessSlots);
  }
  if (v.contains("life")) in.life = ReadLife(v["life"], path + ".life");
  if (v.contains("earthquake")) {
    const std::string at = path + ".earthquake";
    const json& e = RequireObject(v["earthquake"], at);
    RequireKnownMembers(e, at, {"earthquake", "long_term_old"});
    if (e.contains("earthquake")) in.earthquake = ReadAmount(e["earthquake"], at + ".earthquake", false);
    if (e.contains("long_term_old")) in.longTermOld = ReadAmount(e["long_term_old"], at + ".long_term_old", false);
  }
  if (v.contains("policies")) in.policies = ReadPolicies(v["policies"], path + ".policies");
  d.insurance = std::move(in);
  RefuseRowsBesideTheSection(d);
}

void EnterInsurance(const ComputeDescription& d) {
  // The schedules start empty: the description states them whole.
  CSK_SyakaiKojyoT().Clear();
  CSK_SyokiboKojyoT().Clear();
  CSK_SeimeiKojyoT().Clear();
  CSK_SongaiKojyoT().Clear();
  CSK_HokenMeisaiT().Clear();
  CSK_SinkokusyoT form;
  if (!d.insurance) {
    for (const Long id : kInsuranceRows) {
      if (d.EntryForRow(layout::PlaceOfRowId(id, d.formB)->line) == nullptr && form.SinkokuAuto(id) == 0) {
        form.SetSinkoku(id, 0);
      }
    }
    return;
  }
  const InsuranceInput& in = *d.insurance;
  EnterSlots(in);
  EnterLife(in.life);
  EnterEarthquake(in);
  EnterPolicies(in.policies);
  const std::array<Currency, 4> amounts = RowAmounts(in);
  for (std::size_t i = 0; i < kInsuranceRows.size(); ++i) form.SetSinkoku(kInsuranceRows[i], amounts[i]);
}

void ReportInsurance(ReturnReport& report) {
  CSK_SyakaiKojyoT social;
  CSK_SyokiboKojyoT smallBusiness;
  Currency socialTotal, smallBusinessTotal;
  for (Long i = 1; i <= static_cast<Long>(kSocialSlots); ++i) socialTotal += social.SyakaiKojyo_Kingaku(i);
  for (Long i = 1; i <= static_cast<Long>(kSmallBusinessSlots); ++i) {
    smallBusinessTotal += smallBusiness.SyokiboKojyo_Kingaku(i);
  }
  const CSK_SeimeiKojyoT life;
  const CSK_SongaiKojyoT earthquake;
  report.schedules.push_back({"insurance",
                              {{"social", socialTotal},
                               {"small_business", smallBusinessTotal},
                               {"life_general", life.IppanKojyo()},
                               {"life_pension", life.NenkinKojyo()},
                               {"life_care", life.KaigoiryouKojo()},
                               {"life", life.SeimeiKojyo()},
                               {"earthquake_part", earthquake.JisinKojyo()},
                               {"long_term_part", earthquake.CyokiKojyo()},
                               {"earthquake", earthquake.SongaiKojyo()}}});
}

}  // namespace rudoru21::cli
