/*
 * Keeps an immersive mini toolbar in step with checked states stored in a preference repository,
 * and passes its actions on to applications. CreateToolbar fills the toolbar from the group ids,
 * applies the stored states and hooks its events; from then on a click is stored first and then
 * sent through the bar's emitter. The methods get the toolbar through _Toolbar and must handle
 * null, before creation as well as after it has been discarded. Lists of ids and states are
 * indexed from 1.
 */
#include "ZORKivVisualisationBar.h"

#include "ZORElecVisuEventEmitter.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZOREsbSettingServices.h"
#include "ZORSYPEventHandler.h"
#include "ZORSysPreferenceRepository.h"
#include "ZORUXToolkitEvent.h"
#include "ZORUXToolkitEventArgs.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUXToolkitInputGroup.h"
#include "ZORUXToolkitProperty.h"
#include "ZORUXToolkitRegistry.h"

ZOR_IMPLEMENT_CLASS(ZORKivVisualisationBar, ZORCommand, "ZORNull")

namespace {
constexpr const char* kRepositoryName = "ElectricalCommonUIPreference";
constexpr const char* kFillingRatioAction = "ShowSegmentFillingRatioFilter";

ZORSysPreferenceRepository* Repository() {
  return ZORSysPreferenceRepository::GetPreferenceRepository(kRepositoryName);
}

// "Vorelux"/"ComputeFromWire"; 1 when it cannot be read.
int ComputeFromWire() {
  int value = 1;
  // Set again after a failure, in case the read changed the value before it failed.
  if (FAILED(ZOREsbSettingServices::ReadSetting("Vorelux", "ComputeFromWire", &value))) value = 1;
  return value;
}

template <class T>
void SetElementProperty(ZORUXToolkitImmersiveMiniToolbar& io_toolbar, const ZORUnicodeString& i_id,
                        const char* i_property, T i_value) {
  // The type named by the caller decides both the property type and the boxed value, so the two
  // always agree.
  io_toolbar._SetProperty(i_id, i_property, ZORUXToolkitRegistry::GetSYPPropertyType<T>(),
                          ZORUXToolkitRegistry::BoxPropertyValue(i_value));
}
}  // namespace

ZORKivVisualisationBar::ZORKivVisualisationBar() : _emitter(new ZORElecVisuEventEmitter()) {}

ZORKivVisualisationBar::~ZORKivVisualisationBar() {
  // The toolbar goes first; the emitter may outlive this bar if someone still holds a reference to
  // it.
  _DiscardToolbar();
  if (_emitter) _emitter->Release();
  _emitter = nullptr;
}

ZORUXToolkitImmersiveMiniToolbar* ZORKivVisualisationBar::_Toolbar() const {
  return ZORSysDynamicCast<ZORUXToolkitImmersiveMiniToolbar>(_toolbar.Get());
}

void ZORKivVisualisationBar::_DiscardToolbar() {
  if (ZORUXToolkitImmersiveMiniToolbar* toolbar = _Toolbar()) {
    // Destruction is delayed, so without Hide the old toolbar could remain visible next to a new
    // one.
    toolbar->Hide();
    toolbar->RequestDelayedDestruction();
  }
  _toolbar.Reset();
}

HRESULT ZORKivVisualisationBar::CreateToolbar(
    ZORUnicodeString i_name,                   // NOLINT(performance-unnecessary-value-param): the Part's signature
    ZORListValZORUnicodeString i_groupIds,     // NOLINT(performance-unnecessary-value-param): the Part's signature
    ZORListValZORUnicodeString i_actionIds) {  // NOLINT(performance-unnecessary-value-param): the Part's signature
  // Checked before the old toolbar is discarded, so a call with an empty name leaves the present
  // bar untouched.
  if (i_name.IsEmpty()) return E_FAIL;
  _DiscardToolbar();
  ZORUXToolkitImmersiveMiniToolbar* toolbar = ZORUXToolkitImmersiveMiniToolbar::Allocate();
  if (!toolbar) return E_FAIL;
  // Stored before the steps below, because RestoreCheckedStates finds the toolbar through this
  // field.
  _toolbar = toolbar;
  for (const ZORUnicodeString& groupId : i_groupIds)
    if (const auto model = ZORUXToolkitInputGroup::CreateInputGroupModel(i_name, groupId, 0))
      toolbar->AddGroupModel(model);
  _ApplyStoredActionStates(*toolbar, i_actionIds);
  const HRESULT rc = toolbar->Build();
  RestoreCheckedStates(i_groupIds);
  if (SUCCEEDED(rc)) toolbar->Show();
  // Hooked after the states are set, so setting them cannot come back through these handlers to be
  // stored and announced as user clicks.
  _HookEvents(*toolbar);
  return rc;
}

// Each action as stored; nothing at all when the stored states cannot be
// read (no repository), so the toolkit's own states stay.
void ZORKivVisualisationBar::_ApplyStoredActionStates(ZORUXToolkitImmersiveMiniToolbar& io_toolbar,
                                                      const ZORListValZORUnicodeString& i_actionIds) {
  const int computeFromWire = ComputeFromWire();
  ZORListValZORBoolean states;
  ReadCheckedStates(i_actionIds, states);
  // Three ids must have given three states. A missing repository gives none, and indexing the list
  // would then go wrong.
  if (states.Size() != i_actionIds.Size() || states.Size() < 1) return;
  for (int i = 1; i <= i_actionIds.Size(); ++i) {
    SetElementProperty<unsigned char>(io_toolbar, i_actionIds[i], ZORUXToolkitProperty::Checked, states[i]);
    // When the ratio is computed from the wire, this one action keeps its stored check but is
    // disabled. As an unreadable setting counts as 1, it is disabled in that case too.
    if (computeFromWire == 1 && i_actionIds[i] == ZORUnicodeString(kFillingRatioAction))
      SetElementProperty<bool>(io_toolbar, i_actionIds[i], ZORUXToolkitProperty::Enable, false);
  }
}

void ZORKivVisualisationBar::_HookEvents(ZORUXToolkitImmersiveMiniToolbar& io_toolbar) {
  using Method = void (ZORKivVisualisationBar::*)(ZORBaseUnknown*, ZORUXToolkitEventArgs*);
  const std::pair<ZORSYPEvent*, Method> hooks[] = {
      {ZORUXToolkitEvent::ActionChecked(), &ZORKivVisualisationBar::OnToolbarActionChecked},
      {ZORUXToolkitEvent::ActionUnchecked(), &ZORKivVisualisationBar::OnToolbarActionUnchecked},
      {ZORUXToolkitEvent::ActionLaunched(), &ZORKivVisualisationBar::OnToolbarActionLaunched}};
  for (const auto& [event, method] : hooks) {
    // An event the toolkit does not supply is passed over, and the other hooks are still made.
    if (!event) continue;
    for (const auto& bundle : io_toolbar.GetBundles())
      if (ZORUXToolkitBundleProxy* proxy = bundle->GetProxy()) {
        // The proxy keeps the handler; the handler holds the bar weakly.
        const ZORSYPEventHandler_var handler = ZORSYPEventHandler::Create(this, method);
        // Each proxy gets a handler for each event: two bundles with proxies and three events make
        // six.
        proxy->AddHandler(event, handler.get(), 0);
      }
  }
}

HRESULT ZORKivVisualisationBar::SetActionsChecked(ZORListValZORUnicodeString i_ids, ZORListValZORBoolean i_states) {
  ZORUXToolkitImmersiveMiniToolbar* toolbar = _Toolbar();
  if (!toolbar) return E_FAIL;
  // Tested before the loop, so lists of unequal length change neither the toolbar nor the
  // repository.
  if (i_ids.Size() != i_states.Size()) return E_INVALIDARG;
  for (int i = 1; i <= i_ids.Size(); ++i) {
    SetElementProperty<unsigned char>(*toolbar, i_ids[i], ZORUXToolkitProperty::Checked, i_states[i]);
    // Stored as well as shown, so the state is found again when the toolbar is next created.
    WriteCheckedState(i_ids[i], i_states[i]);
  }
  return S_OK;
}

HRESULT ZORKivVisualisationBar::RestoreCheckedStates(
    ZORListValZORUnicodeString i_ids) {  // NOLINT(performance-unnecessary-value-param): the Part's signature
  ZORSysPreferenceRepository* repository = Repository();
  ZORUXToolkitImmersiveMiniToolbar* toolbar = _Toolbar();
  if (!repository || !toolbar) return E_FAIL;
  for (const ZORUnicodeString& id : i_ids) {
    int value = -1;
    repository->ReadPreference(id.ToString(), &value, 1);
    // The start value -1 marks an id for which nothing usable was read. Such an element keeps its
    // present state rather than being unchecked.
    if (value == 1 || value == 0) SetElementProperty<bool>(*toolbar, id, ZORUXToolkitProperty::Checked, value == 1);
  }
  return S_OK;
}

HRESULT ZORKivVisualisationBar::ReadCheckedStates(
    ZORListValZORUnicodeString i_ids,  // NOLINT(performance-unnecessary-value-param): the Part's signature
    ZORListValZORBoolean& o_states) {
  ZORSysPreferenceRepository* repository = Repository();
  if (!repository) return E_FAIL;
  for (const ZORUnicodeString& id : i_ids) {
    int value = -1;
    repository->ReadPreference(id.ToString(), &value, 1);
    // One entry is appended per id, whatever was read, to keep both lists parallel: stored values
    // 1, 0 and an unread -1 become 1, 0, 0. The caller must pass an empty list, or the positions
    // no longer match.
    o_states.Append(value == 1 ? 1 : 0);
  }
  return S_OK;
}

HRESULT ZORKivVisualisationBar::WriteCheckedState(
    ZORUnicodeString i_id,  // NOLINT(performance-unnecessary-value-param): the Part's signature
    unsigned char i_state) {
  ZORSysPreferenceRepository* repository = Repository();
  if (!repository) return E_FAIL;
  // Only 1 counts as checked; a state of 2 would be stored as 0. Readers thus meet no values other
  // than 0 and 1 from here.
  const int value = i_state == 1 ? 1 : 0;
  repository->WritePreference(i_id.ToString(), &value, 1);
  // Saved on every write, so a list of five actions in SetActionsChecked saves five times.
  repository->SaveRepository(nullptr);
  return S_OK;
}

void ZORKivVisualisationBar::ShowToolbar() {
  if (ZORUXToolkitImmersiveMiniToolbar* toolbar = _Toolbar()) toolbar->Show();
}

void ZORKivVisualisationBar::HideToolbar() {
  if (ZORUXToolkitImmersiveMiniToolbar* toolbar = _Toolbar()) toolbar->Hide();
}

ZORElecVisuEventEmitter* ZORKivVisualisationBar::GetEventEmitter() {
  // The caller receives its own reference and must release it.
  if (_emitter) _emitter->AddRef();
  return _emitter;
}

void ZORKivVisualisationBar::_Emit(ZORSYPEvent* i_event, const ZORUnicodeString& i_elementId) {
  // The arguments live until this method ends; a handler that keeps them longer needs its own
  // reference.
  auto args = ZORVar<ZORElecVisuSYPEventArgs>::Adopt(new ZORElecVisuSYPEventArgs(i_event, i_elementId));
  if (_emitter) _emitter->Dispatch(args.get());
}

// The stored state comes first: the application may read it when it hears.
void ZORKivVisualisationBar::_StoreAndEmit(ZORUXToolkitEventArgs* i_args, int i_value, ZORSYPEvent* i_event) {
  if (!i_args) return;
  const ZORUnicodeString elementId = i_args->GetElementId();
  // A negative value means that the event has no checked state: the launched handler passes -1, so
  // nothing is written and only the event goes out.
  if (i_value >= 0) WriteCheckedState(elementId, static_cast<unsigned char>(i_value));
  _Emit(i_event, elementId);
}

void ZORKivVisualisationBar::OnToolbarActionChecked(ZORBaseUnknown*, ZORUXToolkitEventArgs* i_args) {
  _StoreAndEmit(i_args, 1, ZORElecVisuEventEmitter::ActionChecked());
}

void ZORKivVisualisationBar::OnToolbarActionUnchecked(ZORBaseUnknown*, ZORUXToolkitEventArgs* i_args) {
  _StoreAndEmit(i_args, 0, ZORElecVisuEventEmitter::ActionUnchecked());
}

void ZORKivVisualisationBar::OnToolbarActionLaunched(ZORBaseUnknown*, ZORUXToolkitEventArgs* i_args) {
  _StoreAndEmit(i_args, -1, ZORElecVisuEventEmitter::ActionLaunched());
}
