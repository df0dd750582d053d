#include "declaration/Wiring.h"

#include "declaration/FormLayout.h"
#include "declaration/mDeclarationT.h"
#include "store/StoreLinks.h"

namespace rudoru21::declaration {
namespace {

links::PrintedReturn CurrentPrintedReturn() {
  links::PrintedReturn target;
  target.declarationID = mDeclarationT::DeclarationID();
  if (mDeclarationT::IsTypeA()) {
    target.incomeKinds.assign(layout::kFormASummaryKinds.begin(), layout::kFormASummaryKinds.end());
  }
  return target;
}

}  // namespace

void ConnectLinks() { links::CurrentPrintedReturn().Connect("CDeclarationT", CurrentPrintedReturn); }

}  // namespace rudoru21::declaration
