# What `cmake --install` puts where a front end finds it:
#   lib/librudoru21.a                      the engine
#   include/rudoru21/rudoru21.h            the umbrella header, and every header
#   include/rudoru21/<folder>/*.h          it reaches (nothing else of src/)
#   lib/cmake/rudoru21/                    find_package(rudoru21 CONFIG)
#   lib/pkgconfig/rudoru21.pc              pkg-config --cflags --libs rudoru21
#   share/rudoru21/schema/*.sql            the data files' DDL
#   bin/rudoru21                           the command (setup, compute, serve)
include(CMakePackageConfigHelpers)

set(RUDORU21_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/rudoru21)

install(TARGETS rudoru21 EXPORT rudoru21Targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/rudoru21)
install(TARGETS rudoru21_cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT rudoru21Targets NAMESPACE rudoru21:: DESTINATION ${RUDORU21_CMAKE_DIR})

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/rudoru21Config.cmake.in
  ${CMAKE_BINARY_DIR}/rudoru21Config.cmake INSTALL_DESTINATION ${RUDORU21_CMAKE_DIR}
  PATH_VARS CMAKE_INSTALL_DATADIR)
# Before 1.0 a minor version may change the interface.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/rudoru21ConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/rudoru21Config.cmake ${CMAKE_BINARY_DIR}/rudoru21ConfigVersion.cmake
  DESTINATION ${RUDORU21_CMAKE_DIR})

set(RUDORU21_PC_LINK_FLAGS "")
if(RUDORU21_SANITIZE)
  set(RUDORU21_PC_LINK_FLAGS "-fsanitize=address,undefined")
endif()
# The .pc file finds the prefix from its own folder, so that the package
# works wherever `cmake --install --prefix` puts it.
file(RELATIVE_PATH RUDORU21_PC_PREFIX_FROM_PCDIR /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
configure_file(${CMAKE_SOURCE_DIR}/cmake/rudoru21.pc.in ${CMAKE_BINARY_DIR}/rudoru21.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/rudoru21.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES ${RUDORU21_SCHEMA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/rudoru21/schema)

# The public headers: the umbrella header and what it includes, followed
# at install time, so that a header joins the package when the umbrella
# header reaches it.
install(CODE "
  set(RUDORU21_HEADER_ROOTS \"${CMAKE_SOURCE_DIR}/src;${CMAKE_BINARY_DIR}/generated/include\")
  set(RUDORU21_HEADER_DESTINATION \"${CMAKE_INSTALL_INCLUDEDIR}/rudoru21\")
")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallHeaders.cmake)
