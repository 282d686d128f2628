# cmake -DTREE=<source> -DBUILD=<folder> -DZELMO_CMAKE_DIR=<cmake/> -DTARGET=<name>
# -P BuildAlone.cmake: configures the tree and builds one target alone, printing what the
# build printed; the test around it asks for the layer check's message.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${TREE} -B ${BUILD} -G Ninja
  -DZELMO_CMAKE_DIR=${ZELMO_CMAKE_DIR} RESULT_VARIABLE configured OUTPUT_QUIET)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the tree ${TREE} did not configure")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
  RESULT_VARIABLE built OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(built EQUAL 0)
  message(FATAL_ERROR "building ${TARGET} alone succeeded")
endif()
