#include "ZORSYPEventHandlersSupport.h"

#include <algorithm>

#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"

ZORSYPEventHandlersSupport::~ZORSYPEventHandlersSupport() = default;

HRESULT ZORSYPEventHandlersSupport::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  if (!i_event || !i_handler) return E_INVALIDARG;
  _entries.push_back({i_event, i_handler, i_flag});
  return S_OK;
}

HRESULT ZORSYPEventHandlersSupport::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry& entry = _entries[i];
    if (entry.removed || entry.event.get() != static_cast<ZORBaseUnknown*>(i_event) || entry.handler.get() != i_handler)
      continue;
    _Remove(i);
    return S_OK;
  }
  return E_FAIL;
}

// Outside a dispatch an entry goes at once; during one it is only marked,
// so that the positions the dispatch walks stay where they are.
void ZORSYPEventHandlersSupport::_Remove(std::size_t i_index) {
  if (_dispatchDepth == 0) {
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i_index));
    return;
  }
  _entries[i_index].removed = true;
  _hasRemoved = true;
}

void ZORSYPEventHandlersSupport::_EraseRemoved() {
  std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
  _hasRemoved = false;
}

int ZORSYPEventHandlersSupport::_CountHandlers(ZORSYPEvent* i_event) const {
  return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& entry) {
    return !entry.removed && entry.event.get() == static_cast<ZORBaseUnknown*>(i_event);
  }));
}

void ZORSYPEventHandlersSupport::_CallHandlers(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) const {
  if (!i_args) return;
  ZORBaseUnknown* event = i_args->GetEvent();
  ++_dispatchDepth;
  // Handlers added meanwhile lie past the count taken here.
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& entry = _entries[i];
    if (entry.removed || entry.event.get() != event) continue;
    // The entry may move if the list grows, and stays until the outermost
    // dispatch ends: its handler outlives the call.
    ZORSYPEventHandler* handler = entry.handler.get();
    handler->_Deliver(i_sender, i_args);
    if (i_args->IsConsumed()) break;
  }
  if (--_dispatchDepth == 0 && _hasRemoved) const_cast<ZORSYPEventHandlersSupport*>(this)->_EraseRemoved();
}
