/*
 * Implements the growing, inserting and long-key side of a hash table with linear probing. Short
 * and long keys share the slots and are told apart by their size. Insert makes room before it
 * probes, so a probe always meets a free slot and ends.
 */
#include "ZORKivValueKeySet.h"

// Returns the slot holding the key, or else the free slot where it belongs. Hash and size are
// compared first, which spares most string comparisons.
std::size_t ZORKivValueKeySet::_FindLong(std::string_view i_key, std::uint64_t i_hash) const {
  for (std::size_t at = i_hash & _mask;; at = (at + 1) & _mask) {
    const Slot& slot = _slots[at];
    if (!slot.used || (slot.hash == i_hash && slot.size == i_key.size() && std::string_view(slot.key) == i_key))
      return at;
  }
}

bool ZORKivValueKeySet::_ContainsLong(const ZORKivColumnValueKey& i_key) const {
  ZORKivColumnValueKey::Buffer buffer;
  const std::string_view key = i_key.Join(buffer);
  return _slots[_FindLong(key, ZORKivShortBytes::Hash(key))].used;
}

void ZORKivValueKeySet::_Grow() {
  std::vector<Slot> old = std::move(_slots);
  // The size stays a power of two, as the mask needs. With 16 slots the ninth key makes (8 + 1) *
  // 2 = 18, more than 16, and the table goes to 32.
  _slots.assign(old.empty() ? 16 : old.size() * 2, Slot());
  _mask = _slots.size() - 1;
  // The keys are distinct: each goes to the first free slot of its probe.
  for (Slot& slot : old) {
    if (!slot.used) continue;
    std::size_t at = slot.hash & _mask;
    while (_slots[at].used) at = (at + 1) & _mask;
    _slots[at] = std::move(slot);
  }
}

bool ZORKivValueKeySet::Insert(const ZORKivColumnValueKey& i_key) {
  // At most half full, so that probes stay short and always end.
  if ((_size + 1) * 2 > _slots.size()) _Grow();
  const std::size_t size = _SizeOf(i_key);
  Slot* slot = nullptr;
  if (size <= kShort) {
    const Word16 word = _WordOf(i_key);
    const std::uint64_t hash = _HashShort(word, size);
    slot = &_slots[_FindShort(word, size, hash)];
    if (slot->used) return false;
    slot->word = word;
    slot->hash = hash;
  } else {
    ZORKivColumnValueKey::Buffer buffer;
    const std::string_view key = i_key.Join(buffer);
    const std::uint64_t hash = ZORKivShortBytes::Hash(key);
    slot = &_slots[_FindLong(key, hash)];
    if (slot->used) return false;
    slot->key.assign(key);
    slot->hash = hash;
  }
  slot->used = true;
  slot->size = size;
  ++_size;
  return true;
}

void ZORKivValueKeySet::Clear() {
  // With no slots left, the next Insert grows the table to 16 again.
  _slots.clear();
  _mask = 0;
  _size = 0;
}
