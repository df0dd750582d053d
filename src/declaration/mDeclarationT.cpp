#include "declaration/mDeclarationT.h"

namespace rudoru21::mDeclarationT {

mDeclarationTBL& Current() {
  static mDeclarationTBL record;
  return record;
}

Long& WorkFileDeclarationID() {
  static Long id = 0;
  return id;
}

}  // namespace rudoru21::mDeclarationT
