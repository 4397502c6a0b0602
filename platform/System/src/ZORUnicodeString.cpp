/*
 * Works on text kept as UTF-8 bytes while its callers count positions and lengths in characters.
 * Searches run on the plain bytes; _ByteOffsetOfChar and _CharIndexOfByte translate positions,
 * walking from the start of the text with CharacterBytes, so the cost grows with the position.
 * Case changes touch ASCII letters alone, so the byte length stays the same. Numbers are written
 * through snprintf and read through ScanWhole, which leaves the caller's value untouched on
 * failure.
 */
#include "ZORUnicodeString.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "ZORString.h"
#include "ZORSysLocale.h"

namespace {
bool IsContinuationByte(unsigned char i_byte) { return (i_byte & 0xC0) == 0x80; }

// Bytes of the character that starts at i_pos; an invalid sequence counts
// as one byte, so every byte belongs to exactly one character.
std::size_t CharacterBytes(std::string_view i_text, std::size_t i_pos) {
  const auto lead = static_cast<unsigned char>(i_text[i_pos]);
  // The top bits of the first byte give the length: 0xC3 shifted right by 5 is 6, so two bytes. A
  // stray continuation byte such as 0x82 matches no case and counts as one.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  // A character cut off by the end of the text is counted byte by byte, so a caller that steps by
  // this result never passes the end.
  if (i_pos + length > i_text.size()) return 1;
  for (std::size_t i = 1; i < length; ++i)
    if (!IsContinuationByte(static_cast<unsigned char>(i_text[i_pos + i]))) return 1;
  return length;
}

std::string Format(const char* i_format, auto i_value) {
  char buffer[128];
  const int written = std::snprintf(buffer, sizeof buffer, i_format, i_value);
  if (written < 0) return {};
  // snprintf answers the length without the terminator, so 127 characters fit the buffer and 128
  // do not. A longer text is formatted again into a string of the length it gave.
  if (static_cast<std::size_t>(written) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(written));
  std::string text(static_cast<std::size_t>(written) + 1, '\0');
  std::snprintf(text.data(), text.size(), i_format, i_value);
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::string_view Trimmed(std::string_view i_text) {
  while (!i_text.empty() && std::isspace(static_cast<unsigned char>(i_text.front()))) i_text.remove_prefix(1);
  while (!i_text.empty() && std::isspace(static_cast<unsigned char>(i_text.back()))) i_text.remove_suffix(1);
  return i_text;
}

// Scans one value with the format and accepts it only when the scan used
// every character of the (trimmed) text.
template <class T>
int ScanWhole(std::string_view i_text, const char* i_format, T* o_value) {
  if (!o_value || !i_format) return 0;
  const std::string text(Trimmed(i_text));
  if (text.empty()) return 0;
  // The added %n stores how many characters were read and does not count in sscanf's result. For
  // "12ab" with "%d" it stores 2 of 4, so the text is refused; if the scan stops before reaching
  // it, consumed stays -1.
  const std::string format = std::string(i_format) + "%n";
  T value{};
  int consumed = -1;
  // A successful scan does not reset errno, so an older ERANGE would otherwise be taken for this
  // one's.
  errno = 0;
  if (std::sscanf(text.c_str(), format.c_str(), &value, &consumed) != 1) return 0;
  // A number beyond the type's range is no number of it (the C library's
  // scan says so in errno and gives a clipped value); one too small for a
  // normal double is still one, a subnormal or zero.
  if (errno == ERANGE) {
    if constexpr (std::is_floating_point_v<T>) {
      // An overflow such as 1e999 gives an infinite value and is refused here, while an underflow
      // falls through to the length check.
      if (std::isinf(value)) return 0;
    } else {
      return 0;
    }
  }
  if (consumed < 0 || static_cast<std::size_t>(consumed) != text.size()) return 0;
  *o_value = value;
  return 1;
}

char AsciiLower(char i_c) { return (i_c >= 'A' && i_c <= 'Z') ? static_cast<char>(i_c - 'A' + 'a') : i_c; }
char AsciiUpper(char i_c) { return (i_c >= 'a' && i_c <= 'z') ? static_cast<char>(i_c - 'a' + 'A') : i_c; }
}  // namespace

ZORUnicodeString::ZORUnicodeString(const ZORString& i_text)
    : _text(i_text.CastToCharPtr(), static_cast<std::size_t>(i_text.GetLengthInByte())) {}

ZORString ZORUnicodeString::ToString() const { return ZORString(std::string_view(_text)); }

int ZORUnicodeString::GetLengthInChar() const {
  int count = 0;
  for (std::size_t pos = 0; pos < _text.size(); pos += CharacterBytes(_text, pos)) ++count;
  return count;
}

// A negative index gives 0 and one past the end gives the byte size, so the result is a valid
// start for find and substr.
std::size_t ZORUnicodeString::_ByteOffsetOfChar(int i_char) const {
  std::size_t pos = 0;
  for (int index = 0; index < i_char && pos < _text.size(); ++index) pos += CharacterBytes(_text, pos);
  return pos;
}

int ZORUnicodeString::_CharIndexOfByte(std::size_t i_byte) const {
  int index = 0;
  for (std::size_t pos = 0; pos < i_byte && pos < _text.size(); pos += CharacterBytes(_text, pos)) ++index;
  return index;
}

bool ZORUnicodeString::IsEqualIgnoringCase(const ZORUnicodeString& i_other) const {
  // Folding ASCII letters keeps the byte count, so texts of different sizes cannot be equal.
  if (_text.size() != i_other._text.size()) return false;
  for (std::size_t i = 0; i < _text.size(); ++i)
    if (AsciiLower(_text[i]) != AsciiLower(i_other._text[i])) return false;
  return true;
}

bool ZORUnicodeString::ContainsIgnoringCase(const ZORUnicodeString& i_sub) const {
  return ToLower()._text.find(i_sub.ToLower()._text) != std::string::npos;
}

int ZORUnicodeString::SearchSubString(const ZORUnicodeString& i_sub, int i_fromChar) const {
  if (i_fromChar < 0) i_fromChar = 0;
  const std::size_t found = _text.find(i_sub._text, _ByteOffsetOfChar(i_fromChar));
  // The match is a byte offset: an "a" after one two-byte character is found at byte 2 and
  // answered as character 1.
  return found == std::string::npos ? -1 : _CharIndexOfByte(found);
}

int ZORUnicodeString::SearchSubStringBackward(const ZORUnicodeString& i_sub) const {
  const std::size_t found = _text.rfind(i_sub._text);
  return found == std::string::npos ? -1 : _CharIndexOfByte(found);
}

int ZORUnicodeString::CountSubString(const ZORUnicodeString& i_sub) const {
  // An empty text matches everywhere and would not move the search forward, so the loop below
  // would never end.
  if (i_sub._text.empty()) return 0;
  int count = 0;
  for (std::size_t pos = _text.find(i_sub._text); pos != std::string::npos;
       pos = _text.find(i_sub._text, pos + i_sub._text.size()))
    ++count;
  return count;
}

bool ZORUnicodeString::ReplaceSubString(const ZORUnicodeString& i_old, const ZORUnicodeString& i_new) {
  if (i_old._text.empty()) return false;
  const std::size_t found = _text.find(i_old._text);
  if (found == std::string::npos) return false;
  _text.replace(found, i_old._text.size(), i_new._text);
  return true;
}

int ZORUnicodeString::ReplaceAll(const ZORUnicodeString& i_old, const ZORUnicodeString& i_new) {
  if (i_old._text.empty()) return 0;
  int count = 0;
  std::string result;
  std::size_t from = 0;
  // Each search starts after the last match in the unchanged text, so inserted text is not
  // searched again. Replacing "aa" by "a" in "aaa" makes one replacement and gives "aa", not "a".
  for (std::size_t pos = _text.find(i_old._text); pos != std::string::npos; pos = _text.find(i_old._text, from)) {
    result.append(_text, from, pos - from).append(i_new._text);
    from = pos + i_old._text.size();
    ++count;
  }
  if (count == 0) return 0;
  result.append(_text, from, std::string::npos);
  _text = std::move(result);
  return count;
}

ZORUnicodeString ZORUnicodeString::SubString(int i_startChar, int i_lengthChar) const {
  if (i_startChar < 0 || i_lengthChar <= 0) return {};
  const std::size_t begin = _ByteOffsetOfChar(i_startChar);
  std::size_t end = begin;
  // The length stops at the end of the text, so asking for 10 characters from the second of three
  // gives two.
  for (int count = 0; count < i_lengthChar && end < _text.size(); ++count) end += CharacterBytes(_text, end);
  return ZORUnicodeString(Utf8Bytes{}, _text.substr(begin, end - begin));
}

void ZORUnicodeString::Resize(int i_lengthChar, char i_pad) {
  if (i_lengthChar < 0) i_lengthChar = 0;
  // Lengths are in characters, so shortening cuts at a character's start and not inside it.
  // Padding appends i_pad once for each missing character.
  const int current = GetLengthInChar();
  if (current >= i_lengthChar)
    _text.resize(_ByteOffsetOfChar(i_lengthChar));
  else
    _text.append(static_cast<std::size_t>(i_lengthChar - current), i_pad);
}

ZORUnicodeString ZORUnicodeString::Strip() const { return ZORUnicodeString(Utf8Bytes{}, std::string(Trimmed(_text))); }

ZORUnicodeString ZORUnicodeString::ToUpper() const {
  std::string text = _text;
  for (char& c : text) c = AsciiUpper(c);
  return ZORUnicodeString(Utf8Bytes{}, std::move(text));
}

ZORUnicodeString ZORUnicodeString::ToLower() const {
  std::string text = _text;
  for (char& c : text) c = AsciiLower(c);
  return ZORUnicodeString(Utf8Bytes{}, std::move(text));
}

// A null format picks the type's default. A given format must hold one conversion that fits the
// argument's type, since it goes to snprintf as it is.
void ZORUnicodeString::BuildFromNum(int i_value, const char* i_format) {
  _text = Format(i_format ? i_format : "%d", i_value);
}
void ZORUnicodeString::BuildFromNum(unsigned int i_value, const char* i_format) {
  _text = Format(i_format ? i_format : "%u", i_value);
}
void ZORUnicodeString::BuildFromNum(long long i_value, const char* i_format) {
  _text = Format(i_format ? i_format : "%lld", i_value);
}
void ZORUnicodeString::BuildFromNum(double i_value, const char* i_format) {
  _text = Format(i_format ? i_format : "%g", i_value);
}

int ZORUnicodeString::ConvertToNum(int* o_value, const char* i_format) const {
  // The C library's "%d" narrows a wider number to int without a word: the
  // text is read as a long long and its range checked.
  if (o_value && i_format && std::strcmp(i_format, "%d") == 0) {
    long long wide = 0;
    // "3000000000" fits a long long but lies above INT_MAX, so it is refused and o_value keeps its
    // value.
    if (!ScanWhole(_text, "%lld", &wide) || wide < INT_MIN || wide > INT_MAX) return 0;
    *o_value = static_cast<int>(wide);
    return 1;
  }
  return ScanWhole(_text, i_format, o_value);
}

// A decimal number is read in the user's locale: its decimal character is the
// one ZORSysGetLocalDecimalChar gives, and a "." is not one where the locale
// writes ",". The scan itself runs in the C locale on the text brought to ".".
int ZORUnicodeString::ConvertToNum(double* o_value, const char* i_format) const {
  const char decimal = ZORSysGetLocalDecimalChar();
  std::string text = _text;
  // Where the decimal character is ",", "3,5" becomes "3.5" for the scan, and "3.5" as typed is
  // refused before the exchange could hide the difference.
  if (decimal != '.') {
    if (text.find('.') != std::string::npos) return 0;
    std::replace(text.begin(), text.end(), decimal, '.');
  }
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  // uselocale changes the calling thread's locale alone; the previous one must be put back after
  // the scan, whether or not it succeeded.
  const locale_t previous = uselocale(cLocale);
  const int converted = ScanWhole(text, i_format, o_value);
  uselocale(previous);
  return converted;
}
