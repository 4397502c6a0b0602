#include "ZORXMLPPStreamWriter.h"

#include <algorithm>
#include <cstring>

#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORXMLPPStreamWriter, ZORIXMLPPWriter, "ZORNull")

ZORXMLPPStreamWriter::ZORXMLPPStreamWriter() : ZORXMLPPStreamWriter(nullptr, 0, ' ') {}

ZORXMLPPStreamWriter::ZORXMLPPStreamWriter(const ZORXMLPPByteOutput_var& i_output, int i_indentation,
                                           char i_indentCharacter)
    : _output(i_output),
      _buffer(new char[kBufferSize + kSlack]),
      _at(_buffer.get()),
      _limit(_buffer.get() + kBufferSize),
      _indentation(static_cast<std::size_t>(std::max(i_indentation, 0))),
      _indentCharacter(i_indentCharacter) {
  if (!_output) _status = E_FAIL;
  // A newline and the indentation of 32 levels; deeper levels grow it.
  _indentLine.assign(1, '\n');
  _indentLine.resize(1 + 32 * _indentation + kSlack, _indentCharacter);
  _open.resize(32);
  _frames = _open.size();
  _names.resize(512);
}

ZORXMLPPStreamWriter::~ZORXMLPPStreamWriter() {
  if (!_ended) _Flush();
}

// The fast paths. Each tests first that the call is an ordinary one, then
// updates the members and stores its bytes; see the header.

HRESULT ZORXMLPPStreamWriter::StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString&,
                                           const ZORUnicodeString&) {
  const std::string_view name = ZORView(i_name);
  const std::size_t depth = _depth, closeLength = name.size() + 3;
  if (depth == 0 || depth == _frames || _ended || name.empty() || name.size() > kSlack) [[unlikely]]
    return _StartElementSlowly(name);
  Frame& parent = _open[depth - 1];
  const std::size_t indentation = parent.hasText ? 0 : 1 + depth * _indentation;
  if (indentation > kSlack || _Room() < 2 + indentation + name.size() ||
      _names.size() - _namesUsed < closeLength + kSlack) [[unlikely]]
    return _StartElementSlowly(name);
  parent.hasChildElement = true;
  _open[depth] = Frame{_namesUsed, closeLength, false, false};
  char* const close = _names.data() + _namesUsed;
  const char* const indentLine = _indentLine.data();
  char* at = _at;
  const bool closeStartTag = _startTagOpen;
  const HRESULT status = _status;
  _namesUsed += closeLength;
  _depth = depth + 1;
  _startTagOpen = true;
  _at = at + closeStartTag + indentation + 1 + name.size();
  // Both copies of the name come from the caller's text: reading back
  // bytes stored a moment ago in pieces would stall the processor.
  close[0] = '<';
  close[1] = '/';
  ZORXMLCopyShort(close + 2, name.data(), name.size());
  close[closeLength - 1] = '>';
  *at = '>';
  at += closeStartTag;
  _Move32(at, indentLine);
  at[indentation] = '<';
  ZORXMLCopyShort(at + indentation + 1, name.data(), name.size());
  return status;
}

// Names and values of 1 to kSlack bytes that need no escaping; the rest
// go the general way, so that the fast path calls nothing.
HRESULT ZORXMLPPStreamWriter::AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value,
                                           const ZORUnicodeString&, const ZORUnicodeString&) {
  const std::string_view name = ZORView(i_name), value = ZORView(i_value);
  if (!_startTagOpen || name.size() - 1 >= kSlack || value.size() - 1 >= kSlack ||
      _Room() < 4 + name.size() + value.size()) [[unlikely]]
    return _AddAttributeSlowly(name, value);
  char* const at = _at;
  char* const end = ZORXMLCopyIfPlainShort(value.data(), value.size(), true, at + name.size() + 3);
  if (!end) [[unlikely]]
    return _AddAttributeSlowly(name, value);
  const HRESULT status = _status;
  _at = end + 1;
  at[0] = ' ';
  ZORXMLCopyShort(at + 1, name.data(), name.size());
  at[1 + name.size()] = '=';
  at[2 + name.size()] = '"';
  *end = '"';
  return status;
}

// Texts of 1 to kSlack bytes that need no escaping.
HRESULT ZORXMLPPStreamWriter::Characters(const ZORUnicodeString& i_text) {
  const std::string_view text = ZORView(i_text);
  const std::size_t depth = _depth;
  if (depth == 0 || _ended || text.size() - 1 >= kSlack || _Room() < 1 + text.size()) [[unlikely]]
    return _CharactersSlowly(text);
  char* const at = _at;
  const bool closeStartTag = _startTagOpen;
  *at = '>';
  char* const end = ZORXMLCopyIfPlainShort(text.data(), text.size(), false, at + closeStartTag);
  if (!end) [[unlikely]]
    return _CharactersSlowly(text);
  _open[depth - 1].hasText = true;
  _startTagOpen = false;
  _at = end;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::EndElement() {
  const std::size_t depth = _depth;
  if (depth == 0 || _ended) [[unlikely]]
    return E_FAIL;
  // The frame's fields are read one by one: Characters has just stored
  // one of its flags, and a wider load would wait for that store.
  const Frame& frame = _open[depth - 1];
  const HRESULT status = _status;
  char* at = _at;
  if (_startTagOpen) {
    if (_Room() < 2) [[unlikely]]
      return _EndElementSlowly();
    _startTagOpen = false;
    _at = at + 2;
    at[0] = '/';
    at[1] = '>';
  } else {
    const std::size_t indentation = frame.hasChildElement && !frame.hasText ? 1 + (depth - 1) * _indentation : 0;
    if (indentation > kSlack || frame.closeLength > kSlack || _Room() < indentation + frame.closeLength) [[unlikely]]
      return _EndElementSlowly();
    const char* const indentLine = _indentLine.data();
    const char* const close = _names.data() + frame.closeOffset;
    _at = at + indentation + frame.closeLength;
    _Move32(at, indentLine);
    _Move32(at + indentation, close);
  }
  _namesUsed = frame.closeOffset;
  _depth = depth - 1;
  return status;
}

// The general paths: the same bytes as the fast paths, piece by piece.

HRESULT ZORXMLPPStreamWriter::_StartElementSlowly(std::string_view i_name) {
  if (_ended || i_name.empty()) return E_FAIL;
  _CloseStartTag();
  _PutChildIndentation();
  _Put('<');
  _Put(i_name);
  _Push(i_name);
  _startTagOpen = true;
  _wroteSomething = true;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::_AddAttributeSlowly(std::string_view i_name, std::string_view i_value) {
  if (!_startTagOpen || i_name.empty()) return E_FAIL;
  _Put(' ');
  _Put(i_name);
  _Put("=\"");
  _PutEscaped(i_value, ZORXMLEscapeMode::Attribute);
  _Put('"');
  return _status;
}

HRESULT ZORXMLPPStreamWriter::_CharactersSlowly(std::string_view i_text) {
  if (_depth == 0 || _ended) return E_FAIL;
  _CloseStartTag();
  _PutEscaped(i_text, ZORXMLEscapeMode::Text);
  _open[_depth - 1].hasText = true;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::_EndElementSlowly() {
  const Frame frame = _open[--_depth];
  if (_startTagOpen) {
    _Put("/>");
    _startTagOpen = false;
  } else {
    if (frame.hasChildElement && !frame.hasText) _PutIndentation(_depth);
    _Put(std::string_view(_names.data() + frame.closeOffset, frame.closeLength));
  }
  _namesUsed = frame.closeOffset;
  return _status;
}

void ZORXMLPPStreamWriter::_Put(std::string_view i_bytes) {
  if (i_bytes.size() > _Room()) {
    _Flush();
    if (i_bytes.size() > kBufferSize) {
      if (SUCCEEDED(_status)) _status = std::min(_output->Write(i_bytes.data(), i_bytes.size()), S_OK);
      return;
    }
  }
  // _at points into the buffer, which every constructor allocates.
  // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker)
  if (!i_bytes.empty()) std::memcpy(_at, i_bytes.data(), i_bytes.size());
  _at += i_bytes.size();
}

void ZORXMLPPStreamWriter::_PutIndentation(std::size_t i_depth) {
  const std::size_t length = _IndentationLength(i_depth);
  if (length + kSlack > _indentLine.size()) _indentLine.resize(length + kSlack, _indentCharacter);
  _Put(std::string_view(_indentLine.data(), length));
}

void ZORXMLPPStreamWriter::_PutEscaped(std::string_view i_text, ZORXMLEscapeMode i_mode) {
  if (i_text.size() * ZORXMLEscapeMaxGrowth <= _Room()) {
    _at = ZORXMLEscapeFast(i_text, i_mode, _at);
    return;
  }
  // Escape in chunks that are sure to fit the free part of the buffer.
  constexpr std::size_t kChunk = kBufferSize / ZORXMLEscapeMaxGrowth;
  while (!i_text.empty()) {
    std::size_t take = std::min(i_text.size(), kChunk);
    // Keep a UTF-8 sequence whole within one chunk.
    while (take < i_text.size() && take > 0 && (static_cast<unsigned char>(i_text[take]) & 0xC0) == 0x80) --take;
    if (take == 0) take = std::min(i_text.size(), kChunk);
    if (take * ZORXMLEscapeMaxGrowth > _Room()) _Flush();
    _at = ZORXMLEscape(i_text.substr(0, take), i_mode, _at);
    i_text.remove_prefix(take);
  }
}

void ZORXMLPPStreamWriter::_CloseStartTag() {
  if (!_startTagOpen) return;
  _Put('>');
  _startTagOpen = false;
}

void ZORXMLPPStreamWriter::_PutChildIndentation() {
  if (_depth == 0) return _PutIndentation(0);
  Frame& parent = _open[_depth - 1];
  parent.hasChildElement = true;
  if (!parent.hasText) _PutIndentation(_depth);
}

void ZORXMLPPStreamWriter::_Push(std::string_view i_name) {
  if (_depth == _frames) _open.resize(_frames *= 2);
  const std::size_t closeLength = i_name.size() + 3;
  if (_names.size() - _namesUsed < closeLength + kSlack) _names.resize(2 * (_namesUsed + closeLength + kSlack));
  char* const close = _names.data() + _namesUsed;
  close[0] = '<';
  close[1] = '/';
  std::memcpy(close + 2, i_name.data(), i_name.size());
  close[closeLength - 1] = '>';
  _open[_depth++] = Frame{_namesUsed, closeLength, false, false};
  _namesUsed += closeLength;
}

void ZORXMLPPStreamWriter::_Flush() {
  if (_at != _buffer.get() && SUCCEEDED(_status))
    _status = std::min(_output->Write(_buffer.get(), static_cast<std::size_t>(_at - _buffer.get())), S_OK);
  _at = _buffer.get();
}

HRESULT ZORXMLPPStreamWriter::StartDocument(const ZORUnicodeString*, const ZORUnicodeString*) {
  if (_wroteSomething || _ended) return E_FAIL;
  _Put(R"(<?xml version="1.0" encoding="UTF-8"?>)");
  _wroteSomething = true;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::ProcessingInstruction(const ZORUnicodeString& i_target, const ZORUnicodeString& i_data) {
  if (_ended || i_target.IsEmpty() || i_data.Contains("?>")) return E_FAIL;
  _CloseStartTag();
  _PutChildIndentation();
  _Put("<?");
  _Put(ZORView(i_target));
  if (!i_data.IsEmpty()) {
    _Put(' ');
    _PutEscaped(ZORView(i_data), ZORXMLEscapeMode::Raw);
  }
  _Put("?>");
  _wroteSomething = true;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::EndDocument() {
  if (_ended) return E_FAIL;
  while (_depth > 0) EndElement();
  if (_wroteSomething) _Put('\n');
  _Flush();
  _ended = true;
  if (_output) {
    const HRESULT closed = _output->Close();
    if (SUCCEEDED(_status) && FAILED(closed)) _status = closed;
  }
  return _status;
}
