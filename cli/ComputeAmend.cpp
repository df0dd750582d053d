// The "amend" member: an amended return (修正申告) of a stored return.
#include "ComputeAmend.h"

#include "ComputeEngine.h"
#include "DescriptionReading.h"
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

using namespace reading;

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

void ReportAmendment(ReturnReport& report, const ComputeDescription& d) {
  if (!d.formB || !CKumiaiT().IsSyuseiMode()) return;
  CSK_SyuseiSinkokuT amendments;
  const Long last = amendments.LastSyuseiNo();
  if (last == 0 || amendments.SyuseiNo() != last) return;
  CSK_SinkokusyoT form;
  report.schedules.push_back(
      {"amendment",
       {{"number", std::int64_t{last}},
        {"started_now", std::int64_t{d.amend ? 1 : 0}},
        {"previous_declared_tax", amendments.Kingaku(AT::kDeclaredTax)},
        {"previous_to_pay", amendments.Kingaku(AT::kAmountToPay)},
        {"previous_refund", amendments.Kingaku(AT::kRefund)},
        {"declared_tax", form.SinkokuB(layout::FormB::kDeclaredTax)},
        {"to_pay", form.SinkokuB(layout::FormB::kAmountToPay)},
        {"refund", form.SinkokuB(layout::FormB::kRefund)},
        {"declared_tax_increase", amendments.Kingaku(AT::kDeclaredTaxIncrease)},
        {"third_period_increase", amendments.Kingaku(AT::kThirdPeriodIncrease)}}});
}

}  // namespace rudoru21::cli
