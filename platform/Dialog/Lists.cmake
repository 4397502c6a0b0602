# Selection, basic lists and icon buttons.
target_sources(zor-platform-Dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidMdlSelectionModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlAbstractItemsView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidMdlBasicList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlBasicList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlButton.cpp
)
