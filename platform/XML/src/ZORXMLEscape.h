// Escaping of XML text and attribute values, table-driven.
//
// One pass over the input: runs of bytes that need nothing are copied
// with memcpy; the reserved characters become entities; UTF-8 sequences
// are checked and copied whole; every character that XML 1.0 cannot carry
// (other control characters, U+FFFE, U+FFFF, malformed or overlong UTF-8,
// surrogates) becomes U+FFFD, one per offending byte or sequence.
// In attribute values tab, newline and carriage return are written as
// character references, so that a parser gives them back unchanged; in
// text a carriage return is, for the same reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ZORXMLCopy.h"

// Raw: the data of a processing instruction, where entities mean nothing:
// only the characters that XML cannot carry are replaced.
enum class ZORXMLEscapeMode { Text, Attribute, Raw };

// The most bytes one input byte can become.
inline constexpr std::size_t ZORXMLEscapeMaxGrowth = 6;

// Writes the escaped form of i_input at o_dest, which has room for
// i_input.size() * ZORXMLEscapeMaxGrowth bytes; gives the end.
char* ZORXMLEscape(std::string_view i_input, ZORXMLEscapeMode i_mode, char* o_dest);

#if defined(__SSE2__)
// Bit i set when byte i of the block may need more than a copy: a control
// character or a byte of a multi-byte sequence (both "below 0x20" as
// signed bytes), or a reserved character. The reserved ones come in pairs
// one bit apart: '<' 0x3C and '>' 0x3E are the bytes b with b | 2 == '>',
// '"' 0x22 and '&' 0x26 (attributes) those with b | 4 == '&'.
[[gnu::always_inline]] inline __m128i ZORXMLSpecialMask(__m128i i_block, bool i_attribute) {
  const __m128i control = _mm_cmpgt_epi8(_mm_set1_epi8(0x20), i_block);
  const __m128i angle = _mm_cmpeq_epi8(_mm_or_si128(i_block, _mm_set1_epi8(2)), _mm_set1_epi8('>'));
  const __m128i ampersand = i_attribute ? _mm_cmpeq_epi8(_mm_or_si128(i_block, _mm_set1_epi8(4)), _mm_set1_epi8('&'))
                                        : _mm_cmpeq_epi8(i_block, _mm_set1_epi8('&'));
  return _mm_or_si128(_mm_or_si128(control, angle), ampersand);
}
[[gnu::always_inline]] inline unsigned ZORXMLSpecialBytes(__m128i i_block, bool i_attribute) {
  return static_cast<unsigned>(_mm_movemask_epi8(ZORXMLSpecialMask(i_block, i_attribute)));
}

// Copies the 1 to 32 bytes at i_p to o_dest when none of them needs more
// than a copy, and gives the end; gives null otherwise (then nothing
// useful was written: ask ZORXMLEscape). The bytes are read as two
// overlapping halves, never beyond the text, and the same registers are
// checked and stored.
// Always inlined: the fast paths of the writer must call nothing.
[[gnu::always_inline]] inline char* ZORXMLCopyIfPlainShort(const char* i_p, std::size_t i_count, bool i_attribute,
                                                           char* o_dest) {
  if (i_count >= 16) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(i_p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(i_p + i_count - 16));
    if (_mm_movemask_epi8(_mm_or_si128(ZORXMLSpecialMask(low, i_attribute), ZORXMLSpecialMask(high, i_attribute))))
      return nullptr;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o_dest), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o_dest + i_count - 16), high);
    return o_dest + i_count;
  }
  if (i_count >= 8) {
    std::uint64_t low, high;
    std::memcpy(&low, i_p, 8);
    std::memcpy(&high, i_p + i_count - 8, 8);
    if (ZORXMLSpecialBytes(_mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low)), i_attribute))
      return nullptr;
    std::memcpy(o_dest, &low, 8);
    std::memcpy(o_dest + i_count - 8, &high, 8);
    return o_dest + i_count;
  }
  if (i_count >= 4) {
    std::uint32_t low, high;
    std::memcpy(&low, i_p, 4);
    std::memcpy(&high, i_p + i_count - 4, 4);
    if (ZORXMLSpecialBytes(_mm_set_epi32(0x20202020, 0x20202020, static_cast<int>(high), static_cast<int>(low)),
                           i_attribute))
      return nullptr;
    std::memcpy(o_dest, &low, 4);
    std::memcpy(o_dest + i_count - 4, &high, 4);
    return o_dest + i_count;
  }
  // One to three bytes: the first, the middle and the last, spaces around.
  const unsigned char first = static_cast<unsigned char>(i_p[0]), middle = static_cast<unsigned char>(i_p[i_count / 2]),
                      last = static_cast<unsigned char>(i_p[i_count - 1]);
  const auto word = static_cast<int>(0x20000000u | first | (middle << 8) | (static_cast<unsigned>(last) << 16));
  if (ZORXMLSpecialBytes(_mm_set_epi32(0x20202020, 0x20202020, 0x20202020, word), i_attribute)) return nullptr;
  o_dest[0] = static_cast<char>(first);
  o_dest[i_count / 2] = static_cast<char>(middle);
  o_dest[i_count - 1] = static_cast<char>(last);
  return o_dest + i_count;
}

#else
// Without SSE2 every text takes the general path.
inline char* ZORXMLCopyIfPlainShort(const char*, std::size_t, bool, char*) { return nullptr; }
#endif

// ZORXMLEscape with the common case done without a call: a short text or
// attribute value that needs nothing but a copy.
inline char* ZORXMLEscapeFast(std::string_view i_input, ZORXMLEscapeMode i_mode, char* o_dest) {
#if defined(__SSE2__)
  const std::size_t count = i_input.size();
  if (count >= 1 && count <= 32 && i_mode != ZORXMLEscapeMode::Raw) {
    char* const end = ZORXMLCopyIfPlainShort(i_input.data(), count, i_mode == ZORXMLEscapeMode::Attribute, o_dest);
    if (end) return end;
  }
#endif
  return ZORXMLEscape(i_input, i_mode, o_dest);
}
