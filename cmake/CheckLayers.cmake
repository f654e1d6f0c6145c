# Fails when a source file, or a test of a library, includes a header of a
# library it does not link.
#
#   cmake -DMANIFEST=<file> -DSOURCE_DIR=<root> -P CheckLayers.cmake
#
# Each line of the manifest is "<folder>:<folder it may include>;…" (a
# library's folder or its tests' "tests/<folder>"), written
# at configure time from the libraries' link dependencies (the layers block
# in the top CMakeLists.txt). The linker already refuses a call into a library
# above; this also catches what a header alone would bring (inline code,
# constants, types).
#
# With the drawing instead, fails when the drawing of the layers in
# docs/architecture.md differs from what the libraries link:
#
#   cmake -DLINKS=<file> -DDRAWING=<architecture.md> -P CheckLayers.cmake
#
# Each line of the links file is "<folder>:<folder it links>;…". In the
# drawing (the first code block under "## Layers") an entry starts with its
# folder ("play/  the gameplay driver …") and its "links:" line names what
# the library links itself; every entry stands above the ones it links.
cmake_minimum_required(VERSION 3.25)

if(DEFINED DRAWING)
  file(READ "${DRAWING}" text)
  # List separators and brackets in the prose would split or join lines.
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" doc_lines "${text}")
  set(where "before")
  set(drawn "")
  set(entry "")
  foreach(line IN LISTS doc_lines)
    if(where STREQUAL "before")
      if(line STREQUAL "## Layers")
        set(where "section")
      endif()
    elseif(where STREQUAL "section")
      if(line MATCHES "^```")
        set(where "drawing")
      endif()
    elseif(where STREQUAL "drawing")
      if(line MATCHES "^```")
        break()
      elseif(line MATCHES "^([a-z]+)/ ")
        set(entry "${CMAKE_MATCH_1}")
        list(APPEND drawn "${entry}")
        set(links_${entry} "")
      elseif(line MATCHES "^ +links: *(.*)$" AND entry)
        string(STRIP "${CMAKE_MATCH_1}" named)
        string(REGEX REPLACE " +" ";" named "${named}")
        set(links_${entry} "${named}")
      endif()
    endif()
  endforeach()
  if(NOT drawn)
    message(FATAL_ERROR "${DRAWING} has no drawing of the layers (a code block under \"## Layers\")")
  endif()

  set(problems "")
  file(STRINGS "${LINKS}" lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ":.*" "" folder "${line}")
    string(REGEX REPLACE "^[^:]*:" "" linked "${line}")
    list(FIND drawn "${folder}" at)
    if(at EQUAL -1)
      list(JOIN linked " " linked_text)
      list(APPEND problems "${folder}/ is not in the drawing (it links: ${linked_text})")
      continue()
    endif()
    set(shown "${links_${folder}}")
    list(SORT linked)
    list(SORT shown)
    if(NOT "${shown}" STREQUAL "${linked}")
      list(JOIN shown " " shown_text)
      list(JOIN linked " " linked_text)
      list(APPEND problems "${folder}/ shows 'links: ${shown_text}' but links: ${linked_text}")
    endif()
    foreach(below IN LISTS linked)
      list(FIND drawn "${below}" below_at)
      if(below_at EQUAL -1)
        list(APPEND problems "${below}/, which ${folder}/ links, is not in the drawing")
      elseif(below_at LESS at)
        list(APPEND problems "${folder}/ stands below ${below}/, which it links")
      endif()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n" text)
    message(FATAL_ERROR "The drawing of the layers in ${DRAWING} is not what the libraries link:\n${text}")
  endif()
  message(STATUS "The drawing of the layers shows what each library links")
  return()
endif()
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
    # A test's fixture may be named from the root ("tests/<folder>/…").
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"(tests/)?[a-z]+/")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"(tests/)?([a-z]+)/.*" "\\2" target "${include}")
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
