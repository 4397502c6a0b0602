/*
 * Each test makes one step of writing a report fail, then checks the result code and what is left
 * in the folder. Some failures come from real paths, such as a missing folder; the others are
 * injected by replacing the writer's output opener or factory maker through ZORXMLPPSeams. Those
 * replacements outlast a call to Write, so every test that installs one puts the earlier one back,
 * by hand or through ZORFaultyOutputOpener's destructor. Two parameterised suites run the same
 * body over tables of faults.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "ZORFaultyXMLOutput.h"
#include "ZORKivReportTestSupport.h"

namespace {

// A table large enough to need several flushes of the writer's buffer.
ZORKivTestTableProvider_var LargeTable() {
  // 20000 rows of three cells, the last holding two lines, so that the failure at 3 MiB falls
  // inside the output.
  std::vector<std::vector<std::string>> cells(20000, {"cable W", "harness H", ZORKivLines({"a", "b"})});
  return ZORKivMakeTable("big", cells);
}

class WriteFailureTest : public ZORKivReportTest {};

struct FaultCase {
  const char* name;
  // Bytes before this offset still reach the file; the write that would pass it fails. With 2000,
  // a write of 500 after 1800 bytes stores 200 and fails.
  std::size_t failAtByte;
  bool failClose;
};
// Shown by its row name in test listings.
void PrintTo(const FaultCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ReportWriteFaultTest : public WriteFailureTest, public ::testing::WithParamInterface<FaultCase> {};

// A report that cannot be written whole is a failure, leaves no file and
// keeps the file that was there before.
TEST_P(ReportWriteFaultTest, fails_and_leaves_the_previous_file_alone) {
  // The old content must exist before the write, or keeping it could not be told from never having
  // touched it.
  ZORWriteWholeFile(_path, "previous");
  ZORFaultyOutputOpener faults(GetParam().failAtByte, GetParam().failClose);
  EXPECT_EQ(Write(ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows, LargeTable().get()),
            E_FAIL);
  EXPECT_EQ(ZORReadWholeFile(_path), "previous");
  // An exact listing also catches a temporary file left beside the report.
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"report.xml"}));
  // ASSERT, because the next lines index the first element.
  ASSERT_EQ(faults.openedPaths.size(), 1u);
  EXPECT_NE(faults.openedPaths[0], _path);
  EXPECT_EQ(faults.openedPaths[0].rfind(_folder.Path() + "/", 0), 0u) << "the temporary file lies beside the report";
}

// With 0 the first non-empty write fails with nothing stored. The maximum rules out a failure by
// byte count, leaving only the close to fail.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReportWriteFaultTest,
    ::testing::Values(FaultCase{"at_first_byte", 0, false}, FaultCase{"in_the_styles", 2000, false},
                      FaultCase{"after_several_flushes", 3u << 20, false},
                      FaultCase{"disk_full_on_close", std::numeric_limits<std::size_t>::max(), true}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// The system's cause comes back in the result, for the caller to show.
TEST_F(WriteFailureTest, a_missing_folder_fails_without_writing_anything) {
  _path = _folder / "missing/report.xml";
  EXPECT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}}).get()), ZORKivXMLReporter::SystemErrorResult(ENOENT));
  EXPECT_TRUE(_folder.Entries().empty());
}

TEST_F(WriteFailureTest, a_path_that_names_a_folder_fails_and_leaves_no_temporary_file) {
  _path = _folder.Path();
  EXPECT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}}).get()), ZORKivXMLReporter::SystemErrorResult(EISDIR));
  EXPECT_TRUE(_folder.Entries().empty());
}

TEST_F(WriteFailureTest, an_output_that_cannot_open_gives_its_result) {
  // The replacement leaves the output variable unset and only returns a code, which Write must
  // hand back unchanged.
  const auto previous = ZORXMLPPSeams::SetOutputOpener(
      [](const ZORUnicodeString&, ZORIXMLPPOutput_var&) { return static_cast<HRESULT>(0x80070005u); });
  EXPECT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}}).get()), static_cast<HRESULT>(0x80070005u));
  // The checks above use EXPECT, so a failed one still reaches this restore.
  ZORXMLPPSeams::SetOutputOpener(previous);
  EXPECT_TRUE(_folder.Entries().empty());
}

struct CreationCase {
  const char* name;
  HRESULT factoryResult;  // of the factory maker, which gives no factory
  HRESULT expected;
};
// Shown by its row name in test listings.
void PrintTo(const CreationCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class WriterCreationTest : public WriteFailureTest, public ::testing::WithParamInterface<CreationCase> {};

TEST_P(WriterCreationTest, a_failed_creation_ends_the_report) {
  // GetParam is static, so the lambda needs no capture.
  const auto previous =
      ZORXMLPPSeams::SetFactoryMaker([](ZORIXMLPPFactory_var&, const CLSID&) { return GetParam().factoryResult; });
  EXPECT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}}).get()), GetParam().expected);
  ZORXMLPPSeams::SetFactoryMaker(previous);
  EXPECT_TRUE(_folder.Entries().empty());
}

// A factory maker's own error is passed on, while S_OK without a factory must still become a
// failure.
INSTANTIATE_TEST_SUITE_P(Creation, WriterCreationTest,
                         ::testing::Values(CreationCase{"factory_fails", E_OUTOFMEMORY, E_OUTOFMEMORY},
                                           CreationCase{"no_factory_but_success", S_OK, E_FAIL}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
