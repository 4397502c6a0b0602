#include "ZORKivValueKeySet.h"

#include <cstring>

std::uint64_t ZORKivValueKeySet::_Hash(std::string_view i_key) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  std::uint64_t hash = i_key.size() * kMultiplier;
  std::size_t at = 0;
  for (; at + 8 <= i_key.size(); at += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, i_key.data() + at, 8);
    hash = (hash ^ chunk) * kMultiplier;
    hash ^= hash >> 32;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, i_key.data() + at, i_key.size() - at);
  hash = (hash ^ tail) * kMultiplier;
  hash ^= hash >> 29;
  return hash;
}

std::size_t ZORKivValueKeySet::_Find(std::string_view i_key, std::uint64_t i_hash) const {
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t at = i_hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = _slots[at];
    if (!slot.used || (slot.hash == i_hash && slot.key == i_key)) return at;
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
