// ZORIKivVisualisationBarSettings: a settings page that an application puts
// behind the visualisation bar (ZORIKivVisualisationBarManager::
// AddSettingsPage).
//
// The library calls ApplySettings on every page when the user validates
// the settings dialog (OK or Apply) and CancelSettings on every page when
// the user cancels it (Cancel or closing the window); it never calls
// RefreshSettings, which pages may offer to read their settings again.
// Results are not examined. The object that implements the interface must
// be, through GetImpl, a ZORVidCtl (it becomes the content of its tab page)
// with an introspection meta class (its texts are loaded from its class's
// catalogue when the page is added): usually an extension of the
// application's page widget.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORIKivVisualisationBarSettings : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIKivVisualisationBarSettings)
 public:
  // Construction, copy, move, assignment and destruction are the object
  // model's: the interface adds no state. A new, copied or moved-to object has
  // its own reference count of one, no weak links and no extensions; assignment
  // keeps the target's own.
  ZORIKivVisualisationBarSettings() = default;
  ZORIKivVisualisationBarSettings(const ZORIKivVisualisationBarSettings& i_other) = default;
  ZORIKivVisualisationBarSettings(ZORIKivVisualisationBarSettings&& i_other) = default;
  ZORIKivVisualisationBarSettings& operator=(const ZORIKivVisualisationBarSettings& i_other) = default;
  ZORIKivVisualisationBarSettings& operator=(ZORIKivVisualisationBarSettings&& i_other) = default;
  ~ZORIKivVisualisationBarSettings() override = default;

  // The user validated the dialog (OK or Apply): the page applies its settings.
  virtual HRESULT ApplySettings() = 0;
  // Reads the settings again; the library never calls it.
  virtual HRESULT RefreshSettings() = 0;
  // The user cancelled the dialog (Cancel or closing it): the page drops its edits.
  virtual HRESULT CancelSettings() = 0;
};
ZOR_DECLARE_IID(ZORIKivVisualisationBarSettings);
using ZORIKivVisualisationBarSettings_var = ZORVar<ZORIKivVisualisationBarSettings>;
