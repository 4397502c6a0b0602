zor_add_platform_test_suite(zor-tests-platform-dialog-widgets
  ${CMAKE_CURRENT_LIST_DIR}/ZORTestPanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORCommandTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidWidgetTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidControlsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORSypTemplateTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORSypBindingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORResourcePathTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORMsgCatalogTest.cpp
)
# The suite's own style files and catalogues, put on the search path by the tests.
target_compile_definitions(zor-tests-platform-dialog-widgets PRIVATE ZOR_TEST_DIALOG_DIR="${CMAKE_CURRENT_LIST_DIR}")
