#pragma once
// The "housing" section of a return description: the housing loan credit's
// dwelling, loans, joint debt and year-end balance certificates.
#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/Currency.h"
#include "core/Date.h"
#include "core/Types.h"

namespace rudoru21::cli {

struct ComputeDescription;
struct ReturnReport;

// The taxpayer's share of a price, numerator over denominator; 0/0 is the whole.
struct ShareInput {
  Currency numerator;
  Currency denominator;
};

// The house, the land or the extension or renovation.
struct DwellingPartInput {
  std::optional<Date> date;  // house first lived in, land acquired, renovation first lived in
  Currency price;            // price of the house or the land, cost of the renovation
  Currency area;             // floor or land area; the renovation: the floor area after the work
  Currency residenceArea;    // of which used as the residence; the renovation: residential cost
  ShareInput share;
  Currency giftSpecial;  // housing money received as a gift under the special rule
  std::optional<Date> contractDate;  // the house or the renovation: the contract
  Long contractKind = 0;             // the house: 1 built to order, 2 bought, 0 not given
};

// The specified-renovation costs (credit kinds 3, 5 and 8).
struct RenovationCostsInput {
  Currency specifiedCost;    // KHiyo
  Currency subsidies;        // Kofukin
  Currency energySaving;     // TokuteiDannetu
  Currency durability;       // Taikyu
  Currency multiGeneration;  // Tasetai
};

// A debtor of the joint debt; the first is the taxpayer.
struct DebtorInput {
  std::string name;
  ShareInput houseShare;
  ShareInput landShare;
  Currency ownFunds;
  Currency soleLoan;
  Currency soleBalance;
  std::optional<Currency> burdenShare;  // per cent; missing: the computed share
};

struct JointDebtInput {
  Long row = 3;                      // the balance row the joint loan finances
  Currency amount;                   // the joint debt
  std::optional<Currency> balance;   // its year-end balance; missing: its certificates' total
  std::vector<DebtorInput> debtors;  // 1 to 3
};

struct CertificateInput {
  Long row = 0;  // the balance row of the loan (stored as its kind, Utiwake)
  Currency balance;
  std::string lender;
  std::string lenderAddress;
  std::optional<Date> initialDate;
  Currency initialAmount;
  std::optional<Date> repaymentStart;
  std::optional<Date> repaymentEnd;
  Long years = 0;
  Long months = 0;
  std::optional<Date> certifiedOn;
  std::vector<std::string> kinds;  // up to six classification texts
};

struct HousingInput {
  bool renovation = false;                   // "dwelling": "renovation"
  Long creditKind = 1;                       // 1 to 8
  bool specifiedAcquisition = true;          // price with 8 % or 10 % consumption tax
  bool specialSpecifiedAcquisition = false;  // 10 % consumption tax
  DwellingPartInput house, land, works;
  RenovationCostsInput renovationCosts;
  std::optional<Currency> houseResidenceShare, landResidenceShare;  // entered ratios
  // Year-end balance by balance row 1 to 4 (house, land, house and land,
  // renovation), as given or as the row's certificates add up.
  std::array<std::optional<Currency>, 4> balances{};
  std::optional<JointDebtInput> jointDebt;
  std::vector<CertificateInput> certificates;
};

// A share [numerator, denominator] of whole numbers, the numerator at most
// the denominator; an area in square metres with up to two decimals. Raise
// InputError naming the member.
ShareInput ReadShare(const nlohmann::json& v, const std::string& path);
Currency ReadArea(const nlohmann::json& v, const std::string& path);
// Refuses a part (the residence's floor area, say) larger than the whole it
// is part of, when the object `v` at `path` gives both members.
void RefusePartAboveWhole(const nlohmann::json& v, const std::string& path, const char* partMember, Currency part,
                          const char* wholeMember, Currency whole);

// Reads the "housing" member. Raises InputError naming the member at fault.
HousingInput ReadHousing(const nlohmann::json& v);

// Enters the description's housing loan credit as the entry screens do and
// writes its row on the form: the section's figures, or an empty schedule
// without one. Also stores the certificate lines (replacing the stored ones).
// Raises std::runtime_error when the certificates cannot be stored.
void EnterHousing(const ComputeDescription& d);

// The housing loan credit's own figures, after the return is computed, into
// report.schedules as "housing": the credit kind, band code and limit, the
// loan rows in use, the joint debtors, the balance after the limit, the
// credit and the certificates.
void ReportHousing(ReturnReport& report);

}  // namespace rudoru21::cli
