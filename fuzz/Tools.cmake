# The CSV/TSV reader of zorkiv-report, the report it feeds, and an XML
# parser reading that report back:
#   build/fuzz/fuzz/zor-fuzz-csv-report CORPUS_DIR -max_total_time=300
set(_zor_tools ${CMAKE_SOURCE_DIR}/tools)
zor_add_fuzz_target(zor-fuzz-csv-report ${CMAKE_CURRENT_LIST_DIR}/ZORKivCsvReportFuzz.cpp
  ${_zor_tools}/ZORKivCsvDialect.cpp ${_zor_tools}/ZORKivCsvReader.cpp ${_zor_tools}/ZORKivCsvSheetSource.cpp
  ${_zor_tools}/ZORKivCsvSheetProvider.cpp ${_zor_tools}/ZORKivTextEncoding.cpp)
target_include_directories(zor-fuzz-csv-report PRIVATE ${_zor_tools})
target_link_libraries(zor-fuzz-csv-report PRIVATE LibXml2::LibXml2)
