# One static library per layer, built from one or more top-level folders. Each folder's headers
# are reachable only as "<folder>/..." through the library's include root, so a library sees
# exactly the headers of the libraries it links: an include that breaks the layering fails to
# compile. GAME_LIBRARY_OF_<folder> names the library a folder builds into.

set(GAME_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/include")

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
endfunction()
