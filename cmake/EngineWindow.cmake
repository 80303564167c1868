# The window backend: SDL2 window, input and sound output, OpenGL 3.3 through libepoxy, FreeType
# text, PNG screenshots, the debug GUI over Dear ImGui. Its own library, linked only by the runner app and the windowed tests and
# benchmarks, so headless builds, tests and the race server link no GL.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_package(tinyobjloader CONFIG REQUIRED)

set(GAME_WINDOW_DIRS backend/window rendering/gl)
set(window_sources "")
foreach(dir IN LISTS GAME_WINDOW_DIRS)
  file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/${dir}/*.cpp")
  list(APPEND window_sources ${dir_sources})
endforeach()
add_library(engine_window STATIC ${window_sources})
target_link_libraries(engine_window PUBLIC engine PkgConfig::SDL2 PkgConfig::EPOXY PkgConfig::IMGUI ${CMAKE_DL_LIBS}
  PRIVATE PkgConfig::FREETYPE tinyobjloader::tinyobjloader)
# SDL2 defines _REENTRANT for everything that links it, so the window targets compile their own
# precompiled header: the engine's, made without it, would not be valid for them.
game_build_speedups(engine_window PCH ${GAME_PCH_HEADERS})

# tests/window/: one GoogleTest program over a real window (needs a display; skips without one).
if(GAME_BUILD_TESTS)
  file(GLOB_RECURSE window_test_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/window/*.cpp")
  if(window_test_sources)
    add_executable(window_tests ${window_test_sources})
    target_link_libraries(window_tests PRIVATE engine_window runner_start devtools minigame screens gameplay testing test_support GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(window_tests PRIVATE WINDOW_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/screenshots")
    game_build_speedups(window_tests PCH ${GAME_TEST_PCH_HEADERS})
    # Leak checking is off in this program only (tests/window/leak_check_options.cpp says why).
    gtest_discover_tests(window_tests WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS window RUN_SERIAL TRUE ENVIRONMENT "GAME_DATA_DIR=${CMAKE_SOURCE_DIR}/data")
  endif()
endif()

if(GAME_BUILD_BENCH)
  file(GLOB_RECURSE window_bench_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/bench/window/*.cpp")
  if(window_bench_sources)
    add_executable(window_bench ${window_bench_sources} "${CMAKE_SOURCE_DIR}/bench/support/allocation_counter.cpp")
    target_include_directories(window_bench PRIVATE "${CMAKE_SOURCE_DIR}/bench")
    target_link_libraries(window_bench PRIVATE engine_window benchmark::benchmark benchmark::benchmark_main)
    game_build_speedups(window_bench PCH_FROM engine_window)
  endif()
endif()
