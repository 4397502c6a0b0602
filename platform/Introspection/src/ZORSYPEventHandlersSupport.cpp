#include "ZORSYPEventHandlersSupport.h"

#include <algorithm>

#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"

ZORSYPEventHandlersSupport::~ZORSYPEventHandlersSupport() { RemoveAllHandlers(); }

HRESULT ZORSYPEventHandlersSupport::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  if (!i_event || !i_handler) return E_INVALIDARG;
  auto entry = std::make_shared<Entry>();
  entry->event = i_event;
  entry->handler = i_handler;
  entry->flag = i_flag;
  _entries.push_back(std::move(entry));
  return S_OK;
}

HRESULT ZORSYPEventHandlersSupport::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const auto& entry) {
    return entry->event.get() == i_event && entry->handler.get() == i_handler;
  });
  if (found == _entries.end()) return E_FAIL;
  (*found)->removed = true;
  _entries.erase(found);
  return S_OK;
}

void ZORSYPEventHandlersSupport::RemoveAllHandlers() {
  for (auto& entry : _entries) entry->removed = true;
  _entries.clear();
}

int ZORSYPEventHandlersSupport::GetHandlerCount(ZORSYPEvent* i_event) const {
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry->event.get() == i_event; }));
}

void ZORSYPEventHandlersSupport::CallHandlers(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) const {
  if (!i_args) return;
  ZORSYPEvent* event = i_args->GetEvent();
  // A copy of the entries: handlers may change the list, or destroy it.
  const auto snapshot = _entries;
  for (const auto& entry : snapshot) {
    if (entry->removed || entry->event.get() != event) continue;
    entry->handler->Invoke(i_sender, i_args);
    if (i_args->IsConsumed()) return;
  }
}

std::vector<ZORSYPEventPathStep> ZORSYPSingleEventPathBuilder::BuildPath(ZORSYPEventArgs*) {
  return {{&_support, _sender}};
}

int ZORSYPEventDispatcher::Dispatch(ZORSYPEventPathBuilder& i_path, ZORBaseUnknown* i_origin, ZORSYPEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent()) return 0;
  ZORVar<ZORSYPEventArgs> keepArgs(i_args);
  if (!i_args->GetOrigin()) i_args->SetOrigin(i_origin);
  const auto path = i_path.BuildPath(i_args);
  // Each list belongs to its sender: keeping the senders keeps the lists.
  std::vector<ZORBaseUnknown_var> keepSenders(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) keepSenders[i] = path[i].sender;
  for (const auto& step : path) {
    step.support->CallHandlers(step.sender, i_args);
    if (i_args->IsConsumed()) break;
  }
  return 1;
}
