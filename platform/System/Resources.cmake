# Resource search path and message catalogues.
target_sources(ZORPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORResourcePath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORMsgCatalog.cpp
)
