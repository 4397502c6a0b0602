# Document editors, which applications extend through the interface dictionary.
target_sources(zor-platform-Frame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORFrmEditor.cpp
)
