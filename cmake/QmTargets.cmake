# Small helpers so that each folder only lists what it depends on; sources are
# picked up by glob, so adding a file to a folder needs no CMake edit.

set(QM_ROOT ${PROJECT_SOURCE_DIR})

function(qm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QM_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A batch includes its sources, so GCC takes a test's fixture in an unnamed namespace for
    # one in a header; compiled alone the same source is fine.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(QM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(QM_FUZZ)
  # Coverage instrumentation for the code under fuzz; the fuzzer runtime links only into fuzz targets.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(QM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# qm_sources(<out> <folder> <recurse>): the .cpp files of a folder, with its subfolders
# when <recurse> is true.
function(qm_sources out folder recurse)
  if(recurse)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# qm_library(<name> <folder> [RECURSE] [DEPENDS <targets...>])
# A static library from every .cpp in <folder> (with RECURSE, in its subfolders too).
function(qm_library name folder)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPENDS" ${ARGN})
  qm_sources(sources ${folder} ${ARG_RECURSE})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${QM_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    qm_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${QM_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
endfunction()

# qm_test_suite(<name> <folder> [RECURSE] [TIMEOUT <seconds>] [DEPENDS <targets...>])
# One GoogleTest executable from every .cpp in <folder>; each test is its own CTest case,
# given TIMEOUT seconds (120 unless said).
function(qm_test_suite name folder)
  cmake_parse_arguments(ARG "RECURSE" "TIMEOUT" "DEPENDS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  qm_sources(sources ${folder} ${ARG_RECURSE})
  if(NOT sources)
    return()
  endif()
  # Every test program has the system's resolver closed (tests/support/NoResolver.cpp): a
  # test that asks for a name, or connects off this machine, ends with status 86.
  add_executable(${name} ${sources} ${QM_ROOT}/tests/support/NoResolver.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main ${CMAKE_DL_LIBS})
  target_include_directories(${name} PRIVATE ${QM_ROOT})
  target_compile_definitions(${name} PRIVATE
    QM_SOURCE_DIR="${QM_ROOT}"
    QM_TEST_DATA_DIR="${QM_ROOT}/tests/fixtures")
  qm_warnings(${name})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 at -O2 reports std::optional members of designated-initialised test rows as
    # maybe uninitialised where they are not; the warning says nothing true about tests.
    target_compile_options(${name} PRIVATE -Wno-maybe-uninitialized)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# qm_built_in_settings(<target> <settings.json>)
# Makes the built-in settings layer of <target> from the shipped settings file at build time:
# BuiltInSettings.inc, a C++ string literal of the file with its keys cleared, on <target>'s
# include path and rebuilt whenever the file changes.
function(qm_built_in_settings target json)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_generated)
  set(out ${dir}/BuiltInSettings.inc)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -DIN=${json} -DOUT=${out} -P ${QM_ROOT}/cmake/EmbedSettings.cmake
    DEPENDS ${json} ${QM_ROOT}/cmake/EmbedSettings.cmake
    COMMENT "Built-in settings from ${json}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
