// ZORSYPEventPath: the ordered handler lists that one dispatch visits, each
// with the object seen as sender there; ZORSYPEventPathBuilder makes the
// path of one event's arguments.
//
// Dispatch calls the handlers of each list in turn and stops once a handler
// consumes the event. The path keeps every sender alive while it
// dispatches, so that a handler may release the object it listens to.
// Whoever builds a path destroys it after the dispatch.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORSYPEventArgs;
class ZORSYPEventHandlersSupport;

class ZORSYPEventPath {
 public:
  ZORSYPEventPath() = default;
  ZORSYPEventPath(const ZORSYPEventPath&) = delete;
  ZORSYPEventPath& operator=(const ZORSYPEventPath&) = delete;

  // Appends a handler list; a null list is skipped.
  void AddStep(ZORSYPEventHandlersSupport* i_handlers, ZORBaseUnknown* i_sender);
  // Calls the handlers of each step in turn, with the step's sender, until one
  // consumes the event; the arguments are kept alive meanwhile. Null arguments
  // do nothing.
  void Dispatch(ZORSYPEventArgs* i_args);

 private:
  struct Step {
    ZORSYPEventHandlersSupport* handlers = nullptr;
    ZORBaseUnknown_var sender;
  };
  // Most paths have one or two steps: they are kept without an allocation.
  static constexpr int kInlineSteps = 2;
  Step _first[kInlineSteps];
  int _firstCount = 0;
  std::vector<Step> _more;  // the steps after those
};

// Makes the path of one dispatch: a widget's builder climbs its command tree;
// other sources use the single builder below.
class ZORSYPEventPathBuilder {
 public:
  virtual ~ZORSYPEventPathBuilder() = default;
  // A new path for the arguments, or null when there is none to build.
  virtual ZORSYPEventPath* BuildEventPath(ZORSYPEventArgs* i_args) = 0;
};

// The path of a source that is no widget: its own handler list, then the
// handlers of its class when it has such a list, with the origin of the
// arguments as sender.
class ZORSYPSingleEventPathBuilder : public ZORSYPEventPathBuilder {
 public:
  // Builds paths over the two lists, which it neither owns nor keeps alive;
  // i_classHandlers may be null.
  ZORSYPSingleEventPathBuilder(ZORSYPEventHandlersSupport* i_handlers, ZORSYPEventHandlersSupport* i_classHandlers)
      : _handlers(i_handlers), _classHandlers(i_classHandlers) {}
  // Null for null arguments, arguments without an event, or no handler list.
  ZORSYPEventPath* BuildEventPath(ZORSYPEventArgs* i_args) override;

 private:
  ZORSYPEventHandlersSupport* _handlers;
  ZORSYPEventHandlersSupport* _classHandlers;
};
