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
  ZORString(const char* i_text) : _text(i_text ? i_text : "") {}
  ZORString(std::string_view i_text) : _text(i_text) {}
  ZORString(std::string i_text) : _text(std::move(i_text)) {}

  int GetLengthInByte() const { return static_cast<int>(_text.size()); }
  int Length() const { return GetLengthInByte(); }
  bool IsEmpty() const { return _text.empty(); }
  const char* CastToCharPtr() const { return _text.c_str(); }
  const char* c_str() const { return _text.c_str(); }

  ZORString& Append(std::string_view i_text) {
    _text += i_text;
    return *this;
  }
  ZORString& operator+=(std::string_view i_text) { return Append(i_text); }
  friend ZORString operator+(ZORString a, std::string_view b) { return a.Append(b); }

  friend bool operator==(const ZORString& a, const ZORString& b) { return a._text == b._text; }
  friend bool operator==(const ZORString& a, const char* b) { return b && a._text == b; }
  friend auto operator<=>(const ZORString& a, const ZORString& b) { return a._text <=> b._text; }

 private:
  friend class ZORStringViews;

  std::string _text;
};

template <>
struct std::hash<ZORString> {
  std::size_t operator()(const ZORString& i_text) const noexcept {
    return std::hash<std::string_view>()(
        std::string_view(i_text.CastToCharPtr(), static_cast<std::size_t>(i_text.GetLengthInByte())));
  }
};
