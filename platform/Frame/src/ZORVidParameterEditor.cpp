/*
 * Implements the parameter editor widget and its ZORIVidParameterEditor interface. Typed text
 * stays pending in the widget until CommitEdition passes it to the parameter's Valuate; spinning
 * and unsetting skip that stage and change the parameter at once. The interface is served by an
 * extension object that forwards its calls to the widget and is declared to the interface
 * dictionary at load.
 */
#include "ZORVidParameterEditor.h"

#include "ZORDialogUser.h"
#include "ZORIVidParameterEditor.h"
#include "ZORInterfaceDictionary.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_INTERFACE(ZORIVidParameterEditor, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F71}")
ZOR_IMPLEMENT_CLASS(ZORVidParameterEditor, ZORVidCtl, "ZORNull")

namespace {
// ZORIVidParameterEditor of a ZORVidParameterEditor, made on the first cast.
class ZORVidParameterEditorExtension : public ZORIVidParameterEditor {
  ZOR_DECLARE_CLASS(ZORVidParameterEditorExtension)
 public:
  HRESULT SetEditedParameter(const ZORICkeParm_var& i_parm) override { return _Editor()->SetEditedParameter(i_parm); }
  ZORICkeParm_var GetEditedParameter() const override { return _Editor()->GetEditedParameter(); }
  void SetEditorTitle(const ZORUnicodeString& i_title) override { _Editor()->SetEditorTitle(i_title); }
  ZORUnicodeString GetEditorTitle() const override { return _Editor()->GetEditorTitle(); }
  unsigned int GetEditorFlags() const override { return _Editor()->GetEditorFlags(); }
  HRESULT CommitEdition(int i_mode) override { return _Editor()->CommitEdition(i_mode); }

 private:
  // The cast is unchecked: it relies on the extension being declared below for
  // ZORVidParameterEditor alone.
  ZORVidParameterEditor* _Editor() const {
    return static_cast<ZORVidParameterEditor*>(const_cast<ZORVidParameterEditorExtension*>(this)->GetImpl());
  }
};

void BuildZORVidParameterEditor(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORVidParameterEditor>, "ZORVidCtl");
}

// Only the initializer matters: it runs the declaration during static initialization.
const bool declaredAtLoad = [] {
  ZORInterfaceDictionary::Declare("ZORVidParameterEditor", IID_ZORIVidParameterEditor,
                                  &ZORToCreateBOA<ZORVidParameterEditorExtension>);
  return true;
}();
}  // namespace

ZOR_IMPLEMENT_CLASS(ZORVidParameterEditorExtension, ZORIVidParameterEditor, "ZORNull")
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORVidParameterEditor, BuildZORVidParameterEditor)

ZORVidParameterEditor::ZORVidParameterEditor(ZORCommand* i_father, const ZORString& i_name, unsigned int i_flags)
    : ZORVidCtl(i_father, i_name), _flags(i_flags) {}

HRESULT ZORVidParameterEditor::SetEditedParameter(const ZORICkeParm_var& i_parm) {
  if (!i_parm) return E_INVALIDARG;
  _parm = i_parm;
  // Text typed for the previous parameter must not be committed to the new one.
  _hasPending = false;
  return S_OK;
}

HRESULT ZORVidParameterEditor::CommitEdition(int /*i_mode*/) {
  // Nothing typed counts as success, so Return in an untouched editor gives true.
  if (!_hasPending || !_parm) return S_OK;
  // Cleared before Valuate, so refused text is dropped too: the field shows the parameter's value
  // text again, and a second commit does nothing.
  _hasPending = false;
  return _parm->Valuate(_pending);
}

ZORUnicodeString ZORVidParameterEditor::_GetFieldText() const {
  if (_hasPending) return _pending;
  return _parm ? _parm->GetValueText() : ZORUnicodeString();
}

bool ZORVidParameterEditor::_HasUnsetMenu() const { return (_flags & ZORCkeWithUnsetMenu) != 0; }

// This flag works the other way round from the unset one: the menu is there unless the flag is
// set.
bool ZORVidParameterEditor::_HasMeasureMenu() const { return (_flags & ZORCkeNoMeasure) == 0; }

bool ZORVidParameterEditor::_Type(const ZORUnicodeString& i_text) {
  if (!ZORDialogUser::IsReachableByUser(*this) || !_parm) return false;
  _pending = i_text;
  _hasPending = true;
  return true;
}

bool ZORVidParameterEditor::_PressReturn() {
  if (!ZORDialogUser::IsReachableByUser(*this)) return false;
  return SUCCEEDED(CommitEdition(0));
}

bool ZORVidParameterEditor::_Spin(int i_clicks) {
  if (!ZORDialogUser::IsReachableByUser(*this) || !_parm) return false;
  const ZORIParmManipulator_var manipulator = _parm->GetManipulator();
  double step = 0.0;
  if (!manipulator || manipulator->GetStep(step) != ZORCke::True) return false;
  // Steps count from the parameter's value, not from pending text: a value of 10, a step of 0.5
  // and -3 clicks give 8.5.
  const double value = _parm->GetRealValue() + i_clicks * step;
  if (FAILED(manipulator->CheckTypedValue(value))) return false;
  // Dropped only once the new value has passed the check; a refused spin leaves the typed text in
  // the field.
  _hasPending = false;
  return SUCCEEDED(_parm->SetRealValue(value));
}

bool ZORVidParameterEditor::_ChooseUnset() {
  if (!ZORDialogUser::IsReachableByUser(*this) || !_HasUnsetMenu() || !_parm) return false;
  _hasPending = false;
  _parm->Unset();
  return true;
}
