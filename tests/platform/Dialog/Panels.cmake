zor_add_platform_test_suite(zor-tests-platform-dialog-panels
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidFraPanelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidCtlTabTest.cpp
)
