#include "ZORXMLPPStreamWriter.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORXMLPPStreamWriter, ZORIXMLPPWriter, "ZORNull")

ZORXMLPPStreamWriter::ZORXMLPPStreamWriter() : ZORXMLPPStreamWriter(nullptr, 0, ' ') {}

ZORXMLPPStreamWriter::ZORXMLPPStreamWriter(const ZORXMLPPByteOutput_var& i_output, int i_indentation,
                                           char i_indentCharacter)
    : _output(i_output),
      _buffer(new char[kBufferSize + kFastRoom + kSlack]),
      _at(_buffer.get()),
      _fastEnd(_buffer.get() + kBufferSize),
      _limit(_buffer.get() + kBufferSize + kFastRoom),
      _indentation(static_cast<std::size_t>(std::max(i_indentation, 0))),
      _indentCharacter(i_indentCharacter) {
  if (!_output) _status = E_FAIL;
  // A newline and the indentation of 32 levels; deeper levels grow it.
  _indentLine.assign(1, '\n');
  _indentLine.resize(1 + 32 * _indentation + kSlack, _indentCharacter);
  _slotStack.resize(32);
  _longCloses.resize(_slotStack.size());
  _slots = _slotStack.data();
  _SetFreshStates(0);
  _SetFastDepth();
}

void ZORXMLPPStreamWriter::_SetFreshStates(std::size_t i_first) {
  // The element of slot d stands at depth d: its children start with
  // 1 + (d + 1) * _indentation bytes, its end tag after a child with 1 + d * _indentation.
  for (std::size_t d = i_first; d < _slotStack.size(); ++d) {
    _slotStack[d].close[0] = '<';
    _slotStack[d].close[1] = '/';
    _slotStack[d].fresh = _Field(1 + (d + 1) * _indentation) << (16 * kChildIndentation) |
                          _Field(1 + d * _indentation) << (16 * kCloseIndentationWithChild);
  }
}

ZORXMLPPStreamWriter::~ZORXMLPPStreamWriter() {
  if (!_ended) _Flush();
}

void ZORXMLPPStreamWriter::_SetFastDepth() {
  // A child at depth d starts with 1 + d * _indentation bytes of newline
  // and indentation, and needs the slot of index d.
  const std::size_t byIndentation =
      _indentation == 0 ? std::numeric_limits<std::size_t>::max() : (kShortIndentation - 1) / _indentation + 1;
  _fastDepth = std::min(_slotStack.size(), byIndentation);
}

// The fast paths. Each tests first that the call is an ordinary one, then
// updates the members and stores its bytes; see the header.

HRESULT ZORXMLPPStreamWriter::StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString&,
                                           const ZORUnicodeString&) {
  const std::string_view name = ZORView(i_name);
  const std::size_t depth = _depth, length = name.size();
  char* const at = _at;
  // depth - 1 wraps for depth 0, the root, which takes the general path.
  if (length - 1 >= kShortName || depth - 1 >= _fastDepth - 1 || at >= _fastEnd) [[unlikely]]
    return _StartElementSlowly(name);
  Slot* const parent = _slots + (depth - 1);
  Slot* const slot = parent + 1;
  const std::uint64_t parentState = _State(*parent);
  const std::size_t indentation = _Get(parentState, kChildIndentation);
  // The element before at this depth mostly had the same name: its end
  // tag is then left as it is. Stored anew in pieces, it would make the
  // 32-byte read of EndElement wait until those stores have reached the
  // cache. ("</" stays in place from the slot's making on.)
  const bool sameLength = _Get(_State(*slot), kCloseLength) == length + 3;
  _SetState(*parent, _WithChild(parentState));
  _SetState(*slot, slot->fresh | (length + 3));
  // The '>' of an open start tag, the newline and indentation (none
  // inside a text: the move is then overwritten), '<' and the name.
  char* const line = at + _startTagOpen;
  char* const nameAt = line + indentation + 1;
  _at = nameAt + length;
  _depth = depth + 1;
  _startTagOpen = 1;
  *at = '>';
  _Move32(line, _indentLine.data());
  nameAt[-1] = '<';
  if (!ZORXMLCopyShortKnown(nameAt, slot->close + 2, name.data(), length, sameLength)) slot->close[length + 2] = '>';
  return _status;
}

// Names and values of 1 to kSlack bytes that need no escaping; the rest
// go the general way, so that the fast path calls nothing.
HRESULT ZORXMLPPStreamWriter::AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value,
                                           const ZORUnicodeString&, const ZORUnicodeString&) {
  const std::string_view name = ZORView(i_name), value = ZORView(i_value);
  char* const at = _at;
  if (((name.size() - 1) | (value.size() - 1)) >= kSlack || !_startTagOpen || at >= _fastEnd) [[unlikely]]
    return _AddAttributeSlowly(name, value);
  // ' ', the name, '="', the value, '"'. The name goes first, so that it
  // need not be kept; should the value need escaping, the general path
  // writes the attribute again from the same place.
  char* const valueAt = at + name.size() + 3;
  at[0] = ' ';
  ZORXMLCopyShort(at + 1, name.data(), name.size());
  valueAt[-2] = '=';
  valueAt[-1] = '"';
  char* const end = ZORXMLCopyIfPlainShort(value.data(), value.size(), true, valueAt);
  if (!end) [[unlikely]]
    return _AddAttributeSlowly(ZORView(i_name), ZORView(i_value));
  *end = '"';
  _at = end + 1;
  return _status;
}

// Texts of 1 to kSlack bytes that need no escaping.
HRESULT ZORXMLPPStreamWriter::Characters(const ZORUnicodeString& i_text) {
  const std::string_view text = ZORView(i_text);
  char* const at = _at;
  if (text.size() - 1 >= kSlack || _depth == 0 || at >= _fastEnd) [[unlikely]]
    return _CharactersSlowly(text);
  *at = '>';
  char* const end = ZORXMLCopyIfPlainShort(text.data(), text.size(), false, at + _startTagOpen);
  if (!end) [[unlikely]]
    return _CharactersSlowly(ZORView(i_text));
  _at = end;
  _startTagOpen = 0;
  _TextStarts(_slots[_depth - 1]);
  return _status;
}

HRESULT ZORXMLPPStreamWriter::EndElement() {
  const std::size_t depth = _depth;
  char* const at = _at;
  if (depth == 0 || at >= _fastEnd) [[unlikely]]
    return _EndElementSlowly();
  const Slot& slot = _slots[depth - 1];
  const HRESULT status = _status;
  if (_startTagOpen) {
    _startTagOpen = 0;
    _depth = depth - 1;
    _at = at + 2;
    at[0] = '/';
    at[1] = '>';
    return status;
  }
  const std::uint64_t state = _State(slot);
  const std::size_t indentation = _Get(state, kCloseIndentation), length = _Get(state, kCloseLength);
  // Both at most 31: one 32-byte move each.
  if ((indentation | length) > kShortIndentation) [[unlikely]]
    return _EndElementSlowly();
  const char* const indentLine = _indentLine.data();
  _depth = depth - 1;
  _at = at + indentation + length;
  _Move32(at, indentLine);
  _Move32(at + indentation, slot.close);
  return status;
}

// The general paths: the same bytes as the fast paths, piece by piece.

HRESULT ZORXMLPPStreamWriter::_StartElementSlowly(std::string_view i_name) {
  // A document has one root: a second would leave the file unreadable.
  if (_ended || i_name.empty() || (_depth == 0 && _rootStarted)) return E_FAIL;
  _rootStarted = _rootStarted || _depth == 0;
  _MakeFastRoom();
  _CloseStartTag();
  _PutChildIndentation();
  _Put('<');
  _Put(i_name);
  _Push(i_name);
  _startTagOpen = 1;
  _wroteSomething = true;
  return _status;
}

HRESULT ZORXMLPPStreamWriter::_AddAttributeSlowly(std::string_view i_name, std::string_view i_value) {
  if (!_startTagOpen || i_name.empty()) return E_FAIL;
  _MakeFastRoom();
  _Put(' ');
  _Put(i_name);
  _Put("=\"");
  _PutEscaped(i_value, ZORXMLEscapeMode::Attribute);
  _Put('"');
  return _status;
}

HRESULT ZORXMLPPStreamWriter::_CharactersSlowly(std::string_view i_text) {
  if (_depth == 0 || _ended) return E_FAIL;
  _MakeFastRoom();
  _CloseStartTag();
  _PutEscaped(i_text, ZORXMLEscapeMode::Text);
  _TextStarts(_slots[_depth - 1]);
  return _status;
}

HRESULT ZORXMLPPStreamWriter::_EndElementSlowly() {
  if (_depth == 0 || _ended) return E_FAIL;
  _MakeFastRoom();
  const Slot& slot = _slots[--_depth];
  if (_startTagOpen) {
    _Put("/>");
    _startTagOpen = 0;
    return _status;
  }
  if (_Get(_State(slot), kCloseIndentation) != 0) _PutIndentation(_depth);
  const std::size_t length = _Get(_State(slot), kCloseLength);
  if (length <= sizeof slot.close)
    _Put(std::string_view(slot.close, length));
  else
    _Put(_longCloses[_depth]);
  return _status;
}

void ZORXMLPPStreamWriter::_Put(std::string_view i_bytes) {
  // A piece larger than the room fills the buffer up to a whole block,
  // which is handed over, as often as it takes.
  while (i_bytes.size() > _Room()) {
    const std::size_t used = static_cast<std::size_t>(_at - _buffer.get());
    if (used < kBufferSize) {
      const std::size_t fill = kBufferSize - used;
      std::memcpy(_at, i_bytes.data(), fill);
      _at += fill;
      i_bytes.remove_prefix(fill);
    }
    _FlushBlocks();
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
  // Escape in chunks that are sure to fit the free part of the buffer
  // (more than kFastRoom bytes once the whole blocks are handed over).
  while (!i_text.empty()) {
    if (_at >= _buffer.get() + kBufferSize) _FlushBlocks();
    std::size_t take = std::min(i_text.size(), _Room() / ZORXMLEscapeMaxGrowth);
    // Keep a UTF-8 sequence whole within one chunk.
    while (take < i_text.size() && take > 0 && (static_cast<unsigned char>(i_text[take]) & 0xC0) == 0x80) --take;
    if (take == 0) take = std::min(i_text.size(), _Room() / ZORXMLEscapeMaxGrowth);
    _at = ZORXMLEscape(i_text.substr(0, take), i_mode, _at);
    i_text.remove_prefix(take);
  }
}

void ZORXMLPPStreamWriter::_CloseStartTag() {
  if (!_startTagOpen) return;
  _Put('>');
  _startTagOpen = 0;
}

void ZORXMLPPStreamWriter::_PutChildIndentation() {
  if (_depth == 0) return _PutIndentation(0);
  Slot& parent = _slots[_depth - 1];
  // No indentation inside a text; else the parent's end tag will start on a line of its own.
  const bool inText = _Get(_State(parent), kChildIndentation) == 0;
  _SetState(parent, _WithChild(_State(parent)));
  if (!inText) _PutIndentation(_depth);
}

void ZORXMLPPStreamWriter::_Push(std::string_view i_name) {
  if (_depth == _slotStack.size()) {
    _slotStack.resize(2 * _slotStack.size());
    _longCloses.resize(_slotStack.size());
    _slots = _slotStack.data();
    _SetFreshStates(_depth);
    _SetFastDepth();
  }
  Slot& slot = _slots[_depth];
  const std::size_t length = i_name.size() + 3;
  _SetState(slot, slot.fresh | _Field(length));
  if (length <= sizeof slot.close) {
    slot.close[0] = '<';
    slot.close[1] = '/';
    std::memcpy(slot.close + 2, i_name.data(), i_name.size());
    slot.close[i_name.size() + 2] = '>';
  } else {
    _longCloses[_depth].assign("</").append(i_name).append(">");
  }
  ++_depth;
}

void ZORXMLPPStreamWriter::_FlushBlocks() {
  const std::size_t used = static_cast<std::size_t>(_at - _buffer.get());
  const std::size_t whole = used - used % kBufferSize;
  if (whole == 0) return;
  // The output may give back another block, which starts with the bytes after the whole blocks.
  if (SUCCEEDED(_status))
    _status = std::min(_output->WriteBlock(_buffer, kBufferSize + kFastRoom + kSlack, whole, used - whole), S_OK);
  else
    std::memmove(_buffer.get(), _buffer.get() + whole, used - whole);
  _at = _buffer.get() + (used - whole);
  _fastEnd = _buffer.get() + kBufferSize;
  _limit = _buffer.get() + kBufferSize + kFastRoom;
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
  _MakeFastRoom();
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
  _fastEnd = _buffer.get();
  if (_output) {
    const HRESULT closed = _output->Close();
    if (SUCCEEDED(_status) && FAILED(closed)) _status = closed;
  }
  return _status;
}
