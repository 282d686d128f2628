# The layers of engine/ and game/ include downwards only; cmake/CheckLayers.cmake holds the
# table of what each folder may include. The check is a build step of every build (target
# layer_check): it runs again whenever a header or source changes, and an include that points
# up fails the build, naming the file.
file(GLOB_RECURSE zelmo_layered_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp
  ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp)
set(zelmo_layer_stamp ${CMAKE_BINARY_DIR}/layer_check.stamp)
add_custom_command(
  OUTPUT ${zelmo_layer_stamp}
  COMMAND ${CMAKE_COMMAND} -DZELMO_ROOT=${PROJECT_SOURCE_DIR} -DZELMO_STAMP=${zelmo_layer_stamp}
    -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  DEPENDS ${zelmo_layered_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking that every include points down the layers"
  VERBATIM)
add_custom_target(layer_check ALL DEPENDS ${zelmo_layer_stamp})
