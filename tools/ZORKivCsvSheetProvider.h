// ZORKivCsvSheetProvider: one CSV input as a report worksheet, read row by
// row as the report writer asks for it.
//
// The header gives the column titles; line breaks inside a cell become the
// report's line separator; a column may be hidden, and one column may mark
// the selected rows (1, true, yes or x in any case), in which case it is
// not written. Widths follow the longest line of each column. Only the
// row being written is held: the source's index says where each row
// starts, and the next row is read when it is asked for. A progress
// callback hears of every row the report writer starts.
//
// A row that cannot be read again (the input changed or failed after its
// index was made) gives empty texts and E_FAIL; ReadError() then says why.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORKivCsvSheetSource.h"

class ZORKivCsvSheetProvider : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(ZORKivCsvSheetProvider)
 public:
  using Progress = std::function<void(int i_row)>;

  ZORKivCsvSheetProvider() = default;
  // i_source: indexed already.
  ZORKivCsvSheetProvider(std::unique_ptr<ZORKivCsvSheetSource> i_source, const std::set<std::string>& i_hidden);

  void SetProgress(Progress i_progress) { _progress = std::move(i_progress); }
  // Empty while every row read back as indexed.
  const std::string& ReadError() const { return _readError; }

  HRESULT GetSheetName(ZORUnicodeString& o_sheetName) override;
  int GetNbColumns() override;
  int GetNbRows() override;
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width, unsigned char& o_hidden) override;
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override;
  unsigned char IsRowSelected(int i_row) override;

 private:
  struct Column {
    std::size_t source;  // position in the CSV record
    std::string title;
    int width;
    bool hidden;
  };
  void _BuildColumns(const std::set<std::string>& i_hidden);
  bool _LoadRow(int i_row);

  std::unique_ptr<ZORKivCsvSheetSource> _source;
  std::vector<Column> _columns;
  int _rows = 0;
  std::optional<ZORKivCsvRecordReader> _reader;
  int _loadedRow = 0;  // the row in _fields, 0 for none
  bool _loadedRowIsGood = false;
  std::vector<std::string> _fields;
  std::string _readError;
  Progress _progress;
};

// The width of a column whose longest line holds i_longestLine
// characters: six points a character and some margin, within 40 and 400.
int ZORKivCsvColumnWidth(std::size_t i_longestLine);
