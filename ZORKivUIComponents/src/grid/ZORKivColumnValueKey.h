// ZORKivColumnValueKey: how a filterable grid column tells its values
// apart: the icon and the text of a value, and the key they make. The
// proxy reads values from the rows with it (to list them and to filter),
// the key sets and the descriptors join their keys with it, so that a
// value listed, a value checked and a row judged are keyed alike.
//
// The text of a cell value: a string as it stands, an int as "%d", a
// double as "%g", a knowledge parameter as its value text; a value of any
// other kind has no text, and its cell reads as the empty text. The icon is
// the column's "_Icon" property as a string, empty when it is no string.
// The key is the icon, "_", then the text, compared as exact bytes of the
// strings' 8-bit form, so the icon "a_b" with the text "c" and the icon "a"
// with "b_c" are one key.
//
// ZORKivColumnValueKeyReader reads the key of one column, C and C + "_Icon",
// from rows, by name through the row's introspection; the key it returns
// views the reader's own strings and lasts until the reader's next read.
// Joining and reading are inline: a filter pass does both once per row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZORISYPIntrospectable.h"
#include "ZORKivShortBytes.h"
#include "ZORSYPBoxing.h"
#include "ZORUnicodeString.h"

struct ZORKivColumnValueKey {
  // Room for a key joined into one string: keys that fit need no allocation.
  struct Buffer {
    char characters[128];
    std::string longKey;
  };

  // The 8-bit form of a string, as keys compare it: all its bytes, found
  // without a scan for the end.
  static std::string_view BytesOf(const ZORUnicodeString& i_text) {
    return {i_text.ConvertToChar(), static_cast<std::size_t>(i_text.GetLengthInByte())};
  }
  // The key of a descriptor's icon and text.
  static ZORKivColumnValueKey Of(const ZORUnicodeString& i_icon, const ZORUnicodeString& i_text) {
    return {BytesOf(i_icon), BytesOf(i_text)};
  }

  // The key as one string: icon + "_" + text, in the buffer.
  std::string_view Join(Buffer& io_buffer) const {
    const std::size_t length = icon.size() + 1 + text.size();
    char* key = io_buffer.characters;
    if (length > sizeof io_buffer.characters) {
      io_buffer.longKey.resize(length);
      key = io_buffer.longKey.data();
    }
    ZORKivShortBytes::Copy(key, icon.data(), icon.size());
    key[icon.size()] = '_';
    ZORKivShortBytes::Copy(key + icon.size() + 1, text.data(), text.size());
    return std::string_view(key, length);
  }

  std::string_view icon;
  std::string_view text;
};

class ZORKivColumnValueKeyReader {
 public:
  explicit ZORKivColumnValueKeyReader(const ZORUnicodeString& i_columnId);

  // The row's key in the column; nothing when the row lacks the value or
  // the icon property.
  std::optional<ZORKivColumnValueKey> Read(ZORISYPIntrospectable& i_row) {
    const ZORBaseUnknown_var icon = i_row.GetProperty(_iconName);
    if (!icon) return std::nullopt;
    const ZORBaseUnknown_var value = i_row.GetProperty(_valueName);
    if (!value) return std::nullopt;
    if (FAILED(ZORBoxingOfZORUnicodeString::Unbox(icon, _icon))) _icon = ZORUnicodeString();
    _lastNumber = SUCCEEDED(ZORBoxingOfZORUnicodeString::Unbox(value, _text)) ? -1 : _OtherText(value);
    return ZORKivColumnValueKey::Of(_icon, LastText());
  }
  // The icon and the text of the last key read.
  const ZORUnicodeString& LastIcon() const { return _icon; }
  const ZORUnicodeString& LastText() const {
    return _lastNumber < 0 ? _text : _numberTexts[static_cast<std::size_t>(_lastNumber)];
  }

  // The text of a boxed cell value into o_text; false (o_text emptied)
  // for a value of no kind that has a text.
  static bool ValueText(const ZORBaseUnknown_var& i_value, ZORUnicodeString& o_text);

 private:
  // The text of a value that is no string: the number whose kept text it
  // is, or -1 when it is put in _text.
  int _OtherText(const ZORBaseUnknown_var& i_value);
  // Small ints (the codes and counts that columns hold) are written once
  // each: rows repeat them.
  static constexpr int kKnownNumbers = 256;
  std::vector<ZORUnicodeString> _numberTexts;

  // The property names, passed by their length: no scan for their end.
  std::string _valueName;
  std::string _iconName;
  // Unboxed into, row after row, so that a read reuses their storage.
  ZORUnicodeString _text;
  ZORUnicodeString _icon;
  int _lastNumber = -1;
};
