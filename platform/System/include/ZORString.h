// ZORString: the host's 8-bit string (names of commands, catalogues, keys).
// The bytes are reached through CastToCharPtr and GetLengthInByte (the
// stand-in's own views are in ZORStringViews.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class ZORString {
 public:
  ZORString() = default;
  // A copy of a null-terminated text; null gives the empty string.
  ZORString(const char* i_text) : _text(i_text ? i_text : "") {}
  // A copy of the bytes.
  ZORString(std::string_view i_text) : _text(i_text) {}
  // Takes over the bytes.
  ZORString(std::string i_text) : _text(std::move(i_text)) {}

  // The number of bytes (the terminating null aside).
  int GetLengthInByte() const { return static_cast<int>(_text.size()); }
  // The same number of bytes.
  int Length() const { return GetLengthInByte(); }
  // True when the string has no byte.
  bool IsEmpty() const { return _text.empty(); }
  // The bytes, null-terminated; valid until the string changes or goes.
  const char* CastToCharPtr() const { return _text.c_str(); }
  const char* c_str() const { return _text.c_str(); }

  // Appends the bytes; gives the string.
  ZORString& Append(std::string_view i_text) {
    _text += i_text;
    return *this;
  }
  // The same as Append.
  ZORString& operator+=(std::string_view i_text) { return Append(i_text); }
  // The bytes of a followed by those of b.
  friend ZORString operator+(ZORString a, std::string_view b) { return a.Append(b); }

  // Equal when the bytes are.
  friend bool operator==(const ZORString& a, const ZORString& b) { return a._text == b._text; }
  // Equal to a null-terminated text of the same bytes; never to null.
  friend bool operator==(const ZORString& a, const char* b) { return b && a._text == b; }
  // Byte order, as memcmp compares.
  friend auto operator<=>(const ZORString& a, const ZORString& b) { return a._text <=> b._text; }

 private:
  friend class ZORStringViews;

  std::string _text;
};

// Hashes a ZORString by its bytes, so that it can key unordered
// containers.
template <>
struct std::hash<ZORString> {
  // The hash that std::hash<std::string_view> gives the bytes.
  std::size_t operator()(const ZORString& i_text) const noexcept {
    return std::hash<std::string_view>()(
        std::string_view(i_text.CastToCharPtr(), static_cast<std::size_t>(i_text.GetLengthInByte())));
  }
};
