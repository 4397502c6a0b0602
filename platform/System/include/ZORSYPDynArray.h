// ZORSYPDynArray<T>: the introspection platform's growable array, indexed from 0.
#pragma once

#include <utility>
#include <vector>

template <class T>
class ZORSYPDynArray {
 public:
  ZORSYPDynArray() = default;
  // An array of the values, in their order.
  ZORSYPDynArray(std::initializer_list<T> i_values) : _items(i_values) {}

  // The number of values.
  int Size() const { return static_cast<int>(_items.size()); }
  // True when the array holds no value.
  bool IsEmpty() const { return _items.empty(); }
  // The value at i_index, from 0 to Size() - 1; the index is not checked.
  T& operator[](int i_index) { return _items[static_cast<std::size_t>(i_index)]; }
  const T& operator[](int i_index) const { return _items[static_cast<std::size_t>(i_index)]; }

  // Appends a copy of the value at the end.
  void Append(const T& i_value) { _items.push_back(i_value); }
  // Appends the value, moved in, at the end.
  void Append(T&& i_value) { _items.push_back(std::move(i_value)); }
  // Appends a value made from the arguments and gives it (the reference
  // lasts until the array grows again).
  template <class... Args>
  T& Emplace(Args&&... i_args) {
    return _items.emplace_back(std::forward<Args>(i_args)...);
  }
  // Empties the array; RemoveAll and Clear are one operation.
  void RemoveAll() { _items.clear(); }
  void Clear() { _items.clear(); }
  // Makes room for i_count values without changing the array (none for a
  // negative count).
  void Reserve(int i_count) { _items.reserve(static_cast<std::size_t>(i_count > 0 ? i_count : 0)); }
  // Makes the array hold i_count values (0 for a negative count): cut at
  // the end, or padded with default values.
  void Resize(int i_count) { _items.resize(static_cast<std::size_t>(i_count > 0 ? i_count : 0)); }

  // Iteration over the values, first to last.
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  std::vector<T> _items;
};
