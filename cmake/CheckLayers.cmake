# The layer check, run as a build step: cmake -DZELMO_ROOT=<source dir> [-DZELMO_STAMP=<file>]
# -P CheckLayers.cmake. Every header and source under engine/ and game/ may include only the
# folders its layer lists below; an include of any other project folder fails the step, naming
# the file, whether it names the file in quotes or in angle brackets, with spaces around the
# hash or a comment in the line. An include of a macro, which no check can follow, fails too.
# game/rules includes no engine at all, and of the system only C++ standard headers.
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

# The folders of the project: an include of a path below one of them is the project's, in
# quotes or in angle brackets alike.
set(project_folders engine game app tests tools shared bench art resources)

# The include lines of a file as the preprocessor reads them: a line joined to the next at a
# backslash, spaces before and after the hash, comments between the directive and its file.
function(include_lines file out)
  file(READ ${file} text)
  string(REPLACE "\\\n" "" text "${text}")
  # Characters that CMake lists give a meaning of their own; none matters to an include.
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" " " text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*#[ \t]*(include|include_next|import)([^a-z_].*)?$")
      string(STRIP "${CMAKE_MATCH_2}" operand)
      list(APPEND found "${operand}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ZELMO_ROOT}
  ${ZELMO_ROOT}/engine/*.h ${ZELMO_ROOT}/engine/*.cpp ${ZELMO_ROOT}/game/*.h ${ZELMO_ROOT}/game/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  layer_of(${source} layer)
  if(layer STREQUAL "")
    continue()
  endif()
  include_lines(${ZELMO_ROOT}/${source} operands)
  foreach(operand IN LISTS operands)
    set(line "#include ${operand}")
    if(operand MATCHES "^\"([^\"]*)\"")
      set(included "${CMAKE_MATCH_1}")
    elseif(operand MATCHES "^<([^>]*)>")
      set(included "${CMAKE_MATCH_1}")
      string(REGEX MATCH "^[^/]*" top "${included}")
      if(NOT top IN_LIST project_folders AND NOT included MATCHES "\\.\\.")
        # The rules stay portable: C++ standard headers only, which have no suffix and no folder.
        if(layer STREQUAL "game/rules" AND included MATCHES "[./]")
          list(APPEND faults "${source}: game/rules may include only standard headers (${line})")
        endif()
        continue()
      endif()
    else()
      list(APPEND faults "${source}: an include names its file in quotes or angle brackets (${line})")
      continue()
    endif()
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
