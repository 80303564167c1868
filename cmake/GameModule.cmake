# One static library per layer, built from one or more top-level folders. Each folder's headers
# are reachable only as "<folder>/..." through the library's include root, so a library sees
# exactly the headers of the libraries it links: an include that breaks the layering fails to
# compile. GAME_LIBRARY_OF_<folder> names the library a folder builds into.

set(GAME_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/include")

# Build time. Most of a source's compile time goes to the headers every source includes, so:
# - precompiled headers: the heavy headers of the standard library and the system's packages,
#   compiled once by the engine library (once more with GoogleTest for the test programs) and
#   reused by every other target. Our own headers stay out, so a missing include of ours still
#   fails to compile.
# - unity builds: each target compiles the sources of one folder in batches of at most
#   GAME_UNITY_BATCH_SIZE, one file including them all. A batch never mixes folders, so a file
#   added to a folder moves only that folder's batches, and the folder's sources share most of
#   their headers. Names at file scope (anonymous namespaces, statics, aliases) are shared by
#   the sources of a batch, so two sources of one folder must not define the same one: give a
#   helper a name that says what it is for. A source that cannot take part is listed in
#   GAME_UNITY_SKIP (CMakeLists.txt) and is compiled on its own.
set(GAME_PCH_HEADERS <algorithm> <any> <array> <cmath> <cstdint> <functional> <map> <memory>
  <optional> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
set(GAME_TEST_PCH_HEADERS ${GAME_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Splits the sources of target into unity batches, folder by folder, each folder's into batches
# of nearly equal size.
function(game_unity_batches target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(target_dir ${target} SOURCE_DIR)
  set(keys "")
  foreach(source IN LISTS sources)
    get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${target_dir}")
    get_filename_component(dir "${source}" DIRECTORY)
    file(RELATIVE_PATH dir "${CMAKE_SOURCE_DIR}" "${dir}")
    string(MAKE_C_IDENTIFIER "${dir}" key)
    list(APPEND keys ${key})
    list(APPEND sources_${key} "${source}")
  endforeach()
  list(REMOVE_DUPLICATES keys)
  foreach(key IN LISTS keys)
    list(LENGTH sources_${key} count)
    math(EXPR batches "(${count} + ${GAME_UNITY_BATCH_SIZE} - 1) / ${GAME_UNITY_BATCH_SIZE}")
    set(index 0)
    foreach(source IN LISTS sources_${key})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_source_files_properties("${source}" TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${key}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# Unity batches and a precompiled header for target: its own of PCH headers, or, with
# PCH_FROM, the one that target compiled (same flags, so it is valid here too).
function(game_build_speedups target)
  cmake_parse_arguments(ARG "" "PCH_FROM" "PCH" ${ARGN})
  if(GAME_UNITY_BUILD)
    game_unity_batches(${target})
    # GCC takes every source a batch includes for a header and warns about a coroutine frame or
    # class that holds an anonymous-namespace type, as if other sources could include it too.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(NOT GAME_PRECOMPILED_HEADERS)
    return()
  endif()
  if(ARG_PCH_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_PCH_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# EXCLUDE names sub-folders whose sources belong to another library (the window backend).
function(game_module name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS;LIBS;EXCLUDE" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS ${name})
  endif()
  set(inc_dir "${GAME_INCLUDE_ROOT}/${name}")
  file(MAKE_DIRECTORY "${inc_dir}")
  set(sources "")
  foreach(folder IN LISTS ARG_FOLDERS)
    set(src_dir "${CMAKE_SOURCE_DIR}/${folder}")
    if(NOT EXISTS "${inc_dir}/${folder}")
      file(CREATE_LINK "${src_dir}" "${inc_dir}/${folder}" SYMBOLIC)
    endif()
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${src_dir}/*.cpp")
    # EXCLUDE names sub-folders (relative to a library folder) that build elsewhere.
    foreach(excluded IN LISTS ARG_EXCLUDE)
      list(FILTER folder_sources EXCLUDE REGEX "^${src_dir}/${excluded}/")
    endforeach()
    list(APPEND sources ${folder_sources})
    set(GAME_LIBRARY_OF_${folder} ${name} PARENT_SCOPE)
  endforeach()
  set(GAME_FOLDERS_OF_${name} ${ARG_FOLDERS} PARENT_SCOPE)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${inc_dir}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_LIBS} game_options)
    if(name STREQUAL "engine")
      game_build_speedups(${name} PCH ${GAME_PCH_HEADERS})
    else()
      game_build_speedups(${name} PCH_FROM engine)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${inc_dir}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_LIBS} game_options)
  endif()
endfunction()

# The sources under <root>/<folder> for every folder of a library.
function(game_module_sources out root name)
  set(sources "")
  foreach(folder IN LISTS GAME_FOLDERS_OF_${name})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS "${root}/${folder}/*.cpp")
    list(APPEND sources ${folder_sources})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# tests/<folder>/**/*.cpp of a library's folders -> one GoogleTest program per library,
# registered with CTest.
function(game_module_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  game_module_sources(sources "${CMAKE_SOURCE_DIR}/tests" ${name})
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # The first test program compiles the tests' precompiled header; the others reuse it.
  get_property(pch_owner GLOBAL PROPERTY GAME_TEST_PCH_OWNER)
  if(pch_owner)
    game_build_speedups(${name}_tests PCH_FROM ${pch_owner})
  else()
    game_build_speedups(${name}_tests PCH ${GAME_TEST_PCH_HEADERS})
    set_property(GLOBAL PROPERTY GAME_TEST_PCH_OWNER ${name}_tests)
  endif()
  # Suites over real UDP sockets (named *Enet*) carry the label "udp": `ctest -L udp` runs only
  # them, `ctest -LE udp` everything else.
  gtest_discover_tests(${name}_tests WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
    TEST_FILTER "-*Enet*.*" PROPERTIES ENVIRONMENT "GAME_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
  gtest_discover_tests(${name}_tests WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
    TEST_FILTER "*Enet*.*" PROPERTIES ENVIRONMENT "GAME_DATA_DIR=${CMAKE_SOURCE_DIR}/data" LABELS udp)
endfunction()

# bench/<folder>/*.cpp of a library's folders -> one Google Benchmark program per library.
function(game_module_bench name)
  game_module_sources(sources "${CMAKE_SOURCE_DIR}/bench" ${name})
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_bench ${sources} "${CMAKE_SOURCE_DIR}/bench/support/allocation_counter.cpp")
  target_include_directories(${name}_bench PRIVATE "${CMAKE_SOURCE_DIR}/bench")
  target_link_libraries(${name}_bench PRIVATE ${name} benchmark::benchmark benchmark::benchmark_main)
  game_build_speedups(${name}_bench PCH_FROM engine)
endfunction()
