#include "ZORXMLEscape.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "ZORXMLCopy.h"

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
constexpr auto kRawTable = [] {
  auto table = MakeTable(false);
  table['&'] = table['<'] = table['>'] = table['\r'] = kCopy;
  return table;
}();

// U+FFFD in UTF-8: three bytes copied into the output, not a C string.
constexpr char kReplacement[3] = {'\xEF', '\xBF', '\xBD'};

std::string_view EntityOf(unsigned char i_byte) {
  switch (i_byte) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    default:
      return "&#13;";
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

#if defined(__SSE2__)
template <class Word>
Word LoadWord(const unsigned char* i_p) {
  Word word;
  std::memcpy(&word, i_p, sizeof word);
  return word;
}

// How many of the first i_count bytes (at most 16) need nothing but a
// copy. Short runs are read as two overlapping halves, never beyond the
// text.
std::size_t CleanPrefix(const unsigned char* i_p, std::size_t i_count, bool i_attribute,
                        const std::array<unsigned char, 256>& i_table) {
  if (i_count == 16) {
    const unsigned mask = ZORXMLSpecialBytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(i_p)), i_attribute);
    return mask ? static_cast<std::size_t>(__builtin_ctz(mask)) : 16;
  }
  if (i_count >= 8) {
    const auto low = static_cast<long long>(LoadWord<std::uint64_t>(i_p));
    const auto high = static_cast<long long>(LoadWord<std::uint64_t>(i_p + i_count - 8));
    const unsigned mask = ZORXMLSpecialBytes(_mm_set_epi64x(high, low), i_attribute);
    if (mask & 0xFFu) return static_cast<std::size_t>(__builtin_ctz(mask));
    return mask ? i_count - 8 + static_cast<std::size_t>(__builtin_ctz(mask >> 8)) : i_count;
  }
  if (i_count >= 4) {
    const auto low = static_cast<int>(LoadWord<std::uint32_t>(i_p));
    const auto high = static_cast<int>(LoadWord<std::uint32_t>(i_p + i_count - 4));
    const unsigned mask = ZORXMLSpecialBytes(_mm_set_epi32(0x20202020, 0x20202020, high, low), i_attribute);
    if (mask & 0xFu) return static_cast<std::size_t>(__builtin_ctz(mask));
    return mask ? i_count - 4 + static_cast<std::size_t>(__builtin_ctz(mask >> 4)) : i_count;
  }
  std::size_t clean = 0;
  while (clean < i_count && i_table[i_p[clean]] == kCopy) ++clean;
  return clean;
}
#else
std::size_t CleanPrefix(const unsigned char* i_p, std::size_t i_count, bool,
                        const std::array<unsigned char, 256>& i_table) {
  std::size_t clean = 0;
  while (clean < i_count && i_table[i_p[clean]] == kCopy) ++clean;
  return clean;
}
#endif

// Writes the escaped form of the one byte or sequence at io_p that needs
// more than a copy, and moves past it.
char* EscapeOne(const unsigned char*& io_p, const unsigned char* i_end, const std::array<unsigned char, 256>& i_table,
                char* o_dest) {
  switch (i_table[*io_p]) {
    case kCopy:
      *o_dest++ = static_cast<char>(*io_p++);
      return o_dest;
    case kEntity: {
      const std::string_view entity = EntityOf(*io_p++);
      std::memcpy(o_dest, entity.data(), entity.size());
      return o_dest + entity.size();
    }
    case kMultiByte: {
      const std::size_t length = ValidSequenceLength(io_p, i_end);
      if (length) {
        ZORXMLCopyBytes(o_dest, reinterpret_cast<const char*>(io_p), length);
        io_p += length;
        return o_dest + length;
      }
      // U+FFFE and U+FFFF are replaced whole; any other fault (a bad
      // lead or continuation, an overlong form, a surrogate) byte by byte.
      if (i_end - io_p >= 3 && *io_p == 0xEF && io_p[1] == 0xBF && (io_p[2] == 0xBE || io_p[2] == 0xBF)) io_p += 2;
      ++io_p;
      std::memcpy(o_dest, kReplacement, sizeof kReplacement);
      return o_dest + sizeof kReplacement;
    }
    default:
      ++io_p;
      std::memcpy(o_dest, kReplacement, sizeof kReplacement);
      return o_dest + sizeof kReplacement;
  }
}

}  // namespace

char* ZORXMLEscape(std::string_view i_input, ZORXMLEscapeMode i_mode, char* o_dest) {
  const bool attribute = i_mode == ZORXMLEscapeMode::Attribute;
  const auto& table = attribute ? kAttributeTable : i_mode == ZORXMLEscapeMode::Raw ? kRawTable : kTextTable;
  auto p = reinterpret_cast<const unsigned char*>(i_input.data());
  const auto end = p + i_input.size();
  // Sixteen bytes at a time: copy up to the first byte that needs work,
  // deal with that one, go on from there.
  while (p < end) {
    const std::size_t count = std::min<std::size_t>(16, static_cast<std::size_t>(end - p));
    const std::size_t clean = CleanPrefix(p, count, attribute, table);
    ZORXMLCopyBytes(o_dest, reinterpret_cast<const char*>(p), clean);
    o_dest += clean;
    p += clean;
    if (clean < count) o_dest = EscapeOne(p, end, table, o_dest);
  }
  return o_dest;
}
