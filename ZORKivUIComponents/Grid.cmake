# Filterable grid columns.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivGridViewColumnUniquePropValueDescriptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivTreeSortFilterProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivColumnValueKey.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivValueKeySet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivGridViewColumnFilterPopupContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/grid/ZORKivGridViewColumnHeader.cpp
)
