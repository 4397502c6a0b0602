zor_add_test_suite(zor-tests-grid-without-filter
  ${CMAKE_CURRENT_LIST_DIR}/ZORKivGridViewColumnHeaderWithoutFilterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZORKivGridViewColumnHeaderWithoutFilterPopupTest.cpp
)
# The suite's style sheets, put first on the search path by the tests.
target_compile_definitions(zor-tests-grid-without-filter PRIVATE ZOR_TEST_GRID_DIR="${CMAKE_CURRENT_LIST_DIR}")
