# cmake -DCHECK=<check_includes.cmake> -DWORK=<scratch folder> -P check_fails_test.cmake
#
# The layering check must fail on a small tree that breaks both rules, and name each file and
# include that does: kit reaching up into game, and scenes including kit without linking it.
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/kit/widget.h "#pragma once\n#include \"game/root.h\"\n")
file(WRITE ${WORK}/game/root.h "#pragma once\n#include \"kit/widget.h\"\n")
file(WRITE ${WORK}/scenes/builder.cpp "#include \"kit/widget.h\"\n#include \"game/root.h\"\n")
file(WRITE ${WORK}/targets.txt
     "tavo_kit|kit||\ntavo_game|game|tavo_kit|\ntavo_scenes|scenes|tavo_game|scenes/builder.cpp\n")

cmake_policy(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -DMANIFEST=${WORK}/targets.txt -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with an upward include:\n${report}")
endif()
foreach(expected
        "kit/widget.h: #include \"game/root.h\": game is above kit in the layers"
        "scenes/builder.cpp: #include \"kit/widget.h\": tavo_kit is not a declared link dependency of tavo_scenes"
        "2 include(s) break the layering")
  string(FIND "${report}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check's report lacks \"${expected}\":\n${report}")
  endif()
endforeach()
