target_sources(ZORKivCommonUI PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORIKivUIReportDataProvider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivXMLReporter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivXMLReporterStyles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/src/ZORKivXMLReporterWorksheet.cpp
)
