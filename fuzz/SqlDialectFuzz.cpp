// The rewrite of desktop-dialect SQL: any text is rewritten without a crash,
// and rewriting its result again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "store/SqlDialect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view sql(reinterpret_cast<const char*>(data), size);
  const std::string once = rudoru21::store::TranslateDesktopSql(sql);
  const std::string twice = rudoru21::store::TranslateDesktopSql(once);
  if (twice != once) std::abort();
  return 0;
}
