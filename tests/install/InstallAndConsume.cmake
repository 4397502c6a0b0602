file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "install failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "configuring the consumer failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE result)
if(result)
  message(FATAL_ERROR "building the consumer failed")
endif()
# Run with no resource path set: the installed library must find its own.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ZOR_RESOURCE_PATH ${WORK_DIR}/build/consumer
  RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(result OR NOT output MATCHES "ZORKivCommonUI" OR NOT output MATCHES "${prefix}/share/ZORKivCommonUI/resources")
  message(FATAL_ERROR "the consumer did not run: ${output}")
endif()
