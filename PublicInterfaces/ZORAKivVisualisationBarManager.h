// ZORAKivVisualisationBarManager: the adapter of
// ZORIKivVisualisationBarManager: operations with a result answer
// E_NOTIMPL, HideBar and ShowBar do nothing, GetEventEmitter gives null.
#pragma once

#include "ZORIKivVisualisationBarManager.h"

// Overrides each pure virtual of the interface, so a derived class compiles with only the
// operations it supplies; a pure virtual added to the interface needs an override here too, or
// those classes become abstract.
class ZORAKivVisualisationBarManager : public ZORIKivVisualisationBarManager {
  ZOR_DECLARE_CLASS(ZORAKivVisualisationBarManager)
 public:
  ZORAKivVisualisationBarManager() = default;
  ~ZORAKivVisualisationBarManager() override = default;

  HRESULT CreateBar(ZORUnicodeString i_name, ZORListValZORUnicodeString i_groupIds,
                    ZORListValZORUnicodeString i_actionIds) override;
  HRESULT AddSettingsPage(ZORIKivVisualisationBarSettings_var i_settings, const ZORUnicodeString& i_pageText,
                          const ZORUnicodeString& i_pageId) override;
  HRESULT RestoreCheckedStates(ZORListValZORUnicodeString i_ids) override;
  // The size check that gives E_INVALIDARG under the interface's contract is left to the
  // overriding class.
  HRESULT SetActionsChecked(ZORListValZORUnicodeString i_ids, ZORListValZORBoolean i_states) override;
  void HideBar() override;
  void ShowBar() override;
  // Null is also the interface's answer before CreateBar, so callers must already expect it; an
  // override that gives an emitter must hand out a new reference, because the caller releases it.
  ZORElecVisuEventEmitter* GetEventEmitter() override;
};
