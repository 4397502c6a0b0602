# Resource search path and message catalogues.
target_sources(zor-platform-System PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORResourcePath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORMsgCatalog.cpp
)
