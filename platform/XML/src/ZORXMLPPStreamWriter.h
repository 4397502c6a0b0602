// ZORXMLPPStreamWriter: the writer behind ZORIXMLPPWriter.
//
// Bytes go into one buffer that is handed to the output when full and at
// the end; escaping works in place in that buffer. The end tags of the
// open elements ("</name>") live end to end in one growing arena, so that
// after the first elements of a document no call allocates.
//
// A workbook makes millions of calls of a few bytes each, so every call
// has a fast path of straight-line code: one test decides that the call
// is ordinary (its pieces are short, the buffer, the arena and the stack
// of open elements have room), and then the bytes are stored with fixed
// 16- or 32-byte moves, reading from the writer's own padded storage
// (indentation line, arena) and never beyond a caller's text. Anything
// else takes the general path (_...Slowly), which writes the same bytes
// piece by piece, flushing as it goes. The fast paths keep the cursor in a
// local and store it once at the end, since every byte stored through a
// char pointer could, for the compiler, change any member.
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
  // arena that may be overwritten or read: short pieces are moved as
  // fixed 32 bytes (only the real length counts).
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
    std::size_t closeOffset;  // where the element's end tag starts in the arena
    std::size_t closeLength;  // the length of "</name>"
    bool hasChildElement;
    bool hasText;
  };

  // Moves exactly 32 bytes; the caller knows that both sides have them.
  static void _Move32(char* o_at, const char* i_from) {
    std::memcpy(o_at, i_from, 16);
    std::memcpy(o_at + 16, i_from + 16, 16);
  }
  std::size_t _Room() const { return static_cast<std::size_t>(_limit - _at); }
  // The length of a newline and the indentation of a depth; nothing before the first output.
  std::size_t _IndentationLength(std::size_t i_depth) const {
    return i_depth == 0 && !_wroteSomething ? 0 : 1 + i_depth * _indentation;
  }

  HRESULT _StartElementSlowly(std::string_view i_name);
  HRESULT _AddAttributeSlowly(std::string_view i_name, std::string_view i_value);
  HRESULT _CharactersSlowly(std::string_view i_text);
  HRESULT _EndElementSlowly();
  void _Put(std::string_view i_bytes);
  void _Put(char i_byte) { _Put(std::string_view(&i_byte, 1)); }
  void _PutIndentation(std::size_t i_depth);
  void _PutEscaped(std::string_view i_text, ZORXMLEscapeMode i_mode);
  void _CloseStartTag();
  // Marks the innermost open element as having a child and writes the
  // indentation that the child starts with (none inside a text).
  void _PutChildIndentation();
  // Pushes a frame for an element of that name, growing the stack and the arena when needed.
  void _Push(std::string_view i_name);
  void _Flush();

  ZORXMLPPByteOutput_var _output;
  std::unique_ptr<char[]> _buffer;  // kBufferSize bytes and kSlack more
  char* _at = nullptr;              // the first free byte of the buffer
  char* _limit = nullptr;           // the end of the buffer's kBufferSize bytes
  HRESULT _status = S_OK;           // the first failure of the output, the answer of every later call
  std::string _indentLine;  // "\n" and enough indentation characters for the deepest level seen, and kSlack more
  std::size_t _indentation = 0;
  char _indentCharacter = ' ';
  std::string _names;  // the end tags of the open elements, end to end, up to _namesUsed; kSlack more at least
  std::size_t _namesUsed = 0;
  std::vector<Frame> _open;  // the open elements in their first _depth entries
  std::size_t _depth = 0;
  std::size_t _frames = 0;  // _open.size(), kept apart since a frame's size is no power of two
  bool _startTagOpen = false;
  bool _wroteSomething = false;
  bool _ended = false;
};
