// The length editor's parameter: the volatile copy it edits, the host's
// editor widget, the range, the typed value and the change callback.
#include "ZORApplicationFrame.h"
#include "ZORCallbackManager.h"
#include "ZORIParmAsStored.h"
#include "ZORIParmDictionary.h"
#include "ZORIParmEvents.h"
#include "ZORKivPointOnCurveLengthEditor.h"
#include "ZORMathPoint2Df.h"

namespace {
// The parameter must not be null. Types are compared by object with the dictionary's real type,
// and a parameter without a type counts as not real.
bool IsReal(const ZORICkeParm_var& i_parm) {
  const ZORICkeType_var type = i_parm->GetParmType();
  return type && type.get() == ZORParmDictionary::RealType().get();
}

// Clears a flag when the scope ends, however it ends.
struct FlagScope {
  // Holds a reference, so the flag must outlive the scope.
  explicit FlagScope(bool& io_flag) : flag(io_flag) { flag = true; }
  ~FlagScope() { flag = false; }
  bool& flag;
};
}  // namespace

long ZORKivPointOnCurveLengthEditor::SetParameterEditor(
    ZORUnicodeString i_title,  // NOLINT(performance-unnecessary-value-param): the Part's signature
    const ZORICkeParm_var& i_parm) {
  HRESULT result = E_FAIL;
  if (!i_parm) return result;
  // Dropped before the copy is tried: if that fails, the editor holds no parameter rather than the
  // previous one, and SetMinMax refuses to run.
  _editedParm = nullptr;
  const ZORICkeParmFactory_var factory = ZORParmDictionary::GetVolatileFactory();
  // The editor works on a copy, so that typing does not change the caller's parameter.
  const ZORICkeParm_var copy = factory ? factory->CreateCopy(i_parm, ZORCke::Boolean(0)) : ZORICkeParm_var();
  if (!copy) return result;
  _editedParm = copy;
  if (ZORIParmManipulator_var manipulator = copy->GetOrCreateManipulator()) {
    copy->SetManipulator(nullptr);
    copy->SetManipulator(manipulator);
    manipulator->SetStep(IsReal(copy) ? 0.1 : 1.0);
  }
  // The first call creates the widget; later ones keep it and only change its title and parameter.
  if (!_editableLengthWidget.Get()) {
    if (ZORIVidParameterEditorFactory_var editors = ZORApplicationFrame::GetFrame()) {
      ZORVidWidget* widget = editors->CreateParameterEditor(_father.Get(), "ZORKivParmEditor", copy,
                                                            ZORCkeLabel | ZORCkeNoCxtMenuEdit, i_title);
      // Only a widget that is also a parameter editor is kept, because later calls and SetMinMax
      // hand it the parameter through that interface.
      if (widget && ZORIVidParameterEditor_var(widget)) {
        widget->SetRequestedMinimumDimension(ZORMathPoint2Df(60, 10));
        SetEditableLengthWidget(widget);
      }
      result = S_OK;
    }
  } else if (ZORIVidParameterEditor_var editor = _editableLengthWidget.Get()) {
    editor->SetEditorTitle(i_title);
    result = editor->SetEditedParameter(copy);
  }
  // The old source goes first: _notificationSource holds a single one, and overwriting it would
  // lose the way to remove its callback.
  _Unsubscribe();
  _Subscribe(copy);
  return result;
}

void ZORKivPointOnCurveLengthEditor::_Unsubscribe() {
  if (!_notificationSource) return;
  GetDefaultCallbackManager(_notificationSource)->RemoveSubscriberCallbacks(this);
  _notificationSource = nullptr;
}

void ZORKivPointOnCurveLengthEditor::_Subscribe(const ZORICkeParm_var& i_parm) {
  const ZORIParmEvents_var events(i_parm);
  if (!events) return;
  void* source = nullptr;
  if (FAILED(events->QueryInterface(CLSID_ZORBaseUnknown, &source))) return;
  // Adopt takes over the reference that QueryInterface gave. The pointer is kept so that
  // _Unsubscribe asks for the callback manager with the same one.
  _notificationSource = ZORBaseUnknown_var::Adopt(static_cast<ZORBaseUnknown*>(source));
  events->SetEventsActive(1);
  GetDefaultCallbackManager(_notificationSource)
      ->AddCallback(this, &ZORKivPointOnCurveLengthEditor::OnCkeParmChanged, events->GetChangeNotification());
}

long ZORKivPointOnCurveLengthEditor::SetMinMax(double i_min, double i_max, double i_step) {
  ZORVidWidget* widget = _editableLengthWidget.Get();
  // Needs both the widget and the copy, so SetParameterEditor has to come before the range.
  if (!widget || !_editedParm) return E_FAIL;
  if (ZORIParmManipulator_var manipulator = _editedParm->GetOrCreateManipulator()) {
    _editedParm->SetManipulator(nullptr);
    _editedParm->SetManipulator(manipulator);
    manipulator->SetRange(i_min, 2, i_max, 2);
    manipulator->SetStep(i_step);
  }
  if (ZORIVidParameterEditor_var editor = widget) return editor->SetEditedParameter(_editedParm);
  return E_FAIL;
}

long ZORKivPointOnCurveLengthEditor::GetParameterEditedValue(double& o_value) {
  o_value = 0.0;
  const ZORIParmAsStored_var stored(_editedParm);
  if (!stored) return E_FAIL;
  o_value = stored->GetStoredValue();
  return S_OK;
}

// Valuing the copy from its own callback changes nothing when the value is
// the one it holds, and a change it does make comes back here while this
// call runs: the guard keeps that from going round again.
void ZORKivPointOnCurveLengthEditor::OnCkeParmChanged(const char*, void*, ZORNotification*, void*, int) {
  if (_inChangeCallback) return;
  const ZORIParmAsStored_var stored(_editedParm);
  if (!stored) return;
  // A listener may release the editor during LengthChanged. Declared before the guard, this
  // reference is let go after it, so the flag is cleared while the editor still exists.
  const ZORVar<ZORKivPointOnCurveLengthEditor> keep(this);
  const FlagScope inCallback(_inChangeCallback);
  double value = stored->GetStoredValue();
  // For a parameter that is not a real, the stored value is a thousand times the one SetRealValue
  // takes: 250 stored is set as 0.25.
  if (!IsReal(_editedParm)) value /= 1000.0;
  _editedParm->SetRealValue(value);
  // Sent with the guard still up, so a listener that changes the value does not start another
  // round.
  SendLengthChanged(this, nullptr);
}
