# Grid columns without a value filter: the header, its popup, their notifications.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivGridViewColumnHeaderWithoutFilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivGridViewColumnHeaderWithoutFilterPopup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivCommonUINotifications.cpp
)
