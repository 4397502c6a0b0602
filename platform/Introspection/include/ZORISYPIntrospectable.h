// ZORISYPIntrospectable: an object whose properties are read and written
// by name and whose "PropertiesChanged" event announces their changes.
//
// GetProperty gives the boxed value (or, for an object property, the
// object itself), null when there is no such property. SetProperty gives
// E_FAIL for an unknown or read-only property and E_INVALIDARG for a value
// of the wrong type, which changes nothing.
#pragma once

#include <string_view>

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORSYPEvent;
class ZORSYPEventFactory;
class ZORSYPEventHandler;

class ZORISYPIntrospectable : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORISYPIntrospectable)
 public:
  // The factory of the events that every introspectable object has; the same on
  // every call.
  static ZORSYPEventFactory* GetEventFactory();
  // "PropertiesChanged", with ZORSYPPropertiesChangedEventArgs.
  static ZORSYPEvent* PropertiesChanged();

  // The value of the property of that name, as above; null when there is no
  // such property.
  virtual ZORBaseUnknown_var GetProperty(std::string_view i_name) = 0;
  // Writes the property of that name: S_OK when the value is taken, the
  // failures above otherwise.
  virtual HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) = 0;
  // Adds a handler of one of the object's events, held by the object until it
  // is removed; S_OK, or E_INVALIDARG for a null event or handler.
  virtual HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) = 0;
  // Removes a handler added for that event: S_OK, or E_FAIL when it is not
  // there.
  virtual HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) = 0;
};
ZOR_DECLARE_IID(ZORISYPIntrospectable);

using ZORISYPIntrospectable_var = ZORVar<ZORISYPIntrospectable>;
