// ZORElecVisuEventEmitter: the source of the visualisation filter bar's
// events, where applications add their handlers.
//
// The emitter owns a list of handlers and dispatches four events to them,
// with ZORElecVisuSYPEventArgs naming the element concerned:
//   - ActionChecked, ActionUnchecked, ActionLaunched: the user checked,
//     unchecked or launched an action (or group) of the bar; sent by the
//     bar after the checked state has been stored in the preferences;
//   - ActionSettingsChanged: the user validated the settings dialog with
//     OK or Apply; the element id is "ActionSettingsChanged".
// Dispatch reaches the handlers added to this emitter only, in the order
// they were added; an event whose arguments carry no origin gets the
// emitter as origin. Applications obtain the emitter from the editor's
// bar manager (ZORIKivVisualisationBarManager::GetEventEmitter).
//
// The OnAction... handlers re-send an event of their own kind carrying the
// emitter's Id (SetId), whatever the arguments they receive; no code of
// the library attaches them.
//
// Not supported: bubbling to other objects; class-level handlers.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORSYPEventFactory;
class ZORSYPEventHandler;
class ZORSYPEventHandlersSupport;
class ZORElecVisuSYPEventArgs;

class ZORElecVisuEventEmitter : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORElecVisuEventEmitter)
 public:
  ZORElecVisuEventEmitter();
  ZORElecVisuEventEmitter(const ZORElecVisuEventEmitter&) = delete;
  ZORElecVisuEventEmitter& operator=(const ZORElecVisuEventEmitter&) = delete;
  ~ZORElecVisuEventEmitter() override;

  // The same event object on every call; null when the factory is missing.
  static ZORSYPEvent* ActionChecked();
  static ZORSYPEvent* ActionUnchecked();
  static ZORSYPEvent* ActionLaunched();
  static ZORSYPEvent* ActionSettingsChanged();
  // The factory that makes the four events; the same on every call.
  static ZORSYPEventFactory* GetEventFactory();

  // The handler list's answer (S_OK when added or removed); 0 without a list.
  int AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag);
  int RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler);
  // 1 when dispatched, 0 otherwise (null arguments are reported).
  int Dispatch(ZORSYPEventArgs* i_pArgs);

  // The emitter's id (empty at first), which the events re-sent by the
  // OnAction... handlers carry as element id.
  ZORUnicodeString GetId() const { return _id; }
  void SetId(ZORUnicodeString& i_id) { _id = i_id; }

  // Handlers that re-send an event of their own kind (ActionChecked,
  // ActionUnchecked, ActionLaunched) through Dispatch, with the emitter's id as
  // element id; the sender and the arguments are not used. A failed dispatch is
  // reported.
  void OnActionChecked(ZORBaseUnknown* i_sender, ZORElecVisuSYPEventArgs* i_pArgs);
  void OnActionUnchecked(ZORBaseUnknown* i_sender, ZORElecVisuSYPEventArgs* i_pArgs);
  void OnActionLaunched(ZORBaseUnknown* i_sender, ZORElecVisuSYPEventArgs* i_pArgs);

 private:
  void _SendOwn(ZORSYPEvent* i_event);

  ZORSYPEventHandlersSupport* _pSupport;
  ZORUnicodeString _id;
};

using ZORElecVisuEventEmitter_var = ZORVar<ZORElecVisuEventEmitter>;
