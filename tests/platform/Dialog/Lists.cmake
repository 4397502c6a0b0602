# Selection models, basic lists and icon buttons.
zor_add_platform_test_suite(zor-tests-platform-dialog-lists
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidSelectionAndListsTest.cpp
)
