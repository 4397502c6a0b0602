// ZORSYPEventHandlersSupport: the handlers that an object's events call,
// and the dispatch of an event along a path of such lists.
//
// Handlers are called in the order they were added. A handler removed
// while a dispatch runs is not called by it any more; one added while a
// dispatch runs is called from the next dispatch on. Entries removed during
// a dispatch leave the list when the outermost dispatch ends, so a dispatch
// walks the list itself and copies nothing. Whoever calls the handlers keeps
// the list's owner alive meanwhile (the dispatcher keeps every sender of its
// path), so a handler may release the owner.
//
// A path is the ordered list of handler lists that one dispatch visits;
// ZORSYPSingleEventPathBuilder makes the path of one list (a source that
// is not a widget). Dispatch stops early once a handler consumes the event.
#pragma once

#include <memory>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandler.h"
#include "ZORVar.h"

class ZORSYPEvent;
class ZORSYPEventArgs;

class ZORSYPEventHandlersSupport {
 public:
  ZORSYPEventHandlersSupport() = default;
  ZORSYPEventHandlersSupport(const ZORSYPEventHandlersSupport&) = delete;
  ZORSYPEventHandlersSupport& operator=(const ZORSYPEventHandlersSupport&) = delete;
  ~ZORSYPEventHandlersSupport();

  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0);
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);
  void RemoveAllHandlers();
  int GetHandlerCount(ZORSYPEvent* i_event) const;
  // Whether any handler of the event is listed: stops at the first.
  bool HasHandlers(ZORSYPEvent* i_event) const;

  // Calls the handlers of the arguments' event with i_sender as sender.
  void CallHandlers(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) const;

 private:
  struct Entry {
    ZORBaseUnknown_var event;
    ZORSYPEventHandler_var handler;
    int flag;
    bool removed = false;
  };
  void _Remove(std::size_t i_index);
  void _EraseRemoved();

  std::vector<Entry> _entries;
  mutable int _dispatchDepth = 0;
  mutable bool _hasRemoved = false;
};

// One step of a dispatch: a handler list and the object seen as sender there.
struct ZORSYPEventPathStep {
  ZORSYPEventHandlersSupport* support;
  ZORBaseUnknown* sender;
};

class ZORSYPEventPathBuilder {
 public:
  virtual ~ZORSYPEventPathBuilder() = default;
  virtual std::vector<ZORSYPEventPathStep> BuildPath(ZORSYPEventArgs* i_args) = 0;
};

class ZORSYPSingleEventPathBuilder : public ZORSYPEventPathBuilder {
 public:
  ZORSYPSingleEventPathBuilder(ZORSYPEventHandlersSupport& i_support, ZORBaseUnknown* i_sender)
      : _support(i_support), _sender(i_sender) {}
  std::vector<ZORSYPEventPathStep> BuildPath(ZORSYPEventArgs* i_args) override;

 private:
  ZORSYPEventHandlersSupport& _support;
  ZORBaseUnknown* _sender;
};

class ZORSYPEventDispatcher {
 public:
  // Sets the origin when the arguments have none, visits the path, and
  // gives 1; gives 0 for null arguments or arguments without an event.
  static int Dispatch(ZORSYPEventPathBuilder& i_path, ZORBaseUnknown* i_origin, ZORSYPEventArgs* i_args);
};
