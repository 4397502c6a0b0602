/*
 * Turns a stream of bytes into records of fields, one record for each successful Next. _Peek and
 * _AtEnd have _Fill pull bytes from the source when the buffer runs short, so the parsing methods
 * can look ahead without regard to chunk borders. They consume bytes through _Take, which also
 * keeps the line and column and checks the encoding. An encoding fault is held in _encodingError
 * while the record is read to its end, and Next reports it then. ZORKivReadCsv runs the same
 * reader over text in memory.
 */
#include "ZORKivCsvReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kChunk = 1 << 16;

std::string ByteText(unsigned char i_byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", i_byte);
  return text;
}

}  // namespace

ZORKivCsvRecordReader::ZORKivCsvRecordReader(Source i_source, char i_separator)
    : ZORKivCsvRecordReader(std::move(i_source), ZORKivCsvDialect{i_separator, true}, 0, 1) {
  // The mark is skipped without _Take, so the first field still starts at column 1 while its byte
  // offset is 3. These peeks already pull from the source during construction.
  if (_Peek() == '\xEF' && _Peek(1) == '\xBB' && _Peek(2) == '\xBF') _at += 3;
}

ZORKivCsvRecordReader::ZORKivCsvRecordReader(Source i_source, ZORKivCsvDialect i_dialect, std::uint64_t i_offset,
                                             int i_line)
    : _source(std::move(i_source)),
      _separator(i_dialect.separator),
      _quoting(i_dialect.quoting),
      _buffer(kChunk),
      _base(i_offset),
      _line(i_line) {}

// Keeps at least i_needed bytes from _at on in the buffer, when the text
// has them; false when it has not.
bool ZORKivCsvRecordReader::_Fill(std::size_t i_needed) {
  // A source may give fewer bytes than it was asked for, so only a count of 0 ends the text.
  while (_end - _at < i_needed && !_sourceEnded) {
    if (_at > 0) {
      // Moves the unread bytes to the front. _base grows by what is dropped, so _Offset stays the
      // same: with _at 65530 and _end 65536, six bytes move and _base rises by 65530.
      std::memmove(_buffer.data(), _buffer.data() + _at, _end - _at);
      _base += _at;
      _end -= _at;
      _at = 0;
    }
    // Keeps room free, since a request for zero bytes would look like the end of the text.
    // Look-ahead here is three bytes at most, so the buffer stays at its first size.
    if (_buffer.size() - _end < kChunk / 2) _buffer.resize(_buffer.size() * 2);
    const std::size_t got = _source(_buffer.data() + _end, _buffer.size() - _end, _sourceFailed);
    if (got == 0) _sourceEnded = true;
    _end += got;
  }
  return _end - _at >= i_needed;
}

char ZORKivCsvRecordReader::_Take() {
  // There is no bounds check: the caller must have peeked first, so that the byte is in the
  // buffer.
  const char byte = _buffer[_at++];
  const auto value = static_cast<unsigned char>(byte);
  // Inside a sequence even an ASCII byte is checked, because it cuts the sequence short.
  if (value >= 0x80 || value == 0 || _continuations > 0) _CheckUtf8(value);
  if (byte == '\n') {
    ++_line;
    _column = 1;
  } else if ((value & 0xC0) != 0x80) {
    // Continuation bytes do not count, so the column is in characters: C3 A9 moves it by one.
    ++_column;
  }
  return byte;
}

// Line ends: LF, CRLF, or a CR alone.
void ZORKivCsvRecordReader::_TakeLineEnd() {
  if (_Peek() == '\r') {
    _Take();
    // _Take counts a line at LF only. A CR alone is therefore counted here, and a CRLF once, by
    // its LF.
    if (_Peek() != '\n') {
      ++_line;
      _column = 1;
      return;
    }
  }
  _Take();
}

// UTF-8 as the standard has it: no overlong forms, no surrogates, nothing
// above U+10FFFF; a NUL byte is taken for text in another encoding.
void ZORKivCsvRecordReader::_CheckUtf8(unsigned char i_byte) {
  if (!_encodingError.message.empty()) return;
  const auto fail = [&](const std::string& i_why) { _encodingError = {_line, _column, i_why}; };
  if (_continuations > 0) {
    // Told at the sequence's first byte, which is where the text went wrong.
    if (i_byte < _low || i_byte > _high) {
      _encodingError = {_lead.line, _lead.column, "not UTF-8 text (byte " + ByteText(_lead.byte) + ")"};
      return;
    }
    --_continuations;
    // Only the byte right after the lead has a narrowed range.
    _low = 0x80, _high = 0xBF;
    return;
  }
  if (i_byte == 0) return fail("NUL byte: not UTF-8 text (UTF-16 or UTF-32 without a byte-order mark?)");
  if (i_byte < 0x80) return;
  if (i_byte >= 0xC2 && i_byte <= 0xDF)
    _continuations = 1;
  else if (i_byte >= 0xE0 && i_byte <= 0xEF)
    _continuations = 2;
  else if (i_byte >= 0xF0 && i_byte <= 0xF4)
    _continuations = 3;
  else
    return fail("not UTF-8 text (byte " + ByteText(i_byte) + ")");
  _lead = {_line, _column, i_byte};
  // These bounds on the second byte shut out overlong forms (E0 80, F0 80), surrogates (ED A0
  // would start U+D800) and values past the last code point (F4 90 would start U+110000).
  if (i_byte == 0xE0) _low = 0xA0;
  if (i_byte == 0xED) _high = 0x9F;
  if (i_byte == 0xF0) _low = 0x90;
  if (i_byte == 0xF4) _high = 0x8F;
}

bool ZORKivCsvRecordReader::_Fail(ZORKivCsvError& o_error, int i_line, int i_column, std::string i_message) {
  o_error = {i_line, i_column, std::move(i_message)};
  return false;
}

// Text after the closing quote, up to the separator, belongs to the field
// too ("a"b reads as ab), as spreadsheet programs read it.
bool ZORKivCsvRecordReader::_ReadQuotedField(std::string& o_field, ZORKivCsvError& o_error) {
  // Kept because an unclosed quote is noticed only at the end of the text, perhaps many lines
  // below.
  const int line = _line, column = _column;
  _Take();
  for (;;) {
    if (_AtEnd()) return _Fail(o_error, line, column, "quoted field is not closed");
    // Must be tested before the single quote, or a doubled quote would close the field.
    if (_Peek() == '"' && _Peek(1) == '"') {
      _Take();
      o_field += _Take();
    } else if (_Peek() == '"') {
      _Take();
      break;
    } else if (_AtLineEnd()) {
      _TakeLineEnd();
      o_field += '\n';
    } else {
      o_field += _Take();
    }
  }
  // Quotes no longer count from here on: "a"b"c reads as ab"c.
  return _ReadPlainField(o_field);
}

// Up to the separator or the line's end; a quote here is a character.
bool ZORKivCsvRecordReader::_ReadPlainField(std::string& o_field) {
  while (!_AtEnd() && _Peek() != _separator && !_AtLineEnd()) o_field += _Take();
  return true;
}

bool ZORKivCsvRecordReader::_ReadRecord(std::vector<std::string>& o_fields, ZORKivCsvError& o_error) {
  for (std::size_t field = 0;; ++field) {
    // Strings of the previous record are reused; the resize below drops those left over.
    if (field == o_fields.size()) o_fields.emplace_back();
    o_fields[field].clear();
    _fieldColumns.push_back(_column);
    const bool read =
        _quoting && _Peek() == '"' ? _ReadQuotedField(o_fields[field], o_error) : _ReadPlainField(o_fields[field]);
    if (!read) return false;
    // Tested after a field is read, so "a," gives two fields, the second one empty.
    if (_AtEnd() || _AtLineEnd()) {
      if (!_AtEnd()) _TakeLineEnd();
      o_fields.resize(field + 1);
      return true;
    }
    _Take();  // the separator
  }
}

bool ZORKivCsvRecordReader::Next(std::vector<std::string>& o_fields, ZORKivCsvError& o_error) {
  o_error = ZORKivCsvError();
  while (!_AtEnd() && _AtLineEnd()) _TakeLineEnd();
  if (_AtEnd()) {
    // Comes first, since a failed source looks like the end of the text and may also have cut a
    // sequence.
    if (_sourceFailed) return _Fail(o_error, _line, _column, "read error");
    if (!_encodingError.message.empty()) return o_error = _encodingError, false;
    // The record holding the cut sequence was already given by the previous call, so a caller
    // learns of it only by reading on until Next gives false.
    if (_continuations > 0) return _Fail(o_error, _lead.line, _lead.column, "not UTF-8 text (a sequence cut short)");
    return false;
  }
  _recordOffset = _Offset();
  _recordLine = _line;
  _fieldColumns.clear();
  if (!_ReadRecord(o_fields, o_error)) return false;
  if (!_encodingError.message.empty()) return o_error = _encodingError, false;
  if (_sourceFailed) return _Fail(o_error, _line, _column, "read error");
  return true;
}

ZORKivCsvRecordReader::Source ZORKivCsvMemorySource(std::string_view i_text) {
  // The lambda's own view shrinks with each call. The text is not copied and must outlive the
  // reader.
  return [i_text](char* o_bytes, std::size_t i_capacity, bool&) mutable {
    const std::size_t count = std::min(i_capacity, i_text.size());
    std::memcpy(o_bytes, i_text.data(), count);
    i_text.remove_prefix(count);
    return count;
  };
}

bool ZORKivReadCsv(std::string_view i_text, ZORKivCsvDialect i_dialect, ZORKivCsvTable& o_table,
                   ZORKivCsvError& o_error) {
  o_table = ZORKivCsvTable();
  const bool marked = i_text.substr(0, 3) == "\xEF\xBB\xBF";
  if (marked) i_text.remove_prefix(3);
  ZORKivCsvRecordReader reader(ZORKivCsvMemorySource(i_text), i_dialect, marked ? 3 : 0, 1);
  if (!reader.Next(o_table.header, o_error)) {
    // An empty message means that the text ended before any record; a real error keeps its own
    // place.
    if (o_error.message.empty()) o_error = {1, 1, "no header line"};
    return false;
  }
  std::size_t width = o_table.header.size();
  std::vector<std::string> fields;
  while (reader.Next(fields, o_error)) {
    width = std::max(width, fields.size());
    o_table.rows.push_back(fields);
  }
  o_table.header.resize(width);
  for (auto& row : o_table.rows) row.resize(width);
  // The loop ends alike at the end and on an error, and the message tells which. Rows read before
  // an error stay in o_table.
  return o_error.message.empty();
}
