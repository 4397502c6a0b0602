// One worksheet per provider: column model, header row, data rows (with
// multi-line rows spread over extra rows), options and auto-filter.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ZORKivXMLReporter.h"
#include "ZORKivXMLReporterWriting.h"

using namespace ZORKivXMLReporterWriting;

const ZORKivXMLReporterWriting::Names& ZORKivXMLReporterWriting::N() {
  static const Names names;
  return names;
}

namespace {

constexpr std::string_view kSeparator = ZORKivReportLineSeparator;

// Where the next separator starts, from i_from on; npos when there is none.
// (find looks for the separator's first byte with memchr, which most cell
// texts, holding no '-', leave at once.)
std::size_t FindSeparator(std::string_view i_text, std::size_t i_from = 0) {
  return i_from > i_text.size() ? std::string_view::npos : i_text.find(kSeparator, i_from);
}

// True when the text holds the separator's first byte, as almost no cell
// text does; only those are searched for the separator itself. Short
// texts are read as two overlapping halves, never beyond their end.
bool MayHoldSeparator(std::string_view i_text) {
  const char* const p = i_text.data();
  const std::size_t count = i_text.size();
#if defined(__SSE2__)
  const __m128i dash = _mm_set1_epi8(kSeparator[0]);
  __m128i low, high;
  if (count >= 16 && count <= 32) {
    low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + count - 16));
  } else if (count >= 8 && count < 16) {
    std::uint64_t first, last;
    std::memcpy(&first, p, 8);
    std::memcpy(&last, p + count - 8, 8);
    low = high = _mm_set_epi64x(static_cast<long long>(last), static_cast<long long>(first));
  } else {
    return count > 0 && std::memchr(p, kSeparator[0], count) != nullptr;
  }
  return _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(low, dash), _mm_cmpeq_epi8(high, dash))) != 0;
#else
  return count > 0 && std::memchr(p, kSeparator[0], count) != nullptr;
#endif
}

int CountSeparators(std::string_view i_text) {
  if (!MayHoldSeparator(i_text)) return 0;
  int count = 0;
  for (std::size_t at = FindSeparator(i_text); at != std::string_view::npos;
       at = FindSeparator(i_text, at + kSeparator.size()))
    ++count;
  return count;
}

// The decimal text of a number, as "%d" writes it, without printf.
void AssignNumber(ZORUnicodeString& o_text, int i_value) {
  char digits[16];
  const char* const end = std::to_chars(digits, digits + sizeof digits, i_value).ptr;
  AssignBytes(o_text, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

// The lines of one cell text, taken one after the other: each call gives
// the next line, so that the cell is scanned once whatever its line count.
class LineWalk {
 public:
  explicit LineWalk(std::string_view i_text = {}) : _text(i_text) {}
  // The next line; false once the last one has been given.
  bool Next(std::string_view& o_line) {
    if (_at == std::string_view::npos) return false;
    const std::size_t end = FindSeparator(_text, _at);
    o_line = _text.substr(_at, end == std::string_view::npos ? std::string_view::npos : end - _at);
    _at = end == std::string_view::npos ? end : end + kSeparator.size();
    return true;
  }

 private:
  std::string_view _text;
  std::size_t _at = 0;
};

// The texts of the current row, each asked of the provider once, and the
// columns whose text holds several lines with their walks. Reused from row
// to row, so that a row allocates nothing once the first rows have sized
// them.
struct RowScratch {
  std::vector<ZORUnicodeString> texts;
  std::vector<int> separators;  // per column, the separators in its text
  // Per column, its number: rows with several lines write an index for
  // almost every cell.
  std::vector<ZORUnicodeString> columnNumbers;
  ZORUnicodeString line;
  ZORUnicodeString number;
  ZORRawCollint splitColumns;
  std::vector<LineWalk> walks;  // one per split column, in the same order
};

// The style and the Data element of a cell already opened, and its end.
[[gnu::always_inline]] inline void WriteDataCell(ZORIXMLPPWriter* i_writer, const Names& i_names,
                                                 const ZORUnicodeString& i_style, const ZORUnicodeString& i_text,
                                                 const ZORUnicodeString& i_none = Empty()) {
  i_writer->AddAttribute(i_names.ssStyleID, i_style, i_none, i_none);
  i_writer->StartElement(i_names.data, i_none, i_none);
  i_writer->AddAttribute(i_names.ssType, i_names.string, i_none, i_none);
  i_writer->Characters(i_text);
  i_writer->EndElement();
  i_writer->EndElement();
}

// Reads the texts of a row and counts the separators in each; gives its
// line count: the most separators that any of its cells holds.
int ReadRow(ZORIKivUIReportDataProvider* i_provider, int i_row, int i_columns, RowScratch& io_scratch) {
  ZORUnicodeString* const texts = io_scratch.texts.data();
  int* const separators = io_scratch.separators.data();
  for (int column = 0; column < i_columns; ++column) {
    texts[column].Clear();
    i_provider->GetCellValue(i_row, column + 1, texts[column]);
    separators[column] = CountSeparators(Bytes(texts[column]));
  }
  int lines = 0;
  for (int column = 0; column < i_columns; ++column) lines = std::max(lines, separators[column]);
  return lines;
}

// A row of one line: each cell with its style and text.
void WriteSingleLineRow(ZORIXMLPPWriter* i_writer, int i_row, int i_columns, const ZORUnicodeString& i_style,
                        RowScratch& io_scratch) {
  const Names& n = N();
  const ZORUnicodeString& none = Empty();
  ZORUnicodeString* const texts = io_scratch.texts.data();
  i_writer->StartElement(n.row, none, none);
  // An empty first text becomes the row number.
  if (i_columns > 0 && texts[0].IsEmpty()) AssignNumber(texts[0], i_row);
  for (int column = 0; column < i_columns; ++column) {
    i_writer->StartElement(n.cell, none, none);
    WriteDataCell(i_writer, n, i_style, texts[column], none);
  }
  i_writer->EndElement();
}

// The first spreadsheet row of a row of several lines: the first line of
// each split cell, the other cells merged down over the extra rows.
void WriteFirstRowOfDataRow(ZORIXMLPPWriter* i_writer, int i_row, int i_columns, int i_lines,
                            const ZORUnicodeString& i_style, RowScratch& io_scratch) {
  const Names& n = N();
  Open(i_writer, n.row);
  io_scratch.splitColumns.RemoveAll();
  io_scratch.walks.clear();
  AssignNumber(io_scratch.number, i_lines);
  for (int column = 1; column <= i_columns; ++column) {
    ZORUnicodeString& text = io_scratch.texts[static_cast<std::size_t>(column - 1)];
    // An empty first text becomes the row number, which holds no separator.
    if (column == 1 && text.IsEmpty()) AssignNumber(text, i_row);
    const bool split = io_scratch.separators[static_cast<std::size_t>(column - 1)] > 0;
    if (split) {
      io_scratch.walks.emplace_back(Bytes(text));
      std::string_view firstLine;
      io_scratch.walks.back().Next(firstLine);
      AssignBytes(io_scratch.line, firstLine);
      io_scratch.splitColumns.Append(column);
    }
    Open(i_writer, n.cell);
    if (!split) {
      Attribute(i_writer, n.ssMergeDown, io_scratch.number);
      Attribute(i_writer, n.ssIndex, io_scratch.columnNumbers[static_cast<std::size_t>(column - 1)]);
    }
    WriteDataCell(i_writer, n, i_style, split ? io_scratch.line : text);
  }
  Close(i_writer);
}

// Rows 2 to L + 1 of a multi-line row: the split columns only, each at
// its index, each taking the next line of its walk; a cell with fewer
// lines shows an empty text there.
void WriteExtraRows(ZORIXMLPPWriter* i_writer, int i_lines, const ZORUnicodeString& i_style, RowScratch& io_scratch) {
  const Names& n = N();
  for (int line = 2; line <= i_lines + 1; ++line) {
    Open(i_writer, n.row);
    std::size_t split = 0;
    for (int column : io_scratch.splitColumns) {
      std::string_view lineText;
      AssignBytes(io_scratch.line, io_scratch.walks[split++].Next(lineText) ? lineText : std::string_view());
      Open(i_writer, n.cell);
      Attribute(i_writer, n.ssIndex, io_scratch.columnNumbers[static_cast<std::size_t>(column - 1)]);
      WriteDataCell(i_writer, n, i_style, io_scratch.line);
    }
    Close(i_writer);
  }
}

void WriteDataRow(ZORIXMLPPWriter* i_writer, ZORIKivUIReportDataProvider* i_provider, unsigned int i_flags, int i_row,
                  int i_columns, RowScratch& io_scratch) {
  const bool odd = (i_flags & ZORKivXMLReporter::ThemeAlternateRows) && i_row % 2 == 1;
  const ZORUnicodeString* style = &StyleId(odd ? CellStyle::OddRow : CellStyle::EvenRow);
  if ((i_flags & ZORKivXMLReporter::ThemeSelectedRows) && i_provider->IsRowSelected(i_row) == 1)
    style = &StyleId(CellStyle::SelectedRow);
  const int lines = ReadRow(i_provider, i_row, i_columns, io_scratch);
  if (lines == 0) return WriteSingleLineRow(i_writer, i_row, i_columns, *style, io_scratch);
  WriteFirstRowOfDataRow(i_writer, i_row, i_columns, lines, *style, io_scratch);
  if (io_scratch.splitColumns.Size() > 0) WriteExtraRows(i_writer, lines, *style, io_scratch);
}

// Writes the columns and the header row; true when a column is hidden.
bool WriteColumnsAndHeader(ZORIXMLPPWriter* i_writer, ZORIKivUIReportDataProvider* i_provider, int i_columns) {
  const Names& n = N();
  ZORListValZORUnicodeString titles;
  bool anyHidden = false;
  ZORUnicodeString widthText;
  for (int column = 1; column <= i_columns; ++column) {
    ZORUnicodeString title;
    int width = 100;
    unsigned char hidden = 0;
    i_provider->GetColumnProperties(column, title, width, hidden);
    titles.Append(title);
    widthText.BuildFromNum(width == 0 ? 100 : width);
    Open(i_writer, n.column);
    Attribute(i_writer, n.ssWidth, widthText);
    if (hidden == 1) {
      Attribute(i_writer, n.ssHidden, n.one);
      anyHidden = true;
    }
    Close(i_writer);
  }
  Open(i_writer, n.row);
  for (const ZORUnicodeString& title : titles) {
    Open(i_writer, n.cell);
    WriteDataCell(i_writer, n, StyleId(CellStyle::Header), title);
  }
  Close(i_writer);
  return anyHidden;
}

void WriteOptionsAndFilter(ZORIXMLPPWriter* i_writer, bool i_anyHidden, int i_columns) {
  Open(i_writer, "WorksheetOptions");
  Attribute(i_writer, "xmlns", "urn:schemas-microsoft-com:office:excel");
  if (i_anyHidden) TextElement(i_writer, "LeftColumnVisible", "1");
  TextElement(i_writer, "ProtectObjects", "False");
  TextElement(i_writer, "ProtectScenarios", "False");
  Close(i_writer);
  Open(i_writer, "AutoFilter");
  Attribute(i_writer, "xmlns", "urn:schemas-microsoft-com:office:excel");
  ZORUnicodeString lastColumn;
  lastColumn.BuildFromNum(i_columns);
  Attribute(i_writer, "x:Range", "R1C1:R1C" + lastColumn);
  Close(i_writer);
}

// The sheet name, or, when an earlier sheet of the workbook has it, the
// name with the first free " (n)" appended: a workbook with two sheets of
// one name is refused or misread by spreadsheet programs.
ZORUnicodeString UniqueSheetName(const ZORUnicodeString& i_name, ZORListValZORUnicodeString& io_used) {
  ZORUnicodeString unique = i_name;
  ZORUnicodeString number;
  for (int n = 2; io_used.Locate(unique) != 0; ++n) {
    number.BuildFromNum(n);
    unique = i_name + " (" + number + ")";
  }
  io_used.Append(unique);
  return unique;
}

}  // namespace

HRESULT ZORKivXMLReporter::_WriteData(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags,
                                      ZORListValZORBaseUnknown_var& i_providers) {
  if (!i_writer || i_providers.Size() == 0) return E_FAIL;
  HRESULT result = E_FAIL;
  ZORListValZORUnicodeString sheetNames;
  for (int entry = 1; entry <= i_providers.Size(); ++entry) {
    ZORIKivUIReportDataProvider_var provider(i_providers[entry]);
    if (!provider) continue;
    result = _WriteColumnModel(i_writer, i_themeFlags, provider, sheetNames);
  }
  return result;
}

HRESULT ZORKivXMLReporter::_WriteColumnModel(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags,
                                             ZORIKivUIReportDataProvider_var& i_provider,
                                             ZORListValZORUnicodeString& io_sheetNames) {
  if (!i_writer || !i_provider) return E_FAIL;
  ZORIXMLPPWriter* writer = i_writer.get();
  ZORIKivUIReportDataProvider* provider = i_provider.get();
  const Names& n = N();
  ZORUnicodeString sheetName;
  provider->GetSheetName(sheetName);
  const int columns = provider->GetNbColumns();
  const int rows = provider->GetNbRows();
  Open(writer, n.worksheet);
  Attribute(writer, n.ssName, UniqueSheetName(sheetName, io_sheetNames));
  Open(writer, n.table);
  Attribute(writer, n.xFullColumns, n.one);
  Attribute(writer, n.xFullRows, n.one);
  const bool anyHidden = WriteColumnsAndHeader(writer, provider, columns);
  RowScratch scratch;
  const std::size_t width = static_cast<std::size_t>(std::max(columns, 0));
  scratch.texts.resize(width);
  scratch.separators.resize(width);
  scratch.columnNumbers.resize(width);
  for (int column = 1; column <= columns; ++column)
    AssignNumber(scratch.columnNumbers[static_cast<std::size_t>(column - 1)], column);
  for (int row = 1; row <= rows; ++row) WriteDataRow(writer, provider, i_themeFlags, row, columns, scratch);
  Close(writer);
  WriteOptionsAndFilter(writer, anyHidden, std::max(columns, 0));
  Close(writer);
  return S_OK;
}
