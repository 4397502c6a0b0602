// ZORListVal<T>: the host's value lists, indexed from 1.
//
// Positions run from 1 to Size(); Locate gives 0 for a value that is not
// there. An access out of range is a failed check and reaches a spare
// value instead of memory outside the list.
#pragma once

#include <algorithm>
#include <vector>

#include "ZORCheck.h"

template <class T>
class ZORListVal {
 public:
  ZORListVal() = default;
  // A list of the values, in their order.
  ZORListVal(std::initializer_list<T> i_values) : _items(i_values) {}

  // The number of values.
  int Size() const { return static_cast<int>(_items.size()); }
  // True when the list holds no value.
  bool IsEmpty() const { return _items.empty(); }

  // The value at i_position, from 1 to Size().
  // Out of range: a failed check, and a spare value (reset to T{} at each
  // such access) instead.
  T& operator[](int i_position) { return _At(i_position); }
  const T& operator[](int i_position) const { return const_cast<ZORListVal*>(this)->_At(i_position); }

  // Appends a copy of the value at the end.
  void Append(const T& i_value) { _items.push_back(i_value); }
  // Appends the values of another list, in their order.
  // A list appended to itself doubles.
  void Append(const ZORListVal& i_values) {
    if (&i_values == this) {
      const std::size_t size = _items.size();
      _items.reserve(2 * size);
      for (std::size_t at = 0; at < size; ++at) _items.push_back(_items[at]);
      return;
    }
    _items.insert(_items.end(), i_values._items.begin(), i_values._items.end());
  }
  // Inserts so that the value ends at i_position (1 to Size() + 1).
  bool InsertAt(int i_position, const T& i_value) {
    if (i_position < 1 || i_position > Size() + 1) return false;
    _items.insert(_items.begin() + (i_position - 1), i_value);
    return true;
  }
  // Position of the first equal value at or after i_from, or 0.
  int Locate(const T& i_value, int i_from = 1) const {
    for (int position = std::max(i_from, 1); position <= Size(); ++position)
      if (_items[static_cast<std::size_t>(position - 1)] == i_value) return position;
    return 0;
  }
  // Removes the value at i_position (1 to Size()); false when there is none.
  bool RemovePosition(int i_position) {
    if (i_position < 1 || i_position > Size()) return false;
    _items.erase(_items.begin() + (i_position - 1));
    return true;
  }
  // Removes the first equal value; gives its former position, or 0.
  int RemoveValue(const T& i_value) {
    const int position = Locate(i_value);
    if (position) RemovePosition(position);
    return position;
  }
  // Removes every value equal to one the other list holds, each
  // occurrence; gives how many went.
  int RemoveList(const ZORListVal& i_values) {
    const auto before = _items.size();
    std::erase_if(_items, [&](const T& value) { return i_values.Locate(value) != 0; });
    return static_cast<int>(before - _items.size());
  }
  // Removes one value for each value of i_values, taken in their order:
  // the first equal value still in this list. Equal values beyond those
  // counted stay, so removing {"PE"} from "a, PE, b, PE" leaves
  // "a, b, PE" (RemoveList would leave "a, b"). Gives how many went.
  int Remove(const ZORListVal& i_values) {
    if (&i_values == this) {
      const int count = Size();
      RemoveAll();
      return count;
    }
    int removed = 0;
    for (const T& value : i_values._items)
      if (RemoveValue(value)) ++removed;
    return removed;
  }
  // Empties the list.
  void RemoveAll() { _items.clear(); }
  // Exchanges the values at two positions; false, nothing changed, when
  // either is out of range.
  bool Swap(int i_first, int i_second) {
    if (i_first < 1 || i_first > Size() || i_second < 1 || i_second > Size()) return false;
    std::swap(_items[static_cast<std::size_t>(i_first - 1)], _items[static_cast<std::size_t>(i_second - 1)]);
    return true;
  }
  // Makes room for i_count values without changing the list (none for a
  // negative count).
  void Reserve(int i_count) { _items.reserve(static_cast<std::size_t>(std::max(i_count, 0))); }

  // Iteration over the values, first to last.
  auto begin() { return _items.begin(); }
  auto end() { return _items.end(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  // Equal when both hold equal values in the same order.
  friend bool operator==(const ZORListVal& a, const ZORListVal& b) { return a._items == b._items; }

 private:
  T& _At(int i_position) {
    if (i_position < 1 || i_position > Size()) {
      Check_TRUE_Failed__("1 <= position <= Size()", __FILE__, __LINE__);
      static thread_local T spare{};
      spare = T{};
      return spare;
    }
    return _items[static_cast<std::size_t>(i_position - 1)];
  }

  std::vector<T> _items;
};
