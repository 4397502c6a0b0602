// ZORKivVisualisationBar: the visualisation filter bar of one editor: a
// mini toolbar of the application's filter actions whose checked states
// follow the user's stored preferences, and the emitter through which
// the user's acts reach the application.
//
// CreateToolbar builds the toolbar from the application's group and
// action ids (the groups' actions come from the toolkit definition named
// after the bar), checks each action as "ElectricalCommonUIPreference"
// stores it under the action's id (1 checked; anything else, or nothing,
// unchecked), disables "ShowSegmentFillingRatioFilter" when the host
// setting "Vorelux"/"ComputeFromWire" is 1 or cannot be read, restores the
// stored states of the groups, shows it, and listens to its bundles. When
// the user checks or unchecks an element, the new state is written under
// its id and saved, then ActionChecked or ActionUnchecked goes out through
// the emitter; a launch goes out as ActionLaunched and stores nothing.
//
// The toolbar belongs to the UX toolkit's layer: the bar refers to it by
// weak reference and has it destroyed (delayed) when it builds another or
// goes itself; the toolbar's handlers hold the bar by weak reference, so
// an event that comes after the bar is gone reaches nobody. The
// preference repository is asked for at each use, never kept.
//
// Internal: applications reach the bar through ZORIKivVisualisationBarManager.
#pragma once

#include "ZORCommand.h"
#include "ZORLists.h"
#include "ZORWeakRef.h"

class ZORElecVisuEventEmitter;
class ZORSYPEvent;
class ZORUXToolkitEventArgs;
class ZORUXToolkitImmersiveMiniToolbar;

class ZORKivVisualisationBar : public ZORCommand {
  ZOR_DECLARE_CLASS(ZORKivVisualisationBar)
 public:
  ZORKivVisualisationBar();
  ~ZORKivVisualisationBar() override;

  // The toolbar's Build result; E_FAIL when the name is empty (nothing
  // changes) or no toolbar can be allocated (the old one is gone already).
  HRESULT CreateToolbar(ZORUnicodeString i_name, ZORListValZORUnicodeString i_groupIds,
                        ZORListValZORUnicodeString i_actionIds);
  // S_OK; E_INVALIDARG when the sizes differ (nothing changes); E_FAIL
  // without toolbar.
  HRESULT SetActionsChecked(ZORListValZORUnicodeString i_ids, ZORListValZORBoolean i_states);
  // S_OK; E_FAIL without preference repository or toolbar.
  HRESULT RestoreCheckedStates(ZORListValZORUnicodeString i_ids);
  void ShowToolbar();
  void HideToolbar();
  // The emitter with a reference for the caller, or null.
  ZORElecVisuEventEmitter* GetEventEmitter();

  void OnToolbarActionChecked(ZORBaseUnknown* i_sender, ZORUXToolkitEventArgs* i_args);
  void OnToolbarActionUnchecked(ZORBaseUnknown* i_sender, ZORUXToolkitEventArgs* i_args);
  void OnToolbarActionLaunched(ZORBaseUnknown* i_sender, ZORUXToolkitEventArgs* i_args);

 private:
  ZORUXToolkitImmersiveMiniToolbar* _Toolbar() const;
  void _DiscardToolbar();
  void _ApplyStoredActionStates(ZORUXToolkitImmersiveMiniToolbar& io_toolbar,
                                const ZORListValZORUnicodeString& i_actionIds);
  void _HookEvents(ZORUXToolkitImmersiveMiniToolbar& io_toolbar);
  void _Emit(ZORSYPEvent* i_event, const ZORUnicodeString& i_elementId);
  void _StoreAndEmit(ZORUXToolkitEventArgs* i_args, int i_value, ZORSYPEvent* i_event);

  HRESULT ReadCheckedStates(ZORListValZORUnicodeString i_ids, ZORListValZORBoolean& o_states);
  HRESULT WriteCheckedState(ZORUnicodeString i_id, unsigned char i_state);

  ZORBaseUnknown_WR _toolbar;
  ZORElecVisuEventEmitter* _emitter = nullptr;
};
