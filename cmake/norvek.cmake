# Build helpers shared by every area, feature, test and tool folder.
# Folders are discovered: adding a folder with a CMakeLists.txt needs no edit elsewhere.

set(NORVEK_PCH_HEADERS
  <QObject> <QString> <QByteArray> <QList> <QTimer> <QPointer>
  <nlohmann/json.hpp> <qcoro/qcorotask.h>
  <string> <string_view> <vector> <optional> <memory> <functional> <chrono> <map>)

# One precompiled header for the libraries and one (with GoogleTest) for the test programs, each
# built once and reused by every target (REUSE_FROM): a header per target compiled Qt and the JSON
# library again for each. The flags of all targets agree (PIC everywhere, the same standard and
# warnings); the defines that differ (QT_GUI_LIB, ZX_USE_UTF8, ...) are never read by these headers.
add_library(norvek_pch STATIC "${CMAKE_CURRENT_LIST_DIR}/norvek_pch.cpp")
target_link_libraries(norvek_pch PRIVATE Qt6::Core QCoro6::Core nlohmann_json::nlohmann_json)
target_precompile_headers(norvek_pch PRIVATE ${NORVEK_PCH_HEADERS})
set_target_properties(norvek_pch PROPERTIES AUTOMOC OFF)
if(NORVEK_BUILD_TESTS)
  find_package(GTest REQUIRED)
  add_library(norvek_test_pch STATIC "${CMAKE_CURRENT_LIST_DIR}/norvek_pch.cpp")
  target_link_libraries(norvek_test_pch PRIVATE Qt6::Core QCoro6::Core nlohmann_json::nlohmann_json GTest::gtest)
  target_precompile_headers(norvek_test_pch PRIVATE ${NORVEK_PCH_HEADERS} <gtest/gtest.h>)
  set_target_properties(norvek_test_pch PROPERTIES AUTOMOC OFF)
endif()

# Adds, in name order, every folder below `dir` that has a CMakeLists.txt; a folder without one
# is searched further down. EXCLUDE names children of `dir` to skip.
function(norvek_add_tree dir)
  cmake_parse_arguments(A "" "" "EXCLUDE" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true RELATIVE "${dir}" CONFIGURE_DEPENDS "${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(NOT IS_DIRECTORY "${dir}/${child}" OR child IN_LIST A_EXCLUDE)
      continue()
    endif()
    if(EXISTS "${dir}/${child}/CMakeLists.txt")
      add_subdirectory("${dir}/${child}")
    else()
      norvek_add_tree("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# norvek_area(<target> [EXCLUDE folder...] [DEPS ...]): a static library of every .cpp/.h below
# the calling folder, less the named sub-folders (which build their own). Areas are linked into
# the app library; tests link only the areas they test.
function(norvek_area target)
  cmake_parse_arguments(A "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  foreach(folder IN LISTS A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(NOT sources)
    # A folder laid out before its first source: dependents can already name it.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(${target} INTERFACE ${A_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
  target_link_libraries(${target} PUBLIC ${A_DEPS})
  target_precompile_headers(${target} REUSE_FROM norvek_pch)
  set_property(GLOBAL APPEND PROPERTY NORVEK_AREAS ${target})
endfunction()

# norvek_tests(<name> DEPS ... [LABELS ...]): one GoogleTest program of every *_test.cpp below the
# calling folder, each case a CTest test, run offscreen with the software scene graph.
# Its cases carry the area the folder mirrors (core, shared, features, tools, engine, host, app) as
# a label, and `sanitize` where tests never draw (core, the features' domain and data, tools; other
# folders opt in through LABELS): the sanitizer trees build and run just those (sanitize_tests,
# tsan_tests).
function(norvek_tests name)
  cmake_parse_arguments(A "" "" "DEPS;LABELS" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX MATCH "^[^/]+" area "${folder}")
  set(labels ${area} ${A_LABELS})
  if(area MATCHES "^(core|tools)$" OR folder MATCHES "^features/(.*/)?(domain|data)(/|$)")
    list(APPEND labels sanitize)
  endif()
  list(REMOVE_DUPLICATES labels)
  foreach(label IN LISTS labels)
    set_property(GLOBAL APPEND PROPERTY NORVEK_TEST_PROGRAMS_${label} ${name})
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${A_DEPS} norvek_test_support GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM norvek_test_pch)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tests")
  # The discovered tests get their properties as a flat list, so a list value (several labels or
  # variables) would spill into the next property: the labels go on the folder instead (each
  # program has its own), and the test main sets the software scene graph itself.
  set_property(DIRECTORY APPEND PROPERTY LABELS ${labels})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 120)
endfunction()

# norvek_label_target(<target> <label>): a target that builds every test program whose cases
# carry the label (call after every norvek_tests).
function(norvek_label_target target label)
  get_property(programs GLOBAL PROPERTY NORVEK_TEST_PROGRAMS_${label})
  add_custom_target(${target})
  if(programs)
    add_dependencies(${target} ${programs})
  endif()
endfunction()

# norvek_light_qml_cache(<target>): the C++ that qmlcachegen writes for the target's QML files is
# compiled without debug information; nobody steps through it, and it was a third of its compile.
function(norvek_light_qml_cache target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/")
  if(sources)
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS "-g0")
  endif()
endfunction()
