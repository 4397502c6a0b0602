target_sources(zor-platform-Introspection PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSYPAttributeString.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSYPValueFactory.cpp
)
