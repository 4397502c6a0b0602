// ZORKivShortBytes: copying, comparing and hashing the few bytes of a
// column value key without a call. Icons and cell texts are mostly a few
// bytes long, and a filter pass handles one key per row: up to 16 bytes
// they are moved as two (overlapping) words, longer ones by the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ZORKivShortBytes {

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

inline void Store8(char* o_at, std::uint64_t i_word) { std::memcpy(o_at, &i_word, sizeof i_word); }

inline void Store4(char* o_at, std::uint32_t i_word) { std::memcpy(o_at, &i_word, sizeof i_word); }

inline void Copy(char* o_to, const char* i_from, std::size_t i_size) {
  if (i_size > 16) {
    std::memcpy(o_to, i_from, i_size);
  } else if (i_size >= 8) {
    const std::uint64_t head = Load8(i_from), tail = Load8(i_from + i_size - 8);
    Store8(o_to, head);
    Store8(o_to + i_size - 8, tail);
  } else if (i_size >= 4) {
    const std::uint32_t head = Load4(i_from), tail = Load4(i_from + i_size - 4);
    Store4(o_to, head);
    Store4(o_to + i_size - 4, tail);
  } else {
    for (std::size_t at = 0; at < i_size; ++at) o_to[at] = i_from[at];
  }
}

inline bool Same(const char* i_a, const char* i_b, std::size_t i_size) {
  if (i_size > 16) return std::memcmp(i_a, i_b, i_size) == 0;
  if (i_size >= 8) return Load8(i_a) == Load8(i_b) && Load8(i_a + i_size - 8) == Load8(i_b + i_size - 8);
  if (i_size >= 4) return Load4(i_a) == Load4(i_b) && Load4(i_a + i_size - 4) == Load4(i_b + i_size - 4);
  for (std::size_t at = 0; at < i_size; ++at)
    if (i_a[at] != i_b[at]) return false;
  return true;
}

// The last bytes of a key shorter than 8, read without a call to copy them.
inline std::uint64_t LoadShort(const char* i_at, std::size_t i_size) {
  if (i_size >= 4) return (std::uint64_t{Load4(i_at)} << 32) | Load4(i_at + i_size - 4);
  if (i_size == 0) return 0;
  const auto byte = [&](std::size_t i_index) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(i_at[i_index]));
  };
  return (byte(0) << 16) | (byte(i_size / 2) << 8) | byte(i_size - 1);
}

// Up to 16 bytes as one number, the first byte lowest, zeros above the
// last: read without touching a byte past the end.
__extension__ typedef unsigned __int128 Word16;
inline Word16 LoadUpTo16(const char* i_at, std::size_t i_size) {
  if (i_size >= 8) {
    const Word16 head = Load8(i_at);
    if (i_size == 8) return head;
    const Word16 tail = Load8(i_at + i_size - 8) >> (8 * (16 - i_size));
    return head | (tail << 64);
  }
  if (i_size >= 4) return Load4(i_at) | (std::uint64_t{Load4(i_at + i_size - 4)} << (8 * (i_size - 4)));
  std::uint64_t word = 0;
  for (std::size_t at = 0; at < i_size; ++at) word |= std::uint64_t{static_cast<unsigned char>(i_at[at])} << (8 * at);
  return word;
}

// Eight bytes at a time; the tail is the last eight bytes again when the
// bytes have them (overlapping what was read), else the few there are.
inline std::uint64_t Hash(std::string_view i_bytes) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const char* data = i_bytes.data();
  const std::size_t size = i_bytes.size();
  std::uint64_t hash = size * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    hash = (hash ^ Load8(data + at)) * kMultiplier;
    hash ^= hash >> 32;
  }
  const std::uint64_t tail = at == size ? 0 : (size >= 8 ? Load8(data + size - 8) : LoadShort(data, size));
  hash = (hash ^ tail) * kMultiplier;
  hash ^= hash >> 29;
  return hash;
}

}  // namespace ZORKivShortBytes
