// Road 2: the rows left by the filter are exported as a report.
//
// The application hands its filtered rows to the report writer through a
// data provider of its own, asks the writer for a new file path, writes
// the workbook with the themes "alternate, selected, blue", and reads the
// file back to see that every row arrived.
#include <fstream>
#include <iterator>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORKivDemoSession.h"
#include "ZORKivXMLReporter.h"
#include "ZORStringViews.h"

namespace {

// The flags are joined into one mask for the writer. The sentence told in ZORKivDemoReportRoad
// names the same three themes and must follow a change here.
constexpr unsigned int kThemes =
    ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows | ZORKivXMLReporter::ThemeBlue;
constexpr int kSelectedInGrid = 3;  // the user's selection: the first rows shown

// The filtered cable rows as one worksheet, the chosen columns in order.
class CableSheet : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(CableSheet)
 public:
  CableSheet() = default;
  CableSheet(std::vector<ZORISYPIntrospectable_var> i_rows, std::vector<std::string> i_columns)
      : _rows(std::move(i_rows)), _columns(std::move(i_columns)) {}

  HRESULT GetSheetName(ZORUnicodeString& o_sheetName) override {
    o_sheetName = "Cables";
    return S_OK;
  }
  int GetNbColumns() override { return static_cast<int>(_columns.size()); }
  int GetNbRows() override { return static_cast<int>(_rows.size()); }
  // Columns are numbered from 1, in the order of the chosen ids. A number out of range or an id
  // without a known column gives E_INVALIDARG and leaves the outputs untouched.
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width, unsigned char& o_hidden) override {
    const ZORKivDemoColumn* column = _Column(i_column);
    if (!column) return E_INVALIDARG;
    o_title = ZORUnicodeString(column->title);
    o_width = column->width;
    o_hidden = 0;
    return S_OK;
  }
  // Rows are numbered from 1 as well, so row 1 reads _rows[0] and row GetNbRows() the last cable;
  // the range test must stay ahead of the index.
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override {
    const ZORKivDemoColumn* column = _Column(i_column);
    if (!column || i_row < 1 || i_row > GetNbRows()) return E_INVALIDARG;
    o_text = ZORUnicodeString(ZORKivDemoCableTable::CellText(_rows[static_cast<std::size_t>(i_row - 1)], column->id));
    return S_OK;
  }
  // Rows 1 to 3 answer 1; row 0 and row 4 answer 0.
  unsigned char IsRowSelected(int i_row) override { return i_row >= 1 && i_row <= kSelectedInGrid ? 1 : 0; }

 private:
  // The one place where a column number becomes an index: both callers rely on null for a number
  // below 1 or past the last column, and for an id that FindColumn does not know.
  const ZORKivDemoColumn* _Column(int i_column) const {
    if (i_column < 1 || i_column > static_cast<int>(_columns.size())) return nullptr;
    return ZORKivDemoCableTable::FindColumn(_columns[static_cast<std::size_t>(i_column - 1)]);
  }

  std::vector<ZORISYPIntrospectable_var> _rows;
  std::vector<std::string> _columns;
};
ZOR_IMPLEMENT_CLASS(CableSheet, ZORAKivUIReportDataProvider, "ZORNull")

int Occurrences(const std::string& i_text, const std::string& i_part) {
  int count = 0;
  // The search resumes behind each match, so matches never overlap; an empty i_part would keep it
  // from advancing.
  for (std::size_t at = i_text.find(i_part); at != std::string::npos; at = i_text.find(i_part, at + i_part.size()))
    ++count;
  return count;
}

}  // namespace

// Writes the workbook and gives back its whole content. Every empty result has already been
// recorded as a surprise, so a caller can stop on it without reporting again.
std::string ZORKivDemoExportCables(ZORKivDemoSession& io_session, const std::vector<ZORISYPIntrospectable_var>& i_rows,
                                   const std::vector<std::string>& i_columns) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  const ZORUnicodeString path = ZORKivXMLReporter::GetFilePath(ZORUnicodeString("Cables"), 0);
  // rfind from position 0 tests for a prefix. The added "/" matters: without it, a file in
  // "/tmp/tour2" would pass for one in "/tmp/tour". A mismatch is only recorded, and the export
  // goes on.
  narrator.Expect(ZORUtf8(path).rfind(io_session.folder + "/", 0) == 0,
                  "the report's path " + ZORUtf8(path) + " is not in " + io_session.folder);
  ZORIKivUIReportDataProvider_var provider = ZORNew<CableSheet>(i_rows, i_columns).get();
  const HRESULT written = ZORKivXMLReporter::Report(path, kThemes, provider);
  if (!narrator.Expect(written == S_OK, "the report was not written (result " + std::to_string(written) + ")"))
    return std::string();
  narrator.Wrote("The workbook", ZORUtf8(path));
  std::string workbook = ZORKivDemoReadFile(ZORUtf8(path));
  narrator.Expect(!workbook.empty(), "the workbook " + ZORUtf8(path) + " reads back empty");
  return workbook;
}

// A file that cannot be opened gives an empty string, just like an empty file, so callers need one
// test for both.
std::string ZORKivDemoReadFile(const std::string& i_path) {
  std::ifstream in(i_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> ZORKivDemoWorkbookTitles(const std::string& i_workbook) {
  std::vector<std::string> titles;
  const std::size_t rowStart = i_workbook.find("<Row");
  // When no row was found, this search starts at npos and gives npos too, so testing both
  // afterwards is enough.
  const std::size_t rowEnd = i_workbook.find("</Row>", rowStart);
  if (rowStart == std::string::npos || rowEnd == std::string::npos) return titles;
  const std::string open = "<Data ss:Type=\"String\">";
  // The rowEnd bound keeps to the first row, which holds the headers; cells of the cable rows are
  // not collected.
  for (std::size_t at = i_workbook.find(open, rowStart); at != std::string::npos && at < rowEnd;
       at = i_workbook.find(open, at)) {
    at += open.size();
    // The title runs from behind the opening tag to the next angle bracket. Escaped characters
    // stay as the file writes them.
    titles.push_back(i_workbook.substr(at, i_workbook.find('<', at) - at));
  }
  return titles;
}

std::string ZORKivDemoColumnTitles(const std::vector<std::string>& i_columns) {
  std::string titles;
  for (const auto& id : i_columns) {
    const ZORKivDemoColumn* column = ZORKivDemoCableTable::FindColumn(id);
    // An unknown id keeps its place as "?", so the list still has one entry per column.
    titles += (titles.empty() ? "" : ", ") + std::string(column ? column->title : "?");
  }
  return titles;
}

bool ZORKivDemoReportRoad(ZORKivDemoSession& io_session) {
  ZORKivDemoNarrator& narrator = io_session.narrator;
  const std::vector<ZORISYPIntrospectable_var> rows = io_session.table.ShownCables();
  const std::vector<std::string>& columns = io_session.exportColumns;
  narrator.Tell("The application exports the " + std::to_string(rows.size()) + " rows left, with the columns " +
                ZORKivDemoColumnTitles(columns) + ", the first " + std::to_string(kSelectedInGrid) +
                " rows selected in the grid, and the themes alternate, selected and blue.");
  const std::string workbook = ZORKivDemoExportCables(io_session, rows, columns);
  // No further checks run on a missing workbook; the surprise recorded during the export makes
  // this result false.
  if (workbook.empty()) return narrator.RoadAsExpected();

  // Read back: a header row and one row per cable, the selected ones in
  // their own style, the first and the last cable by name.
  const int rowCount = Occurrences(workbook, "<Row");
  // The whole attribute is searched for, so cells are counted and a mere definition of the style
  // under another attribute is not.
  const int selectedCells = Occurrences(workbook, "ss:StyleID=\"sStyleSelectedRow\"");
  narrator.Tell("Read back, it holds " + std::to_string(rowCount) + " rows (the header and one per cable), " +
                std::to_string(selectedCells) + " cells in the selected style.");
  // The header adds one: 12 cables must give 13 rows.
  narrator.Expect(
      rowCount == static_cast<int>(rows.size()) + 1,
      "the workbook holds " + std::to_string(rowCount) + " rows instead of " + std::to_string(rows.size() + 1));
  std::string titles;
  for (const auto& title : ZORKivDemoWorkbookTitles(workbook)) titles += (titles.empty() ? "" : ", ") + title;
  // Both sides are joined with ", " in the same way, so a missing, extra or reordered column shows
  // up in a single comparison.
  narrator.ExpectText("the workbook's column titles", titles, ZORKivDemoColumnTitles(columns));
  // Each selected row should carry the style in each of its columns: 3 rows of 5 columns make 15
  // cells.
  narrator.Expect(selectedCells == kSelectedInGrid * static_cast<int>(columns.size()),
                  "the workbook holds " + std::to_string(selectedCells) + " selected cells");
  // front and back need at least one row. With a single cable both are the same row, which is then
  // checked twice.
  if (!rows.empty()) {
    for (const auto& row : {rows.front(), rows.back()}) {
      const std::string id = ZORKivDemoCableTable::CellText(row, "Id");
      // The brackets around the id make it match a cell's whole text, so "C1" is not found inside
      // "C10".
      narrator.Expect(workbook.find(">" + id + "<") != std::string::npos, "cable " + id + " is not in the workbook");
    }
  }
  return narrator.RoadAsExpected();
}
