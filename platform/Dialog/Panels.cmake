# Windows and panels; tab controls and their pages.
target_sources(zor-platform-Dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidFraWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidFraPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlTab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlTabPage.cpp
)
