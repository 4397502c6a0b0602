// ZORKivDemoEventLog: what the demo's application heard, in order.
//
// The log subscribes to events of widgets, introspectable objects and
// models like any application handler and writes one entry per delivery:
// the event's name, and for "PropertiesChanged" the properties it names
// ("PropertiesChanged(FilterOn, FilterIcon)"). Take gives the entries since
// the last Take, joined by ", ", so a road can tell and check them.
//
// Not supported: filtering by origin; a road listens only to what it tells.
#pragma once

#include <string>
#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORSYPEventHandler.h"
#include "ZORVar.h"

class ZORIVidMdl;
class ZORISYPIntrospectable;
class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORVidWidget;

class ZORKivDemoEventLog : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORKivDemoEventLog)
 public:
  // Hears i_event of a widget (its own events and those that bubble to it).
  void Listen(ZORVidWidget* i_widget, ZORSYPEvent* i_event);
  // Hears "PropertiesChanged" of an introspectable object.
  void ListenToProperties(ZORISYPIntrospectable* i_object);
  void ListenToModel(ZORIVidMdl* i_model, ZORSYPEvent* i_event);
  // A handler that writes into this log, for any other kind of sender.
  ZORVar<ZORSYPEventHandler> Handler();

  // The entries heard since the last call, joined by ", "; "nothing" when none.
  std::string Take();

  void OnEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

 private:
  std::vector<std::string> _entries;
};
