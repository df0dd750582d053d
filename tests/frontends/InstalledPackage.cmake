# The engine as a front end outside the tree gets it: installed into a scratch
# prefix, found with find_package by examples/frontend (built and run on a
# fresh installation, where it must compute the salaried example's refund),
# and found with pkg-config by a one-file program.
#
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DGENERATOR=...
#       [-DLAUNCHER=ccache] -P InstalledPackage.cmake
cmake_minimum_required(VERSION 3.20)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}\n${err}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(internal src/engine/Wiring.h src/store/SqliteSupport.h)
  get_filename_component(name ${internal} NAME)
  file(GLOB_RECURSE leaked ${prefix}/include/*/${name})
  if(leaked)
    message(FATAL_ERROR "an internal header was installed: ${leaked}")
  endif()
endforeach()

set(launcher "")
if(LAUNCHER)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
run("configuring examples/frontend" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/frontend -B ${WORK_DIR}/frontend
    -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix} ${launcher})
run("building examples/frontend" ${CMAKE_COMMAND} --build ${WORK_DIR}/frontend)

run("rudoru21 setup" ${prefix}/bin/rudoru21 setup --root ${WORK_DIR}/installation)
run("the example front end" ${CMAKE_COMMAND} -E env RUDORU21_REGISTRY=${WORK_DIR}/installation/registry.reg
    ${WORK_DIR}/frontend/frontend)
message(STATUS "${output}")
if(NOT output MATCHES "Refund +10,304\n" OR NOT output MATCHES "Amount to pay +0\n")
  message(FATAL_ERROR "the example front end did not compute the salaried example's refund of 10,304")
endif()

find_program(PKG_CONFIG pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
run("pkg-config" ${PKG_CONFIG} --cflags --libs rudoru21)
separate_arguments(flags UNIX_COMMAND "${output}")
run("building with pkg-config" ${LAUNCHER} ${CXX} ${SOURCE_DIR}/tests/frontends/PkgConfigProbe.cpp ${flags}
    -o ${WORK_DIR}/probe)
run("the pkg-config program" ${WORK_DIR}/probe)
if(NOT output MATCHES "^rudoru21 [0-9]+\\.[0-9]+\\.[0-9]+: CDeclarationT\n")
  message(FATAL_ERROR "the pkg-config program printed: ${output}")
endif()
