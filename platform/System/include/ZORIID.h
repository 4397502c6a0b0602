// Interface identifiers: 128-bit values written as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
//
// Interfaces carry the identifier that their documentation gives, parsed at
// compile time from its text. Concrete classes get one derived from their
// class name, so that every class can be asked for by identifier.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// An interface (or class) identifier, 128 bits in the groups of its text.
struct IID {
  std::uint32_t data1 = 0;     // the first 8 hexadecimal digits
  std::uint16_t data2 = 0;     // the next 4
  std::uint16_t data3 = 0;     // the next 4
  std::uint8_t data4[8] = {};  // the last 16, two digits a byte

  // Equal when all 128 bits are: field by field, the last eight bytes as
  // one word, since objects are asked for interfaces row after row.
  constexpr bool operator==(const IID& i_other) const {
    return data1 == i_other.data1 && data2 == i_other.data2 && data3 == i_other.data3 &&
           std::bit_cast<std::uint64_t>(data4) == std::bit_cast<std::uint64_t>(i_other.data4);
  }
};
// Class identifiers are written and compared like interface identifiers.
using CLSID = IID;

namespace ZORIIDDetail {
// The value of one hexadecimal digit; another character throws (in a
// constant expression: fails to compile).
constexpr std::uint32_t HexDigit(char i_c) {
  if (i_c >= '0' && i_c <= '9') return static_cast<std::uint32_t>(i_c - '0');
  if (i_c >= 'a' && i_c <= 'f') return static_cast<std::uint32_t>(i_c - 'a' + 10);
  if (i_c >= 'A' && i_c <= 'F') return static_cast<std::uint32_t>(i_c - 'A' + 10);
  throw "invalid hexadecimal digit in an interface identifier";
}
// The value of the i_count hexadecimal digits of i_text from i_pos (the
// caller checks that they are there).
constexpr std::uint32_t Hex(std::string_view i_text, std::size_t i_pos, std::size_t i_count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < i_count; ++i) value = value * 16 + HexDigit(i_text[i_pos + i]);
  return value;
}

}  // namespace ZORIIDDetail

// Parses "{EA02C0B9-B3CF-4A09-BC48-0F58CB52BD4D}". Used in constant
// expressions, where a malformed text fails to compile.
constexpr IID ZORMakeIID(std::string_view i_text) {
  if (i_text.size() != 38 || i_text[0] != '{' || i_text[37] != '}' || i_text[9] != '-' || i_text[14] != '-' ||
      i_text[19] != '-' || i_text[24] != '-')
    throw "an interface identifier is written {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  using ZORIIDDetail::Hex;
  IID id;
  id.data1 = Hex(i_text, 1, 8);
  id.data2 = static_cast<std::uint16_t>(Hex(i_text, 10, 4));
  id.data3 = static_cast<std::uint16_t>(Hex(i_text, 15, 4));
  id.data4[0] = static_cast<std::uint8_t>(Hex(i_text, 20, 2));
  id.data4[1] = static_cast<std::uint8_t>(Hex(i_text, 22, 2));
  for (int i = 0; i < 6; ++i)
    id.data4[2 + i] = static_cast<std::uint8_t>(Hex(i_text, 25 + 2 * static_cast<std::size_t>(i), 2));
  return id;
}

// A stable identifier for a concrete class, from its name (FNV-1a, 128 bits folded).
constexpr IID ZORMakeClassIID(std::string_view i_className) {
  std::uint64_t a = 14695981039346656037ull, b = 1099511628211ull ^ 0x5A4F52ull;
  for (char c : i_className) {
    a = (a ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    b = (b ^ static_cast<unsigned char>(c)) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
  }
  IID id;
  id.data1 = static_cast<std::uint32_t>(a >> 32);
  id.data2 = static_cast<std::uint16_t>(a >> 16);
  id.data3 = static_cast<std::uint16_t>(a);
  for (int i = 0; i < 8; ++i) id.data4[i] = static_cast<std::uint8_t>(b >> (8 * i));
  return id;
}

// The text of the identifier, hexadecimal digits in upper case:
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::string ZORIIDToString(const IID& i_iid);
