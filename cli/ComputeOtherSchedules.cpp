#include "ComputeOtherSchedules.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>
#include <vector>
#include <string>
#include <variant>

#include "ComputeInput.h"
#include "ComputeReport.h"
#include "DescriptionReading.h"
#include "schedules/CSK_JigyozeiT.h"
#include "schedules/CSK_JyuminzeiT.h"
#include "schedules/CSK_TekiyoT.h"
#include "schedules/CSK_ZeirisiT.h"

namespace rudoru21::cli {
namespace {

using nlohmann::json;
using namespace reading;

constexpr std::int64_t kMaxCode = 99;
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2022;

// How a member of a section is read and shown.
enum class Kind { Amount, SignedAmount, Code, Flag, Text, Date };

// One member of a section and the record field it fills.
template <class R>
struct Member {
  const char* name;
  Kind kind;
  std::variant<Currency R::*, Long R::*, std::string R::*, rudoru21::Date R::*> field;
};

template <class R>
struct Section {
  const char* name;
  std::span<const Member<R>> members;
};

const Member<mJyuminzeiTBL> kResidentTax[] = {
    {"collection", Kind::Code, &mJyuminzeiTBL::Tithing},
    {"dividend_item", Kind::Amount, &mJyuminzeiTBL::HaitoToku},
    {"non_resident", Kind::Amount, &mJyuminzeiTBL::Hikyojusya},
    {"relative_name", Kind::Text, &mJyuminzeiTBL::BekkyoName},
    {"relative_address1", Kind::Text, &mJyuminzeiTBL::BekkyoAddress1},
    {"relative_address2", Kind::Text, &mJyuminzeiTBL::BekkyoAddress2},
    {"employee_name", Kind::Text, &mJyuminzeiTBL::SenName},
    {"employee_salary", Kind::Amount, &mJyuminzeiTBL::SenKyuyo},
    {"dividend_levy", Kind::Amount, &mJyuminzeiTBL::HaitoWarigaku},
    {"share_levy", Kind::Amount, &mJyuminzeiTBL::KabuWarigaku},
    {"dividends_not_declared", Kind::Flag, &mJyuminzeiTBL::HaitoSinkokuFuyo},
};
const Member<mJigyozeiTBL> kBusinessTax[] = {
    {"item_number", Kind::Text, &mJigyozeiTBL::No},
    {"income", Kind::SignedAmount, &mJigyozeiTBL::Syotoku},
    {"real_estate_income", Kind::SignedAmount, &mJigyozeiTBL::FudosanSyotoku},
    {"blue_deduction", Kind::Amount, &mJigyozeiTBL::AoiroSinkoku},
    {"transfer_loss", Kind::Amount, &mJigyozeiTBL::JyotoSonsitsu},
    {"start_or_close", Kind::Code, &mJigyozeiTBL::KaiHai},
    {"start_or_close_date", Kind::Date, &mJigyozeiTBL::KaiHaiDate},
    {"other_prefecture_offices", Kind::Code, &mJigyozeiTBL::Jimusyo},
};
const Member<mZeirisiTBL> kTaxAccountant[] = {
    {"name", Kind::Text, &mZeirisiTBL::Name},
    {"tel", Kind::Text, &mZeirisiTBL::Tel},
    {"article_30", Kind::Flag, &mZeirisiTBL::Law30},
    {"article_33_2", Kind::Flag, &mZeirisiTBL::Law332},
    {"address1", Kind::Text, &mZeirisiTBL::Address1},
    {"address2", Kind::Text, &mZeirisiTBL::Address2},
};
const Member<mTekiyoTBL> kNotes[] = {
    {"provisions", Kind::Text, &mTekiyoTBL::Jyobun},
};

template <class R>
void ReadMember(const json& v, const std::string& path, const Member<R>& m, R& r) {
  switch (m.kind) {
    case Kind::Amount:
    case Kind::SignedAmount:
      r.*std::get<Currency R::*>(m.field) = ReadAmount(v, path, m.kind == Kind::SignedAmount);
      break;
    case Kind::Code:
      r.*std::get<Long R::*>(m.field) = static_cast<Long>(ReadWhole(v, path, 0, kMaxCode, "a code from 0 to 99"));
      break;
    case Kind::Flag:
      r.*std::get<Long R::*>(m.field) = ReadBool(v, path) ? 1 : 0;
      break;
    case Kind::Text:
      r.*std::get<std::string R::*>(m.field) = ReadShortText(v, path);
      break;
    case Kind::Date:
      r.*std::get<rudoru21::Date R::*>(m.field) = ReadDate(v, path, kFirstYear, kLastYear);
      break;
  }
}

template <class R>
std::optional<R> ReadSection(const json& doc, const Section<R>& section) {
  if (!doc.contains(section.name)) return std::nullopt;
  const std::string path = section.name;
  const json& v = RequireObject(doc[section.name], path);
  std::vector<std::string_view> known;
  for (const Member<R>& m : section.members) known.push_back(m.name);
  RequireKnownMembers(v, path, known);
  R r{};
  for (const Member<R>& m : section.members) {
    if (v.contains(m.name)) ReadMember(v[m.name], path + "." + m.name, m, r);
  }
  return r;
}

// The described fields into the schedule's record (cleared before).
template <class R>
void Enter(const Section<R>& section, const std::optional<R>& given, R& current) {
  if (!given) return;
  for (const Member<R>& m : section.members) {
    std::visit([&](auto field) { current.*field = (*given).*field; }, m.field);
  }
}

template <class R>
void Report(ReturnReport& report, const Section<R>& section, const std::optional<R>& given, R& current) {
  if (!given) return;
  ScheduleReport out{section.name, {}};
  for (const Member<R>& m : section.members) {
    switch (m.kind) {
      case Kind::Amount:
      case Kind::SignedAmount:
        out.figures.push_back({m.name, current.*std::get<Currency R::*>(m.field)});
        break;
      case Kind::Code:
      case Kind::Flag:
        out.figures.push_back({m.name, std::int64_t{current.*std::get<Long R::*>(m.field)}});
        break;
      case Kind::Text:
        out.figures.push_back({m.name, current.*std::get<std::string R::*>(m.field)});
        break;
      case Kind::Date: {
        const rudoru21::Date date = current.*std::get<rudoru21::Date R::*>(m.field);
        out.figures.push_back({m.name, date.IsZero() ? std::string() : date.Format("yyyy-mm-dd")});
        break;
      }
    }
  }
  report.schedules.push_back(std::move(out));
}

const Section<mJyuminzeiTBL> kResidentTaxSection{"resident_tax", kResidentTax};
const Section<mJigyozeiTBL> kBusinessTaxSection{"business_tax", kBusinessTax};
const Section<mZeirisiTBL> kTaxAccountantSection{"tax_accountant", kTaxAccountant};
const Section<mTekiyoTBL> kNotesSection{"notes", kNotes};

}  // namespace

void ReadOtherSchedules(const json& doc, ComputeDescription& d) {
  OtherSchedulesInput& o = d.otherSchedules;
  o.residentTax = ReadSection(doc, kResidentTaxSection);
  o.businessTax = ReadSection(doc, kBusinessTaxSection);
  o.taxAccountant = ReadSection(doc, kTaxAccountantSection);
  o.notes = ReadSection(doc, kNotesSection);
}

void EnterOtherSchedules(const ComputeDescription& d) {
  const OtherSchedulesInput& o = d.otherSchedules;
  CSK_JyuminzeiT().Clear();
  CSK_JigyozeiT().Clear();
  CSK_ZeirisiT().Clear();
  CSK_TekiyoT().Clear();
  Enter(kResidentTaxSection, o.residentTax, mSK_JyuminzeiT::Current());
  Enter(kBusinessTaxSection, o.businessTax, mSK_JigyozeiT::Current());
  Enter(kTaxAccountantSection, o.taxAccountant, mSK_ZeirisiT::Current());
  Enter(kNotesSection, o.notes, mSK_TekiyoT::Current());
}

void ReportOtherSchedules(ReturnReport& report, const ComputeDescription& d) {
  const OtherSchedulesInput& o = d.otherSchedules;
  Report(report, kResidentTaxSection, o.residentTax, mSK_JyuminzeiT::Current());
  Report(report, kBusinessTaxSection, o.businessTax, mSK_JigyozeiT::Current());
  Report(report, kTaxAccountantSection, o.taxAccountant, mSK_ZeirisiT::Current());
  Report(report, kNotesSection, o.notes, mSK_TekiyoT::Current());
}

}  // namespace rudoru21::cli
