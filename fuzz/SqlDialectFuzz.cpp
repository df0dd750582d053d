// The rewrite of desktop-dialect SQL: any text, well formed or not, is
// rewritten without a crash, a read out of bounds or undefined behaviour, and
// so is the result. (Rewriting a result again may still change malformed SQL,
// such as "DELETE t.* FROM .* FROM t": both forms are refused by SQLite.)
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/SqlDialect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view sql(reinterpret_cast<const char*>(data), size);
  const std::string once = rudoru21::store::TranslateDesktopSql(sql);
  (void)rudoru21::store::TranslateDesktopSql(once);
  return 0;
}
