// ZORUnicodeString: the host's Unicode string, held as UTF-8.
//
// Operations that count (lengths, positions, sub-strings, Resize) count
// characters, that is code points; an invalid byte counts as one
// character. Comparison is by code point (byte order of UTF-8).
// Numbers are converted with printf/scanf-style formats; ConvertToNum
// accepts a text only when the whole of it (spaces around it aside) is one
// number of the format. The bytes are reached through ConvertToChar and
// GetLengthInByte (the stand-in's own views are in ZORStringViews.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class ZORString;

class ZORUnicodeString {
 public:
  ZORUnicodeString() = default;
  // A copy of UTF-8 bytes, null-terminated, taken as they are (an invalid
  // byte stays); null gives the empty string.
  ZORUnicodeString(const char* i_utf8) : _text(i_utf8 ? i_utf8 : "") {}
  // The bytes of the 8-bit string, read as UTF-8.
  ZORUnicodeString(const ZORString& i_text);

  // Sizes and access.
  int GetLengthInChar() const;
  int GetLengthInByte() const { return static_cast<int>(_text.size()); }
  bool IsEmpty() const { return _text.empty(); }
  bool IsNull() const { return _text.empty(); }
  const char* ConvertToChar() const { return _text.c_str(); }
  const char* CastToCharPtr() const { return _text.c_str(); }
  ZORString ToString() const;

  // Comparison: negative, zero or positive, like strcmp.
  int Compare(const ZORUnicodeString& i_other) const { return _text.compare(i_other._text); }
  // True when the texts are equal once ASCII letters are put in one case.
  bool IsEqualIgnoringCase(const ZORUnicodeString& i_other) const;
  // Equal when the bytes are.
  friend bool operator==(const ZORUnicodeString& a, const ZORUnicodeString& b) { return a._text == b._text; }
  // Code point order (the byte order of UTF-8).
  friend auto operator<=>(const ZORUnicodeString& a, const ZORUnicodeString& b) { return a._text <=> b._text; }

  // Building.
  ZORUnicodeString& Append(const ZORUnicodeString& i_text) {
    _text += i_text._text;
    return *this;
  }
  ZORUnicodeString& operator+=(const ZORUnicodeString& i_text) { return Append(i_text); }
  friend ZORUnicodeString operator+(ZORUnicodeString a, const ZORUnicodeString& b) { return a.Append(b); }
  void Clear() { _text.clear(); }

  // Searching and editing, in characters. Search gives -1 when absent.
  int SearchSubString(const ZORUnicodeString& i_sub, int i_fromChar = 0) const;
  int SearchSubStringBackward(const ZORUnicodeString& i_sub) const;
  bool Contains(const ZORUnicodeString& i_sub) const { return _text.find(i_sub._text) != std::string::npos; }
  bool ContainsIgnoringCase(const ZORUnicodeString& i_sub) const;
  int CountSubString(const ZORUnicodeString& i_sub) const;
  // Replaces the first occurrence; false when there is none.
  bool ReplaceSubString(const ZORUnicodeString& i_old, const ZORUnicodeString& i_new);
  // Replaces every occurrence; gives how many were replaced.
  int ReplaceAll(const ZORUnicodeString& i_old, const ZORUnicodeString& i_new);
  // Up to i_length characters from i_start; clamped to the text.
  ZORUnicodeString SubString(int i_startChar, int i_lengthChar) const;
  // Cuts to i_lengthChar characters, or pads with i_pad up to it.
  void Resize(int i_lengthChar, char i_pad = ' ');
  // A copy without the white space at both ends.
  ZORUnicodeString Strip() const;
  // A copy with the ASCII letters in upper case; other characters stay.
  ZORUnicodeString ToUpper() const;
  // A copy with the ASCII letters in lower case; other characters stay.
  ZORUnicodeString ToLower() const;

  // Numbers.
  void BuildFromNum(int i_value, const char* i_format = "%d");
  void BuildFromNum(unsigned int i_value, const char* i_format = "%u");
  void BuildFromNum(long long i_value, const char* i_format = "%lld");
  void BuildFromNum(double i_value, const char* i_format = "%g");
  // 1 when the whole text is one number, which o_value then holds.
  // Otherwise 0, and o_value is unchanged.
  int ConvertToNum(int* o_value, const char* i_format = "%d") const;
  int ConvertToNum(double* o_value, const char* i_format = "%lf") const;

 private:
  friend class ZORStringViews;
  struct Utf8Bytes {};
  ZORUnicodeString(Utf8Bytes, std::string i_utf8) : _text(std::move(i_utf8)) {}

  std::size_t _ByteOffsetOfChar(int i_char) const;
  int _CharIndexOfByte(std::size_t i_byte) const;

  std::string _text;
};

// Hashes a ZORUnicodeString by its bytes, so that it can key unordered
// containers.
template <>
struct std::hash<ZORUnicodeString> {
  // The hash that std::hash<std::string_view> gives the UTF-8 bytes.
  std::size_t operator()(const ZORUnicodeString& i_text) const noexcept {
    return std::hash<std::string_view>()(
        std::string_view(i_text.ConvertToChar(), static_cast<std::size_t>(i_text.GetLengthInByte())));
  }
};
