# zor_include_fragments(<name>...): includes <name>.cmake of the current
# folder for each name, the source list of one part, so that parts grow
# without touching each other's lists. A name without its file is a typo
# and stops the configuration.
macro(zor_include_fragments)
  foreach(_zor_fragment ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/${_zor_fragment}.cmake)
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_DIR}: no fragment ${_zor_fragment}.cmake")
    endif()
    include(${CMAKE_CURRENT_LIST_DIR}/${_zor_fragment}.cmake)
  endforeach()
endmacro()

# zor_add_subdirectories(<folder>...): every folder named must exist.
function(zor_add_subdirectories)
  foreach(folder ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: no CMakeLists.txt in ${folder}")
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()
