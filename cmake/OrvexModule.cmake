# orvex_module(<name> DIR <folder> [DEPS <targets...>] [TEST_DEPS <targets...>]
#              [TESTS_OF <folders...>])
#
# Builds a static library from every .cpp under <folder> and, when tests are on,
# one GoogleTest executable `<name>_tests` from every .cpp under tests/<folder>.
# Sources are globbed with CONFIGURE_DEPENDS so a new file needs no CMake edit.
#
# A library's tests link that library and those below it: TEST_DEPS names
# test helpers and third-party libraries, and the layers check at the end of
# the top CMakeLists.txt refuses a game library there that <name> does not
# already link. A test of a lower library that needs this one (the real
# scenes: the shell) lives under tests/<folder>/<lower folder>/; TESTS_OF
# names such folders, each built as its own `<name>_<lower folder>_tests`,
# so a label names the tests of one folder (the threaded tests' run picks
# its executables by label).
#
# Our sources build without a warning, and -Werror keeps them so (third-party
# headers come in as system headers and stay quiet). Sanitizer and fuzz builds
# keep the warnings but not the error: their instrumentation makes GCC's flow
# warnings (maybe-uninitialized and the like) flag sound code, and the plain
# and Release builds already hold the line.
if(ORVEX_SANITIZE OR ORVEX_BUILD_FUZZ)
  set(ORVEX_WERROR_DEFAULT OFF)
else()
  set(ORVEX_WERROR_DEFAULT ON)
endif()
option(ORVEX_WERROR "Fail the build on a warning in our sources" ${ORVEX_WERROR_DEFAULT})
set(ORVEX_WARNINGS -Wall -Wextra)
if(ORVEX_WERROR)
  list(APPEND ORVEX_WARNINGS -Werror)
endif()
# GCC 12, once it inlines libstdc++'s string and sort code at -O2/-O3, reports
# overlapping copies and over-long reads that cannot happen, at about thirty
# places that only join or compare strings; those two warnings stay off there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ORVEX_WARNINGS -Wno-restrict -Wno-stringop-overread)
endif()

# One GoogleTest executable `target` from `sources`, linking `libs`.
function(orvex_test_executable target sources libs)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${ORVEX_WARNINGS})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Source-tree files (the packaged content) by an absolute path: tests run
  # in the build folders, and cached compiles see relative source paths.
  target_compile_definitions(${target} PRIVATE ORVEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${libs} orvex_testing GTest::gtest GTest::gmock)
  string(REGEX REPLACE "_tests$" "" label ${target})
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${label} ENVIRONMENT "ORVEX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# Sets `out` to TRUE when `target` is orvex_state or links it, directly or
# through the libraries it links.
function(orvex_links_state target out)
  set(found FALSE)
  if(target STREQUAL "orvex_state")
    set(found TRUE)
  else()
    get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
    foreach(dep IN LISTS deps)
      if(dep MATCHES "^orvex_" AND TARGET ${dep})
        orvex_links_state(${dep} below)
        if(below)
          set(found TRUE)
          break()
        endif()
      endif()
    endforeach()
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(orvex_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;TEST_DEPS;TESTS_OF" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${M_DIR}/*.cpp)
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// ${name} has no sources yet.\n")
    endif()
    set(srcs ${stub})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ORVEX_WARNINGS})
  # The census names each registered part by the library it was compiled in.
  target_compile_definitions(${name} PRIVATE ENGINE_LIBRARY_NAME="${M_DIR}")
  target_link_libraries(${name} PUBLIC ${M_DEPS})
  # For the layers check, which runs once every library is known.
  set_property(TARGET ${name} PROPERTY ORVEX_TEST_DEPS "${M_TEST_DEPS}")

  if(ORVEX_BUILD_TESTS)
    # The state object's fixtures (tests/support) for the tests of the state
    # library and of those above it.
    orvex_links_state(${name} on_state)
    if(on_state)
      list(APPEND M_TEST_DEPS orvex_state_testing)
    endif()
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${M_DIR}/*.cpp)
    foreach(folder IN LISTS M_TESTS_OF)
      list(FILTER tests EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${M_DIR}/${folder}/")
    endforeach()
    if(tests)
      orvex_test_executable(${name}_tests "${tests}" "${name};${M_TEST_DEPS}")
    endif()
    foreach(folder IN LISTS M_TESTS_OF)
      file(GLOB_RECURSE lower_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${M_DIR}/${folder}/*.cpp)
      if(lower_tests)
        orvex_test_executable(${name}_${folder}_tests "${lower_tests}" "${name};${M_TEST_DEPS}")
      endif()
    endforeach()
  endif()
endfunction()
