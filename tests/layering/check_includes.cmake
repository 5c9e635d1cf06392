# cmake -DROOT=<repository> -DMANIFEST=<targets.txt> -P check_includes.cmake
#
# Every `#include "folder/..."` of a game folder must point down the layers (or stay in its
# own folder) and, when it names another target's file, that target must be one of the
# including target's directly declared link dependencies. Includes of the engine are free to
# the game; the engine may not include the game. Test helpers (tests/...) are not libraries and
# are not checked as include targets.

cmake_policy(VERSION 3.25)
get_filename_component(ROOT ${ROOT} ABSOLUTE)

# The game's layers, lowest first; tests and benchmarks sit on top of everything.
set(layers kit userdata ads shell capture avatar avatar_ui world screenshot game scenes app tests
           bench)

file(STRINGS ${MANIFEST} manifest)
set(all_targets "")
foreach(line ${manifest})
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 target)
  list(GET fields 1 dir)
  list(GET fields 2 deps)
  list(GET fields 3 sources)
  list(APPEND all_targets ${target})
  string(REPLACE "," ";" deps "${deps}")
  set(deps_of_${target} ${deps})
  # A folder's headers belong to the first target it declares (a library before the
  # executable made from it, as in app/).
  if(NOT DEFINED target_of_dir_${dir})
    set(target_of_dir_${dir} ${target})
  endif()
  string(REPLACE "," ";" sources "${sources}")
  foreach(source ${sources})
    set(target_of_file_${source} ${target})
  endforeach()
endforeach()

# The target that compiles `file` (a .cpp it lists) or owns it (a header in its folder or
# below); empty when none does.
function(owner_of file out)
  if(DEFINED target_of_file_${file})
    set(${out} ${target_of_file_${file}} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(dir ${file} DIRECTORY)
  while(dir)
    if(DEFINED target_of_dir_${dir})
      set(${out} ${target_of_dir_${dir}} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

function(first_folder path out)
  string(REGEX MATCH "^[^/]+" folder "${path}")
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

set(problems "")
set(checked 0)
foreach(folder ${layers} platform)
  file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(file ${files})
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    if(NOT includes)
      continue()
    endif()
    list(FIND layers ${folder} from_layer)
    owner_of(${file} owner)
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      first_folder(${included} to_folder)
      list(FIND layers ${to_folder} to_layer)
      if(to_layer EQUAL -1 OR to_folder STREQUAL "tests" OR to_folder STREQUAL "bench")
        continue()  # the engine, the standard library, a file beside it, or a test helper
      endif()
      if(folder STREQUAL "platform")
        list(APPEND problems "${file}: #include \"${included}\": the engine includes game code")
        continue()
      endif()
      if(to_layer GREATER from_layer)
        list(APPEND problems
             "${file}: #include \"${included}\": ${to_folder} is above ${folder} in the layers")
        continue()
      endif()
      owner_of(${included} provider)
      if(NOT provider)
        list(APPEND problems "${file}: #include \"${included}\": no target builds that folder")
      elseif(NOT owner)
        list(APPEND problems "${file}: #include \"${included}\": no target builds this file")
      elseif(NOT provider STREQUAL owner AND NOT provider IN_LIST deps_of_${owner})
        list(APPEND problems
             "${file}: #include \"${included}\": ${provider} is not a declared link dependency of ${owner}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${count} include(s) break the layering:\n  ${text}")
endif()
message(STATUS "layering: ${checked} files, every include across game folders points down")
