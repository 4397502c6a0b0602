// ZOREKivVisualisationBarManager: the editor's extension that implements
// ZORIKivVisualisationBarManager (see there for what applications do with
// it). The interface dictionary makes one for each ZORFrmEditor on its
// first query for the interface; it goes with the editor, releasing its
// bar and then its settings controller.
//
// Internal: applications see the interface only.
#pragma once

#include "ZORIKivVisualisationBarManager.h"

class ZORKivEleVisuSettingsController;
class ZORKivVisualisationBar;

class ZOREKivVisualisationBarManager : public ZORIKivVisualisationBarManager {
  ZOR_DECLARE_CLASS(ZOREKivVisualisationBarManager)
 public:
  ZOREKivVisualisationBarManager();
  ~ZOREKivVisualisationBarManager() override;

  HRESULT CreateBar(ZORUnicodeString i_name, ZORListValZORUnicodeString i_groupIds,
                    ZORListValZORUnicodeString i_actionIds) override;
  HRESULT AddSettingsPage(ZORIKivVisualisationBarSettings_var i_settings, const ZORUnicodeString& i_pageText,
                          const ZORUnicodeString& i_pageId) override;
  HRESULT RestoreCheckedStates(ZORListValZORUnicodeString i_ids) override;
  HRESULT SetActionsChecked(ZORListValZORUnicodeString i_ids, ZORListValZORBoolean i_states) override;
  void HideBar() override;
  void ShowBar() override;
  ZORElecVisuEventEmitter* GetEventEmitter() override;

 private:
  ZORKivVisualisationBar* _bar = nullptr;
  ZORKivEleVisuSettingsController* _controller = nullptr;
};
