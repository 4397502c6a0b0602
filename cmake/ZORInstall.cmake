include(CMakePackageConfigHelpers)

install(TARGETS ZORPlatform ZORKivCommonUI
  EXPORT ZORKivCommonUITargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/ZORKivCommonUI/resources)

install(EXPORT ZORKivCommonUITargets
  NAMESPACE ZORKivCommonUI::
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZORKivCommonUI)

# The licence and the changes, where Debian keeps a package's documents.
set(ZOR_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zorkivcommonui)
configure_file(${CMAKE_SOURCE_DIR}/cmake/copyright.in ${CMAKE_BINARY_DIR}/copyright COPYONLY)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_BINARY_DIR}/copyright
  DESTINATION ${ZOR_INSTALL_DOCDIR})

configure_package_config_file(
  ${CMAKE_SOURCE_DIR}/cmake/ZORKivCommonUIConfig.cmake.in
  ${CMAKE_BINARY_DIR}/ZORKivCommonUIConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZORKivCommonUI
  PATH_VARS ZOR_INSTALL_DOCDIR)
write_basic_package_version_file(
  ${CMAKE_BINARY_DIR}/ZORKivCommonUIConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${CMAKE_BINARY_DIR}/ZORKivCommonUIConfig.cmake
  ${CMAKE_BINARY_DIR}/ZORKivCommonUIConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/ZORKivCommonUI)

# pkg-config: zorkivcommonui.pc, with the include folders that the exported
# targets carry.
set(ZOR_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH ZOR_PC_PREFIX_FROM_PCDIR "/prefix/${ZOR_PC_DIR}" "/prefix")
string(REGEX REPLACE "/$" "" ZOR_PC_PREFIX_FROM_PCDIR "${ZOR_PC_PREFIX_FROM_PCDIR}")
set(ZOR_PC_INCLUDE_FLAGS "-I\${includedir}/ZORKivCommonUI -I\${includedir}/ZORPlatform")
set(ZOR_PC_DL_FLAG "")
if(CMAKE_DL_LIBS)
  set(ZOR_PC_DL_FLAG "-l${CMAKE_DL_LIBS}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/zorkivcommonui.pc.in ${CMAKE_BINARY_DIR}/zorkivcommonui.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/zorkivcommonui.pc DESTINATION ${ZOR_PC_DIR})
