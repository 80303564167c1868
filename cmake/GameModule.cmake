# One static library per top-level folder. Each module's headers are reachable only as
# "<module>/..." through a per-module include root, so a module sees exactly the headers of
# the modules it links: an include that breaks the layering fails to compile.

set(GAME_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/include")

function(game_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS;EXCLUDE" ${ARGN})
  set(src_dir "${CMAKE_SOURCE_DIR}/${name}")
  set(inc_dir "${GAME_INCLUDE_ROOT}/${name}")
  file(MAKE_DIRECTORY "${inc_dir}")
  if(NOT EXISTS "${inc_dir}/${name}")
    file(CREATE_LINK "${src_dir}" "${inc_dir}/${name}" SYMBOLIC)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${src_dir}/*.cpp")
  # Sub-folders built into a library of their own (the window backend's).
  foreach(folder IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${src_dir}/${folder}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${inc_dir}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_LIBS} game_options)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${inc_dir}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_LIBS} game_options)
  endif()
endfunction()

# tests/<module>/**/*_test.cpp -> one GoogleTest program per module, registered with CTest.
function(game_module_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_tests WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GAME_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
endfunction()

# bench/<module>/*.cpp -> one Google Benchmark program per module.
function(game_module_bench name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/bench/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_bench ${sources} "${CMAKE_SOURCE_DIR}/bench/support/allocation_counter.cpp")
  target_include_directories(${name}_bench PRIVATE "${CMAKE_SOURCE_DIR}/bench")
  target_link_libraries(${name}_bench PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
endfunction()
