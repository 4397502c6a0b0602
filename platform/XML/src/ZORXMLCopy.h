// Copies of the few bytes that a writer call usually moves (a name, a
// short text), done with fixed-size moves instead of a call to memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// 0 to 32 bytes.
[[gnu::always_inline]] inline void ZORXMLCopyShort(char* o_dest, const char* i_source, std::size_t i_count) {
  if (i_count >= 16) {
    unsigned char head[16], tail[16];
    std::memcpy(head, i_source, 16);
    std::memcpy(tail, i_source + i_count - 16, 16);
    std::memcpy(o_dest, head, 16);
    std::memcpy(o_dest + i_count - 16, tail, 16);
  } else if (i_count >= 8) {
    std::uint64_t head, tail;
    std::memcpy(&head, i_source, 8);
    std::memcpy(&tail, i_source + i_count - 8, 8);
    std::memcpy(o_dest, &head, 8);
    std::memcpy(o_dest + i_count - 8, &tail, 8);
  } else if (i_count >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, i_source, 4);
    std::memcpy(&tail, i_source + i_count - 4, 4);
    std::memcpy(o_dest, &head, 4);
    std::memcpy(o_dest + i_count - 4, &tail, 4);
  } else if (i_count > 0) {
    o_dest[0] = i_source[0];
    o_dest[i_count / 2] = i_source[i_count / 2];
    o_dest[i_count - 1] = i_source[i_count - 1];
  }
}

inline void ZORXMLCopyBytes(char* o_dest, const char* i_source, std::size_t i_count) {
  if (i_count > 32)
    std::memcpy(o_dest, i_source, i_count);
  else
    ZORXMLCopyShort(o_dest, i_source, i_count);
}

// Copies the 1 to 32 bytes at i_source to o_dest, and to io_known as well
// unless i_sameLength and io_known already holds them; gives whether it
// did (in which case io_known was not stored to). The bytes are read
// once, as two overlapping halves.
[[gnu::always_inline]] inline bool ZORXMLCopyShortKnown(char* o_dest, char* io_known, const char* i_source,
                                                        std::size_t i_count, bool i_sameLength) {
  const auto copy = [&](auto i_word) {
    constexpr std::size_t size = sizeof i_word;
    decltype(i_word) head, tail, knownHead, knownTail;
    std::memcpy(&head, i_source, size);
    std::memcpy(&tail, i_source + i_count - size, size);
    std::memcpy(o_dest, &head, size);
    std::memcpy(o_dest + i_count - size, &tail, size);
    std::memcpy(&knownHead, io_known, size);
    std::memcpy(&knownTail, io_known + i_count - size, size);
    if (i_sameLength && std::memcmp(&head, &knownHead, size) == 0 && std::memcmp(&tail, &knownTail, size) == 0)
      return true;
    std::memcpy(io_known, &head, size);
    std::memcpy(io_known + i_count - size, &tail, size);
    return false;
  };
  struct Block {
    unsigned char bytes[16];
  };
  if (i_count >= 16) return copy(Block{});
  if (i_count >= 8) return copy(std::uint64_t{});
  if (i_count >= 4) return copy(std::uint32_t{});
  const char first = i_source[0], middle = i_source[i_count / 2], last = i_source[i_count - 1];
  o_dest[0] = first;
  o_dest[i_count / 2] = middle;
  o_dest[i_count - 1] = last;
  if (i_sameLength && io_known[0] == first && io_known[i_count / 2] == middle && io_known[i_count - 1] == last)
    return true;
  io_known[0] = first;
  io_known[i_count / 2] = middle;
  io_known[i_count - 1] = last;
  return false;
}
