# Models and proxies of the dialog toolkit.
target_sources(zor-platform-Dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORIVidMdl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidMdlTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidMdlStandardList.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidMdlCompletionProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidMdlSortFilterProxy.cpp
)
# The views and descriptions that show models.
target_sources(zor-platform-Dialog PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidCtlListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidGridViewColumnHeader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORVidMouseEventArgs.cpp
)
