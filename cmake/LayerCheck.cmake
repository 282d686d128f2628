# The engine's layers include downwards only. Each folder lists the engine folders its files may
# include; an include of any other engine folder stops the configure step, naming the file.
#
#   platform            (ground floor: settings, files, audio and JNI interfaces, log)
#   text                (UTF-8/UTF-16, line breaking, right-to-left runs, scripts; no SDL)
#   core     -> platform
#   actions  -> core, platform
#   render   -> core, platform, text
#   ui       -> render, actions, core, platform
#   testing  -> render, actions, core, platform, text
#   backends -> everything below
set(zelmo_layer_platform platform)
set(zelmo_layer_text text platform)
set(zelmo_layer_core core platform)
set(zelmo_layer_actions actions core platform)
set(zelmo_layer_render render core platform text)
set(zelmo_layer_ui ui render actions core platform text)
set(zelmo_layer_testing testing render actions core platform text)

function(zelmo_check_layers)
  foreach(layer platform text core actions render ui testing)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
      ${PROJECT_SOURCE_DIR}/engine/${layer}/*.h ${PROJECT_SOURCE_DIR}/engine/${layer}/*.cpp)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} includes REGEX "^#include \"engine/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"engine/([a-z]+)/.*" "\\1" used "${line}")
        if(NOT used IN_LIST zelmo_layer_${layer})
          file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${source})
          message(FATAL_ERROR "${shown}: engine/${layer} may not include engine/${used} (${line})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()

zelmo_check_layers()
