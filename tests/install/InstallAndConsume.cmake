# Installs the tree into a scratch prefix, builds a tiny consumer of the
# package against it, as an application would, then moves the prefix and
# runs the consumer there with no resource path set: the installed tree
# must find its own resources, and only those (never the source or the
# build tree's).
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

# The installed tree is self-contained: moved elsewhere, it still works.
set(moved ${WORK_DIR}/moved)
file(RENAME ${prefix} ${moved})
file(GLOB_RECURSE libraries ${moved}/*/libZORPlatform.so)
list(GET libraries 0 library)
get_filename_component(library_dir ${library} DIRECTORY)
file(GLOB_RECURSE catalogues ${moved}/*/ZORKivGridViewColumnHeader.catalog)
list(GET catalogues 0 catalogue)

function(run_consumer o_result o_output)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ZOR_RESOURCE_PATH LD_LIBRARY_PATH=${library_dir}
      ${WORK_DIR}/build/consumer RESULT_VARIABLE result OUTPUT_VARIABLE output)
  set(${o_result} ${result} PARENT_SCOPE)
  set(${o_output} "${output}" PARENT_SCOPE)
endfunction()

run_consumer(result output)
if(result OR NOT output MATCHES "ZORKivCommonUI" OR NOT output MATCHES "Filter the values of this column")
  message(FATAL_ERROR "the consumer did not find the installed catalogue: ${output}")
endif()
# The text comes from the installed catalogue...
file(WRITE ${catalogue} "ColumnFilter.Tooltip = Installed copy\n")
run_consumer(result output)
if(result OR NOT output MATCHES "Installed copy")
  message(FATAL_ERROR "the consumer did not read the installed catalogue: ${output}")
endif()
# ...and from nowhere else: without it, the key has no text.
file(REMOVE ${catalogue})
run_consumer(result output)
if(NOT result EQUAL 1 OR output MATCHES "Filter the values")
  message(FATAL_ERROR "the consumer read a catalogue outside the installed tree: ${output}")
endif()
