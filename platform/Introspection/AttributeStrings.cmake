target_sources(ZORPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSYPAttributeString.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORSYPValueFactory.cpp
)
