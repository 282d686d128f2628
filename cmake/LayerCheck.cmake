# The layers of engine/ and game/ include downwards only; cmake/CheckLayers.cmake holds the
# table of what each folder may include. The check is a build step (target layer_check): it
# runs again whenever a header or source changes, and every target that compiles anything
# waits for it (zelmo_layer_check_every_target), so an include that points up fails the build
# that compiles the file, of the whole tree or of one target alone, naming the file.
file(GLOB_RECURSE zelmo_layered_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp
  ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp)
set(zelmo_layer_stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
add_custom_command(
  OUTPUT ${zelmo_layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DZELMO_ROOT=${PROJECT_SOURCE_DIR} -DZELMO_STAMP=${zelmo_layer_stamp}
    -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
  DEPENDS ${zelmo_layered_sources} ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
  COMMENT "Checking that every include points down the layers"
  VERBATIM)
add_custom_target(layer_check ALL DEPENDS ${zelmo_layer_stamp})

# Makes every library and program of the tree wait for the layer check. Called once at the end of the top-level CMakeLists.txt, when every target exists.
function(zelmo_layer_check_every_target)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        add_dependencies(${target} layer_check)
      endif()
    endforeach()
  endwhile()
endfunction()
