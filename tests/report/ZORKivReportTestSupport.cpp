/*
 * Serves report tests from plain vectors held in memory. Each getter logs its call first and only
 * then checks its indexes, so refused calls appear in the log too. Nothing is cached: a test may
 * change the public fields after ZORKivMakeTable, and the next call answers from the new values.
 */
#include "ZORKivReportTestSupport.h"

#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORKivTestTableProvider, ZORAKivUIReportDataProvider, "ZORNull")

std::string ZORKivLines(const std::vector<std::string>& i_lines) {
  std::string text;
  for (std::size_t i = 0; i < i_lines.size(); ++i) {
    // The separator goes only between lines: two lines get one, while a single line or an empty
    // list gets none.
    if (i > 0) text += ZORKivReportLineSeparator;
    text += i_lines[i];
  }
  return text;
}

HRESULT ZORKivTestTableProvider::GetSheetName(ZORUnicodeString& o_sheetName) {
  _Log("GetSheetName");
  o_sheetName = ZORFromUtf8(sheetName);
  return S_OK;
}
int ZORKivTestTableProvider::GetNbColumns() {
  _Log("GetNbColumns");
  return static_cast<int>(columns.size());
}
int ZORKivTestTableProvider::GetNbRows() {
  _Log("GetNbRows");
  return static_cast<int>(cells.size());
}
HRESULT ZORKivTestTableProvider::GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width,
                                                     unsigned char& o_hidden) {
  _Log("GetColumnProperties(" + std::to_string(i_column) + ")");
  // Columns count from 1: with three columns, 3 reads columns[2], while 0 and 4 are refused before
  // any output is touched.
  if (i_column < 1 || i_column > static_cast<int>(columns.size())) return E_INVALIDARG;
  const ZORKivTestColumn& column = columns[static_cast<std::size_t>(i_column - 1)];
  o_title = ZORFromUtf8(column.title);
  if (column.width) o_width = *column.width;
  if (column.hidden) o_hidden = *column.hidden;
  return S_OK;
}
HRESULT ZORKivTestTableProvider::GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) {
  _Log("GetCellValue(" + std::to_string(i_row) + "," + std::to_string(i_column) + ")");
  if (i_row < 1 || i_row > static_cast<int>(cells.size())) return E_INVALIDARG;
  const auto& row = cells[static_cast<std::size_t>(i_row - 1)];
  // Checked against this row's own length, not the number of columns, so rows may differ in
  // length; a missing cell gives E_INVALIDARG.
  if (i_column < 1 || i_column > static_cast<int>(row.size())) return E_INVALIDARG;
  o_text = ZORFromUtf8(row[static_cast<std::size_t>(i_column - 1)]);
  return S_OK;
}
unsigned char ZORKivTestTableProvider::IsRowSelected(int i_row) {
  _Log("IsRowSelected(" + std::to_string(i_row) + ")");
  return selectedRows.count(i_row) ? 1 : 0;
}

ZORKivTestTableProvider_var ZORKivMakeTable(const std::string& i_sheetName,
                                            const std::vector<std::vector<std::string>>& i_cells, int i_columns) {
  auto table = ZORNew<ZORKivTestTableProvider>();
  table->sheetName = i_sheetName;
  // A negative count takes the width of the first row: {{"a","b"}} gives C1 and C2, and no rows
  // give no columns. An explicit count, 0 included, is used as it is and neither trims nor pads
  // the cells.
  const int columns = i_columns >= 0 ? i_columns : (i_cells.empty() ? 0 : static_cast<int>(i_cells.front().size()));
  for (int c = 1; c <= columns; ++c) table->columns.push_back({"C" + std::to_string(c), std::nullopt, std::nullopt});
  table->cells = i_cells;
  return table;
}
