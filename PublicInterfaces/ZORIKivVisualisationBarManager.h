// ZORIKivVisualisationBarManager: an editor's visualisation filter bar, as
// applications drive it. Ask the editor (ZORFrmEditor) for it: each editor
// has its own manager, made on the first request.
//
//   - CreateBar(name, group ids, action ids): builds the bar once: a mini
//     toolbar of the groups that the toolkit definition "<name>.uxtoolkit"
//     gives, each action checked as the user's stored preferences say
//     (stored in "ElectricalCommonUIPreference", one key per element id),
//     "ShowSegmentFillingRatioFilter" disabled when the host setting
//     "Vorelux"/"ComputeFromWire" is 1 or unreadable; and a hidden settings
//     dialog, opened by the action "ElecVisuSettings". Gives the toolbar's
//     build result; E_FAIL for an empty name, a toolbar that cannot be
//     made, and every later call (which changes nothing);
//   - AddSettingsPage(page, text, id): adds an application's page (see
//     ZORIKivVisualisationBarSettings) as a tab of the settings dialog;
//     E_FAIL before CreateBar, for a null page, or for a page the dialog
//     refuses (an empty text or id, a page that is no control, an id taken);
//   - RestoreCheckedStates(ids): checks or unchecks the elements as stored;
//   - SetActionsChecked(ids, states): sets and stores the states
//     (E_INVALIDARG when the lists differ in size);
//   - HideBar hides the bar and the settings dialog; ShowBar shows the bar;
//   - GetEventEmitter: the emitter where the application adds handlers for
//     ActionChecked, ActionUnchecked, ActionLaunched and
//     ActionSettingsChanged (null before CreateBar); the caller releases it.
// Every stored change is saved before the application hears of it.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORIKivVisualisationBarSettings.h"
#include "ZORLists.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORElecVisuEventEmitter;

class ZORIKivVisualisationBarManager : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIKivVisualisationBarManager)
 public:
  // Construction, copy, move, assignment and destruction are the object
  // model's: the interface adds no state. A new, copied or moved-to object has
  // its own reference count of one, no weak links and no extensions; assignment
  // keeps the target's own.
  ZORIKivVisualisationBarManager() = default;
  ZORIKivVisualisationBarManager(const ZORIKivVisualisationBarManager& i_other) = default;
  ZORIKivVisualisationBarManager(ZORIKivVisualisationBarManager&& i_other) = default;
  ZORIKivVisualisationBarManager& operator=(const ZORIKivVisualisationBarManager& i_other) = default;
  ZORIKivVisualisationBarManager& operator=(ZORIKivVisualisationBarManager&& i_other) = default;
  ~ZORIKivVisualisationBarManager() override = default;

  // Builds the bar once from "<i_name>.uxtoolkit", its actions checked as
  // stored, and the hidden settings dialog (see above).
  virtual HRESULT CreateBar(ZORUnicodeString i_name, ZORListValZORUnicodeString i_groupIds,
                            ZORListValZORUnicodeString i_actionIds) = 0;
  // Adds an application's page as a tab of the settings dialog.
  virtual HRESULT AddSettingsPage(ZORIKivVisualisationBarSettings_var i_settings, const ZORUnicodeString& i_pageText,
                                  const ZORUnicodeString& i_pageId) = 0;
  // Checks or unchecks the elements i_ids as the preferences store them.
  virtual HRESULT RestoreCheckedStates(ZORListValZORUnicodeString i_ids) = 0;
  // Sets the states of the elements i_ids and stores them.
  virtual HRESULT SetActionsChecked(ZORListValZORUnicodeString i_ids, ZORListValZORBoolean i_states) = 0;
  // Hides the bar and the settings dialog.
  virtual void HideBar() = 0;
  // Shows the bar.
  virtual void ShowBar() = 0;
  // The emitter of the user's acts (a new reference, null before CreateBar).
  virtual ZORElecVisuEventEmitter* GetEventEmitter() = 0;
};
ZOR_DECLARE_IID(ZORIKivVisualisationBarManager);
using ZORIKivVisualisationBarManager_var = ZORVar<ZORIKivVisualisationBarManager>;
