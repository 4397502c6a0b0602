// ZORIKivUIReportDataProvider: how an application hands one table to the
// report writer (ZORKivXMLReporter).
//
// The writer asks for a sheet name, the columns (title, width, hidden
// flag), the number of rows, the text of each cell and whether a row is
// selected. Columns and rows are numbered from 1. A cell text may hold
// several lines joined by the line separator "-0$XLS$0-"
// (ZORKivReportLineSeparator); the writer spreads such a row over several
// spreadsheet rows. The writer presets every output before it asks and
// does not examine the result codes, so an implementation that cannot
// answer leaves the outputs alone.
//
// Not supported: answers that change while one report is written (the
// writer asks for the same cell more than once).
#pragma once

#include <string_view>

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

// The nine characters that join the lines of a multi-line cell text.
inline constexpr std::string_view ZORKivReportLineSeparator = "-0$XLS$0-";

class ZORIKivUIReportDataProvider : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIKivUIReportDataProvider)
 public:
  // Construction, copy, assignment and destruction are the object model's: the
  // interface adds no state. A new or copied object has its own reference count
  // of one, no weak links and no extensions; assignment keeps the target's own.
  ZORIKivUIReportDataProvider() = default;
  ZORIKivUIReportDataProvider(const ZORIKivUIReportDataProvider& i_other) = default;
  ZORIKivUIReportDataProvider& operator=(const ZORIKivUIReportDataProvider& i_other) = default;
  ~ZORIKivUIReportDataProvider() override = default;

  // The worksheet's name (made unique within the workbook by the writer).
  virtual HRESULT GetSheetName(ZORUnicodeString& o_sheetName) = 0;
  // The number of columns, asked once per worksheet; 0 or less gives a
  // sheet without columns.
  virtual int GetNbColumns() = 0;
  // The number of data rows, asked once per worksheet; 0 or less gives the
  // header row alone.
  virtual int GetNbRows() = 0;
  // Column i_column (from 1): its title, its width (0 is written as 100)
  // and whether it is hidden (only 1 hides it). Asked once per column in
  // order, the outputs preset to an empty title, 100 and 0.
  virtual HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width,
                                      unsigned char& o_hidden) = 0;
  // The text of one cell (row and column from 1), its lines joined by
  // ZORKivReportLineSeparator; asked more than once for the same cell.
  virtual HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) = 0;
  // Whether data row i_row is selected (only 1 counts); asked once per row,
  // and only when the theme asks for selected rows.
  virtual unsigned char IsRowSelected(int i_row) = 0;
};
ZOR_DECLARE_IID(ZORIKivUIReportDataProvider);
using ZORIKivUIReportDataProvider_var = ZORVar<ZORIKivUIReportDataProvider>;
