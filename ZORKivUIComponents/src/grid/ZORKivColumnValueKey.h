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
// The key is the icon, "_", then the text, compared as exact bytes, so the
// icon "a_b" with the text "c" and the icon "a" with "b_c" are one key.
//
// ZORKivColumnValueKeyReader reads the key of one column, C and C + "_Icon",
// from row elements; the key it returns views the element's own strings or
// the reader's buffers, and lasts until the reader's next read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ZORSYPPropertyReader.h"

struct ZORKivColumnValueKey {
  // Room for a key joined into one string: keys that fit need no allocation.
  struct Buffer {
    char characters[128];
    std::string longKey;
  };

  // The key as one string: icon + "_" + text, in the buffer.
  std::string_view Join(Buffer& io_buffer) const;

  // Appends the text of a cell value; false (o_text unchanged) for a value
  // of no kind that has a text.
  static bool AppendValueText(const ZORSYPPropertyValue& i_value, std::string& o_text);

  std::string_view icon;
  std::string_view text;
};

class ZORKivColumnValueKeyReader {
 public:
  explicit ZORKivColumnValueKeyReader(std::string_view i_columnId);

  // The element's key in the column; nothing when the element lacks the
  // value or the icon property.
  std::optional<ZORKivColumnValueKey> Read(ZORBaseUnknown* i_element);

 private:
  ZORSYPPropertyReader _valueReader;
  ZORSYPPropertyReader _iconReader;
  // Read into, row after row, so that reading allocates only for texts
  // longer than any before.
  ZORSYPPropertyValue _value;
  ZORSYPPropertyValue _icon;
  std::string _text;  // the text of a value that is not a string
};
