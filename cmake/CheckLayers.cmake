# The layer check, run as a build step: cmake -DZELMO_ROOT=<source dir> [-DZELMO_STAMP=<file>]
# -P CheckLayers.cmake. Every header and source under engine/ and game/ may include only the
# folders its layer lists below; an include of any other project folder fails the step, naming
# the file. game/rules includes no engine at all, and of the system only C++ standard headers.
#
# A file belongs to the longest layer folder that holds it; so does an included path.
cmake_minimum_required(VERSION 3.25)

set(engine_all engine/platform engine/text engine/core engine/actions engine/render engine/ui)

set(layers
  engine/platform engine/text engine/core engine/actions engine/render engine/ui engine/testing
  engine/backends
  game/rules game/services game/data game/framework game/widgets game/board game/match
  game/screens)

set(allowed_engine/platform engine/platform)
set(allowed_engine/text engine/text engine/platform)
set(allowed_engine/core engine/core engine/platform)
set(allowed_engine/actions engine/actions engine/core engine/platform)
set(allowed_engine/render engine/render engine/core engine/platform engine/text)
set(allowed_engine/ui ${engine_all})
set(allowed_engine/testing engine/testing engine/backends ${engine_all})
set(allowed_engine/backends engine/backends ${engine_all})

set(allowed_game/rules game/rules)
set(allowed_game/services game/services game/rules ${engine_all})
set(allowed_game/data game/data game/services game/rules ${engine_all})
set(allowed_game/board game/board game/data game/services game/rules ${engine_all})
set(allowed_game/framework game/framework game/services ${engine_all})
set(allowed_game/widgets game/widgets game/services ${engine_all})
set(allowed_game/match game/match game/board game/framework game/widgets
  game/data game/services game/rules ${engine_all})
set(allowed_game/screens game/screens game/framework game/widgets game/match
  game/board game/data game/services game/rules ${engine_all})

# The layer folder holding a path relative to the root, or "" for none.
function(layer_of path out)
  set(best "")
  foreach(layer IN LISTS layers)
    string(LENGTH "${layer}" length)
    string(LENGTH "${best}" bestLength)
    if(path MATCHES "^${layer}/" AND length GREATER bestLength)
      set(best ${layer})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

if(NOT ZELMO_ROOT)
  message(FATAL_ERROR "CheckLayers.cmake needs -DZELMO_ROOT=<source dir>")
endif()
file(GLOB_RECURSE sources RELATIVE ${ZELMO_ROOT}
  ${ZELMO_ROOT}/engine/*.h ${ZELMO_ROOT}/engine/*.cpp ${ZELMO_ROOT}/game/*.h ${ZELMO_ROOT}/game/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  layer_of(${source} layer)
  if(layer STREQUAL "")
    continue()
  endif()
  file(STRINGS ${ZELMO_ROOT}/${source} includes REGEX "^#include [\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include <([^>]*)>")
      # The rules stay portable: C++ standard headers only, which have no suffix and no folder.
      if(layer STREQUAL "game/rules" AND CMAKE_MATCH_1 MATCHES "[./]")
        list(APPEND faults "${source}: game/rules may include only standard headers (${line})")
      endif()
      continue()
    endif()
    string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" included "${line}")
    layer_of(${included} used)
    if(used STREQUAL "" AND NOT included MATCHES "/")
      continue()
    endif()
    if(NOT used IN_LIST allowed_${layer})
      if(used STREQUAL "")
        set(used "${included}")
      endif()
      list(APPEND faults "${source}: ${layer} may not include ${used} (${line})")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " shown)
  message(FATAL_ERROR "An include points up or across the layers:\n  ${shown}")
endif()
if(ZELMO_STAMP)
  file(TOUCH ${ZELMO_STAMP})
endif()
