// Test providers and a fixture that writes reports into a temporary
// folder and reads them back with libxml2.
#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORKivReporterStateReset.h"
#include "ZORKivXMLReporter.h"
#include "ZORStringViews.h"
#include "ZORTestEnvironment.h"
#include "ZORTime.h"
#include "ZORTimeSeam.h"
#include "ZORXmlReadBack.h"

// The lines joined by ZORKivReportLineSeparator.
std::string ZORKivLines(const std::vector<std::string>& i_lines);

struct ZORKivTestColumn {
  std::string title;
  std::optional<int> width;             // nullopt: left as the writer preset it
  std::optional<unsigned char> hidden;  // nullopt: left as the writer preset it
};

// A table provider; with a log, it records every call the writer makes,
// as "GetCellValue(2,3)" and so on.
class ZORKivTestTableProvider : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(ZORKivTestTableProvider)
 public:
  std::string sheetName;
  std::vector<ZORKivTestColumn> columns;
  std::vector<std::vector<std::string>> cells;  // cells[row - 1][column - 1]
  std::set<int> selectedRows;
  std::vector<std::string>* log = nullptr;

  HRESULT GetSheetName(ZORUnicodeString& o_sheetName) override;
  int GetNbColumns() override;
  int GetNbRows() override;
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width, unsigned char& o_hidden) override;
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override;
  unsigned char IsRowSelected(int i_row) override;

 private:
  void _Log(const std::string& i_call) {
    if (log) log->push_back(i_call);
  }
};
using ZORKivTestTableProvider_var = ZORVar<ZORKivTestTableProvider>;

// A provider of columns named "C1".."Cn" and the given cell texts.
ZORKivTestTableProvider_var ZORKivMakeTable(const std::string& i_sheetName,
                                            const std::vector<std::vector<std::string>>& i_cells, int i_columns = -1);

// Each test starts, and leaves the process, with the default colour set
// and the report counter at 0.
class ZORKivReportTest : public ::testing::Test {
 protected:
  ZORKivReportTest() {
    _env.Unset("WEV_TOJ_OUT");
    _env.Unset("TOJ_LOG_NAME");
  }
  // Writes one provider's report; the path is _path.
  HRESULT Write(unsigned int i_flags, ZORIKivUIReportDataProvider* i_provider) {
    ZORIKivUIReportDataProvider_var provider(i_provider);
    return ZORKivXMLReporter::Report(ZORFromUtf8(_path), i_flags, provider);
  }
  HRESULT WriteList(unsigned int i_flags, ZORListValZORBaseUnknown_var& i_list) {
    return ZORKivXMLReporter::Report(ZORFromUtf8(_path), i_flags, i_list);
  }
  ZORXmlReadBack& ReadBack() {
    _doc.emplace(_path);
    EXPECT_TRUE(_doc->Parsed()) << _path;
    return *_doc;
  }
  // The XPath of spreadsheet row i of the first worksheet (1: the header).
  static std::string Row(int i_row, int i_sheet = 1) {
    return "/ss:Workbook/ss:Worksheet[" + std::to_string(i_sheet) + "]/ss:Table/ss:Row[" + std::to_string(i_row) + "]";
  }
  static std::string Cell(int i_row, int i_cell, int i_sheet = 1) {
    return Row(i_row, i_sheet) + "/ss:Cell[" + std::to_string(i_cell) + "]";
  }

  ZOREnvironmentGuard _env;
  ZORTemporaryFolder _folder;
  std::string _path = _folder / "report.xml";
  std::optional<ZORXmlReadBack> _doc;
  ZORKivReporterStateReset _reporterState;
};

// A fixed clock, 2024-01-31 15:45:02 UTC, with TZ=UTC and TMPDIR the test
// folder, so that interactive report names are known in advance.
class ZORKivFixedClockReportTest : public ZORKivReportTest {
 protected:
  void SetUp() override {
    _env.Set("TZ", "UTC");
    ::tzset();
    _env.Set("TMPDIR", _folder.Path());
    ZORTimeSeam::SetClock([] { return std::time_t{1706715902}; });
  }
  void TearDown() override {
    ZORTimeSeam::SetClock({});
    _env.Unset("TZ");
    ::tzset();
  }
};
