// ZORXMLPPStreamWriter: the writer behind ZORIXMLPPWriter.
//
// Bytes go into one buffer that is handed to the output a block of
// kBufferSize bytes at a time (WriteBlock: an output that writes on a
// thread of its own gives back another buffer, so the writer fills one
// while the other is written), and what is left at the end; escaping
// works in place in that buffer. Each open element has a slot of fixed size in a
// stack that only grows: the slot holds the element's end tag ("</name>"),
// left in place for the next element of that name at that depth, and what
// its end needs to know, so that after the first elements of a document no
// call allocates.
//
// A workbook makes millions of calls of a few bytes each, so every call
// has a fast path of straight-line code behind one test of three or four
// comparisons: the pieces are short, the cursor is below the buffer's
// fast end (which leaves room for any fast call), the depth is one whose
// slot exists and whose indentation is short. The bytes are then stored
// with fixed 16- or 32-byte moves, reading from the writer's own padded
// storage (indentation line, slots) and never beyond a caller's text.
// Anything else takes the general path (_...Slowly), which writes the
// same bytes piece by piece, flushing as it goes. Once the document has
// ended, the fast end is moved to the buffer's start, so that every call
// takes the general path, which refuses it. The fast paths keep the
// cursor in a local and store it once at the end, since every byte stored
// through a char pointer could, for the compiler, change any member.
#pragma once

#include <algorithm>
#include <cstdint>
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
  // The buffer is handed to the output in blocks of this size.
  static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
  // More than the most bytes a fast call stores: the buffer holds
  // kBufferSize, this much more and kSlack, and a fast call starts below
  // kBufferSize; the general paths may fill it up to kBufferSize +
  // kFastRoom, and the fixed 32-byte moves overwrite up to kSlack past
  // the bytes that count.
  static constexpr std::size_t kFastRoom = 512;
  static constexpr std::size_t kSlack = 32;
  // Names of up to this many bytes, and indentations (newline included)
  // of up to this many, fit one 32-byte move with their end tag.
  static constexpr std::size_t kShortName = 28;
  static constexpr std::size_t kShortIndentation = 31;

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
  // An open element. Its end tag lives here when short; a longer one in
  // _longCloses at the same depth (the length then tells which).
  //
  // What the calls need of it is packed in one word of four 16-bit
  // fields, so that a text clears three of them with one store:
  // - the length of "</name>";
  // - the newline and indentation written before the end tag (0 until a
  //   child element starts, and once the element holds text);
  // - those written before a child's start tag (0 once it holds text);
  // - what the second field becomes when a child starts (0 once it holds
  //   text).
  // Lengths that do not fit 16 bits are kept as 0xFFFF: the general path
  // computes them from the depth, and only asks whether they are 0.
  struct alignas(64) Slot {
    char close[kShortName + 4];  // "</name>", moved as 32 bytes
    std::uint16_t state[4];      // the four fields, in the order above
    std::uint64_t fresh;         // the state of a new element at this depth, but for its end tag's length
  };
  enum Field { kCloseLength, kCloseIndentation, kChildIndentation, kCloseIndentationWithChild };
  // The state is stored and read as one word only, never a field alone:
  // a read of a field out of a word stored a moment ago, or of a word
  // over a field stored alone, would wait for the store to reach the
  // cache.
  static std::uint64_t _State(const Slot& i_slot) {
    std::uint64_t state;
    std::memcpy(&state, i_slot.state, sizeof state);
    return state;
  }
  static void _SetState(Slot& o_slot, std::uint64_t i_state) { std::memcpy(o_slot.state, &i_state, sizeof i_state); }
  static std::size_t _Get(std::uint64_t i_state, Field i_field) { return (i_state >> (16 * i_field)) & 0xFFFF; }
  // A child element starts: the end tag will start on a line of its own
  // (not inside a text, where the field copied is 0).
  static std::uint64_t _WithChild(std::uint64_t i_state) {
    return (i_state & ~(std::uint64_t{0xFFFF} << (16 * kCloseIndentation))) |
           (_Get(i_state, kCloseIndentationWithChild) << (16 * kCloseIndentation));
  }
  // The element holds text: no indentation before a child nor before the end tag.
  static void _TextStarts(Slot& io_slot) { _SetState(io_slot, _State(io_slot) & 0xFFFF); }
  static std::uint64_t _Field(std::size_t i_length) { return std::min<std::size_t>(i_length, 0xFFFF); }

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
  // Hands the buffer to the output when the fast paths have no room left.
  void _MakeFastRoom() {
    if (_at >= _fastEnd && !_ended) _FlushBlocks();
  }
  void _Put(std::string_view i_bytes);
  void _Put(char i_byte) { _Put(std::string_view(&i_byte, 1)); }
  void _PutIndentation(std::size_t i_depth);
  void _PutEscaped(std::string_view i_text, ZORXMLEscapeMode i_mode);
  void _CloseStartTag();
  // Marks the innermost open element as having a child and writes the
  // indentation that the child starts with (none inside a text).
  void _PutChildIndentation();
  // Pushes a slot for an element of that name, growing the stack when needed.
  void _Push(std::string_view i_name);
  // Gives the slots from i_first on their fresh states and the "</" of their end tags.
  void _SetFreshStates(std::size_t i_first);
  // Hands the whole blocks of kBufferSize bytes to the output and keeps
  // the rest: the file is written in pieces of one size at offsets of that
  // size, which the kernel takes faster than pieces a few bytes longer.
  void _FlushBlocks();
  // Hands everything to the output, at the end.
  void _Flush();
  // The depths below which a child element starts on the fast path.
  void _SetFastDepth();

  ZORXMLPPByteOutput_var _output;
  std::unique_ptr<char[]> _buffer;  // kBufferSize + kFastRoom + kSlack bytes
  char* _at = nullptr;              // the first free byte of the buffer
  char* _fastEnd = nullptr;         // fast calls start below it: _buffer + kBufferSize, or _buffer once ended
  char* _limit = nullptr;           // the end of the buffer's kBufferSize + kFastRoom bytes
  HRESULT _status = S_OK;           // the first failure of the output, the answer of every later call
  Slot* _slots = nullptr;           // _slotStack.data()
  std::size_t _depth = 0;
  std::size_t _fastDepth = 0;  // a child starts on the fast path at depths 1 to _fastDepth - 1
  std::size_t _indentation = 0;
  std::size_t _startTagOpen = 0;  // 1 while a start tag waits for its '>'
  bool _wroteSomething = false;
  bool _rootStarted = false;  // the root element was opened: no other may follow
  bool _ended = false;
  char _indentCharacter = ' ';
  std::string _indentLine;  // "\n" and enough indentation characters for the deepest level seen, and kSlack more
  std::vector<Slot> _slotStack;
  std::vector<std::string> _longCloses;  // end tags too long for their slot, by depth
};
