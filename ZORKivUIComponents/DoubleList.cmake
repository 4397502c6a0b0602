# The two-list chooser.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/doublelist/ZORKivDoubleListWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/doublelist/ZORKivDoubleListMoves.cpp
)
