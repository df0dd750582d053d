# Writes a C++ source that holds each schema/*.sql file as a string, looked up
# by its file name through rudoru21::EmbeddedSchema(name).
function(rudoru21_embed_schema files output)
  set(body "// Generated from schema/*.sql; do not edit.\n#include <string_view>\n#include \"store/EmbeddedSchema.h\"\nnamespace rudoru21 {\nstd::string_view EmbeddedSchema(std::string_view name) {\n  (void)name;\n")
  foreach(f IN LISTS files)
    get_filename_component(n ${f} NAME)
    file(READ ${f} content)
    set(body "${body}  if (name == \"${n}\") return R\"rudoru21sql(${content})rudoru21sql\";\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${f})
  endforeach()
  set(body "${body}  return {};\n}\n}  // namespace rudoru21\n")
  file(GENERATE OUTPUT ${output} CONTENT "${body}")
endfunction()
