// The stand-in's own: property names compared without a call. Names are
// short, and loops of reads by name compare the same few again and again.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace ZORSYPNames {

inline std::uint64_t Load8(const char* i_at) {
  std::uint64_t word;
  std::memcpy(&word, i_at, sizeof word);
  return word;
}

inline std::uint32_t Load4(const char* i_at) {
  std::uint32_t word;
  std::memcpy(&word, i_at, sizeof word);
  return word;
}

// Up to 16 bytes the names are compared as two (overlapping) words.
inline bool Same(std::string_view i_a, std::string_view i_b) {
  const std::size_t size = i_a.size();
  if (size != i_b.size()) return false;
  const char* a = i_a.data();
  const char* b = i_b.data();
  if (size > 16) return std::memcmp(a, b, size) == 0;
  if (size >= 8) return Load8(a) == Load8(b) && Load8(a + size - 8) == Load8(b + size - 8);
  if (size >= 4) return Load4(a) == Load4(b) && Load4(a + size - 4) == Load4(b + size - 4);
  for (std::size_t at = 0; at < size; ++at)
    if (a[at] != b[at]) return false;
  return true;
}

// The first bytes of a name, up to 16, as one number (the first byte
// lowest, zeros above the last), read without touching a byte past the end.
__extension__ typedef unsigned __int128 Word16;
inline Word16 Head16(std::string_view i_name) {
  const char* at = i_name.data();
  const std::size_t size = i_name.size() < 16 ? i_name.size() : 16;
  if (size >= 8) {
    const Word16 head = Load8(at);
    if (size == 8) return head;
    const Word16 tail = Load8(at + size - 8) >> (8 * (16 - size));
    return head | (tail << 64);
  }
  if (size >= 4) return Load4(at) | (std::uint64_t{Load4(at + size - 4)} << (8 * (size - 4)));
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < size; ++i) word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  return word;
}

// A small number that tells most names of one class apart: the slot of a
// name in a table of 2^i_bits entries.
inline std::size_t SlotOf(std::string_view i_name, unsigned i_bits) {
  if (i_name.empty()) return 0;
  const std::size_t first = static_cast<unsigned char>(i_name.front());
  const std::size_t last = static_cast<unsigned char>(i_name.back());
  return (i_name.size() * 7 + first * 3 + last) & ((std::size_t{1} << i_bits) - 1);
}

}  // namespace ZORSYPNames
