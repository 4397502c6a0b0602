// ZORXMLPPStreamWriter: the writer behind ZORIXMLPPWriter.
//
// Bytes go into one buffer of 1 MiB that is handed to the output when
// full and at the end; escaping works in place in that buffer. Element
// names live in one growing arena, so that after the first elements of a
// document no call allocates. Each call makes one check for room and then
// writes its bytes straight into the buffer; short texts and values that
// need no escaping are copied without a call (ZORXMLEscapeFast).
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZORIXMLPPWriter.h"
#include "ZORXMLCopy.h"
#include "ZORXMLEscape.h"
#include "ZORXMLPPByteOutput.h"

class ZORXMLPPStreamWriter : public ZORIXMLPPWriter {
  ZOR_DECLARE_CLASS(ZORXMLPPStreamWriter)
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
  // Bytes past the end of the buffer, of the indentation line and of the
  // name arena that may be overwritten or read: short pieces are copied
  // as fixed 16- or 32-byte moves (only the real length counts).
  static constexpr std::size_t kSlack = 32;

  ZORXMLPPStreamWriter();
  ZORXMLPPStreamWriter(const ZORXMLPPByteOutput_var& i_output, int i_indentation, char i_indentCharacter);
  ~ZORXMLPPStreamWriter() override;

  HRESULT StartDocument(const ZORUnicodeString* i_version, const ZORUnicodeString* i_encoding) override;
  HRESULT ProcessingInstruction(const ZORUnicodeString& i_target, const ZORUnicodeString& i_data) override;
  HRESULT StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString& i_uri,
                       const ZORUnicodeString& i_localName) override;
  HRESULT AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value, const ZORUnicodeString& i_uri,
                       const ZORUnicodeString& i_localName) override;
  HRESULT Characters(const ZORUnicodeString& i_text) override;
  HRESULT EndElement() override;
  HRESULT EndDocument() override;

 private:
  struct Frame {
    std::size_t nameOffset;
    std::size_t nameLength;
    bool hasChildElement;
    bool hasText;
  };

  // The common case inline: the bytes fit the free part of the buffer.
  void _Put(std::string_view i_bytes) {
    if (i_bytes.size() <= kBufferSize - _used) {
      ZORXMLCopyBytes(_buffer.get() + _used, i_bytes.data(), i_bytes.size());
      _used += i_bytes.size();
    } else {
      _PutLarge(i_bytes);
    }
  }
  void _Put(char i_byte) {
    if (_used == kBufferSize) _Flush();
    _buffer[_used++] = i_byte;
  }
  void _PutLarge(std::string_view i_bytes);
  // Room for i_count more bytes in the buffer, flushing it when needed;
  // false when even an empty buffer is too small (then the pieces go one
  // by one through _Put).
  bool _Room(std::size_t i_count) {
    if (i_count <= kBufferSize - _used) return true;
    _Flush();
    return i_count <= kBufferSize;
  }
  char* _Cursor() { return _buffer.get() + _used; }
  void _Advance(const char* i_end) { _used = static_cast<std::size_t>(i_end - _buffer.get()); }
  static char* _Copy(char* o_at, std::string_view i_bytes) {
    ZORXMLCopyBytes(o_at, i_bytes.data(), i_bytes.size());
    return o_at + i_bytes.size();
  }
  // A copy of bytes followed by at least kSlack readable bytes (the
  // indentation line, the name arena) to a place in the buffer.
  static char* _CopyPadded(char* o_at, std::string_view i_bytes) {
    if (i_bytes.size() <= kSlack) {
      std::memcpy(o_at, i_bytes.data(), 16);
      std::memcpy(o_at + 16, i_bytes.data() + 16, 16);
    } else {
      std::memcpy(o_at, i_bytes.data(), i_bytes.size());
    }
    return o_at + i_bytes.size();
  }
  // A newline and the indentation of a depth; nothing before the first output.
  std::string_view _Indentation(std::size_t i_depth) {
    const std::size_t width = i_depth * _indentation;
    if (width + 1 + kSlack > _indentLine.size()) [[unlikely]]
      _indentLine.resize(width + 1 + kSlack, _indentCharacter);
    return std::string_view(_indentLine.data(), _wroteSomething ? width + 1 : 0);
  }
  // No indentation, as a view that _CopyPadded may read from.
  std::string_view _NoIndentation() const { return std::string_view(_indentLine).substr(0, 0); }
  // Marks the innermost open element as having a child element and gives
  // the indentation that the child starts with (none inside a text).
  std::string_view _OpenChild() {
    if (_open.empty()) return _Indentation(0);
    Frame& parent = _open.back();
    parent.hasChildElement = true;
    return parent.hasText ? _NoIndentation() : _Indentation(_open.size());
  }
  void _PushName(std::string_view i_name) {
    if (_names.size() - _namesUsed < i_name.size() + kSlack) [[unlikely]]
      _names.resize(2 * (_namesUsed + i_name.size() + kSlack));
    ZORXMLCopyBytes(_names.data() + _namesUsed, i_name.data(), i_name.size());
    _open.push_back(Frame{_namesUsed, i_name.size(), false, false});
    _namesUsed += i_name.size();
  }
  void _PutEscaped(std::string_view i_text, ZORXMLEscapeMode i_mode) {
    if (i_text.size() * ZORXMLEscapeMaxGrowth <= kBufferSize - _used)
      _Advance(ZORXMLEscapeFast(i_text, i_mode, _Cursor()));
    else
      _PutEscapedInChunks(i_text, i_mode);
  }
  void _PutEscapedInChunks(std::string_view i_text, ZORXMLEscapeMode i_mode);
  void _PutLineAndIndent(std::size_t i_depth) { _Put(_Indentation(i_depth)); }
  void _CloseStartTag();
  void _Flush();
  std::string_view _NameOf(const Frame& i_frame) const {
    return std::string_view(_names.data() + i_frame.nameOffset, i_frame.nameLength);
  }

  ZORXMLPPByteOutput_var _output;
  std::unique_ptr<char[]> _buffer;
  std::size_t _used = 0;
  HRESULT _status = S_OK;   // the first failure of the output, the answer of every later call
  std::string _indentLine;  // "\n" and enough indentation characters for the deepest level seen, and kSlack more
  std::size_t _indentation = 0;
  char _indentCharacter = ' ';
  std::string _names;  // the names of the open elements, end to end, up to _namesUsed; kSlack more at least
  std::size_t _namesUsed = 0;
  std::vector<Frame> _open;
  bool _startTagOpen = false;
  bool _wroteSomething = false;
  bool _ended = false;
};
