// ZORKivCsvSheetSource: one input of zorkiv-report made ready to be read
// twice in constant memory: once to index it, once while the report is
// written.
//
// A regular file is read where it lies; standard input, pipes and FIFOs
// are first copied into an unnamed temporary file, and UTF-16 text (LE or BE, with its byte-order
// mark) is converted into one as UTF-8. The index is a first pass over
// the records: the header, the longest line of each column (for the
// widths), where each row starts, which rows are selected, and how many
// cells pass the 32,767 characters that spreadsheet programs hold in a
// cell. Rows are then read again from their offsets (ReaderAt).
//
// Errors carry the input's name, and the line and column for faults of
// the text: "data.csv:3:5: row has 3 fields, the header 2".
//
// Not supported: inputs that change between the two passes (their rows
// are read as they are then).
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <vector>

#include "ZORKivCsvReader.h"

struct ZORKivCsvSheetIndex {
  std::vector<std::string> header;
  std::vector<std::size_t> longestLines;  // characters of the longest line, per header column
  std::vector<std::uint64_t> rowOffsets;  // where each row's record starts
  std::vector<unsigned char> selected;    // per row, when a selection column is named
  int selectedColumn = -1;                // position in the header, or -1
  std::size_t longCells = 0;              // cells over 32,767 characters
  int firstLongCellLine = 0;
  std::string firstLongCellColumn;
};

class ZORKivCsvSheetSource {
 public:
  static constexpr std::size_t kCellCharacterLimit = 32767;

  ZORKivCsvSheetSource() = default;
  ~ZORKivCsvSheetSource();
  ZORKivCsvSheetSource(const ZORKivCsvSheetSource&) = delete;
  ZORKivCsvSheetSource& operator=(const ZORKivCsvSheetSource&) = delete;

  // Opens a file, or standard input for "-". TSV when the name ends in
  // ".tsv". False with o_error.
  bool Open(const std::string& i_name, std::istream& i_in, std::string& o_error);
  // A text held in memory (the built-in sample), read as CSV.
  bool OpenText(const std::string& i_text, const std::string& i_sheetName, std::string& o_error);

  // The first pass. i_selectedColumn: the title of the selection column
  // (empty: none).
  bool Index(const std::string& i_selectedColumn, std::string& o_error);

  const ZORKivCsvSheetIndex& GetIndex() const { return _index; }
  const std::string& SheetName() const { return _sheetName; }
  const std::string& ShownName() const { return _shownName; }
  // A reader placed at row i_row (from 1) of the index.
  ZORKivCsvRecordReader ReaderAt(std::size_t i_row);

 private:
  bool _Adopt(std::FILE* i_file, std::string& o_error);
  bool _Fail(const std::string& i_message, std::string& o_error) const;
  ZORKivCsvRecordReader::Source _SourceFrom(std::uint64_t i_offset);

  std::FILE* _file = nullptr;
  char _separator = ',';
  std::string _sheetName;
  std::string _shownName;
  ZORKivCsvSheetIndex _index;
};
