// The "amend" member: an amended return (修正申告) of a stored return.
#include "ComputeAmend.h"

#include "ComputeEngine.h"
#include "ComputeInputRead.h"
#include "ComputeReport.h"
#include "declaration/CDeclarationT.h"
#include "declaration/CSK_SinkokusyoT.h"
#include "declaration/FormLayout.h"
#include "declaration/mDeclarationT.h"
#include "frame/CSYS.h"
#include "losses/CSK_SyuseiSinkokuT.h"
#include "losses/LossReturn.h"
#include "taxpayers/CGroupT.h"
#include "taxpayers/CKumiaiT.h"
#include "taxpayers/mGroupT.h"

namespace rudoru21::cli {

namespace {

namespace AT = layout::AmendedTable;

// The stored return of the taxpayer `number` (of the command's group) for the
// report year, loaded without claiming it or writing anything; false when
// there is none.
bool LoadStoredReturn(const std::string& number) {
  CGroupT group;
  group.SetGroupID(mGroupT::kDefaultGroupID);
  if (group.Create() != 1) return false;
  CKumiaiT taxpayer;
  taxpayer.Clear();
  taxpayer.SetKumiaiNo(number);
  const Long found = taxpayer.Create();
  if (found < 0) Fail("the taxpayer " + number + " cannot be read");
  if (found == 0) return false;
  CDeclarationT declaration;
  declaration.SetKumiaiID(taxpayer.KumiaiID());
  declaration.SetDecYear(CSYS().ReportYear());
  declaration.SetUsedFlg(false);
  const Long loaded = declaration.Create();
  if (loaded < 0) Fail("the return of taxpayer " + number + " cannot be read");
  return loaded != 0 && declaration.DeclarationID() != 0;
}

}  // namespace

void ReadAmendSection(const nlohmann::json& doc, ComputeDescription& d) {
  if (!doc.contains("amend")) return;
  d.amend = ReadBool(doc["amend"], "amend");
  if (!d.amend) return;
  if (!d.formB) throw InputError("amend", "an amended return is computed on form \"B\"");
  if (!d.taxpayer.number) throw InputError("amend", "an amendment is of a stored return: give taxpayer.number");
}

void RefuseAmendmentThatCannotStart(const ComputeDescription& d) {
  if (!d.amend) return;
  const std::string& number = *d.taxpayer.number;
  if (!LoadStoredReturn(number)) {
    throw DescriptionRefused("taxpayer " + number + " has no stored return of " + std::to_string(CSYS().ReportYear()) +
                             " to amend (compute it first without \"amend\")");
  }
  CSK_SyuseiSinkokuT amendments;
  if (amendments.Create() < 0) Fail("the amendments of taxpayer " + number + " cannot be read");
  if (!amendments.CanSyuseiAdd()) {
    throw DescriptionRefused("the return of taxpayer " + number + " has " + std::to_string(amendments.SyuseiMaxCnt()) +
                             " amendments already, the most it can have");
  }
}

void OpenAmendment(const ComputeDescription& d, Long storedFormType) {
  CKumiaiT taxpayer;
  CSK_SyuseiSinkokuT amendments;
  if (!d.amend) {
    if (d.formB && taxpayer.IsSyuseiMode()) {
      amendments.SetSyuseiNo(amendments.LastSyuseiNo());
      if (amendments.SyuseiRead().ToLong() < 0) Fail("the latest amendment cannot be read");
    }
    return;
  }
  // The first table of a loss return as it was filed: the computation of
  // the load leaves the fourth table's figures to the front end.
  losses::ComputeLossReturn();
  if (!taxpayer.IsSyuseiMode()) {
    taxpayer.SetIsSyuseiMode(true);
    taxpayer.SetKakuteiTypeB((storedFormType & BType::kFormB) != 0);
    if (taxpayer.Save() != 0) Fail("the taxpayer " + taxpayer.KumiaiNo() + " cannot be stored in amended-return mode");
  }
  amendments.SyuseiAdd();
  if (amendments.SyuseiNo() == 0) Fail("no amendment slot is free");
  amendments.CopySinkokuToSyusei();
  if (amendments.SyuseiWrite().ToLong() < 0) Fail("the amendment " + std::to_string(amendments.SyuseiNo()) + " cannot be stored");
}

std::optional<AmendmentReport> CollectAmendment(const ComputeDescription& d) {
  if (!d.formB || !CKumiaiT().IsSyuseiMode()) return std::nullopt;
  CSK_SyuseiSinkokuT amendments;
  const Long last = amendments.LastSyuseiNo();
  if (last == 0 || amendments.SyuseiNo() != last) return std::nullopt;
  CSK_SinkokusyoT form;
  AmendmentReport a;
  a.number = last;
  a.startedNow = d.amend;
  a.previousDeclaredTax = amendments.Kingaku(AT::kDeclaredTax);
  a.previousToPay = amendments.Kingaku(AT::kAmountToPay);
  a.previousRefund = amendments.Kingaku(AT::kRefund);
  a.declaredTax = form.SinkokuB(layout::FormB::kDeclaredTax);
  a.toPay = form.SinkokuB(layout::FormB::kAmountToPay);
  a.refund = form.SinkokuB(layout::FormB::kRefund);
  a.declaredTaxIncrease = amendments.Kingaku(AT::kDeclaredTaxIncrease);
  a.thirdPeriodIncrease = amendments.Kingaku(AT::kThirdPeriodIncrease);
  return a;
}

std::string AmendmentJson(const AmendmentReport& a) {
  nlohmann::ordered_json j;
  j["number"] = a.number;
  j["started_now"] = a.startedNow;
  j["previous"] = {{"declared_tax", AmountJson(a.previousDeclaredTax)},
                   {"to_pay", AmountJson(a.previousToPay)},
                   {"refund", AmountJson(a.previousRefund)}};
  j["amended"] = {{"declared_tax", AmountJson(a.declaredTax)},
                  {"to_pay", AmountJson(a.toPay)},
                  {"refund", AmountJson(a.refund)}};
  j["declared_tax_increase"] = AmountJson(a.declaredTaxIncrease);
  j["third_period_increase"] = AmountJson(a.thirdPeriodIncrease);
  return j.dump();
}

void AppendAmendment(std::ostringstream& out, const AmendmentReport& a) {
  out << "\nAmended return (修正申告), amendment " << a.number << (a.startedNow ? ", started by this run" : "")
      << "\n\n";
  out << "  " << PadRight("", 34) << PadLeft("before", 15) << PadLeft("amended", 15) << "\n";
  const auto pair = [&](const char* label, Currency before, Currency now) {
    out << "  " << PadRight(label, 34) << PadLeft(WithThousands(before), 15) << PadLeft(WithThousands(now), 15) << "\n";
  };
  pair("申告納税額 (declared tax)", a.previousDeclaredTax, a.declaredTax);
  pair("納める税金 (amount to pay)", a.previousToPay, a.toPay);
  pair("還付される税金 (refund)", a.previousRefund, a.refund);
  out << "  " << PadRight("申告納税額増加額 (increase of tax)", 49) << PadLeft(WithThousands(a.declaredTaxIncrease), 15)
      << "\n";
  out << "  " << PadRight("第３期分増加額 (third-period increase)", 49)
      << PadLeft(WithThousands(a.thirdPeriodIncrease), 15) << "\n";
}

}  // namespace rudoru21::cli
