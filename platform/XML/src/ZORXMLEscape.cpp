#include "ZORXMLEscape.h"

#include "ZORXMLCopy.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// What a byte asks for: 0 copy, 1 an entity, 2 the start of a multi-byte
// sequence, 3 a byte that XML cannot carry.
enum ByteClass : unsigned char { kCopy = 0, kEntity = 1, kMultiByte = 2, kInvalid = 3 };

constexpr std::array<unsigned char, 256> MakeTable(bool i_attribute) {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 0x20; ++b) table[b] = kInvalid;
  table['\t'] = i_attribute ? kEntity : kCopy;
  table['\n'] = i_attribute ? kEntity : kCopy;
  table['\r'] = kEntity;
  table['&'] = table['<'] = table['>'] = kEntity;
  if (i_attribute) table['"'] = kEntity;
  table[0x7F] = kCopy;
  for (int b = 0x80; b < 0x100; ++b) table[b] = kMultiByte;
  return table;
}
constexpr auto kTextTable = MakeTable(false);
constexpr auto kAttributeTable = MakeTable(true);

constexpr char kReplacement[] = "\xEF\xBF\xBD";

std::string_view EntityOf(unsigned char i_byte) {
  switch (i_byte) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    case '\t': return "&#9;";
    case '\n': return "&#10;";
    default: return "&#13;";
  }
}

bool IsContinuation(unsigned char i_byte) { return (i_byte & 0xC0) == 0x80; }

// The length of the well-formed sequence that XML can carry at i_p, or 0.
std::size_t ValidSequenceLength(const unsigned char* i_p, const unsigned char* i_end) {
  const unsigned char lead = i_p[0];
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || static_cast<std::size_t>(i_end - i_p) < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if (!IsContinuation(i_p[i])) return 0;
  if (length == 3) {
    const unsigned code = ((lead & 0x0Fu) << 12) | ((i_p[1] & 0x3Fu) << 6) | (i_p[2] & 0x3Fu);
    if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF) return 0;
  } else if (length == 4) {
    const unsigned code = ((lead & 0x07u) << 18) | ((i_p[1] & 0x3Fu) << 12) | ((i_p[2] & 0x3Fu) << 6);
    if (code < 0x10000 || code > 0x10FFFF) return 0;
  }
  return length;
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Whether a byte of the word is zero (may also flag a byte above a zero
// one, which only sends that word to the byte-by-byte path).
constexpr std::uint64_t HasZeroByte(std::uint64_t i_word) { return (i_word - kOnes) & ~i_word & kHighs; }

// Whether any of eight bytes may need more than a copy: a control
// character, a byte of a multi-byte sequence, or a reserved character.
[[gnu::always_inline]] inline bool WordNeedsWork(const unsigned char* i_p, bool i_attribute) {
  std::uint64_t word;
  std::memcpy(&word, i_p, 8);
  std::uint64_t flagged = (word & kHighs) | ((word - 0x2020202020202020ull) & ~word & kHighs);
  flagged |= HasZeroByte(word ^ (kOnes * '&')) | HasZeroByte(word ^ (kOnes * '<')) | HasZeroByte(word ^ (kOnes * '>'));
  if (i_attribute) flagged |= HasZeroByte(word ^ (kOnes * '"'));
  return flagged != 0;
}

}  // namespace

// Whether the whole text is copied as it is: checked eight bytes at a
// time, the last word overlapping the one before.
bool NeedsNoEscaping(const unsigned char* i_p, std::size_t i_size, bool i_attribute) {
  if (i_size < 8) return false;
  for (std::size_t at = 0; at + 8 <= i_size; at += 8)
    if (WordNeedsWork(i_p + at, i_attribute)) return false;
  return !WordNeedsWork(i_p + i_size - 8, i_attribute);
}

char* ZORXMLEscape(std::string_view i_input, ZORXMLEscapeMode i_mode, char* o_dest) {
  const bool attribute = i_mode == ZORXMLEscapeMode::Attribute;
  const auto& table = attribute ? kAttributeTable : kTextTable;
  auto p = reinterpret_cast<const unsigned char*>(i_input.data());
  const auto end = p + i_input.size();
  if (NeedsNoEscaping(p, i_input.size(), attribute)) {
    ZORXMLCopyBytes(o_dest, i_input.data(), i_input.size());
    return o_dest + i_input.size();
  }
  while (p < end) {
    const unsigned char* run = p;
    while (end - p >= 8 && !WordNeedsWork(p, attribute)) p += 8;
    while (p < end && table[*p] == kCopy) ++p;
    ZORXMLCopyBytes(o_dest, reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
    o_dest += p - run;
    if (p == end) break;
    switch (table[*p]) {
      case kEntity: {
        const std::string_view entity = EntityOf(*p++);
        std::memcpy(o_dest, entity.data(), entity.size());
        o_dest += entity.size();
        break;
      }
      case kMultiByte: {
        const std::size_t length = ValidSequenceLength(p, end);
        if (length) {
          std::memcpy(o_dest, p, length);
          o_dest += length;
          p += length;
          break;
        }
        std::memcpy(o_dest, kReplacement, 3);
        o_dest += 3;
        // U+FFFE and U+FFFF are replaced whole; any other fault (a bad
        // lead or continuation, an overlong form, a surrogate) byte by byte.
        if (end - p >= 3 && *p == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) p += 2;
        ++p;
        break;
      }
      default:
        std::memcpy(o_dest, kReplacement, 3);
        o_dest += 3;
        ++p;
        break;
    }
  }
  return o_dest;
}
