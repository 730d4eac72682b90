# The include check on small trees: each case lays out a core with a "Floors" section and a
# few headers, runs the check and wants it to pass or to fail with the reason given.
#   cmake -DCHECK=<CheckFloors.cmake> -DWORK=<scratch folder> -P FloorCheckCases.cmake
cmake_minimum_required(VERSION 3.25)

set(floors "1  low\n2  high other\n")
# name | floors section | files (path=include, or path alone) | what the check says ("" passes).
# The numbered line after the section must not count: it would put "high" above "other".
set(cases
    "down|${floors}|high/H.h=low/L.h,low/L.h|"
    "own folder|${floors}|low/A.h=low/B.h,low/B.h|"
    "listed exception|${floors}low/L.h -> high/H.h\n|low/L.h=high/H.h,high/H.h|"
    "up|${floors}|low/L.h=high/H.h,high/H.h|low/L.h -> high/H.h: runs up from floor 1 \\(low\\) to floor 2 \\(high\\)"
    "up from a source|${floors}|low/L.cpp=high/H.h,high/H.h|low/L.cpp -> high/H.h: runs up"
    "sideways|${floors}|high/H.h=other/O.h,other/O.h|high/H.h -> other/O.h: other is on the same floor as high"
    "folder without a floor|${floors}|loose/X.h=low/L.h,low/L.h|src/core/loose has no floor"
    "mended exception|${floors}low/L.h -> high/H.h\n|low/L.h,high/H.h|low/L.h -> high/H.h is listed .* but no longer runs up"
    "no floors|\n|low/L.h|has no floors")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 section)
  list(GET parts 2 files)
  list(GET parts 3 expected)
  set(root "${WORK}/${name}")
  file(REMOVE_RECURSE "${root}")
  file(WRITE "${root}/docs/architecture.md" "# Architecture\n\n## Floors\n\n${section}\n## Folders\n\n3  high\n")
  string(REPLACE "," ";" files "${files}")
  foreach(entry IN LISTS files)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 path)
    set(text "#pragma once\n")
    list(LENGTH entry n)
    if(n GREATER 1)
      list(GET entry 1 include)
      string(APPEND text "#include <vector>\n#include \"${include}\"\n")
    endif()
    file(WRITE "${root}/src/core/${path}" "${text}")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${CHECK} RESULT_VARIABLE result OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  # CMake wraps its error messages at word boundaries, wherever the path puts them.
  string(REGEX REPLACE "[ \n]+" " " out "${out}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failures "${name}: should pass, but:\n${out}")
    endif()
  elseif(result EQUAL 0 OR NOT out MATCHES "${expected}")
    list(APPEND failures "${name}: should fail with \"${expected}\", but:\n${out}")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
