# Fails when a source file includes a header of a library it does not link.
#
#   cmake -DMANIFEST=<file> -DSOURCE_DIR=<root> -P CheckLayers.cmake
#
# Each line of the manifest is "<folder>:<folder it may include>;…", written
# at configure time from the libraries' link dependencies (orvex_layer_manifest
# in the top CMakeLists.txt). The linker already refuses a call into a library
# above; this also catches what a header alone would bring (inline code,
# constants, types).
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${MANIFEST}" lines)
set(known "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ":.*" "" folder "${line}")
  list(APPEND known "${folder}")
endforeach()

set(problems "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ":.*" "" folder "${line}")
  string(REGEX REPLACE "^[^:]*:" "" allowed "${line}")
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z]+/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([a-z]+)/.*" "\\1" target "${include}")
      if(target IN_LIST known AND NOT target IN_LIST allowed)
        file(RELATIVE_PATH where "${SOURCE_DIR}" "${source}")
        string(STRIP "${include}" include)
        list(APPEND problems "${where}: ${include} (${folder} does not link ${target})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n" text)
  message(FATAL_ERROR "Includes that reach past a library's dependencies:\n${text}")
endif()
message(STATUS "Every library includes only itself and what it links")
