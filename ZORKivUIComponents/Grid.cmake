# Filterable grid columns.
target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivGridViewColumnUniquePropValueDescriptor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivTreeSortFilterProxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivValueKeySet.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivGridViewColumnFilterPopupContent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivGridViewColumnHeader.cpp
)
