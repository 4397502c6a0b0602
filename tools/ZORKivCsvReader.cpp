#include "ZORKivCsvReader.h"

namespace {

// Walks the text and keeps the line and column of the current byte.
class CsvCursor {
 public:
  explicit CsvCursor(std::string_view i_text) : _text(i_text) {
    if (_text.substr(0, 3) == "\xEF\xBB\xBF") _text.remove_prefix(3);
  }
  bool AtEnd() const { return _at >= _text.size(); }
  char Peek(std::size_t i_ahead = 0) const { return _at + i_ahead < _text.size() ? _text[_at + i_ahead] : '\0'; }
  bool AtLineEnd() const { return Peek() == '\n' || (Peek() == '\r' && Peek(1) == '\n'); }
  char Take() {
    const char byte = _text[_at++];
    if (byte == '\n') {
      ++_line;
      _column = 1;
    } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
      ++_column;
    }
    return byte;
  }
  void TakeLineEnd() {
    if (Peek() == '\r') ++_at;
    Take();
  }
  int Line() const { return _line; }
  int Column() const { return _column; }

 private:
  std::string_view _text;
  std::size_t _at = 0;
  int _line = 1;
  int _column = 1;
};

bool Fail(ZORKivCsvError& o_error, int i_line, int i_column, std::string i_message) {
  o_error = {i_line, i_column, std::move(i_message)};
  return false;
}

bool ReadQuotedField(CsvCursor& io_cursor, char i_separator, std::string& o_field, ZORKivCsvError& o_error) {
  const int line = io_cursor.Line(), column = io_cursor.Column();
  io_cursor.Take();
  for (;;) {
    if (io_cursor.AtEnd()) return Fail(o_error, line, column, "quoted field is not closed");
    if (io_cursor.Peek() == '"' && io_cursor.Peek(1) == '"') {
      io_cursor.Take();
      o_field += io_cursor.Take();
    } else if (io_cursor.Peek() == '"') {
      io_cursor.Take();
      break;
    } else if (io_cursor.AtLineEnd()) {
      io_cursor.TakeLineEnd();
      o_field += '\n';
    } else {
      o_field += io_cursor.Take();
    }
  }
  if (io_cursor.AtEnd() || io_cursor.Peek() == i_separator || io_cursor.AtLineEnd()) return true;
  return Fail(o_error, io_cursor.Line(), io_cursor.Column(), "unexpected text after a closing quote");
}

bool ReadPlainField(CsvCursor& io_cursor, char i_separator, std::string& o_field, ZORKivCsvError& o_error) {
  while (!io_cursor.AtEnd() && io_cursor.Peek() != i_separator && !io_cursor.AtLineEnd()) {
    if (io_cursor.Peek() == '"')
      return Fail(o_error, io_cursor.Line(), io_cursor.Column(), "quote inside an unquoted field");
    o_field += io_cursor.Take();
  }
  return true;
}

// One record; o_columns holds where each field starts (for messages).
bool ReadRecord(CsvCursor& io_cursor, char i_separator, std::vector<std::string>& o_fields,
                std::vector<int>& o_columns, ZORKivCsvError& o_error) {
  for (;;) {
    o_fields.emplace_back();
    o_columns.push_back(io_cursor.Column());
    const bool read = io_cursor.Peek() == '"' ? ReadQuotedField(io_cursor, i_separator, o_fields.back(), o_error)
                                              : ReadPlainField(io_cursor, i_separator, o_fields.back(), o_error);
    if (!read) return false;
    if (io_cursor.AtEnd()) return true;
    if (io_cursor.AtLineEnd()) {
      io_cursor.TakeLineEnd();
      return true;
    }
    io_cursor.Take();  // the separator
  }
}

}  // namespace

bool ZORKivReadCsv(std::string_view i_text, char i_separator, ZORKivCsvTable& o_table, ZORKivCsvError& o_error) {
  o_table = ZORKivCsvTable();
  CsvCursor cursor(i_text);
  bool haveHeader = false;
  std::vector<std::string> fields;
  std::vector<int> columns;
  while (!cursor.AtEnd()) {
    if (cursor.AtLineEnd()) {
      cursor.TakeLineEnd();
      continue;
    }
    const int line = cursor.Line();
    fields.clear();
    columns.clear();
    if (!ReadRecord(cursor, i_separator, fields, columns, o_error)) return false;
    if (!haveHeader) {
      o_table.header = std::move(fields);
      fields = {};
      haveHeader = true;
      continue;
    }
    const std::size_t width = o_table.header.size();
    if (fields.size() > width)
      return Fail(o_error, line, columns[width],
                  "row has " + std::to_string(fields.size()) + " fields, the header " + std::to_string(width));
    fields.resize(width);
    o_table.rows.push_back(std::move(fields));
    fields = {};
  }
  if (!haveHeader) return Fail(o_error, 1, 1, "no header line");
  return true;
}
