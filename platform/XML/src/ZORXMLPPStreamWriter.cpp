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
      _indentation(static_cast<std::size_t>(std::max(i_indentation, 0))),
      _indentCharacter(i_indentCharacter) {
  if (!_output) _status = E_FAIL;
  // A newline and the indentation of 32 levels; deeper levels grow it.
  _indentLine.assign(1, '\n');
  _indentLine.resize(1 + 32 * _indentation + kSlack, _indentCharacter);
  _open.reserve(32);
  _names.resize(512);
}

ZORXMLPPStreamWriter::~ZORXMLPPStreamWriter() {
  if (!_ended) _Flush();
}

void ZORXMLPPStreamWriter::_Flush() {
  if (_used && SUCCEEDED(_status)) _status = std::min(_output->Write(_buffer.get(), _used), S_OK);
  _used = 0;
}

void ZORXMLPPStreamWriter::_PutLarge(std::string_view i_bytes) {
  _Flush();
  if (i_bytes.size() > kBufferSize) {
    if (SUCCEEDED(_status)) _status = std::min(_output->Write(i_bytes.data(), i_bytes.size()), S_OK);
    return;
  }
  std::memcpy(_buffer.get(), i_bytes.data(), i_bytes.size());
  _used = i_bytes.size();
}

void ZORXMLPPStreamWriter::_PutEscapedInChunks(std::string_view i_text, ZORXMLEscapeMode i_mode) {
  // Escape in chunks that are sure to fit the free part of the buffer.
  constexpr std::size_t kChunk = kBufferSize / ZORXMLEscapeMaxGrowth;
  while (!i_text.empty()) {
    std::size_t take = std::min(i_text.size(), kChunk);
    // Keep a UTF-8 sequence whole within one chunk.
    while (take < i_text.size() && take > 0 && (static_cast<unsigned char>(i_text[take]) & 0xC0) == 0x80) --take;
    if (take == 0) take = std::min(i_text.size(), kChunk);
    if (take * ZORXMLEscapeMaxGrowth > kBufferSize - _used) _Flush();
    char* end = ZORXMLEscape(i_text.substr(0, take), i_mode, _buffer.get() + _used);
    _used = static_cast<std::size_t>(end - _buffer.get());
    i_text.remove_prefix(take);
  }
}

void ZORXMLPPStreamWriter::_CloseStartTag() {
  if (!_startTagOpen) return;
  _Put('>');
  _startTagOpen = false;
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
  if (!_open.empty()) _open.back().hasChildElement = true;
  if (_open.empty() || !_open.back().hasText) _PutLineAndIndent(_open.size());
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

HRESULT ZORXMLPPStreamWriter::StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString&,
                                           const ZORUnicodeString&) {
  if (_ended || i_name.IsEmpty()) return E_FAIL;
  const std::string_view indentation = _OpenChild();
  const std::string_view name = ZORView(i_name);
  if (_Room(2 + indentation.size() + name.size())) {
    char* at = _Cursor();
    if (_startTagOpen) *at++ = '>';
    at = _CopyPadded(at, indentation);
    *at++ = '<';
    _Advance(_Copy(at, name));
  } else {
    _CloseStartTag();
    _Put(indentation);
    _Put('<');
    _Put(name);
  }
  _PushName(name);
  _startTagOpen = true;
  _wroteSomething = true;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value,
                                           const ZORUnicodeString&, const ZORUnicodeString&) {
  if (!_startTagOpen || i_name.IsEmpty()) return E_FAIL;
  const std::string_view name = ZORView(i_name), value = ZORView(i_value);
  if (_Room(4 + name.size() + value.size() * ZORXMLEscapeMaxGrowth)) {
    char* at = _Cursor();
    *at++ = ' ';
    at = _Copy(at, name);
    *at++ = '=';
    *at++ = '"';
    at = ZORXMLEscapeFast(value, ZORXMLEscapeMode::Attribute, at);
    *at++ = '"';
    _Advance(at);
  } else {
    _Put(' ');
    _Put(name);
    _Put("=\"");
    _PutEscaped(value, ZORXMLEscapeMode::Attribute);
    _Put('"');
  }
  return _status;
}

HRESULT ZORXMLPPStreamWriter::Characters(const ZORUnicodeString& i_text) {
  if (_open.empty() || _ended) return E_FAIL;
  _CloseStartTag();
  _PutEscaped(ZORView(i_text), ZORXMLEscapeMode::Text);
  _open.back().hasText = true;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::EndElement() {
  if (_open.empty() || _ended) return E_FAIL;
  const Frame frame = _open.back();
  _open.pop_back();
  if (_startTagOpen) {
    _Put("/>");
    _startTagOpen = false;
  } else {
    const std::string_view indentation =
        frame.hasChildElement && !frame.hasText ? _Indentation(_open.size()) : _NoIndentation();
    const std::string_view name = _NameOf(frame);
    if (_Room(3 + indentation.size() + name.size())) {
      char* at = _CopyPadded(_Cursor(), indentation);
      *at++ = '<';
      *at++ = '/';
      at = _CopyPadded(at, name);
      *at++ = '>';
      _Advance(at);
    } else {
      _Put(indentation);
      _Put("</");
      _Put(name);
      _Put('>');
    }
  }
  _namesUsed = frame.nameOffset;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::EndDocument() {
  if (_ended) return E_FAIL;
  while (!_open.empty()) EndElement();
  if (_wroteSomething) _Put('\n');
  _Flush();
  _ended = true;
  if (_output) {
    const HRESULT closed = _output->Close();
    if (SUCCEEDED(_status) && FAILED(closed)) _status = closed;
  }
  return _status;
}
