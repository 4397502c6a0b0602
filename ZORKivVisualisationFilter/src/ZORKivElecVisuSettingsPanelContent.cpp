/*
 * Hosts application pages in the tabs of the settings dialog and turns button clicks into events
 * for the controller. The meta class built here ties the names used by the template to the
 * handlers, which raise the matching event on the panel itself; the controller answers by calling
 * back into ApplyAllPages or CancelAllPages. The tab control is known only after
 * TemplateDataUpdated has run, so AddPage fails before that and the walks over the pages do
 * nothing.
 */
#include "ZORKivElecVisuSettingsPanelContent.h"

#include "ZORCheck.h"
#include "ZORKivIntrospection.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidCtlTab.h"
#include "ZORVidCtlTabPage.h"
#include "ZORVidFraPanel.h"

ZOR_IMPLEMENT_CLASS(ZORKivElecVisuSettingsPanelContent, ZORVidCtl, "ZORNull")

namespace {
using Content = ZORKivElecVisuSettingsPanelContent;

// The strings are the names by which the template finds events, handlers and the property, so a
// renamed entry has to be renamed in the template too.
void BuildZORKivElecVisuSettingsPanelContent(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_int("SelectedPageIndex", "int", false, &Content::GetSelectedPageIndex,
                               &Content::SetSelectedPageIndex);
  io_builder.SetEvents("AllocationOKClicked", &Content::AllocationOKClicked);
  io_builder.SetEvents("AllocationCancelClicked", &Content::AllocationCancelClicked);
  io_builder.SetEvents("AllocationApplyClicked", &Content::AllocationApplyClicked);
  io_builder.SetEvents("PageSwitch", &Content::PageSwitch);
  io_builder.SetEventHandlers("OnPageSwitch", "ZORSYPEventArgs",
                              &ZORKivIntrospection::HandlerFactory<&Content::OnPageSwitch>);
  io_builder.SetEventHandlers("OnOK", "ZORSYPEventArgs", &ZORKivIntrospection::HandlerFactory<&Content::OnOK>);
  io_builder.SetEventHandlers("OnCancel", "ZORSYPEventArgs", &ZORKivIntrospection::HandlerFactory<&Content::OnCancel>);
  io_builder.SetEventHandlers("OnApply", "ZORSYPEventArgs", &ZORKivIntrospection::HandlerFactory<&Content::OnApply>);
  // Creation through the meta class needs the default constructor; a panel made that way has no
  // parent, and AddPage then returns E_FAIL.
  io_builder.CreateMetaClass(&ZORObjectModel::Create<Content>, "ZORVidCtl");
}

ZORSYPEvent* NewContentEvent(const char* i_name) {
  return ZORKivIntrospection::NewEvent(ZORVidWidget::GetEventFactory(), i_name, 2, ZORSYPEventArgs::MetaObject(),
                                       Content::MetaObject());
}
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORKivElecVisuSettingsPanelContent, BuildZORKivElecVisuSettingsPanelContent)

ZORKivElecVisuSettingsPanelContent::ZORKivElecVisuSettingsPanelContent() = default;

ZORKivElecVisuSettingsPanelContent::ZORKivElecVisuSettingsPanelContent(ZORCommand* i_father, const ZORString& i_name)
    : ZORVidCtl(i_father, i_name), _parent(i_father) {
  SetCustomStyle("ZORKivElecVisuSettingsPanelContent.sypstyle", "Default", ZORString());
}

ZORKivElecVisuSettingsPanelContent::~ZORKivElecVisuSettingsPanelContent() {
  _parent.Reset();
  if (_tab) _tab->Release();
  _tab = nullptr;
}

ZORSYPEvent* ZORKivElecVisuSettingsPanelContent::AllocationOKClicked() {
  // One object per event for the whole run: the controller compares against this pointer to tell
  // OK from Apply.
  static ZORSYPEvent* const event = NewContentEvent("AllocationOKClicked");
  return event;
}

ZORSYPEvent* ZORKivElecVisuSettingsPanelContent::AllocationCancelClicked() {
  static ZORSYPEvent* const event = NewContentEvent("AllocationCancelClicked");
  return event;
}

ZORSYPEvent* ZORKivElecVisuSettingsPanelContent::AllocationApplyClicked() {
  static ZORSYPEvent* const event = NewContentEvent("AllocationApplyClicked");
  return event;
}

ZORSYPEvent* ZORKivElecVisuSettingsPanelContent::PageSwitch() {
  static ZORSYPEvent* const event = NewContentEvent("PageSwitch");
  return event;
}

ZORString ZORKivElecVisuSettingsPanelContent::GetResourceFilename(int i_level) const {
  // Each class in the chain uses up one level: level 0 gives this class's name, level 1 asks
  // ZORVidCtl for its level 0, and so on.
  return i_level <= 0 ? ZORString(ClassName()) : ZORVidCtl::GetResourceFilename(i_level - 1);
}

void ZORKivElecVisuSettingsPanelContent::TemplateDataUpdated() {
  // The template can be applied again, so the tab control from the former round is let go before
  // the new one is looked up.
  if (_tab) _tab->Release();
  _tab = ZORSysDynamicCast<ZORVidCtlTab>(RetrieveSypNamedObject("ElecVisuTabs"));
  // The lookup result is kept beyond this call and so needs a reference, which the destructor
  // gives back.
  if (_tab) _tab->AddRef();
}

HRESULT ZORKivElecVisuSettingsPanelContent::AddPage(
    ZORIKivVisualisationBarSettings_var
        i_settings,  // NOLINT(performance-unnecessary-value-param): the Part's signature
    unsigned char i_select,
    ZORUnicodeString i_pageText,  // NOLINT(performance-unnecessary-value-param): the Part's signature
    ZORUnicodeString i_pageId) {  // NOLINT(performance-unnecessary-value-param): the Part's signature
  auto* dialog = ZORSysDynamicCast<ZORVidFraPanel>(_parent.Get());
  // Everything is checked before the tab page is made, so these failures leave nothing to undo.
  if (!i_settings || i_pageText.IsEmpty() || i_pageId.IsEmpty() || !dialog || !_tab) return E_FAIL;
  // The id becomes part of the widget's name: "Wires" gives "WiresTabPage".
  const ZORVidCtlTabPage_var page = ZORVidCtlTabPage::CreateTabPage(dialog, i_pageId.ToString() + "TabPage");
  if (!page) return E_FAIL;
  ZORVar<ZORVidCtl> pageContent(ZORSysDynamicCast<ZORVidCtl>(i_settings->GetImpl()));
  HRESULT rc = E_FAIL;
  // Noted before SetContent, which may move the widget under the new page, so that a refusal can
  // be undone.
  ZORCommand* formerFather = pageContent ? pageContent->GetFather() : nullptr;
  if (ZOR_CHECK_POINTER(pageContent) && !_IsShownInATab(*pageContent, *dialog) &&
      SUCCEEDED(page->SetContent(pageContent))) {
    rc = _tab->AddPage(i_pageId, i_pageText, page.get(), 0, 0, 0, 0);
    _tab->SetTextDisplayMode(0);
  }
  if (FAILED(rc)) {
    // A page that the tab control refused leaves nothing behind in the
    // dialog, and the application's widget goes back where it was.
    if (pageContent && page->GetContent() == pageContent.get()) pageContent->SetFather(formerFather);
    // By now the widget is back under its former father, so it does not go down with the page.
    page->RequestDelayedDestruction();
    return E_FAIL;
  }
  // The new tab is the last one: with three pages its index is 2.
  if (i_select) SetSelectedPageIndex(_tab->GetNbPage() - 1);
  return S_OK;
}

// True when the widget is the content of one of the dialog's tab pages
// already: one widget cannot show in two tabs.
bool ZORKivElecVisuSettingsPanelContent::_IsShownInATab(const ZORVidCtl& i_widget, const ZORVidFraPanel& i_dialog) {
  // All three must hold: the father is a tab page, that page belongs to this dialog, and the
  // widget is its actual content. A widget under a page of another dialog is therefore not refused
  // here.
  const auto* page = ZORSysDynamicCast<ZORVidCtlTabPage>(i_widget.GetFather());
  return page && page->GetFather() == &i_dialog && page->GetContent() == &i_widget;
}

// Calls i_call with each page's content, in tab order; stops at the first
// tab that has no page or content.
template <class Call>
void ZORKivElecVisuSettingsPanelContent::_ForEachPage(Call i_call) {
  if (!_tab) return;
  // Holds the tab control for the whole walk, since the calls run application code that might
  // replace or drop it.
  ZORVar<ZORVidCtlTab> tab(_tab);
  // The count is read again on each round, so a page removed during a call does not lead past the
  // end.
  for (int index = 0; index < tab->GetNbPage(); ++index) {
    ZORVidWidget* widget = tab->GetWidget(index);
    auto* page = ZORSysDynamicCast<ZORVidCtlTabPage>(widget);
    ZORVidWidget* content = page ? page->GetContent() : nullptr;
    // With a gap at index 2 of four tabs, only 0 and 1 are visited.
    if (!widget || !page || !content) return;
    ZORIKivVisualisationBarSettings_var settings(content);
    // Content without the interface is passed over and the walk goes on, unlike a tab with no
    // content.
    if (settings) i_call(*settings);
  }
}

void ZORKivElecVisuSettingsPanelContent::ApplyAllPages() {
  _ForEachPage([](ZORIKivVisualisationBarSettings& io_settings) { io_settings.ApplySettings(); });
}

void ZORKivElecVisuSettingsPanelContent::CancelAllPages() {
  _ForEachPage([](ZORIKivVisualisationBarSettings& io_settings) { io_settings.CancelSettings(); });
}

void ZORKivElecVisuSettingsPanelContent::SetSelectedPageIndex(int i_index) {
  // The index starts at -1, so the first switch to tab 0 still counts as a change.
  if (i_index < 0 || i_index == _selectedPageIndex) return;
  _selectedPageIndex = i_index;
  ZORKivIntrospection::AnnounceProperty(this, "SelectedPageIndex");
}

void ZORKivElecVisuSettingsPanelContent::_Raise(ZORSYPEvent* i_event) {
  // A handler may release the last outside reference to this panel; this one keeps it alive until
  // Dispatch has returned.
  ZORBaseUnknown_var keepAlive(this);
  auto pArgs = ZORNew<ZORSYPEventArgs>(i_event);
  if (!Dispatch(pArgs.get())) Check_TRUE_Failed__("Dispatch(pArgs)", __FILE__, __LINE__);
}

void ZORKivElecVisuSettingsPanelContent::OnPageSwitch(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) {
  auto* tab = ZORSysDynamicCast<ZORVidCtlTab>(i_sender);
  // A sender that is no tab control, or one with no current tab, raises nothing.
  if (!i_sender || !i_args || !tab || tab->GetCurrentIndex() < 0) return;
  // Stored before the event goes out, so a listener that asks for the selected page gets the new
  // one.
  SetSelectedPageIndex(tab->GetCurrentIndex());
  _Raise(PageSwitch());
}

void ZORKivElecVisuSettingsPanelContent::OnOK(ZORBaseUnknown*, ZORSYPEventArgs*) { _Raise(AllocationOKClicked()); }

void ZORKivElecVisuSettingsPanelContent::OnCancel(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _Raise(AllocationCancelClicked());
}

void ZORKivElecVisuSettingsPanelContent::OnApply(ZORBaseUnknown*, ZORSYPEventArgs*) {
  _Raise(AllocationApplyClicked());
}
