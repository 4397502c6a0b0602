// ZORXMLPPStreamWriter: the writer behind ZORIXMLPPWriter.
//
// Bytes go into one buffer of 1 MiB that is handed to the output when
// full and at the end; escaping works in place in that buffer. Element
// names live in one growing arena, so that after the first elements of a
// document no call allocates.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZORIXMLPPWriter.h"
#include "ZORIXMLPPOutput.h"
#include "ZORXMLCopy.h"
#include "ZORXMLEscape.h"

class ZORXMLPPStreamWriter : public ZORIXMLPPWriter {
  ZOR_DECLARE_CLASS(ZORXMLPPStreamWriter)
 public:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;

  ZORXMLPPStreamWriter();
  ZORXMLPPStreamWriter(const ZORIXMLPPOutput_var& i_output, int i_indentation, char i_indentCharacter);
  ~ZORXMLPPStreamWriter() override;

  HRESULT StartDocument(const ZORUnicodeString* i_version, const ZORUnicodeString* i_encoding) override;
  HRESULT ProcessingInstruction(const ZORUnicodeString& i_target, const ZORUnicodeString& i_data) override;
  HRESULT StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString& i_uri,
                       const ZORUnicodeString& i_localName) override;
  HRESULT AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value,
                       const ZORUnicodeString& i_uri, const ZORUnicodeString& i_localName) override;
  HRESULT Characters(const ZORUnicodeString& i_text) override;
  HRESULT EndElement() override;
  HRESULT EndDocument() override;
  HRESULT GetStatus() const override { return _status; }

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
  std::string_view _Indentation(std::size_t i_depth);
  void _PutEscaped(std::string_view i_text, ZORXMLEscapeMode i_mode) {
    if (i_text.size() * ZORXMLEscapeMaxGrowth <= kBufferSize - _used)
      _used = static_cast<std::size_t>(ZORXMLEscape(i_text, i_mode, _buffer.get() + _used) - _buffer.get());
    else
      _PutEscapedInChunks(i_text, i_mode);
  }
  void _PutEscapedInChunks(std::string_view i_text, ZORXMLEscapeMode i_mode);
  void _PutLineAndIndent(std::size_t i_depth);
  void _CloseStartTag();
  void _Flush();
  std::string_view _NameOf(const Frame& i_frame) const;

  ZORIXMLPPOutput_var _output;
  std::unique_ptr<char[]> _buffer;
  std::size_t _used = 0;
  HRESULT _status = S_OK;
  std::string _indentLine;  // "\n" and enough indentation characters for the deepest level seen
  int _indentation = 0;
  char _indentCharacter = ' ';
  std::string _names;
  std::vector<Frame> _open;
  bool _startTagOpen = false;
  bool _wroteSomething = false;
  bool _ended = false;
};
