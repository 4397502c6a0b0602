# The Debian package of the installed tree (`make package`): one package,
# zorkivcommonui, holding the libraries, headers, CMake package, pkg-config
# file, tools, manual pages and resources under /usr. Its Depends are
# computed by dpkg-shlibdeps from what the libraries and tools link (libc,
# the C++ runtime, libxml2); the package's own libraries are found in the
# build tree and give no dependency.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorkivcommonui)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ZORKivCommonUI developers")
# The Maintainer field. The project has no mail address of its own yet: the
# default is a reserved, never deliverable one (RFC 2606's ".invalid"), so
# that no stranger's address is named; whoever publishes the package sets
# ZOR_PACKAGE_MAINTAINER to the address that answers for it.
set(ZOR_PACKAGE_MAINTAINER "The ZORKivCommonUI developers <zorkivcommonui@invalid>"
  CACHE STRING "The Debian package's Maintainer: a name and a mail address, \"Name <address>\"")
if(NOT ZOR_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "ZOR_PACKAGE_MAINTAINER must read \"Name <user@domain>\", not \"${ZOR_PACKAGE_MAINTAINER}\"")
endif()
set(CPACK_PACKAGE_CONTACT "${ZOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A C++20 library of user-interface building blocks for electrical-design\n"
  "applications that run inside a CAD host: a SpreadsheetML report writer,\n"
  "filterable grid columns, parameter editors with limits, a point-on-curve\n"
  "3D handle with its length editor, a two-list chooser and a visualisation\n"
  "filter bar, with ZORPlatform, its stand-in for the host frameworks.\n"
  "Includes the headers, the CMake package and the pkg-config file for\n"
  "building against it, and the tools zorkiv-report (CSV or TSV files to a\n"
  "workbook) and zorkiv-demo. Licensed under the Apache License 2.0."
)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/platform)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
include(CPack)
