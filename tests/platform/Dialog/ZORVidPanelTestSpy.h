// Hears the events and property changes of windows and tabs:
// "Closed;CurrentIndex;PageSwitched;".
#pragma once

#include <string>

#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"

class ZORVidPanelTestSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORVidPanelTestSpy)
 public:
  void OnEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) {
    // Events and property changes go into the same text, which therefore shows their order
    // relative to each other.
    heard += std::string(i_args->GetEvent()->GetName().CastToCharPtr()) + ";";
    lastSender = i_sender;
  }
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }
  std::string heard;
  // Holds no reference: fit for comparing with a living sender, not for use after that sender is
  // gone.
  ZORBaseUnknown* lastSender = nullptr;
};
