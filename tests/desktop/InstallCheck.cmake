# Installs the build into a fresh prefix, moves that prefix elsewhere, and runs the moved
# program headless: it must find every resource beside itself and log no warning.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P InstallCheck.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/first
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
file(RENAME ${WORK_DIR}/first ${WORK_DIR}/moved)
set(prefix ${WORK_DIR}/moved)
foreach(expected bin/zelmo share/applications/zelmo.desktop
    share/icons/hicolor/256x256/apps/zelmo.png share/zelmo/resources/strings/gameinfo_en.plist
    share/zelmo/resources/fonts/font_fzcyt.ttf share/zelmo/resources/icons/zelmo.png)
  if(NOT EXISTS ${prefix}/${expected})
    message(FATAL_ERROR "not installed: ${expected}")
  endif()
endforeach()
execute_process(COMMAND ${prefix}/bin/zelmo --screenshot ${WORK_DIR}/shot.png --after 4
    --data-dir ${WORK_DIR}/data
  RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT ran EQUAL 0 OR NOT EXISTS ${WORK_DIR}/shot.png)
  message(FATAL_ERROR "the installed program failed (${ran}):\n${out}${err}")
endif()
if(err MATCHES "(^|\n)[WEF]/")
  message(FATAL_ERROR "the installed program warned:\n${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
