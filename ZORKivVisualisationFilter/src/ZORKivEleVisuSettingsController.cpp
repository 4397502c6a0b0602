/*
 * Runs the settings dialog between the bar's emitter and the content panel. An ActionLaunched
 * event with the right element id shows the dialog; the panel's button events come back as calls
 * that apply or cancel the pages, and applied settings are announced through the same emitter. The
 * dialog is built once and afterwards only shown and hidden. The content is reached through a weak
 * reference, so each use asks for it again and copes with null.
 */
#include "ZORKivEleVisuSettingsController.h"

#include "ZORCheck.h"
#include "ZORElecVisuEventEmitter.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivElecVisuSettingsPanelContent.h"
#include "ZORKivVisualisationBar.h"
#include "ZORMsgCatalog.h"
#include "ZORSYP.h"
#include "ZORSYPEvent.h"
#include "ZORVidFraPanel.h"

ZOR_IMPLEMENT_CLASS(ZORKivEleVisuSettingsController, ZORVidCtl, "ZORNull")

namespace {
// The settings dialog: a panel of its own class, which adds nothing.
class ZORKivEleVisuSettingsDialog : public ZORVidFraPanel {
  ZOR_DECLARE_CLASS(ZORKivEleVisuSettingsDialog)
 public:
  using ZORVidFraPanel::ZORVidFraPanel;
};
}  // namespace
ZOR_IMPLEMENT_CLASS(ZORKivEleVisuSettingsDialog, ZORVidFraPanel, "ZORNull")

namespace {
ZORSYPEvent* const* BarEvents() {
  static ZORSYPEvent* const events[] = {
      ZORElecVisuEventEmitter::ActionLaunched(), ZORElecVisuEventEmitter::ActionChecked(),
      ZORElecVisuEventEmitter::ActionUnchecked(), ZORElecVisuEventEmitter::ActionSettingsChanged()};
  return events;
}
// Must equal the number of entries in BarEvents: the loops that add and remove the handler both
// run to it, so an entry beyond it would not be heard.
constexpr int kBarEventCount = 4;

template <class Method>
void Listen(ZORKivEleVisuSettingsController* i_controller, ZORVidWidget& io_source, ZORSYPEvent* i_event,
            Method i_method) {
  // The source keeps the handler; the handler holds the controller weakly.
  const ZORSYPEventHandler_var handler = ZORSYPEventHandler::Create(i_controller, i_method);
  io_source.AddHandler(i_event, handler.get(), 0);
}
}  // namespace

ZORKivEleVisuSettingsController::ZORKivEleVisuSettingsController() = default;

ZORKivEleVisuSettingsController::~ZORKivEleVisuSettingsController() {
  // The content belongs to the dialog, so the weak reference is dropped before the dialog goes.
  _content.Reset();
  if (_dialog) {
    // Destruction is only requested below and happens later, so the dialog is hidden now to leave
    // the screen at once.
    _dialog->SetVisibleFlag(0);
    _dialog->RequestDelayedDestruction();
    _dialog->Release();
    _dialog = nullptr;
  }
  if (_bar) {
    if (ZORElecVisuEventEmitter* emitter = _bar->GetEventEmitter()) {
      // Removal needs the very handler object that AttachBar added, which is why it is kept in a
      // field and released only after this loop.
      for (int i = 0; i < kBarEventCount; ++i) emitter->RemoveHandler(BarEvents()[i], _handler);
      // GetEventEmitter hands out a reference of its own, which is given back after each use.
      emitter->Release();
    }
    _bar->Release();
    _bar = nullptr;
  }
  if (_handler) _handler->Release();
  _handler = nullptr;
}

HRESULT ZORKivEleVisuSettingsController::AttachBar(ZORKivVisualisationBar* i_bar) {
  // The query is made for the reference it takes on the bar, which the destructor releases. Only
  // the first bar is kept; a later one is ignored.
  if (i_bar && !_bar) i_bar->QueryInterface(CLSID_ZORBaseUnknown, reinterpret_cast<void**>(&_bar));
  if (ZORElecVisuEventEmitter* emitter = _bar ? _bar->GetEventEmitter() : nullptr) {
    // One handler object serves all the bar events; Detach leaves its reference with the field.
    if (!_handler) _handler = ZORSYPEventHandler::Create(this, &ZORKivEleVisuSettingsController::OnBarAction).Detach();
    for (int i = 0; i < kBarEventCount; ++i) emitter->AddHandler(BarEvents()[i], _handler, 0);
    emitter->Release();
  }
  return BuildSettingsDialog();
}

HRESULT ZORKivEleVisuSettingsController::BuildSettingsDialog() {
  // A second dialog is refused. AddSettingsPage meets this when the dialog still stands but its
  // content is gone.
  if (_dialog) return E_FAIL;
  _dialog = new ZORKivEleVisuSettingsDialog(this, "ZORKivElecVisuSettingsDialog", 2, 0);
  _dialog->SetLifeCycle(2);
  _dialog->SetTitle(ZORMsgCatalog::BuildMessage("ZORKivElecVisuSettingsPanelContent", "ElecVisuSettingsPanel.Title",
                                                ZORListValZORUnicodeString(), ZORUnicodeString()));
  _dialog->SetCloseButtonFlag(1);
  _dialog->SetResizableFlag(1);
  const auto content = ZORNew<ZORKivElecVisuSettingsPanelContent>(_dialog, "ZORKivElecVisuSettingsPanelContent");
  if (content) {
    // Kept before listening starts, since the button handlers reach the pages through this
    // reference.
    _content = content.get();
    _dialog->SetApplicativeWidget(content.get());
    _ListenToContent(*content);
  }
  _dialog->SetVisibleFlag(0);
  return S_OK;
}

void ZORKivEleVisuSettingsController::_ListenToContent(ZORKivElecVisuSettingsPanelContent& io_content) {
  using Content = ZORKivElecVisuSettingsPanelContent;
  using Controller = ZORKivEleVisuSettingsController;
  Listen(this, io_content, Content::AllocationOKClicked(), &Controller::OnSettingsValidated);
  Listen(this, io_content, Content::AllocationCancelClicked(), &Controller::OnSettingsCancelled);
  // Closing the window by its own button takes the same path as Cancel, so edits on the pages are
  // not left pending.
  Listen(this, *_dialog, ZORVidFraWindow::Closed(), &Controller::OnSettingsCancelled);
  Listen(this, io_content, Content::AllocationApplyClicked(), &Controller::OnSettingsValidated);
}

HRESULT ZORKivEleVisuSettingsController::AddSettingsPage(
    ZORIKivVisualisationBarSettings_var
        i_settings,  // NOLINT(performance-unnecessary-value-param): the Part's signature
    const ZORUnicodeString& i_pageText, const ZORUnicodeString& i_pageId) {
  // Tested first, because the page is used further down even when the dialog did not take it.
  if (!i_settings) return E_FAIL;
  if (!_content.IsAlive())
    if (const HRESULT built = BuildSettingsDialog(); FAILED(built)) return built;
  if (!_content.IsAlive()) return S_OK;
  HRESULT added = E_FAIL;
  if (ZORKivElecVisuSettingsPanelContent* content = _content.Get())
    added = content->AddPage(i_settings, 0, i_pageText, i_pageId);
  // The page's texts come from its class's catalogue, whether or not a tab took it.
  ZORISYPIntrospectable_var introspectable(i_settings->GetImpl());
  ZORSYP::LoadResources(introspectable.get());
  // A page that the dialog refused is no success.
  return FAILED(added) ? added : S_OK;
}

void ZORKivEleVisuSettingsController::HideSettingsDialog() {
  if (_dialog) _dialog->SetVisibleFlag(0);
}

void ZORKivEleVisuSettingsController::OnBarAction(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
  if (!ZOR_CHECK_POINTER(i_args)) return;
  ZORSYPEvent* pEvent = i_args->GetEvent();
  if (!ZOR_CHECK_POINTER(pEvent)) return;
  // The handler hears all the bar events, including the ActionSettingsChanged that this controller
  // sends itself; those end here.
  if (pEvent != ZORElecVisuEventEmitter::ActionLaunched()) return;
  // The bar's arguments name the action; others cannot say which it was.
  auto* pBarArgs = dynamic_cast<ZORElecVisuSYPEventArgs*>(i_args);
  if (!ZOR_CHECK_POINTER(pBarArgs)) return;
  // Other launched actions belong to the application and leave the dialog as it is.
  if (pBarArgs->GetElementId() == ZORUnicodeString("ElecVisuSettings") && _dialog) _dialog->SetVisibleFlag(1);
}

void ZORKivEleVisuSettingsController::OnSettingsValidated(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
  if (!i_args || !_dialog) return;
  ZORSYPEvent* pEvent = i_args->GetEvent();
  ZORKivElecVisuSettingsPanelContent* content = _content.Get();
  if (pEvent == ZORKivElecVisuSettingsPanelContent::AllocationOKClicked()) {
    // Pages are applied before the change is announced, so a listener that reads the settings in
    // its handler finds the new ones.
    if (content) content->ApplyAllPages();
    _dialog->SetVisibleFlag(0);
  } else if (pEvent == ZORKivElecVisuSettingsPanelContent::AllocationApplyClicked()) {
    if (content) content->ApplyAllPages();
  } else {
    // An event other than OK or Apply changes nothing and must not be announced as a change.
    return;
  }
  _EmitSettingsChanged();
}

void ZORKivEleVisuSettingsController::_EmitSettingsChanged() {
  auto pArgs = ZORVar<ZORElecVisuSYPEventArgs>::Adopt(
      new ZORElecVisuSYPEventArgs(ZORElecVisuEventEmitter::ActionSettingsChanged(), "ActionSettingsChanged"));
  // Without a bar there is no emitter to speak through, so the pages stay applied but nobody is
  // told.
  if (!_bar) return;
  if (ZORElecVisuEventEmitter* emitter = _bar->GetEventEmitter()) {
    emitter->Dispatch(pArgs.get());
    emitter->Release();
  }
}

void ZORKivEleVisuSettingsController::OnSettingsCancelled(ZORBaseUnknown*, ZORSYPEventArgs*) {
  // The pages are cancelled while the content can still be reached; if it is gone, the dialog is
  // hidden all the same.
  if (ZORKivElecVisuSettingsPanelContent* content = _content.Get()) content->CancelAllPages();
  if (_dialog) _dialog->SetVisibleFlag(0);
}
