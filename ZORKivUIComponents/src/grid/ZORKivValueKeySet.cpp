#include "ZORKivValueKeySet.h"

#include <cstring>

namespace {
std::uint64_t Load8(const char* i_at) {
  std::uint64_t word;
  std::memcpy(&word, i_at, 8);
  return word;
}
std::uint32_t Load4(const char* i_at) {
  std::uint32_t word;
  std::memcpy(&word, i_at, 4);
  return word;
}
// The last bytes of a key shorter than 8, read without a call to copy them.
std::uint64_t LoadShort(const char* i_at, std::size_t i_size) {
  if (i_size >= 4) return (std::uint64_t{Load4(i_at)} << 32) | Load4(i_at + i_size - 4);
  if (i_size == 0) return 0;
  const auto byte = [&](std::size_t i_index) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(i_at[i_index]));
  };
  return (byte(0) << 16) | (byte(i_size / 2) << 8) | byte(i_size - 1);
}
// Keys are short: up to 16 bytes they are compared as two (overlapping)
// words, without a call.
bool SameBytes(const char* i_a, const char* i_b, std::size_t i_size) {
  if (i_size > 16) return std::memcmp(i_a, i_b, i_size) == 0;
  if (i_size >= 8) return Load8(i_a) == Load8(i_b) && Load8(i_a + i_size - 8) == Load8(i_b + i_size - 8);
  if (i_size >= 4) return Load4(i_a) == Load4(i_b) && Load4(i_a + i_size - 4) == Load4(i_b + i_size - 4);
  for (std::size_t at = 0; at < i_size; ++at)
    if (i_a[at] != i_b[at]) return false;
  return true;
}
}  // namespace

std::uint64_t ZORKivValueKeySet::_Hash(std::string_view i_key) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  const char* data = i_key.data();
  const std::size_t size = i_key.size();
  std::uint64_t hash = size * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    hash = (hash ^ Load8(data + at)) * kMultiplier;
    hash ^= hash >> 32;
  }
  // The tail: the last 8 bytes again when the key has them (overlapping
  // what was read), else the few bytes there are.
  const std::uint64_t tail = at == size ? 0 : (size >= 8 ? Load8(data + size - 8) : LoadShort(data, size));
  hash = (hash ^ tail) * kMultiplier;
  hash ^= hash >> 29;
  return hash;
}

std::size_t ZORKivValueKeySet::_Find(std::string_view i_key, std::uint64_t i_hash) const {
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t at = i_hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = _slots[at];
    if (!slot.used) return at;
    if (slot.hash == i_hash && slot.key.size() == i_key.size() &&
        SameBytes(slot.key.data(), i_key.data(), i_key.size()))
      return at;
  }
}

void ZORKivValueKeySet::_Grow() {
  std::vector<Slot> old = std::move(_slots);
  _slots.assign(old.empty() ? 16 : old.size() * 2, Slot());
  for (Slot& slot : old)
    if (slot.used) _slots[_Find(slot.key, slot.hash)] = std::move(slot);
}

bool ZORKivValueKeySet::Insert(const ZORKivColumnValueKey& i_key) {
  // At most half full, so that probes stay short and always end.
  if ((_size + 1) * 2 > _slots.size()) _Grow();
  ZORKivColumnValueKey::Buffer buffer;
  const std::string_view key = i_key.Join(buffer);
  const std::uint64_t hash = _Hash(key);
  Slot& slot = _slots[_Find(key, hash)];
  if (slot.used) return false;
  slot.used = true;
  slot.hash = hash;
  slot.key.assign(key);
  ++_size;
  return true;
}

bool ZORKivValueKeySet::Contains(const ZORKivColumnValueKey& i_key) const {
  if (_size == 0) return false;
  ZORKivColumnValueKey::Buffer buffer;
  const std::string_view key = i_key.Join(buffer);
  return _slots[_Find(key, _Hash(key))].used;
}

void ZORKivValueKeySet::Clear() {
  _slots.clear();
  _size = 0;
}
