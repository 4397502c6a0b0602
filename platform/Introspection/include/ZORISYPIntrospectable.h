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
  static ZORSYPEventFactory* GetEventFactory();
  // "PropertiesChanged", with ZORSYPPropertiesChangedEventArgs.
  static ZORSYPEvent* PropertiesChanged();

  virtual ZORBaseUnknown_var GetProperty(std::string_view i_name) = 0;
  virtual HRESULT SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) = 0;
  virtual HRESULT AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag = 0) = 0;
  virtual HRESULT RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) = 0;
};
ZOR_DECLARE_IID(ZORISYPIntrospectable);

using ZORISYPIntrospectable_var = ZORVar<ZORISYPIntrospectable>;
