// ZORKivEleVisuSettingsController: the settings dialog of a visualisation
// bar, and what it does when the user acts on it.
//
// AttachBar takes a reference on the bar, listens to the bar's emitter and
// builds the dialog, hidden: a resizable panel with a close button and the
// catalogue's title, kept when closed, whose content is a
// ZORKivElecVisuSettingsPanelContent. Launching the bar's action
// "ElecVisuSettings" shows it. OK applies every page, hides the dialog and
// emits ActionSettingsChanged through the bar's emitter; Apply does the
// same and leaves the dialog open; Cancel and closing the window cancel
// every page and hide the dialog. The controller is the dialog's father
// command and is never shown itself.
//
// Every handler between the controller, its dialog, the content and the
// bar's emitter holds the controller by weak reference; the controller
// owns the dialog and one reference on the bar, and on its destruction
// leaves the emitter, hides the dialog and has it destroyed (delayed).
//
// Internal: one per bar manager.
#pragma once

#include "ZORIKivVisualisationBarSettings.h"
#include "ZORKivElecVisuSettingsPanelContent.h"
#include "ZORSYPEventHandler.h"
#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORKivVisualisationBar;
class ZORSYPEventArgs;
class ZORVidFraPanel;

class ZORKivEleVisuSettingsController : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivEleVisuSettingsController)
 public:
  ZORKivEleVisuSettingsController();
  ~ZORKivEleVisuSettingsController() override;

  // The result of building the dialog.
  HRESULT AttachBar(ZORKivVisualisationBar* i_bar);
  // S_OK; E_FAIL for a null page or a page that the dialog refuses; the
  // failure of building the dialog when it had to be built.
  HRESULT AddSettingsPage(ZORIKivVisualisationBarSettings_var i_settings, const ZORUnicodeString& i_pageText,
                          const ZORUnicodeString& i_pageId);
  void HideSettingsDialog();

  void OnBarAction(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnSettingsValidated(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnSettingsCancelled(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

 private:
  // S_OK; E_FAIL when the dialog exists already or cannot be made.
  HRESULT BuildSettingsDialog();
  void _ListenToContent(ZORKivElecVisuSettingsPanelContent& io_content);
  void _EmitSettingsChanged();

  ZORVidFraPanel* _dialog = nullptr;
  ZORKivVisualisationBar* _bar = nullptr;
  ZORWeakRef<ZORKivElecVisuSettingsPanelContent> _content;
  ZORSYPEventHandler* _handler = nullptr;
};
