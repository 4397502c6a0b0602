// ZORKivCsvSheetSource: one input of zorkiv-report made ready to be read
// twice in constant memory: once to index it, once while the report is
// written.
//
// Its dialect (separator and quoting) is found from its name and first
// lines as ZORKivCsvDialect says, unless a separator is forced. Only the
// first byte-order mark is a mark: a U+FEFF after it is text.
// A regular file is read where it lies; standard input, pipes and FIFOs
// are first copied into an unnamed temporary file of the user's temporary
// folder (TMPDIR, else /tmp), and UTF-16 text (LE or BE, with its
// byte-order mark) is converted into one as UTF-8. A folder that cannot
// take the copy (missing, full) ends the input with an error that names
// it. The index is a first pass over
// the records: the header, the longest line of each column (for the
// widths), where each row starts, which rows are selected, how many
// cells pass the 32,767 characters that spreadsheet programs hold in a
// cell, and the first record longer than the header: such records widen
// the sheet, the header padded with empty titles. Rows are then read
// again from their offsets (ReaderAt).
//
// Errors carry the input's name, and the line and column for faults of
// the text: "data.csv:3:5: quoted field is not closed".
//
// Not supported: inputs that change between the two passes (their rows
// are read as they are then).
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <optional>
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
  std::size_t headerFields = 0;  // of the header line, before the sheet was widened
  std::size_t wideRecords = 0;   // records longer than the header line
  int firstWideRecordLine = 0;
  std::size_t firstWideRecordFields = 0;
};

class ZORKivCsvSheetSource {
 public:
  static constexpr std::size_t kCellCharacterLimit = 32767;

  ZORKivCsvSheetSource() = default;
  ~ZORKivCsvSheetSource();
  ZORKivCsvSheetSource(const ZORKivCsvSheetSource&) = delete;
  ZORKivCsvSheetSource& operator=(const ZORKivCsvSheetSource&) = delete;

  // The separator of every input opened after this, instead of the one
  // found from the name and the first lines.
  void ForceSeparator(char i_separator) { _forcedSeparator = i_separator; }
  // Opens a file, or standard input for "-". False with o_error.
  bool Open(const std::string& i_name, std::istream& i_in, std::string& o_error);
  // A text held in memory (the built-in sample), read as CSV.
  bool OpenText(const std::string& i_text, const std::string& i_sheetName, std::string& o_error);

  // The first pass. i_selectedColumn: the title of the selection column
  // (empty: none).
  bool Index(const std::string& i_selectedColumn, std::string& o_error);

  const ZORKivCsvSheetIndex& GetIndex() const { return _index; }
  const std::string& SheetName() const { return _sheetName; }
  const std::string& ShownName() const { return _shownName; }
  const ZORKivCsvDialect& Dialect() const { return _dialect; }
  // A reader placed at row i_row (from 1) of the index.
  ZORKivCsvRecordReader ReaderAt(std::size_t i_row);

 private:
  bool _Adopt(std::FILE* i_file, std::string& o_error);
  bool _FindDialect(bool i_wasUtf16, std::string& o_error);
  bool _IndexRecord(const ZORKivCsvRecordReader& i_reader, const std::vector<std::string>& i_fields);
  bool _Fail(const std::string& i_message, std::string& o_error) const;
  ZORKivCsvRecordReader::Source _SourceFrom(std::uint64_t i_offset);

  std::FILE* _file = nullptr;
  std::optional<char> _forcedSeparator;
  ZORKivInputNaming _naming = ZORKivInputNaming::Other;
  ZORKivCsvDialect _dialect;
  std::uint64_t _textStart = 0;  // after a UTF-8 mark
  std::string _sheetName;
  std::string _shownName;
  ZORKivCsvSheetIndex _index;
};
