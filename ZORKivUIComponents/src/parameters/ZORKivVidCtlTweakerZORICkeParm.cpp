/*
 * Holds the knowledge parameter being edited with its limits, flags and colour, and offers them as
 * introspection properties. SetCkeParm changes the parameter while keeping an existing working
 * copy, whereas SetTweakerData discards copy and editor first. SetData is the entry for untyped
 * data and may take the limits from the parameter's own range. Setters of the parameter, limits
 * and flags store the value first and end in ZORSYPModifyEditedProperties, so the refresh sees the
 * new state.
 */
#include "ZORKivVidCtlTweakerZORICkeParm.h"

#include "ZORBoxingOfZORKivCkeParmLimits.h"
#include "ZORCallbackManager.h"
#include "ZORCkeSharedServices.h"
#include "ZORIVidParameterEditor.h"
#include "ZORKivColorCopy.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORKivVidCtlTweakerZORICkeParm, ZORVidCtlTweaker, "ZORNull")

namespace {
using Tweaker = ZORKivVidCtlTweakerZORICkeParm;

void BuildZORKivVidCtlTweakerZORICkeParm(ZORSYPMetaClassBuilder& io_builder) {
  // "TweakerData" and "CkeParm" read the same parameter and differ in writing: the first discards
  // the current editor, the second keeps a working copy in use.
  io_builder.SetProperties("TweakerData", "ZORICkeParm", false, &Tweaker::GetCkeParm, &Tweaker::SetTweakerDataProperty);
  io_builder.SetProperties("CkeParm", "ZORICkeParm", false, &Tweaker::GetCkeParm, &Tweaker::SetCkeParmProperty);
  io_builder.SetProperties("ParamEditor", "ZORVidWidget", true, &Tweaker::GetParamEditor);
  io_builder.SetProperties("Limits", "ZORKivCkeParmLimits", false, &Tweaker::GetLimitsProperty,
                           &Tweaker::SetLimitsProperty);
  io_builder.SetProperties("Color", "ZORVidColor", false, &Tweaker::GetColor, &Tweaker::SetColor);
  io_builder.SetProperties_int("AllowMeasureFlag", "int", false, &Tweaker::GetAllowMeasureFlagProperty,
                               &Tweaker::SetAllowMeasureFlagProperty);
  io_builder.SetProperties_int("AllowUnsetFlag", "int", false, &Tweaker::GetAllowUnsetFlagProperty,
                               &Tweaker::SetAllowUnsetFlagProperty);
  io_builder.SetProperties_ZORUnicodeString("ValueAsString", "ZORUnicodeString", true, &Tweaker::GetValueAsString);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Tweaker>, "ZORVidCtlTweaker");
}

// A non-null property value is taken only when it is a knowledge parameter.
bool IsKnowledgeParameter(ZORBaseUnknown* i_value) {
  // Looked up once, at the first call, and the result is kept, even a null one, which refuses each
  // value. The caller must rule out a null i_value, since it is dereferenced below.
  static const ZORMetaClass* const parmMeta = ZORMetaClassRegistry::Find("ZORICkeParm");
  return parmMeta && i_value->GetMetaObject()->IsAKindOf(parmMeta);
}

constexpr const char* StyleSheet = "ZORKivCommonUITweakers.sypstyle";
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivVidCtlTweakerZORICkeParm, BuildZORKivVidCtlTweakerZORICkeParm)

ZORKivVidCtlTweakerZORICkeParm::ZORKivVidCtlTweakerZORICkeParm() { SetStyleSheetName(StyleSheet); }

ZORKivVidCtlTweakerZORICkeParm::ZORKivVidCtlTweakerZORICkeParm(ZORCommand* i_father, const ZORString& i_name)
    : ZORVidCtlTweaker(i_father, i_name) {
  SetStyleSheetName(StyleSheet);
}

ZORKivVidCtlTweakerZORICkeParm::~ZORKivVidCtlTweakerZORICkeParm() {
  _DropEditor();
  _ReplaceWorkingCopy(nullptr);
}

void ZORKivVidCtlTweakerZORICkeParm::SetCkeParmProperty(ZORBaseUnknown* i_value) {
  if (!i_value) return SetCkeParm(nullptr);
  // An object of another kind is ignored and the current parameter stays; only null clears it.
  if (IsKnowledgeParameter(i_value)) SetCkeParm(ZORICkeParm_var(i_value));
}

void ZORKivVidCtlTweakerZORICkeParm::SetTweakerDataProperty(ZORBaseUnknown* i_value) {
  if (!i_value) return SetTweakerData(nullptr);
  if (IsKnowledgeParameter(i_value)) SetTweakerData(ZORICkeParm_var(i_value));
}

void ZORKivVidCtlTweakerZORICkeParm::SetCkeParm(const ZORICkeParm_var& i_parm) {
  // Compares identity, not value: setting the same parameter object again does nothing, even if
  // its value has changed.
  if (i_parm.get() == _parm.get()) return;
  _parm = i_parm;
  if (_workingCopy) {
    // The copy takes the new value while the tweaker does not know it, so
    // that its change notification publishes nothing.
    ZORICkeParm_var copy = std::exchange(_workingCopy, nullptr);
    // With a null parameter, or one without a value object, the copy keeps its former value.
    ZORICkeValue_var value = _parm ? _parm->GetValueObject() : nullptr;
    if (value) copy->SetValueObject(value);
    _workingCopy = copy;
    // Has to come after the working copy is put back, because the member passed here is null
    // during the value change above.
    ZORCkeSharedServices::PropagateParameterSubCharacteristics(
        _parm, _workingCopy, ZORCkeSharedServices::MinMax | ZORCkeSharedServices::AuthorizedValuesCharacteristic);
  } else {
    // Without a working copy there is nothing to update in place, so "ParamEditor" is announced
    // for its readers to fetch again.
    ZORKivIntrospection::AnnounceProperty(this, "ParamEditor");
  }
  ZORSYPModifyEditedProperties();
}

void ZORKivVidCtlTweakerZORICkeParm::SetTweakerData(const ZORICkeParm_var& i_parm) {
  _ReplaceWorkingCopy(nullptr);
  _DropEditor();
  // A new editor is built even for the current parameter.
  _parm = nullptr;
  // Clearing _parm above gets the current parameter past SetCkeParm's identity test. A null i_parm
  // equals the cleared member, so SetCkeParm returns at once.
  SetCkeParm(i_parm);
}

// The box holds a copy, so changing limits means setting the property again with another box.
ZORBaseUnknown_var ZORKivVidCtlTweakerZORICkeParm::GetLimitsProperty() const {
  return ZORBoxingOfZORKivCkeParmLimits::Box(_limits);
}

void ZORKivVidCtlTweakerZORICkeParm::SetLimitsProperty(ZORBoxingOfZORKivCkeParmLimits* i_limits) {
  // Null leaves the limits as they are; clearing them takes a box holding limits with nothing set.
  if (i_limits) SetLimits(i_limits->GetValue());
}

void ZORKivVidCtlTweakerZORICkeParm::SetLimits(const ZORKivCkeParmLimits& i_limits) {
  // Equal limits stop here, so setting them again neither touches the parameter nor announces
  // anything.
  if (i_limits.IsEqual(_limits)) return;
  _limits = i_limits;
  ApplyLimits(_parm, _limits);
  ZORKivIntrospection::AnnounceProperty(this, "Limits");
  ZORSYPModifyEditedProperties();
}

// Unlike SetLimits, the flag setters do not compare first: setting the same flag again still
// announces and refreshes.
void ZORKivVidCtlTweakerZORICkeParm::SetAllowMeasureFlag(const unsigned char& i_flag) {
  _allowMeasure = i_flag;
  ZORKivIntrospection::AnnounceProperty(this, "AllowMeasureFlag");
  ZORSYPModifyEditedProperties();
}

void ZORKivVidCtlTweakerZORICkeParm::SetAllowUnsetFlag(const unsigned char& i_flag) {
  _allowUnset = i_flag;
  ZORKivIntrospection::AnnounceProperty(this, "AllowUnsetFlag");
  ZORSYPModifyEditedProperties();
}

ZORVidColor ZORKivVidCtlTweakerZORICkeParm::GetColor() const { return ZORKivColorCopy(_color); }

void ZORKivVidCtlTweakerZORICkeParm::SetColor(ZORVidColor& i_color) {
  _color = i_color;
  ZORKivIntrospection::AnnounceProperty(this, "Color");
}

ZORUnicodeString ZORKivVidCtlTweakerZORICkeParm::GetValueAsString() const {
  return _parm ? _parm->GetValueText() : ZORUnicodeString();
}

ZORBaseUnknown_var ZORKivVidCtlTweakerZORICkeParm::GetData() {
  // Commits a pending edit first, so that the parameter returned is read after the editor has
  // handed over its input. Without an editor the parameter is returned as it stands.
  if (ZORIVidParameterEditor_var editor = _editor.Get()) editor->CommitEdition(0);
  return ZORBaseUnknown_var(_parm.get());
}

long ZORKivVidCtlTweakerZORICkeParm::SetData(const ZORBaseUnknown_var& i_data) {
  // Data that does not convert to a parameter is refused before any member changes.
  ZORICkeParm_var parm(i_data);
  if (!parm) return E_FAIL;
  // Comes before the limits are read, since _FillLimitsFrom takes the range from the manipulator
  // and does nothing without one.
  parm->GetOrCreateManipulator();
  // Limits set earlier win over the parameter's own range. Those filled here go straight into
  // _limits, without the ApplyLimits call and the announcement of SetLimits, as they come from the
  // parameter itself.
  if (_limits.IsNoLimit()) _FillLimitsFrom(parm->GetManipulator());
  SetCkeParm(parm);
  return S_OK;
}

// Bound kinds 1 and 3 are reachable, 2 and 4 not; any other kind is no bound.
void ZORKivVidCtlTweakerZORICkeParm::_FillLimitsFrom(const ZORIParmManipulator_var& i_manipulator) {
  if (!i_manipulator) return;
  double min = 0.0, max = 0.0;
  int minKind = 0, maxKind = 0;
  i_manipulator->GetRange(min, minKind, max, maxKind);
  auto reachable = [](int i_kind) { return i_kind == 1 || i_kind == 3; };
  auto bound = [&](int i_kind) { return reachable(i_kind) || i_kind == 2 || i_kind == 4; };
  // A minimum of 0 with kind 1 and a maximum of 10 with kind 4 give a range that includes 0 and
  // excludes 10. With kind 0 the bound stays unset, whatever number came with it.
  if (bound(minKind)) {
    _limits.SetMinValue(min);
    _limits.SetMinReachableFlag(reachable(minKind) ? 1 : 0);
  }
  if (bound(maxKind)) {
    _limits.SetMaxValue(max);
    _limits.SetMaxReachableFlag(reachable(maxKind) ? 1 : 0);
  }
}

void ZORKivVidCtlTweakerZORICkeParm::ZORSYPModifyEditedProperties() {
  ZORVidCtlTweaker::ZORSYPModifyEditedProperties();
}

ZORString ZORKivVidCtlTweakerZORICkeParm::GetResourceFilename(int i_level) const {
  // Each base level uses up one count, so level 1 becomes the base class's level 0.
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtlTweaker::GetResourceFilename(i_level - 1);
}
