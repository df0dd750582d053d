// The sections of the credits that share the housing credits row: read,
// entered through the credits' classes as their screens do, and reported.
#include "ComputeRetrofitCredits.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "declaration/FormLayout.h"
#include "housing/CJyutakuTaisin.h"
#include "housing/CJyutakuTokuteiT2.h"
#include "housing/CNinteiTyoukiT.h"
#include "housing/mJyutakuTaisinT.h"
#include "housing/mJyutakuTokuteiT.h"
#include "housing/mJyutakuTokuteiT2.h"
#include "housing/mNinteiTyoukiT.h"

namespace rudoru21::cli {

namespace {

using nlohmann::json;
using namespace reading;

constexpr int kReturnYear = 2021;

// Reads the amounts named in `members` from object `v` at `path`.
void ReadAmounts(const json& v, const std::string& path, std::initializer_list<std::pair<const char*, Currency*>> members) {
  for (const auto& [name, into] : members) {
    if (v.contains(name)) *into = ReadAmount(v[name], path + "." + name, false);
  }
}

SeismicRetrofitInput ReadSeismic(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"contract", "cost", "standard_cost", "subsidies"});
  SeismicRetrofitInput in;
  if (v.contains("contract")) {
    in.contract = static_cast<Long>(ReadWhole(v["contract"], path + ".contract", 1, 2, "a contract kind (1 or 2)"));
  }
  ReadAmounts(v, path, {{"cost", &in.cost}, {"standard_cost", &in.standardCost}, {"subsidies", &in.subsidies}});
  return in;
}

// A work of the renovation: its cost, standard cost and subsidies, and its
// solar flag where `known` allows one.
RenovationWorkInput ReadWork(const json& v, const std::string& path, std::initializer_list<std::string_view> known) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, known);
  RenovationWorkInput work;
  ReadAmounts(v, path, {{"cost", &work.cost}, {"standard_cost", &work.standardCost}, {"subsidies", &work.subsidies}});
  if (v.contains("solar")) work.solar = ReadBool(v["solar"], path + ".solar");
  return work;
}

DurabilityInput ReadDurability(const json& v, const std::string& path, bool withBoth) {
  RequireObject(v, path);
  DurabilityInput in;
  if (withBoth) {
    RequireKnownMembers(v, path, {"seismic_cost", "seismic_subsidies", "energy_saving_cost", "energy_saving_subsidies",
                                  "cost", "subsidies", "standard_cost", "solar"});
    ReadAmounts(v, path, {{"seismic_cost", &in.seismicCost}, {"seismic_subsidies", &in.seismicSubsidies},
                          {"energy_saving_cost", &in.otherCost}, {"energy_saving_subsidies", &in.otherSubsidies}});
  } else {
    RequireKnownMembers(v, path, {"accompanying_cost", "accompanying_subsidies", "cost", "subsidies", "standard_cost", "solar"});
    ReadAmounts(v, path, {{"accompanying_cost", &in.otherCost}, {"accompanying_subsidies", &in.otherSubsidies}});
  }
  ReadAmounts(v, path, {{"cost", &in.cost}, {"subsidies", &in.subsidies}, {"standard_cost", &in.standardCost}});
  if (v.contains("solar")) in.solar = ReadBool(v["solar"], path + ".solar");
  return in;
}

SpecifiedRenovationInput ReadRenovation(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"date", "share", "seismic", "energy_saving", "barrier_free", "multi_generation",
                                "durability", "durability_with_both"});
  SpecifiedRenovationInput in;
  if (v.contains("date")) in.date = ReadDate(v["date"], path + ".date", kReturnYear, kReturnYear);
  if (v.contains("share")) in.share = ReadShare(v["share"], path + ".share");
  const auto work = [&](const char* name, RenovationWorkInput& into, std::initializer_list<std::string_view> known) {
    if (v.contains(name)) into = ReadWork(v[name], path + "." + name, known);
  };
  work("seismic", in.seismic, {"cost", "standard_cost", "subsidies"});
  work("energy_saving", in.energySaving, {"cost", "standard_cost", "subsidies", "solar"});
  work("barrier_free", in.barrierFree, {"cost", "standard_cost", "subsidies", "person", "relationship"});
  work("multi_generation", in.multiGeneration, {"cost", "standard_cost", "subsidies"});
  if (v.contains("barrier_free")) {
    const json& b = v["barrier_free"];
    const std::string at = path + ".barrier_free";
    if (b.contains("person")) in.person = ReadShortText(b["person"], at + ".person");
    if (b.contains("relationship")) in.relationship = ReadShortText(b["relationship"], at + ".relationship");
  }
  if (v.contains("durability")) in.durability = ReadDurability(v["durability"], path + ".durability", false);
  if (v.contains("durability_with_both")) {
    in.durabilityWithBoth = ReadDurability(v["durability_with_both"], path + ".durability_with_both", true);
  }
  return in;
}

// The credit is claimed for the year the house is first lived in; what that
// year's tax could not absorb is carried to the next year only.
CertifiedHousingInput ReadCertified(const json& v, const std::string& path) {
  RequireObject(v, path);
  RequireKnownMembers(v, path, {"moved_in", "floor_area", "residence_floor_area", "share", "specified_acquisition",
                                "credit_base", "carried_from_2020"});
  CertifiedHousingInput in;
  ReadAmounts(v, path, {{"carried_from_2020", &in.carriedFrom2020}});
  const bool carried = in.carriedFrom2020 != 0;
  if (!v.contains("moved_in")) throw InputError(path + ".moved_in", "is required");
  const int year = carried ? kReturnYear - 1 : kReturnYear;
  in.movedIn = ReadDate(v["moved_in"], path + ".moved_in", year, year);
  if (carried) {
    for (const char* name : {"floor_area", "residence_floor_area", "share", "credit_base"}) {
      if (v.contains(name)) {
        throw InputError(path + "." + name, "a credit carried from 2020 takes no figures of the house: its limit was 2020's");
      }
    }
    return in;
  }
  if (v.contains("floor_area")) in.floorArea = ReadArea(v["floor_area"], path + ".floor_area");
  if (v.contains("residence_floor_area")) {
    in.residenceFloorArea = ReadArea(v["residence_floor_area"], path + ".residence_floor_area");
  } else if (in.floorArea != 0) {
    throw InputError(path + ".residence_floor_area", "is required with a floor area");
  }
  RefusePartAboveWhole(v, path, "residence_floor_area", in.residenceFloorArea, "floor_area", in.floorArea);
  if (v.contains("share")) in.share = ReadShare(v["share"], path + ".share");
  if (v.contains("specified_acquisition")) {
    in.specifiedAcquisition = ReadBool(v["specified_acquisition"], path + ".specified_acquisition");
  }
  if (v.contains("credit_base")) in.creditBase = ReadAmount(v["credit_base"], path + ".credit_base", false);
  return in;
}

// Row 403 is always the sum of the credits that compose it.
void RefuseRetrofitRow(const ComputeDescription& d) {
  const std::optional<layout::RowPlace> place = layout::PlaceOfRowId(layout::RowId::kHousingRetrofitCredit, d.formB);
  if (!place) return;
  for (std::size_t i = 0; i < d.rows.size(); ++i) {
    const RowInput& entry = d.rows[i];
    if (entry.ThirdTableTotal() || entry.row != place->line) continue;
    throw InputError("rows[" + std::to_string(i) + "]" + (entry.id != 0 ? ".id" : ".row"),
                     "row " + std::to_string(layout::RowId::kHousingRetrofitCredit) +
                         " (seismic, renovation and certified housing credits) is always composed from "
                         "\"seismic_retrofit\", \"specified_renovation\" and \"certified_housing\" and cannot be written");
  }
}

void EnterSeismic(const std::optional<SeismicRetrofitInput>& in) {
  if (!in) return;
  CJyutakuTaisin s;
  s.SetHiyo(in->cost);
  s.SetHyojun(in->standardCost);
  s.SetHojokin(in->subsidies);
  s.SetKeiyakuKubun(in->contract);
}

void EnterRenovation(const std::optional<SpecifiedRenovationInput>& in) {
  if (!in) return;
  CJyutakuTokuteiT2 r;
  if (in->date) r.SetKDate(*in->date);
  r.SetBunsi(in->share.numerator);
  r.SetBunbo(in->share.denominator);
  r.SetTaisinHiyou(in->seismic.cost);
  r.SetTaisinGendo(in->seismic.standardCost);
  r.SetTaisinHojokin(in->seismic.subsidies);
  r.SetHiyou1(in->energySaving.cost);
  r.SetHyojun1(in->energySaving.standardCost);
  r.SetHojokin(in->energySaving.subsidies);
  r.SetTaiyoukou(in->energySaving.solar ? 1 : 0);
  r.SetHiyou2(in->barrierFree.cost);
  r.SetHyojun2(in->barrierFree.standardCost);
  r.SetKofukin(in->barrierFree.subsidies);
  r.SetSName(in->person);
  r.SetSZokugara(in->relationship);
  r.SetHiyou3(in->multiGeneration.cost);
  r.SetHyojun3(in->multiGeneration.standardCost);
  r.SetHjokin3(in->multiGeneration.subsidies);
  const DurabilityInput& d2 = in->durability;
  r.SetTaisinIppanHiyou(d2.otherCost);
  r.SetTaisinIppanHojokin(d2.otherSubsidies);
  r.SetTaikyuHiyou2(d2.cost);
  r.SetTaikyuHojo2(d2.subsidies);
  r.SetTaikyuGend2(d2.standardCost);
  r.SetTaiyoukou2(d2.solar ? 1 : 0);
  const DurabilityInput& d3 = in->durabilityWithBoth;
  r.SetTaisinHiyou3(d3.seismicCost);
  r.SetTaisinHojokin3(d3.seismicSubsidies);
  r.SetIppanHiyou3(d3.otherCost);
  r.SetIppanHojokin3(d3.otherSubsidies);
  r.SetTaikyuHiyou3(d3.cost);
  r.SetTaikyuHojo3(d3.subsidies);
  r.SetTaikyuGend3(d3.standardCost);
  r.SetTaiyoukou3(d3.solar ? 1 : 0);
}

void EnterCertified(const std::optional<CertifiedHousingInput>& in) {
  if (!in) return;
  CNinteiTyoukiT n;
  n.SetKDate(in->movedIn);
  n.SetYousiType(mNinteiTyoukiT::FormTypeOfDate(in->movedIn));
  n.SetKouzou(in->specifiedAcquisition ? mNinteiTyoukiT::kSpecifiedMaximum : mNinteiTyoukiT::kOtherMaximum);
  n.SetMen(in->floorArea);
  n.SetUtiMen(in->residenceFloorArea);
  n.SetBunsi(in->share.numerator);
  n.SetBunbo(in->share.denominator);
  if (in->creditBase) {
    n.SetKojyoMotoInput(1);
    n.SetKojyoMoto(*in->creditBase);
  }
  n.SetMisumiKojyo(in->carriedFrom2020);
}

}  // namespace

void ReadRetrofitCredits(const json& doc, ComputeDescription& d) {
  RefuseRetrofitRow(d);
  RetrofitCreditsInput& in = d.retrofit;
  if (doc.contains("seismic_retrofit")) in.seismic = ReadSeismic(doc["seismic_retrofit"], "seismic_retrofit");
  if (doc.contains("specified_renovation")) {
    in.renovation = ReadRenovation(doc["specified_renovation"], "specified_renovation");
  }
  if (doc.contains("certified_housing")) in.certified = ReadCertified(doc["certified_housing"], "certified_housing");
}

void EnterRetrofitCredits(const ComputeDescription& d) {
  // The description states the whole schedules: what an earlier run entered goes.
  mJyutakuTaisinT::Schedule().Clear();
  mJyutakuTokuteiT::Schedule().Clear();
  mJyutakuTokuteiT2::Schedule().Clear();
  mNinteiTyoukiT::Schedule().Clear();
  EnterSeismic(d.retrofit.seismic);
  EnterRenovation(d.retrofit.renovation);
  EnterCertified(d.retrofit.certified);
  CNinteiTyoukiT().Reflect();
}

void ReportRetrofitCredits(ReturnReport& report, const ComputeDescription& d) {
  const CJyutakuTaisin s;
  report.schedules.push_back(
      {"seismic_retrofit", {{"contract", std::int64_t{s.KeiyakuKubun()}}, {"credit", s.Kojyo()}}});

  const CJyutakuTokuteiT2 r;
  report.schedules.push_back({"specified_renovation",
                              {{"seismic_credit", r.TaisinKoujyo()},
                               {"energy_saving_base", r.Calc1()},
                               {"energy_saving_credit", r.SubKoujyo1()},
                               {"barrier_free_base", r.Calc2()},
                               {"barrier_free_credit", r.SubKoujyo2()},
                               {"multi_generation_base", r.Calc3()},
                               {"multi_generation_credit", r.Koujyo3()},
                               {"durability_base", r.TaikyuCalc2()},
                               {"durability_credit", r.TaikyuKoujyo2()},
                               {"durability_with_both_base", r.TaikyuCalc3()},
                               {"durability_with_both_credit", r.TaikyuKoujyo3()},
                               {"credit", r.Koujo()}}});

  const CNinteiTyoukiT n;
  const bool given = d.retrofit.certified.has_value();
  report.schedules.push_back({"certified_housing",
                              {{"form_type", std::int64_t{n.YousiType()}},
                               {"price_per_m2", n.M2Hyoujun()},
                               {"standard_cost", n.Hyoujun()},
                               {"after_share", n.Motibun()},
                               {"residence_share", n.KyojyuWariai()},
                               {"residential_cost", n.Hiyou()},
                               {"credit_base", n.KojyoMoto()},
                               {"credit_limit", n.Gendo()},
                               {"carried_from_2020", n.MisumiKojyo()},
                               {"tax_available", given ? mNinteiTyoukiT::TaxAvailable() : Currency(0)},
                               {"credit", n.Kojyo()},
                               {"carried_to_2022", n.Kurikosi()}}});
}

}  // namespace rudoru21::cli
