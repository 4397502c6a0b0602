// ZORKivValueKeySet: a set of value keys (icon + "_" + text) for the column
// filter, built for many look-ups against few distinct keys.
//
// Keys are looked up from their icon and text without allocating. A key of
// up to 16 bytes (icons and cell texts mostly are a few bytes) is put
// together as one 16-byte number in registers, never stored, hashed and
// compared as such; a longer one is joined (ZORKivColumnValueKey::Join, no
// allocation up to 128 bytes) and hashed eight bytes at a time. The table
// is open addressing with the hashes kept beside the keys. Keys compare as
// exact, case-sensitive byte strings, so "a_b" + "c" and "a" + "b_c" are
// one key. Contains is inline: a filter pass asks it once per row and
// column.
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
    const std::size_t size = _SizeOf(i_key);
    if (size > kShort) return _ContainsLong(i_key);
    const Word16 word = _WordOf(i_key);
    return _slots[_FindShort(word, size, _HashShort(word, size))].used;
  }
  int Size() const { return static_cast<int>(_size); }
  void Clear();

 private:
  using Word16 = ZORKivShortBytes::Word16;
  static constexpr std::size_t kShort = 16;
  struct Slot {
    Word16 word = 0;  // a short key's bytes
    std::uint64_t hash = 0;
    std::size_t size = 0;
    bool used = false;
    std::string key;  // a long key's bytes
  };
  static std::size_t _SizeOf(const ZORKivColumnValueKey& i_key) { return i_key.icon.size() + 1 + i_key.text.size(); }
  // The bytes of a short key, icon, "_" and text, as one number.
  static Word16 _WordOf(const ZORKivColumnValueKey& i_key) {
    const std::size_t iconSize = i_key.icon.size();
    Word16 word = ZORKivShortBytes::LoadUpTo16(i_key.icon.data(), iconSize) | (Word16{'_'} << (8 * iconSize));
    if (!i_key.text.empty())
      word |= ZORKivShortBytes::LoadUpTo16(i_key.text.data(), i_key.text.size()) << (8 * (iconSize + 1));
    return word;
  }
  static std::uint64_t _HashShort(Word16 i_word, std::size_t i_size) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = (static_cast<std::uint64_t>(i_word) ^ (i_size * kMultiplier)) * kMultiplier;
    hash = ((hash ^ (hash >> 32)) ^ static_cast<std::uint64_t>(i_word >> 64)) * kMultiplier;
    return hash ^ (hash >> 29);
  }
  std::size_t _FindShort(Word16 i_word, std::size_t i_size, std::uint64_t i_hash) const {
    for (std::size_t at = i_hash & _mask;; at = (at + 1) & _mask) {
      const Slot& slot = _slots[at];
      if (!slot.used || (slot.size == i_size && slot.word == i_word)) return at;
    }
  }
  std::size_t _FindLong(std::string_view i_key, std::uint64_t i_hash) const;
  bool _ContainsLong(const ZORKivColumnValueKey& i_key) const;
  void _Grow();

  std::vector<Slot> _slots;
  std::size_t _mask = 0;  // the number of slots less one
  std::size_t _size = 0;
};
