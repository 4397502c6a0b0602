zor_add_platform_test_suite(zor-tests-platform-dialog-models
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidMdlTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidMdlProxyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidMdlTestSupport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidListViewAndHeaderTest.cpp
)
