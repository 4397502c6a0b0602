# Resource search path and message catalogues.
target_sources(ZORPlatform PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORResourcePath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORMsgCatalog.cpp
)
# Where an installed tree keeps its libraries and resources, relative to
# its prefix: the resources are found beside the library when the tree was
# installed under another prefix than the configured one.
target_compile_definitions(ZORPlatform PRIVATE
  ZOR_INSTALL_LIB_SUBDIR="${CMAKE_INSTALL_LIBDIR}"
  ZOR_INSTALL_RESOURCE_SUBDIR="${CMAKE_INSTALL_DATADIR}/ZORKivCommonUI/resources")
