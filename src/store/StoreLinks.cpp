#include "store/StoreLinks.h"

namespace rudoru21::links {

Link<PrintedReturn()>& CurrentPrintedReturn() {
  static Link<PrintedReturn()> link("Store.CurrentPrintedReturn");
  return link;
}

}  // namespace rudoru21::links
