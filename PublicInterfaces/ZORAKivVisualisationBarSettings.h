// ZORAKivVisualisationBarSettings: the adapter of
// ZORIKivVisualisationBarSettings: every operation answers E_NOTIMPL, so a
// page derives from it and overrides what it supplies.
#pragma once

#include "ZORIKivVisualisationBarSettings.h"

class ZORAKivVisualisationBarSettings : public ZORIKivVisualisationBarSettings {
  ZOR_DECLARE_CLASS(ZORAKivVisualisationBarSettings)
 public:
  ZORAKivVisualisationBarSettings() = default;
  ~ZORAKivVisualisationBarSettings() override = default;

  HRESULT ApplySettings() override;
  HRESULT RefreshSettings() override;
  HRESULT CancelSettings() override;
};
