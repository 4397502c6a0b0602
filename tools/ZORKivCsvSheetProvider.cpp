/*
 * Serves a CSV sheet to a report cell by cell, with rows and columns counted from 1. The columns
 * are built once from the source's index, and each remembers its field number in the file, since
 * the selected column is left out. Rows are read on demand: _LoadRow keeps one row in _fields and
 * a reader standing after it, so going through the rows in order reads straight on, while a jump
 * needs a new reader.
 */
#include "ZORKivCsvSheetProvider.h"

#include <algorithm>

#include "ZORKivXMLReporter.h"
#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORKivCsvSheetProvider, ZORAKivUIReportDataProvider, "ZORNull")

namespace {

// Line breaks become the report's line separator.
void ReplaceLineBreaks(std::string& io_text) {
  if (io_text.find('\n') == std::string::npos) return;
  std::string replaced;
  replaced.reserve(io_text.size() + io_text.size() / 4);
  for (const char c : io_text) {
    if (c == '\n')
      replaced += ZORKivReportLineSeparator;
    else
      replaced += c;
  }
  io_text.swap(replaced);
}

}  // namespace

// Computed on a clamped count, since a cell may hold hundreds of millions
// of characters (six times that passes the range of an int).
int ZORKivCsvColumnWidth(std::size_t i_longestLine) {
  const std::size_t characters = std::min<std::size_t>(i_longestLine, 100);
  // 3 characters give 28, raised to 40; 12 give 82; 65 already give 400, so the cut at 100 does
  // not change a width.
  return std::clamp(static_cast<int>(characters) * 6 + 10, 40, 400);
}

ZORKivCsvSheetProvider::ZORKivCsvSheetProvider(std::unique_ptr<ZORKivCsvSheetSource> i_source,
                                               const std::set<std::string>& i_hidden)
    : _source(std::move(i_source)), _rows(static_cast<int>(_source->GetIndex().rowOffsets.size())) {
  _BuildColumns(i_hidden);
}

void ZORKivCsvSheetProvider::_BuildColumns(const std::set<std::string>& i_hidden) {
  const ZORKivCsvSheetIndex& index = _source->GetIndex();
  for (std::size_t source = 0; source < index.header.size(); ++source) {
    // With three fields and selectedColumn 1, the report's columns 1 and 2 are fields 0 and 2.
    if (static_cast<int>(source) == index.selectedColumn) continue;
    const std::string& title = index.header[source];
    // Hiding goes by title, so columns that share a title are hidden together.
    _columns.push_back({source, title, ZORKivCsvColumnWidth(index.longestLines[source]), i_hidden.count(title) > 0});
  }
}

// Reads row i_row into _fields: the next record when the rows go in order,
// else from the row's offset.
bool ZORKivCsvSheetProvider::_LoadRow(int i_row) {
  // The cells of a row share one read, and a row that failed is not tried again for its next cell.
  if (i_row == _loadedRow) return _loadedRowIsGood;
  if (!_reader || i_row != _loadedRow + 1) _reader.emplace(_source->ReaderAt(static_cast<std::size_t>(i_row)));
  _loadedRow = i_row;
  ZORKivCsvError error;
  _loadedRowIsGood = _reader->Next(_fields, error);
  // A short record is padded to the header's width, so that every column's field number is a valid
  // index.
  _fields.resize(_source->GetIndex().header.size());
  if (!_loadedRowIsGood) {
    _reader.reset();
    // Only the first failure is kept. An empty message from the reader means that the text ended
    // before this row.
    if (_readError.empty())
      _readError = _source->ShownName() + ": row " + std::to_string(i_row) + " cannot be read again (" +
                   (error.message.empty() ? std::string("the input ended") : error.message) + ")";
    return false;
  }
  for (auto& field : _fields) ReplaceLineBreaks(field);
  return true;
}

HRESULT ZORKivCsvSheetProvider::GetSheetName(ZORUnicodeString& o_sheetName) {
  o_sheetName = ZORFromUtf8(_source ? _source->SheetName() : std::string());
  return S_OK;
}
int ZORKivCsvSheetProvider::GetNbColumns() { return static_cast<int>(_columns.size()); }
int ZORKivCsvSheetProvider::GetNbRows() { return _rows; }

HRESULT ZORKivCsvSheetProvider::GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width,
                                                    unsigned char& o_hidden) {
  if (i_column < 1 || i_column > GetNbColumns()) return E_INVALIDARG;
  const Column& column = _columns[static_cast<std::size_t>(i_column - 1)];
  o_title = ZORFromUtf8(column.title);
  o_width = column.width;
  o_hidden = column.hidden ? 1 : 0;
  return S_OK;
}

HRESULT ZORKivCsvSheetProvider::GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) {
  if (i_row < 1 || i_row > GetNbRows() || i_column < 1 || i_column > GetNbColumns()) return E_INVALIDARG;
  // Told at the first column only, so once per row when each cell is asked for once.
  if (i_column == 1 && _progress) _progress(i_row);
  if (!_LoadRow(i_row)) {
    o_text.Clear();
    return E_FAIL;
  }
  ZORAssignUtf8(o_text, _fields[_columns[static_cast<std::size_t>(i_column - 1)].source]);
  return S_OK;
}

unsigned char ZORKivCsvSheetProvider::IsRowSelected(int i_row) {
  if (i_row < 1 || i_row > GetNbRows()) return 0;
  const auto& selected = _source->GetIndex().selected;
  // An empty list means that no row is selected.
  return selected.empty() ? 0 : selected[static_cast<std::size_t>(i_row - 1)];
}
