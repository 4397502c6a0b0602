# The frame's layout, windows and viewers, the graphic window and its keyboard.
target_sources(zor-platform-Frame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORFrmLayout.cpp
)
