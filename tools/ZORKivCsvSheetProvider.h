// ZORKivCsvSheetProvider: one CSV table as a report worksheet.
//
// The header gives the column titles; line breaks inside a cell become the
// report's line separator; a column may be hidden, and one column may mark
// the selected rows (1, true, yes or x in any case), in which case it is
// not written. Widths follow the longest line of each column. A progress
// callback hears of every row the report writer starts.
//
// Not supported: editing the table once it is handed over.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORKivCsvReader.h"

class ZORKivCsvSheetProvider : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(ZORKivCsvSheetProvider)
 public:
  using Progress = std::function<void(int i_row)>;

  ZORKivCsvSheetProvider() = default;
  // i_selectedColumn: position in the header (from 0) of the selection column, or -1.
  ZORKivCsvSheetProvider(std::string i_sheetName, ZORKivCsvTable i_table, const std::set<std::string>& i_hidden,
                         int i_selectedColumn);

  void SetProgress(Progress i_progress) { _progress = std::move(i_progress); }

  HRESULT GetSheetName(ZORUnicodeString& o_sheetName) override;
  int GetNbColumns() override;
  int GetNbRows() override;
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width,
                              unsigned char& o_hidden) override;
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

  std::string _sheetName;
  ZORKivCsvTable _table;
  int _selectedColumn = -1;
  std::vector<Column> _columns;
  std::vector<unsigned char> _selected;
  Progress _progress;
};
