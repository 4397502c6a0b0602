# The frame's layout and document windows, and the graphic window (a viewer's on-screen support) with its keyboard.
target_sources(zor-platform-Frame PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORFrmLayout.cpp
)
