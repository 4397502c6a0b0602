// ZORKivValueKeySet: a set of value keys (icon + "_" + text) for the column
// filter, built for many look-ups against few distinct keys.
//
// Keys are looked up from their icon and text without allocating: the two
// parts are joined (ZORKivColumnValueKey::Join, no allocation for keys up
// to 128 bytes) and hashed eight bytes at a time; the table is open
// addressing with the hashes kept beside the keys. Keys compare as exact,
// case-sensitive byte strings, so "a_b" + "c" and "a" + "b_c" are one key.
// Contains is inline: a filter pass asks it once per row and column.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ZORKivColumnValueKey.h"
#include "ZORKivShortBytes.h"

class ZORKivValueKeySet {
 public:
  ZORKivValueKeySet() = default;

  // True when the key was not there yet.
  bool Insert(const ZORKivColumnValueKey& i_key);
  bool Contains(const ZORKivColumnValueKey& i_key) const {
    if (_size == 0) return false;
    ZORKivColumnValueKey::Buffer buffer;
    const std::string_view key = i_key.Join(buffer);
    return _slots[_Find(key, ZORKivShortBytes::Hash(key))].used;
  }
  int Size() const { return static_cast<int>(_size); }
  void Clear();

 private:
  struct Slot {
    std::uint64_t hash = 0;
    bool used = false;
    std::string key;
  };
  std::size_t _Find(std::string_view i_key, std::uint64_t i_hash) const {
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t at = i_hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = _slots[at];
      if (!slot.used) return at;
      if (slot.hash == i_hash && slot.key.size() == i_key.size() &&
          ZORKivShortBytes::Same(slot.key.data(), i_key.data(), i_key.size()))
        return at;
    }
  }
  void _Grow();

  std::vector<Slot> _slots;
  std::size_t _size = 0;
};
