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

  // Reads the property through the getter of the object's meta class; null when
  // the class declares no such property or it has no getter.
  ZORBaseUnknown_var GetProperty(std::string_view i_name) override;
  // Writes the property through the setter of the object's meta class and gives
  // its result, keeping the object alive meanwhile; E_FAIL for an unknown or
  // read-only property or one without a setter.
  HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) override;
  // The handler list of the object's events, with the results of
  // ZORSYPEventHandlersSupport: E_INVALIDARG for a null event or handler,
  // E_FAIL for a handler that is not there.
  HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) override;
  HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) override;

 private:
  // The stand-in's dispatch paths that visit several objects (a widget
  // event climbing the command tree) reach the handler list through it.
  friend class ZORSYPHandlersInspection;

  ZORSYPEventHandlersSupport _support;
};
