/*
 * Checks that a capture going out of scope with unread reports fails its test, catching that
 * failure with the macros of gtest-spi.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "ZORCheck.h"
#include "ZORCheckLogCapture.h"

namespace {

TEST(ZORCheckLogCapture, a_report_nobody_looked_at_fails_the_test) {
  EXPECT_NONFATAL_FAILURE(
      {
        ZORCheckLogCapture checks;
        ZOR_CHECK_FAILURE("left behind");
      },
      "left behind");
}

TEST(ZORCheckLogCapture, reading_the_log_marks_what_was_reported_until_then) {
  EXPECT_NONFATAL_FAILURE(
      {
        ZORCheckLogCapture checks;
        ZOR_CHECK_FAILURE("read");
        EXPECT_EQ(checks.Last(), "ZORCheckLogCaptureTest:read");
        ZOR_CHECK_FAILURE("made after the look");
      },
      "made after the look");
  // Reading joins the reports with semicolons and marks both as seen, so this capture ends without
  // a failure.
  ZORCheckLogCapture checks;
  ZOR_CHECK_FAILURE("first");
  ZOR_CHECK_FAILURE("second");
  EXPECT_EQ(checks.Reported(), "first;second");
}

TEST(ZORCheckLogCapture, expect_names_the_reports_since_the_last_look) {
  ZORCheckLogCapture checks;
  checks.Expect("");
  ZOR_CHECK_FAILURE("a");
  ZOR_CHECK_FAILURE("b");
  checks.Expect("a;b");
  ZOR_CHECK_FAILURE("c");
  checks.Expect("c");
  // Nothing was reported since "c", so the expected "d" is missing and the message quotes it.
  EXPECT_NONFATAL_FAILURE(checks.Expect("d"), "expected: \"d\"");
}

}  // namespace
