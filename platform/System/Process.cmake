target_sources(zor-platform-System PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORShell.cpp
)
