// ZORSYPEventHandlersSupport: the handlers that an object's events call.
//
// Handlers are called in the order they were added. A handler removed
// while a dispatch runs is not called by it any more; one added while a
// dispatch runs is called from the next dispatch on. Entries removed during
// a dispatch leave the list when the outermost dispatch ends, so a dispatch
// walks the list itself and copies nothing. Handlers are called by an event
// path (ZORSYPEventPath), which keeps the list's owner alive meanwhile, so
// a handler may release the owner.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandler.h"
#include "ZORVar.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPEventPath;
class ZORSYPHandlersInspection;

class ZORSYPEventHandlersSupport {
 public:
  ZORSYPEventHandlersSupport() = default;
  ZORSYPEventHandlersSupport(const ZORSYPEventHandlersSupport&) = delete;
  ZORSYPEventHandlersSupport& operator=(const ZORSYPEventHandlersSupport&) = delete;
  ~ZORSYPEventHandlersSupport();

  // Adds a handler of i_event at the end of the list, which holds a reference
  // to both (i_flag is kept and changes nothing). S_OK, or E_INVALIDARG for a
  // null event or handler; the same pair added twice is called twice.
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  // Removes the first entry of that event and handler: S_OK, or E_FAIL when
  // there is none.
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);

 private:
  friend class ZORSYPEventPath;
  friend class ZORSYPHandlersInspection;

  struct Entry {
    ZORBaseUnknown_var event;
    ZORSYPEventHandler_var handler;
    int flag;
    bool removed = false;
  };
  // Calls the handlers of the arguments' event with i_sender as sender.
  void _CallHandlers(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) const;
  int _CountHandlers(ZORSYPEvent* i_event) const;
  void _Remove(std::size_t i_index);
  void _EraseRemoved();

  std::vector<Entry> _entries;
  mutable int _dispatchDepth = 0;
  mutable bool _hasRemoved = false;
};
