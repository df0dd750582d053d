# The member tables of the factory's classes (src/frame/LateBound.h), written
# by late_bound_members.py from the class headers: one source per class that
# src/engine/ClassRegistry.cpp registers, and one that registers them all.
# Sets `out` to the generated sources.
function(rudoru21_late_bound_members out)
  set(registry ${CMAKE_SOURCE_DIR}/src/engine/ClassRegistry.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${registry})
  file(STRINGS ${registry} lines REGEX "RegisterClass<[A-Za-z0-9_]+>")
  set(dir ${CMAKE_BINARY_DIR}/generated/latebound)
  set(sources ${dir}/LateBoundMembers.cpp)
  foreach(line IN LISTS lines)
    string(REGEX MATCH "RegisterClass<([A-Za-z0-9_]+)>" _ "${line}")
    list(APPEND sources ${dir}/LateBound_${CMAKE_MATCH_1}.cpp)
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h)
  set(script ${CMAKE_SOURCE_DIR}/cmake/late_bound_members.py)
  add_custom_command(
    OUTPUT ${sources}
    COMMAND Python3::Interpreter ${script} ${CMAKE_CXX_COMPILER} ${CMAKE_SOURCE_DIR}/src ${dir} ${CMAKE_BINARY_DIR}/generated/include
    DEPENDS ${script} ${registry} ${headers} ${CMAKE_BINARY_DIR}/generated/include/core/Version.h
    COMMENT "Writing the member tables of the registered classes"
    VERBATIM)
  # Thin forwarding code: optimising it harder costs build time and buys nothing.
  set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "$<$<NOT:$<CONFIG:Debug>>:-O1>")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
