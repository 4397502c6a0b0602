#include "ZORKivCsvSheetProvider.h"

#include <algorithm>

ZOR_IMPLEMENT_CLASS(ZORKivCsvSheetProvider, ZORAKivUIReportDataProvider, "ZORNull")

namespace {

int CharactersOf(std::string_view i_text) {
  return static_cast<int>(std::count_if(i_text.begin(), i_text.end(),
                                        [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Characters of the longest line of a text.
int LongestLine(std::string_view i_text) {
  int longest = 0;
  for (std::size_t start = 0;;) {
    const std::size_t end = i_text.find('\n', start);
    longest = std::max(longest, CharactersOf(i_text.substr(start, end - start)));
    if (end == std::string_view::npos) return longest;
    start = end + 1;
  }
}

bool MeansSelected(std::string i_value) {
  std::transform(i_value.begin(), i_value.end(), i_value.begin(), [](unsigned char c) { return std::tolower(c); });
  return i_value == "1" || i_value == "true" || i_value == "yes" || i_value == "x";
}

// Line breaks become the report's line separator.
void ReplaceLineBreaks(std::string& io_text) {
  for (std::size_t at = io_text.find('\n'); at != std::string::npos;
       at = io_text.find('\n', at + ZORKivReportLineSeparator.size()))
    io_text.replace(at, 1, ZORKivReportLineSeparator);
}

}  // namespace

ZORKivCsvSheetProvider::ZORKivCsvSheetProvider(std::string i_sheetName, ZORKivCsvTable i_table,
                                               const std::set<std::string>& i_hidden, int i_selectedColumn)
    : _sheetName(std::move(i_sheetName)), _table(std::move(i_table)), _selectedColumn(i_selectedColumn) {
  _BuildColumns(i_hidden);
  for (auto& row : _table.rows) {
    _selected.push_back(_selectedColumn >= 0 && MeansSelected(row[static_cast<std::size_t>(_selectedColumn)]));
    for (auto& cell : row) ReplaceLineBreaks(cell);
  }
}

void ZORKivCsvSheetProvider::_BuildColumns(const std::set<std::string>& i_hidden) {
  for (std::size_t source = 0; source < _table.header.size(); ++source) {
    if (static_cast<int>(source) == _selectedColumn) continue;
    int longest = LongestLine(_table.header[source]);
    for (const auto& row : _table.rows) longest = std::max(longest, LongestLine(row[source]));
    const int width = std::clamp(longest * 6 + 10, 40, 400);
    _columns.push_back({source, _table.header[source], width, i_hidden.count(_table.header[source]) > 0});
  }
}

HRESULT ZORKivCsvSheetProvider::GetSheetName(ZORUnicodeString& o_sheetName) {
  o_sheetName = ZORUnicodeString(_sheetName);
  return S_OK;
}
int ZORKivCsvSheetProvider::GetNbColumns() { return static_cast<int>(_columns.size()); }
int ZORKivCsvSheetProvider::GetNbRows() { return static_cast<int>(_table.rows.size()); }

HRESULT ZORKivCsvSheetProvider::GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width,
                                                    unsigned char& o_hidden) {
  if (i_column < 1 || i_column > GetNbColumns()) return E_INVALIDARG;
  const Column& column = _columns[static_cast<std::size_t>(i_column - 1)];
  o_title = ZORUnicodeString(column.title);
  o_width = column.width;
  o_hidden = column.hidden ? 1 : 0;
  return S_OK;
}

HRESULT ZORKivCsvSheetProvider::GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) {
  if (i_row < 1 || i_row > GetNbRows() || i_column < 1 || i_column > GetNbColumns()) return E_INVALIDARG;
  if (i_column == 1 && _progress) _progress(i_row);
  const auto& row = _table.rows[static_cast<std::size_t>(i_row - 1)];
  o_text = ZORUnicodeString(row[_columns[static_cast<std::size_t>(i_column - 1)].source]);
  return S_OK;
}

unsigned char ZORKivCsvSheetProvider::IsRowSelected(int i_row) {
  if (i_row < 1 || i_row > GetNbRows()) return 0;
  return _selected[static_cast<std::size_t>(i_row - 1)];
}
