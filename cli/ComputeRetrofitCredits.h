#pragma once
// The description's sections of the credits that share the housing credits
// row (row 403): the seismic retrofit credit, the specified renovation credit
// and the certified long-life housing credit.
//
//   "seismic_retrofit": {"contract": 2, "cost": 2000000, "standard_cost": 1500000, "subsidies": 300000}
//   "specified_renovation": {"date": "2021-05-31", "share": [1, 2],
//       "seismic": {"cost": ..., "standard_cost": ..., "subsidies": ...},
//       "energy_saving": {"cost": ..., "standard_cost": ..., "subsidies": ..., "solar": false},
//       "barrier_free": {..., "person": "...", "relationship": "..."}, "multi_generation": {...},
//       "durability": {"accompanying_cost": ..., "accompanying_subsidies": ..., "cost": ..., "subsidies": ...,
//                      "standard_cost": ..., "solar": false},
//       "durability_with_both": {"seismic_cost": ..., "seismic_subsidies": ..., "energy_saving_cost": ...,
//                                "energy_saving_subsidies": ..., "cost": ..., "subsidies": ..., "standard_cost": ...,
//                                "solar": false}}
//   "certified_housing": {"moved_in": "2021-03-01", "floor_area": 120, "residence_floor_area": 120,
//       "share": [1, 2], "specified_acquisition": true, "credit_base": 3000000}
//   "certified_housing": {"moved_in": "2020-10-01", "carried_from_2020": 243600}
//
// The engine computes each credit, the certified credit within the tax the
// other credits leave, and composes the row with its kind code. A 2021
// return claims the specified renovation credit of works lived in during the
// year on the current form (CJyutakuTokuteiT2), and the certified credit of a
// house first lived in during the year or the part of 2020's credit carried
// to 2021; the earlier renovation forms (CJyutakuTokuteiT) stay empty.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ComputeHousing.h"
#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

struct SeismicRetrofitInput {
  Long contract = 2;  // 1 the earlier rule, 2 the current one
  Currency cost, standardCost, subsidies;
};

// One work of the specified renovation: its cost, standard cost and subsidies.
struct RenovationWorkInput {
  Currency cost, standardCost, subsidies;
  bool solar = false;  // energy saving and durability: with solar power
};

// A durability work with the works it accompanies (each its cost and subsidies).
struct DurabilityInput {
  Currency seismicCost, seismicSubsidies;  // with both: the seismic work
  Currency otherCost, otherSubsidies;      // the accompanying (energy-saving) work
  Currency cost, subsidies, standardCost;  // the durability work; the standard cost of the works
  bool solar = false;
};

struct SpecifiedRenovationInput {
  std::optional<Date> date;
  ShareInput share;
  RenovationWorkInput seismic, energySaving, barrierFree, multiGeneration;
  std::string person, relationship;  // whom the barrier-free work serves
  DurabilityInput durability, durabilityWithBoth;
};

struct CertifiedHousingInput {
  Date movedIn;
  Currency floorArea, residenceFloorArea;
  ShareInput share;
  bool specifiedAcquisition = true;
  std::optional<Currency> creditBase;
  Currency carriedFrom2020;
};

struct RetrofitCreditsInput {
  std::optional<SeismicRetrofitInput> seismic;
  std::optional<SpecifiedRenovationInput> renovation;
  std::optional<CertifiedHousingInput> certified;
};

// Reads the three sections of `doc` into d.retrofit, after the rows; an entry
// of "rows" on row 403 is refused, since the row is always composed.
void ReadRetrofitCredits(const nlohmann::json& doc, ComputeDescription& d);

// Enters the sections through the credits' classes as their screens do (an
// empty schedule for a section left out) and composes row 403 with its kind
// code (CNinteiTyoukiT.Reflect, which knows all five credits).
void EnterRetrofitCredits(const ComputeDescription& d);

// Each credit's own figures, into report.schedules: "seismic_retrofit",
// "specified_renovation" and "certified_housing".
void ReportRetrofitCredits(ReturnReport& report, const ComputeDescription& d);

}  // namespace rudoru21::cli
