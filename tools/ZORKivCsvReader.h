// ZORKivCsvReader: reads CSV (or TSV) text, record by record, from a
// source of bytes that it pulls in chunks, so that a file of any size is
// read in constant memory.
//
// Supports RFC 4180 quoting (a field that begins with a double quote is
// quoted: "" for a quote, separators and line breaks inside it are text),
// read leniently as spreadsheet programs read it: a quote elsewhere in a
// field is a character, and text after a closing quote is added to the
// field. Quoting may be off (tab-separated text as databases write it:
// every character up to the next tab is text). LF, CRLF and CR-only line
// ends (a CR alone ends a line as old spreadsheet programs write it), an
// optional UTF-8 byte-order mark at the start of a text, and any one-byte
// separator (ZORKivCsvDialect). A line break inside a quoted field is
// kept as "\n". Blank lines are skipped. The first record is the header;
// records of other lengths are the caller's to fit.
//
// The text must be UTF-8: a byte sequence that is not (and a NUL byte,
// which UTF-16 or UTF-32 text without its byte-order mark shows) is an
// error. Errors name the line and column (both from 1, the column in
// characters) where the fault starts: a quote left open at the end of the
// text, no header at all, text that is not UTF-8.
//
// Not supported: other encodings (ZORKivTextEncoding turns UTF-16 into
// UTF-8 first), comment lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ZORKivCsvDialect.h"

struct ZORKivCsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

struct ZORKivCsvError {
  int line = 0;
  int column = 0;
  std::string message;
};

class ZORKivCsvRecordReader {
 public:
  // Fills up to i_capacity bytes; gives the count, 0 at the end. A source
  // that fails sets o_failed (and gives 0).
  using Source = std::function<std::size_t(char* o_bytes, std::size_t i_capacity, bool& o_failed)>;

  // Reads from the start of a text, with quoting: a UTF-8 byte-order mark
  // is skipped.
  ZORKivCsvRecordReader(Source i_source, char i_separator);
  // Reads from i_offset of a text, at line i_line: a record start found
  // earlier (Offset and Line of a reader at that record), or the start of
  // a text after its mark. The source gives the bytes from there; no mark
  // is skipped.
  ZORKivCsvRecordReader(Source i_source, ZORKivCsvDialect i_dialect, std::uint64_t i_offset, int i_line);

  // The next record, blank lines skipped. False at the end of the text
  // (o_error.message empty) or on an error (o_error says where and why).
  bool Next(std::vector<std::string>& o_fields, ZORKivCsvError& o_error);
  // Where the record that Next gave last starts: its byte offset in the
  // text, its line, and the column where each of its fields starts.
  std::uint64_t RecordOffset() const { return _recordOffset; }
  int RecordLine() const { return _recordLine; }
  int FieldColumn(std::size_t i_field) const { return _fieldColumns[i_field]; }

 private:
  std::uint64_t _Offset() const { return _base + _at; }
  bool _Fill(std::size_t i_needed);
  char _Peek(std::size_t i_ahead = 0) {
    if (_at + i_ahead >= _end && !_Fill(i_ahead + 1)) return '\0';
    return _buffer[_at + i_ahead];
  }
  bool _AtEnd() { return _at >= _end && !_Fill(1); }
  bool _AtLineEnd() { return _Peek() == '\n' || _Peek() == '\r'; }
  char _Take();
  void _TakeLineEnd();
  void _CheckUtf8(unsigned char i_byte);
  bool _Fail(ZORKivCsvError& o_error, int i_line, int i_column, std::string i_message);
  bool _ReadQuotedField(std::string& o_field, ZORKivCsvError& o_error);
  bool _ReadPlainField(std::string& o_field);
  bool _ReadRecord(std::vector<std::string>& o_fields, ZORKivCsvError& o_error);

  Source _source;
  char _separator;
  bool _quoting;
  std::vector<char> _buffer;
  std::size_t _at = 0;
  std::size_t _end = 0;
  std::uint64_t _base = 0;  // offset of _buffer[0] in the text
  bool _sourceEnded = false;
  bool _sourceFailed = false;
  int _line = 1;
  int _column = 1;
  int _continuations = 0;                   // continuation bytes still expected after a lead byte
  unsigned char _low = 0x80, _high = 0xBF;  // range of the next continuation byte
  struct {
    int line = 0, column = 0;
    unsigned char byte = 0;
  } _lead;  // the first byte of the sequence being read
  ZORKivCsvError _encodingError;
  std::uint64_t _recordOffset = 0;
  int _recordLine = 1;
  std::vector<int> _fieldColumns;
};

// A source over text in memory.
ZORKivCsvRecordReader::Source ZORKivCsvMemorySource(std::string_view i_text);

// Reads a whole text into a table: true and o_table filled, or false and
// o_error says why. Shorter records are padded with empty fields; a longer
// one widens the table, the header padded with empty titles.
bool ZORKivReadCsv(std::string_view i_text, ZORKivCsvDialect i_dialect, ZORKivCsvTable& o_table,
                   ZORKivCsvError& o_error);
inline bool ZORKivReadCsv(std::string_view i_text, char i_separator, ZORKivCsvTable& o_table, ZORKivCsvError& o_error) {
  return ZORKivReadCsv(i_text, ZORKivCsvDialect{i_separator, true}, o_table, o_error);
}
