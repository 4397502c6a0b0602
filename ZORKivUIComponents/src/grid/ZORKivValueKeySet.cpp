#include "ZORKivValueKeySet.h"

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
  const std::uint64_t hash = ZORKivShortBytes::Hash(key);
  Slot& slot = _slots[_Find(key, hash)];
  if (slot.used) return false;
  slot.used = true;
  slot.hash = hash;
  slot.key.assign(key);
  ++_size;
  return true;
}

void ZORKivValueKeySet::Clear() {
  _slots.clear();
  _size = 0;
}
