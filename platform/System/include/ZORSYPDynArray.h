// ZORSYPDynArray<T>: the introspection platform's growable array, indexed from 0.
#pragma once

#include <utility>
#include <vector>

template <class T>
class ZORSYPDynArray {
 public:
  ZORSYPDynArray() = default;
  ZORSYPDynArray(std::initializer_list<T> i_values) : _items(i_values) {}

  int Size() const { return static_cast<int>(_items.size()); }
  bool IsEmpty() const { return _items.empty(); }
  T& operator[](int i_index) { return _items[static_cast<std::size_t>(i_index)]; }
  const T& operator[](int i_index) const { return _items[static_cast<std::size_t>(i_index)]; }

  void Append(const T& i_value) { _items.push_back(i_value); }
  void Append(T&& i_value) { _items.push_back(std::move(i_value)); }
  template <class... Args>
  T& Emplace(Args&&... i_args) {
    return _items.emplace_back(std::forward<Args>(i_args)...);
  }
  void RemoveAll() { _items.clear(); }
  void Clear() { _items.clear(); }
  void Reserve(int i_count) { _items.reserve(static_cast<std::size_t>(i_count > 0 ? i_count : 0)); }
  void Resize(int i_count) { _items.resize(static_cast<std::size_t>(i_count > 0 ? i_count : 0)); }

  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  std::vector<T> _items;
};
