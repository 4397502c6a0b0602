// ZORKivValueKeySet: a set of value keys (icon + "_" + text) for the column
// filter, built for many look-ups against few distinct keys.
//
// Keys are looked up from their icon and text without allocating: the two
// parts are joined (ZORKivColumnValueKey::Join, no allocation for keys up
// to 128 bytes) and hashed eight bytes at a time; the table is open
// addressing with the hashes kept beside the keys. Keys compare as exact,
// case-sensitive byte strings, so "a_b" + "c" and "a" + "b_c" are one key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ZORKivColumnValueKey.h"

class ZORKivValueKeySet {
 public:
  ZORKivValueKeySet() = default;

  // True when the key was not there yet.
  bool Insert(const ZORKivColumnValueKey& i_key);
  bool Contains(const ZORKivColumnValueKey& i_key) const;
  int Size() const { return static_cast<int>(_size); }
  void Clear();

 private:
  struct Slot {
    std::uint64_t hash = 0;
    bool used = false;
    std::string key;
  };
  static std::uint64_t _Hash(std::string_view i_key);
  std::size_t _Find(std::string_view i_key, std::uint64_t i_hash) const;
  void _Grow();

  std::vector<Slot> _slots;
  std::size_t _size = 0;
};
