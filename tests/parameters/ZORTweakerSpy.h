// ZORTweakerSpy: what a tweaker announced, in order, as one line:
// "PropertiesChanged(CkeParm);InternalValueChanged;EditedPropertiesModified;".
#pragma once

#include <string>

#include "ZORISYPIntrospectable.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidCtlTweaker.h"

class ZORTweakerSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORTweakerSpy)
 public:
  // Three handlers write to one log, which keeps the order across the different events. What the
  // tweaker announced before this call is not in it.
  void Watch(ZORVidCtlTweaker* i_tweaker) {
    // This event is reached through the introspection interface, the other two on the tweaker
    // itself.
    ZORISYPIntrospectable_var(i_tweaker)->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                                                     ZORSYPEventHandler::Create(this, &ZORTweakerSpy::OnProperties));
    i_tweaker->AddHandler(ZORVidCtlTweaker::InternalValueChanged(),
                          ZORSYPEventHandler::Create(this, &ZORTweakerSpy::OnValueChanged));
    i_tweaker->AddHandler(ZORVidCtlTweaker::EditedPropertiesModified(),
                          ZORSYPEventHandler::Create(this, &ZORTweakerSpy::OnEdited));
  }
  void OnProperties(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    log += "PropertiesChanged(";
    // Names are joined without a separator: an event for A and B would read
    // "PropertiesChanged(AB);".
    for (const ZORUnicodeString& name : i_args->GetModifiedProperties()) log += ZORUtf8(name);
    log += ");";
  }
  void OnValueChanged(ZORBaseUnknown*, ZORSYPEventArgs*) { log += "InternalValueChanged;"; }
  void OnEdited(ZORBaseUnknown*, ZORSYPEventArgs*) { log += "EditedPropertiesModified;"; }
  // The log so far, emptied.
  std::string Take() { return std::exchange(log, std::string()); }

  // Grows until Take moves it out, so a test that skips Take compares everything since Watch.
  std::string log;
};
