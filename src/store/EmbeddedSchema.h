#pragma once
#include <string_view>

namespace rudoru21 {

// The DDL text of a schema file compiled into the library ("data.sql",
// "work.sql", "sub.sql", "address.sql", "kinds.sql"); empty for an unknown name.
std::string_view EmbeddedSchema(std::string_view name);

}  // namespace rudoru21
