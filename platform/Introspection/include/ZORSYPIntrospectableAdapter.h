// ZORSYPIntrospectableAdapter: the extension through which an object with
// an introspection meta class is introspectable.
//
// It reads and writes the object's properties through its meta class and
// keeps the handlers of the object's "PropertiesChanged". A component's
// setter stores the value and then calls DispatchModifyProperty on its own
// adapter (found by asking the component for ZORISYPIntrospectable); a
// component whose introspectable implementation is no such adapter reports
// "Bad Introspectable implementation!" and sends nothing.
#pragma once

#include <string_view>

#include "ZORISYPIntrospectable.h"
#include "ZORSYPEventHandlersSupport.h"

class ZORSYPHandlersInspection;

class ZORSYPIntrospectableAdapter : public ZORISYPIntrospectable {
  ZOR_DECLARE_CLASS(ZORSYPIntrospectableAdapter)
 public:
  ZORSYPIntrospectableAdapter() = default;

  // Fires "PropertiesChanged" naming the property, with the object as origin.
  void DispatchModifyProperty(std::string_view i_name);

  ZORBaseUnknown_var GetProperty(std::string_view i_name) override;
  HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) override;
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) override;
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) override;

 private:
  // The stand-in's dispatch paths that visit several objects (a widget
  // event climbing the command tree) reach the handler list through it.
  friend class ZORSYPHandlersInspection;

  ZORSYPEventHandlersSupport _support;
};
