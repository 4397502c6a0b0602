// The length editor: construction, template, events, buttons and the
// properties. The edited parameter is in ...LengthEditorParameter.cpp.
#include "ZORKivPointOnCurveLengthEditor.h"

#include "ZORCallbackManager.h"
#include "ZORCheck.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"

ZOR_IMPLEMENT_CLASS(ZORKivPointOnCurveLengthEditor, ZORVidCtl, "ZORNull")

namespace {
using Editor = ZORKivPointOnCurveLengthEditor;

// The property names must stay equal to the ones the setters pass to AnnounceProperty, as these
// are separate strings here: renaming a property means changing both places.
void BuildZORKivPointOnCurveLengthEditor(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties("EditableLengthWidget", "ZORVidWidget", false, &Editor::GetEditableLengthWidget,
                           &Editor::SetEditableLengthWidget);
  io_builder.SetProperties_int("LengthEditorVisibleFlag", "int", false, &Editor::GetLengthEditorVisibleFlag,
                               &Editor::SetLengthEditorVisibleFlag);
  io_builder.SetProperties_int("ReadOnlyLabelVisibleFlag", "int", false, &Editor::GetReadOnlyLabelVisibleFlag,
                               &Editor::SetReadOnlyLabelVisibleFlag);
  io_builder.SetProperties_int("LengthModeButtonVisibleFlag", "int", false, &Editor::GetLengthModeButtonVisibleFlag,
                               &Editor::SetLengthModeButtonVisibleFlag);
  io_builder.SetProperties_ZORUnicodeString("DistanceLabelText", "ZORUnicodeString", false,
                                            &Editor::GetDistanceLabelText, &Editor::SetDistanceLabelText);
  io_builder.SetEvents("EditingFinished", &Editor::EditingFinished);
  io_builder.SetEvents("CancelEdition", &Editor::CancelEdition);
  io_builder.SetEvents("LengthModeChanged", &Editor::LengthModeChanged);
  io_builder.SetEvents("LengthChanged", &Editor::LengthChanged);
  io_builder.SetEventHandlers("onOKButtonClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Editor::onOKButtonClicked>);
  io_builder.SetEventHandlers("onCancelButtonClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Editor::onCancelButtonClicked>);
  io_builder.SetEventHandlers("onLengthModeButtonClicked", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Editor::onLengthModeButtonClicked>);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Editor>, "ZORVidCtl");
}

// Like the handle's events, these are made once each and kept in a static by the functions below,
// with this class as their owner.
ZORSYPEvent* NewEditorEvent(const char* i_name) {
  return ZORKivIntrospection::NewEvent(ZORVidWidget::GetEventFactory(), i_name, 1, ZORSYPEventArgs::MetaObject(),
                                       ZORKivPointOnCurveLengthEditor::MetaObject());
}

// The same object, seen through whichever interface.
bool IsSameObject(ZORBaseUnknown* a, ZORBaseUnknown* b) {
  // Two interface pointers to one object can differ, so the objects behind them are compared. Two
  // nulls count as the same, a null and a widget do not.
  return (a ? a->GetImpl() : nullptr) == (b ? b->GetImpl() : nullptr);
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivPointOnCurveLengthEditor, BuildZORKivPointOnCurveLengthEditor)

ZORKivPointOnCurveLengthEditor* ZORKivPointOnCurveLengthEditor::CreateZORKivPointOnCurveLengthEditor(
    ZORUnicodeString i_title, ZORICkeParm_var& i_parm, ZORCommand* i_father, const ZORString& i_name) {
  // A parameter and a father are both required; a null one gives a null editor before anything is
  // built.
  if (!i_parm || !i_father) return nullptr;
  auto* editor = new ZORKivPointOnCurveLengthEditor(i_father, i_name);
  // Done after construction, since SetParameterEditor uses the _father set by the constructor as
  // the parent of the widget it creates.
  editor->SetParameterEditor(std::move(i_title), i_parm);
  return editor;
}

// Both constructors set up the style, so that an editor made without a father gets the same
// template. Here _father stays unset and no parameter is edited until SetParameterEditor is
// called.
ZORKivPointOnCurveLengthEditor::ZORKivPointOnCurveLengthEditor() { _SetUpStyle(); }

ZORKivPointOnCurveLengthEditor::ZORKivPointOnCurveLengthEditor(ZORCommand* i_father, const ZORString& i_name)
    : ZORVidCtl(i_father, i_name), _father(i_father) {
  _SetUpStyle();
}

// The callback manager holds this object as a subscriber: without the removal, a later change of
// the parameter would call an editor that no longer exists.
ZORKivPointOnCurveLengthEditor::~ZORKivPointOnCurveLengthEditor() { _Unsubscribe(); }

void ZORKivPointOnCurveLengthEditor::_SetUpStyle() {
  SetCustomStyle("ZORKivPointOnCurveLengthEditor.sypstyle", "Default", "");
  SetTemplateName("Default");
}

// Level 0 or below names this class, and each higher level is passed to the base lowered by one:
// level 1 here is the base's level 0.
ZORString ZORKivPointOnCurveLengthEditor::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}

void ZORKivPointOnCurveLengthEditor::TemplateDataUpdated() {}

ZORSYPEvent* ZORKivPointOnCurveLengthEditor::EditingFinished() {
  static ZORSYPEvent* const event = NewEditorEvent("EditingFinished");
  return event;
}

ZORSYPEvent* ZORKivPointOnCurveLengthEditor::CancelEdition() {
  static ZORSYPEvent* const event = NewEditorEvent("CancelEdition");
  return event;
}

ZORSYPEvent* ZORKivPointOnCurveLengthEditor::LengthModeChanged() {
  static ZORSYPEvent* const event = NewEditorEvent("LengthModeChanged");
  return event;
}

ZORSYPEvent* ZORKivPointOnCurveLengthEditor::LengthChanged() {
  static ZORSYPEvent* const event = NewEditorEvent("LengthChanged");
  return event;
}

void ZORKivPointOnCurveLengthEditor::SetEditableLengthWidget(ZORVidWidget* i_widget) {
  // Setting the same widget again, even through another interface, is dropped without an
  // announcement.
  if (IsSameObject(i_widget, _editableLengthWidget.Get())) return;
  _editableLengthWidget = i_widget;
  ZORKivIntrospection::AnnounceProperty(this, "EditableLengthWidget");
}

// Editor and read-only label take turns: a flag of 1 sets the label's flag to 0, and 0 sets it to
// 1. An unchanged flag returns early and leaves the label as it is, even if that was set on its
// own meanwhile.
void ZORKivPointOnCurveLengthEditor::SetLengthEditorVisibleFlag(int i_flag) {
  if (i_flag == _lengthEditorVisible) return;
  _lengthEditorVisible = i_flag;
  // The label is switched and announced first, but _lengthEditorVisible already holds the new
  // value, so a listener to the label's change reads both flags in step.
  SetReadOnlyLabelVisibleFlag(i_flag ? 0 : 1);
  ZORKivIntrospection::AnnounceProperty(this, "LengthEditorVisibleFlag");
}

// Does not touch the editor's flag in return, so the call from SetLengthEditorVisibleFlag cannot
// come back round, and the label can also be set by itself.
void ZORKivPointOnCurveLengthEditor::SetReadOnlyLabelVisibleFlag(int i_flag) {
  if (i_flag == _readOnlyLabelVisible) return;
  _readOnlyLabelVisible = i_flag;
  ZORKivIntrospection::AnnounceProperty(this, "ReadOnlyLabelVisibleFlag");
}

void ZORKivPointOnCurveLengthEditor::SetLengthModeButtonVisibleFlag(int i_flag) {
  if (i_flag == _lengthModeButtonVisible) return;
  _lengthModeButtonVisible = i_flag;
  ZORKivIntrospection::AnnounceProperty(this, "LengthModeButtonVisibleFlag");
}

void ZORKivPointOnCurveLengthEditor::SetDistanceLabelText(const ZORUnicodeString& i_text) {
  // An equal text is not announced, so refreshing the label with the same words costs the
  // listeners nothing.
  if (i_text == _distanceLabelText) return;
  _distanceLabelText = i_text;
  ZORKivIntrospection::AnnounceProperty(this, "DistanceLabelText");
}

// The arguments are held for the length of the dispatch. A failed dispatch is only reported, as
// the senders return nothing.
void ZORKivPointOnCurveLengthEditor::_Send(ZORSYPEvent* i_event) {
  ZORVar<ZORSYPEventArgs> pArgs = ZORNew<ZORSYPEventArgs>(i_event);
  if (!Dispatch(pArgs)) Check_TRUE_Failed__("Dispatch(pArgs)", __FILE__, __LINE__);
}

void ZORKivPointOnCurveLengthEditor::SendEditingFinished(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _Send(EditingFinished());
}
void ZORKivPointOnCurveLengthEditor::SendCancelEdition(ZORBaseUnknown*, ZORSYPEventArgs*) { _Send(CancelEdition()); }
void ZORKivPointOnCurveLengthEditor::SendLengthModeChanged(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _Send(LengthModeChanged());
}
void ZORKivPointOnCurveLengthEditor::SendLengthChanged(ZORBaseUnknown*, ZORSYPEventArgs*) { _Send(LengthChanged()); }

// The click is only passed on as EditingFinished: the value is neither read nor checked here,
// which leaves it to the listeners to fetch it with GetParameterEditedValue.
void ZORKivPointOnCurveLengthEditor::onOKButtonClicked(ZORBaseUnknown*, ZORSYPEventArgs*) {
  SendEditingFinished(this, nullptr);
}
// Nothing is put back here: the edited copy keeps its value, and the listeners decide what
// cancelling means.
void ZORKivPointOnCurveLengthEditor::onCancelButtonClicked(ZORBaseUnknown*, ZORSYPEventArgs*) {
  SendCancelEdition(this, nullptr);
}
// The event carries no mode, and neither the parameter nor the label is changed here; a listener
// has to supply those for the new mode.
void ZORKivPointOnCurveLengthEditor::onLengthModeButtonClicked(ZORBaseUnknown*, ZORSYPEventArgs*) {
  SendLengthModeChanged(this, nullptr);
}
