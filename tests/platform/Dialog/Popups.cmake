# Popups, dialog windows, click areas and grid column header controls.
zor_add_platform_test_suite(zor-tests-platform-dialog-popups
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidPopupAndDialogTest.cpp
)
target_compile_definitions(zor-tests-platform-dialog-popups PRIVATE ZOR_TEST_DIALOG_DIR="${CMAKE_CURRENT_LIST_DIR}")
