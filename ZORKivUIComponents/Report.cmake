target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/report/ZORIKivUIReportDataProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/report/ZORKivReportFileSystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/report/ZORKivXMLReporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/report/ZORKivXMLReporterStyles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/report/ZORKivXMLReporterWorksheet.cpp
)
