// The editor side of ZORKivVidCtlTweakerZORICkeParm: the working copy, the
// host's editor (or the list control), the limits and the edits.
#include "ZORApplicationFrame.h"
#include "ZORCallbackManager.h"
#include "ZORCkeSharedServices.h"
#include "ZORIParmDictionary.h"
#include "ZORIParmEvents.h"
#include "ZORKivIntrospection.h"
#include "ZORKivVidCtlTweakerZORICkeParm.h"
#include "ZORMsgCatalog.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORVidGPLabel.h"

namespace {
// Held by every parameter editor made here; _MakeEditor only adds to these, ZORCkeNoMeasure when
// measures are not allowed and ZORCkeWithUnsetMenu when unsetting is.
constexpr unsigned int BaseEditorFlags =
    ZORCkeNoRename | ZORCkeNoLabel | ZORCkeNoRange | ZORCkeNoTolerance | ZORCkeNoFormula;

// Types derived from List count too, and a parameter without a type is taken as no list.
bool IsList(const ZORICkeParm_var& i_parm) {
  ZORICkeType_var type = i_parm->GetParmType();
  ZORICkeType_var list = ZORCkeGlobalFunctions::GetParmDictionary()->FindType("List");
  return type && type->IsaKindOf(list) == ZORCke::True;
}

// Kind of a bound: 0 not set, 3 reachable, 4 not reachable.
int BoundKind(unsigned char i_has, unsigned char i_reachable) { return !i_has ? 0 : i_reachable ? 3 : 4; }
}  // namespace

// Without a parameter or a factory the current editor is returned and nothing changes. Otherwise
// the working copy is replaced first, because both the list test and _MakeEditor read
// _workingCopy. Each successful call builds a new widget; _editor follows it only weakly.
ZORVidWidget* ZORKivVidCtlTweakerZORICkeParm::GetParamEditor() {
  if (!_parm) return _editor.Get();
  ZORIVidParameterEditorFactory_var factory(ZORApplicationFrame::GetFrame());
  if (!factory) return _editor.Get();
  _ReplaceWorkingCopy(_MakeWorkingCopy());
  if (!_workingCopy) return _editor.Get();
  ZORVidWidget* editor = IsList(_workingCopy) ? _MakeListControl() : _MakeEditor(factory);
  _editor = ZORWeakRef<ZORVidWidget>(editor);
  return editor;
}

// The editor works on this copy, so _parm keeps its value until OnCkeParmChanged carries an edit
// back.
ZORICkeParm_var ZORKivVidCtlTweakerZORICkeParm::_MakeWorkingCopy() const {
  ZORICkeParm_var copy = ZORParmDictionary::GetVolatileFactory()->CreateCopy(_parm, ZORCke::Boolean(0));
  if (!copy) return nullptr;
  // Must come before the limits: ApplyLimits leaves an unset parameter alone, so the tweaker's own
  // limits reach only a copy that has a value.
  if (_parm->IsSet() != ZORCke::True) copy->Unset();
  if (ZORIParmManipulator_var manipulator = _parm->GetManipulator()) {
    copy->SetManipulator(nullptr);
    copy->SetManipulator(manipulator);
  }
  // With no limits of its own, the tweaker lets the copy take the range and authorized values of
  // _parm.
  if (_limits.IsNoLimit())
    ZORCkeSharedServices::PropagateParameterSubCharacteristics(
        _parm, copy, ZORCkeSharedServices::MinMax | ZORCkeSharedServices::AuthorizedValuesCharacteristic);
  else
    ApplyLimits(copy, _limits);
  return copy;
}

// Stands in for an editor when the parameter is a list: it shows a message and subscribes to
// nothing, so OnCkeParmChanged is not reached from here.
ZORVidWidget* ZORKivVidCtlTweakerZORICkeParm::_MakeListControl() {
  const ZORUnicodeString text = ZORMsgCatalog::BuildMessage("DataInfo_Default", "CkeListNotSupported");
  // The tweaker (the father) owns both; the handles go with this scope.
  ZORVar<ZORVidCtl> control = ZORNew<ZORVidCtl>(this, "NotSupportedCtl");
  ZORVar<ZORVidGPLabel> label = ZORNew<ZORVidGPLabel>(control.get(), "NotSupportedLabel", 1);
  label->SetCropPolicy(2);
  label->SetTitle(text);
  control->SetShortHelp(text);
  return control.get();
}

ZORVidWidget* ZORKivVidCtlTweakerZORICkeParm::_MakeEditor(const ZORIVidParameterEditorFactory_var& i_factory) {
  unsigned int flags = BaseEditorFlags;
  if (!_allowMeasure) flags |= ZORCkeNoMeasure;
  if (_allowUnset) flags |= ZORCkeWithUnsetMenu;
  ZORVidWidget* editor =
      i_factory->CreateParameterEditor(this, "ParameterEditor", _workingCopy, flags, ZORUnicodeString());
  if (editor && ZORIVidParameterEditor_var(editor)) editor->SetRequestedMinimumDimension(ZORMathPoint2Df(0, 0));
  // A copy that does not offer ZORIParmEvents gets no subscription, and its edits then do not
  // reach _parm.
  if (ZORIParmEvents_var events = _workingCopy) {
    events->SetEventsActive(1);
    GetDefaultCallbackManager(_workingCopy)
        ->AddCallback(this, &ZORKivVidCtlTweakerZORICkeParm::OnCkeParmChanged, events->GetChangeNotification());
  }
  return editor;
}

// An earlier copy stays with the earlier editor; its edits no longer reach
// the tweaker.
void ZORKivVidCtlTweakerZORICkeParm::_ReplaceWorkingCopy(const ZORICkeParm_var& i_copy) {
  // Has to precede the assignment, since the callback manager is found through the old copy.
  if (_workingCopy) GetDefaultCallbackManager(_workingCopy)->RemoveSubscriberCallbacks(this);
  _workingCopy = i_copy;
}

// The reference is emptied at once although the widget is destroyed later, so GetParamEditor
// cannot hand out an editor that is on its way out.
void ZORKivVidCtlTweakerZORICkeParm::_DropEditor() {
  if (ZORVidWidget* editor = _editor.Get()) editor->RequestDelayedDestruction();
  _editor = ZORWeakRef<ZORVidWidget>();
}

void ZORKivVidCtlTweakerZORICkeParm::ApplyLimits(ZORICkeParm_var& io_parm, const ZORKivCkeParmLimits& i_limits) {
  if (!io_parm || io_parm->IsSet() != ZORCke::True) return;
  ZORIParmManipulator_var manipulator = io_parm->GetOrCreateManipulator();
  if (!manipulator) return;
  bool changed = false;
  if (i_limits.HasMinValue() || i_limits.HasMaxValue()) {
    // A minimum of 5 that is reachable, with no maximum, gives kinds 3 and 0; the same minimum
    // excluded gives 4 and 0. Kind 0 marks the other bound as not set, whatever value is passed
    // with it.
    manipulator->SetRange(i_limits.GetMinValue(), BoundKind(i_limits.HasMinValue(), i_limits.GetMinReachableFlag()),
                          i_limits.GetMaxValue(), BoundKind(i_limits.HasMaxValue(), i_limits.GetMaxReachableFlag()));
    changed = true;
  }
  if (i_limits.HasStepValue()) {
    manipulator->SetStep(i_limits.GetStepValue());
    changed = true;
  }
  // Handed back only after a range or step was written; empty limits leave the parameter's
  // manipulator unassigned.
  if (changed) io_parm->SetManipulator(manipulator);
}

// Carries an edit the other way, from working copy to _parm. _parm becomes a new object at each
// change, so a handle taken earlier keeps the older value.
void ZORKivVidCtlTweakerZORICkeParm::OnCkeParmChanged(const char*, void*, ZORNotification*, void*, int) {
  if (!_workingCopy) return;
  _parm = ZORParmDictionary::GetVolatileFactory()->CreateCopy(_workingCopy, ZORCke::Boolean(0));
  if (_parm) {
    _parm->SetManipulator(_workingCopy->GetManipulator());
    if (_workingCopy->IsSet() != ZORCke::True) _parm->Unset();
  }
  // Sent after _parm has its manipulator and set state, so that a listener reading it back finds
  // the edited value.
  OnInternalValueChanged(1);
  ZORKivIntrospection::AnnounceProperty(this, "CkeParm");
}
