/*
 * Registers the panel and the gauge with tables of named properties and event handlers, and
 * implements the parts of both that do more than store a value. Setters that announce pass on the
 * same name the builder registered, so the two strings have to change together. The panel's
 * handlers, its filter setter and its template update also append to one shared string, which lets
 * a test compare the order of what happened.
 */
#include "ZORTestPanel.h"

#include "ZORSYPAnnounce.h"
#include "ZORSYPHandlerFactoryOf.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"

// Nothing here empties this string, so a test has to clear it before it compares, or entries of an
// earlier test are still in front.
std::string g_panelSpy;

ZOR_IMPLEMENT_CLASS(ZORTestPanel, ZORVidCtl, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORTestDerivedPanel, ZORTestPanel, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORTestGauge, ZORVidCtl, "ZORNull")

namespace {
// The handler type names differ on purpose: OnCaptionChanged takes the arguments of a property
// change, the other three the plain event arguments, and each string has to agree with the
// method's second parameter.
void BuildZORTestPanel(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Caption", "ZORUnicodeString", false, &ZORTestPanel::GetCaption,
                                            &ZORTestPanel::SetCaption);
  io_builder.SetProperties_ZORUnicodeString("Filter", "ZORUnicodeString", false, &ZORTestPanel::GetFilter,
                                            &ZORTestPanel::SetFilter);
  io_builder.SetProperties_int("AllChecked", "int", false, &ZORTestPanel::GetAllChecked, &ZORTestPanel::SetAllChecked);
  io_builder.SetProperties_int("Level", "int", false, &ZORTestPanel::GetLevel, &ZORTestPanel::SetLevel);
  // Registered with true and without a setter, which makes it the one read-only property of this
  // table.
  io_builder.SetProperties("SourceModel", "ZORBaseUnknown", true, &ZORTestPanel::GetSourceModel);
  io_builder.SetEventHandlers("OnOkPressed", "ZORSYPEventArgs", &ZORSYPHandlerFactoryOf<&ZORTestPanel::OnOkPressed>);
  io_builder.SetEventHandlers("OnFilterChanged", "ZORSYPEventArgs",
                              &ZORSYPHandlerFactoryOf<&ZORTestPanel::OnFilterChanged>);
  io_builder.SetEventHandlers("OnReturn", "ZORSYPEventArgs", &ZORSYPHandlerFactoryOf<&ZORTestPanel::OnReturn>);
  io_builder.SetEventHandlers("OnCaptionChanged", "ZORSYPPropertiesChangedEventArgs",
                              &ZORSYPHandlerFactoryOf<&ZORTestPanel::OnCaptionChanged>);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORTestPanel>, "ZORVidCtl");
}

void BuildZORTestGauge(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_int("Level", "int", false, &ZORTestGauge::GetLevel, &ZORTestGauge::SetLevel);
  io_builder.SetProperties("Ratio", "double", false, &ZORTestGauge::GetRatio, &ZORTestGauge::SetRatio);
  io_builder.SetProperties("Grade", "unsigned char", false, &ZORTestGauge::GetGrade, &ZORTestGauge::SetGrade);
  // Armed and Exact are both declared "bool", but Armed goes through int accessors and an int
  // field while Exact uses a real bool, so both C++ forms of such a property are covered.
  io_builder.SetProperties_int("Armed", "bool", false, &ZORTestGauge::GetArmed, &ZORTestGauge::SetArmed);
  io_builder.SetProperties("Exact", "bool", false, &ZORTestGauge::GetExact, &ZORTestGauge::SetExact);
  io_builder.SetProperties("Code", "ZORString", false, &ZORTestGauge::GetCode, &ZORTestGauge::SetCode);
  io_builder.SetProperties_ZORUnicodeString("Caption", "ZORUnicodeString", false, &ZORTestGauge::GetCaption,
                                            &ZORTestGauge::SetCaption);
  io_builder.SetProperties("Model", "ZORBaseUnknown", false, &ZORTestGauge::GetModel, &ZORTestGauge::SetModel);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORTestGauge>, "ZORVidCtl");
}
}  // namespace
// ZORTestDerivedPanel gets no builder of its own; its properties and handlers are those described
// for ZORTestPanel.
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORTestPanel, BuildZORTestPanel)
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORTestGauge, BuildZORTestGauge)

void ZORTestPanel::SetCaption(const ZORUnicodeString& i_caption) {
  ZORSYPSetAndAnnounce(this, _caption, i_caption, "Caption");
}

void ZORTestPanel::SetFilter(const ZORUnicodeString& i_filter) {
  // An equal text leaves before anything is stored, logged or announced. On an empty filter,
  // setting "ab" appends "Filter=ab;" and setting "ab" again adds nothing.
  if (_filter == i_filter) return;
  _filter = i_filter;
  // Stored and logged before the announcement, so code that reacts to it reads the new filter and
  // its own entries come after this one.
  g_panelSpy += "Filter=" + ZORUtf8(i_filter) + ";";
  ZOR_ANNOUNCE_PROPERTY(this, "Filter");
}

void ZORTestPanel::SetAllChecked(int i_state) { ZORSYPSetAndAnnounce(this, _allChecked, i_state, "AllChecked"); }

void ZORTestPanel::SetLevel(int i_level) {
  // Clamped before the field is touched, so an out-of-range value is neither stored nor announced:
  // -3 becomes 0, 14 becomes 10 and 7 stays 7.
  const int clamped = i_level < 0 ? 0 : (i_level > 10 ? 10 : i_level);
  ZORSYPSetAndAnnounce(this, _level, clamped, "Level");
}

ZORBaseUnknown* ZORTestPanel::GetSourceModel() {
  // The panel keeps the object in its own handle and returns that same one on later reads. The
  // caller gets a plain pointer without a reference of its own.
  if (!_sourceModel) _sourceModel = ZORNew<ZORBaseUnknown>();
  return _sourceModel.get();
}

void ZORTestPanel::OnOkPressed(ZORBaseUnknown* i_sender, ZORSYPEventArgs*) {
  // The cast is unchecked, so this handler may be connected only to events whose sender is a
  // ZORCommand, and the sender must not be null.
  g_panelSpy += "OnOkPressed(" + ZORStr(static_cast<ZORCommand*>(i_sender)->GetName()) + ");";
}

void ZORTestPanel::OnFilterChanged(ZORBaseUnknown*, ZORSYPEventArgs*) {
  // Logs the panel's filter at the moment the handler runs, not a value carried by the event.
  g_panelSpy += "OnFilterChanged(" + ZORUtf8(_filter) + ");";
}

void ZORTestPanel::OnCaptionChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs*) {
  g_panelSpy += "OnCaptionChanged;";
}

void ZORTestPanel::OnReturn(ZORBaseUnknown*, ZORSYPEventArgs*) { g_panelSpy += "OnReturn;"; }

void ZORTestPanel::TemplateDataUpdated() {
  ++templateUpdates;
  // Looked up again on each update because a new template may bring another button. The reference
  // is weak, so the panel does not keep a replaced button alive; "-" in the log means none was
  // found.
  okButton = TryRetrieveSypNamedObject("OkButton");
  g_panelSpy += std::string("TemplateDataUpdated(") + (okButton.IsAlive() ? "OkButton" : "-") + ");";
}

ZORString ZORTestPanel::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}

// Each class answers for level 0 and passes higher levels to its base, less one. Level 2 here
// becomes level 1 in ZORTestPanel and level 0 in ZORVidCtl.
ZORString ZORTestDerivedPanel::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORTestPanel::GetResourceFilename(i_level - 1);
}

// Of the gauge's setters, this one and SetCaption announce; the others just store the value.
void ZORTestGauge::SetLevel(int i_value) { ZORSYPSetAndAnnounce(this, level, i_value, "Level"); }

void ZORTestGauge::SetCaption(const ZORUnicodeString& i_value) {
  ZORSYPSetAndAnnounce(this, caption, i_value, "Caption");
}
