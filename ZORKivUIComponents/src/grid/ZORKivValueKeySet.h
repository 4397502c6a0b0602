// ZORKivValueKeySet: a set of value keys (icon + "_" + text) for the column
// filter, built for many look-ups against few distinct keys.
//
// Keys are looked up from their icon and text without building the key
// string: the two parts are copied into a small buffer (no allocation for
// keys under 128 bytes) and hashed eight bytes at a time; the table is open
// addressing with the hashes kept beside the keys. Keys compare as exact,
// case-sensitive byte strings, so "a_b" + "c" and "a" + "b_c" are one key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZORKivValueKeySet {
 public:
  ZORKivValueKeySet() = default;

  // True when the key was not there yet.
  bool Insert(std::string_view i_icon, std::string_view i_text);
  bool Contains(std::string_view i_icon, std::string_view i_text) const;
  int Size() const { return static_cast<int>(_size); }
  void Clear();

 private:
  struct Slot {
    std::uint64_t hash = 0;
    bool used = false;
    std::string key;
  };
  // The key of icon and text in a buffer: o_buffer when it fits, else o_long.
  static std::string_view _Join(std::string_view i_icon, std::string_view i_text, char (&o_buffer)[128],
                                std::string& o_long);
  static std::uint64_t _Hash(std::string_view i_key);
  std::size_t _Find(std::string_view i_key, std::uint64_t i_hash) const;
  void _Grow();

  std::vector<Slot> _slots;
  std::size_t _size = 0;
};
