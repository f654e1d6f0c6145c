# orvex_module(<name> DIR <folder> [DEPS <targets...>] [TEST_DEPS <targets...>])
#
# Builds a static library from every .cpp under <folder> and, when tests are on,
# one GoogleTest executable `<name>_tests` from every .cpp under tests/<folder>.
# Sources are globbed with CONFIGURE_DEPENDS so a new file needs no CMake edit.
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

function(orvex_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS;TEST_DEPS" ${ARGN})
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

  if(ORVEX_BUILD_TESTS)
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${M_DIR}/*.cpp)
    if(tests)
      add_executable(${name}_tests ${tests})
      target_compile_options(${name}_tests PRIVATE ${ORVEX_WARNINGS})
      target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      # Source-tree files (the packaged content) by an absolute path: tests run
      # in the build folders, and cached compiles see relative source paths.
      target_compile_definitions(${name}_tests PRIVATE ORVEX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
      target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} orvex_testing GTest::gtest GTest::gmock)
      gtest_discover_tests(${name}_tests
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${name} ENVIRONMENT "ORVEX_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
    endif()
  endif()
endfunction()
