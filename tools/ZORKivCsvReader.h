// ZORKivCsvReader: reads a CSV (or TSV) text into a table of strings.
//
// Supports RFC 4180 quoting (fields in double quotes, "" for a quote,
// separators and line breaks inside quotes), LF and CRLF line ends, an
// optional UTF-8 byte-order mark, and any one-byte separator (',' for
// CSV, a tab for TSV, which takes the same quoting). A line break inside a
// quoted field is kept as "\n". Blank lines are skipped. The first record
// is the header; shorter records are padded with empty fields.
//
// Errors name the line and column (both from 1, the column in
// characters) where the fault starts: a quote inside an unquoted field,
// text after a closing quote, a quote left open, a record longer than the
// header, no header at all.
//
// Not supported: other encodings, comment lines, per-file separator sniffing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ZORKivCsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
};

struct ZORKivCsvError {
  int line = 0;
  int column = 0;
  std::string message;
};

// True and o_table filled, or false and o_error says why.
bool ZORKivReadCsv(std::string_view i_text, char i_separator, ZORKivCsvTable& o_table, ZORKivCsvError& o_error);
