zor_add_platform_test_suite(zor-tests-platform-dialog-tweakers
  ${CMAKE_CURRENT_LIST_DIR}/ZORVidTweakersTest.cpp
)
