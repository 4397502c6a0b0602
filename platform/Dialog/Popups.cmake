# Popups, dialog windows, click areas and grid column header controls.
target_sources(zor-platform-Dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidDialogWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlClickArea.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlGridViewColumnHeader.cpp
)
