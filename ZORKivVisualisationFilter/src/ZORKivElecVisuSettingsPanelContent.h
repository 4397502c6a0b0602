// ZORKivElecVisuSettingsPanelContent: the content of the visualisation
// settings dialog: a tab control of the applications' settings pages and
// the OK, Cancel and Apply buttons.
//
// Its template ("ZORKivElecVisuSettingsPanelContent.sypstyle", style
// "Default") holds the tab control "ElecVisuTabs" and the push buttons
// "OKButton", "CancelButton" and "ApplyButton", bound to the handlers
// "OnOK", "OnCancel" and "OnApply"; the tab's "PageSwitched" calls
// "OnPageSwitch". The handlers raise the content's own events,
// "AllocationOKClicked", "AllocationCancelClicked",
// "AllocationApplyClicked" and "PageSwitch", which the settings controller
// listens to. Property "SelectedPageIndex" (int) follows the page that the
// user switched to (-1 until then).
//
// AddPage puts an application's page (a ZORVidCtl that implements
// ZORIKivVisualisationBarSettings) into a new tab page "<page id>TabPage"
// made under the dialog; ApplyAllPages and CancelAllPages walk the tabs in
// order and call ApplySettings or CancelSettings on every page that
// implements the interface.
//
// Internal: made by the settings controller.
#pragma once

#include "ZORIKivVisualisationBarSettings.h"
#include "ZORVidCtl.h"
#include "ZORWeakRef.h"

class ZORSYPEvent;
class ZORSYPEventArgs;
class ZORVidCtlTab;
class ZORVidFraPanel;

class ZORKivElecVisuSettingsPanelContent : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORKivElecVisuSettingsPanelContent)
 public:
  ZORKivElecVisuSettingsPanelContent();
  ZORKivElecVisuSettingsPanelContent(ZORCommand* i_father, const ZORString& i_name);
  ~ZORKivElecVisuSettingsPanelContent() override;

  static ZORSYPEvent* AllocationOKClicked();
  static ZORSYPEvent* AllocationCancelClicked();
  static ZORSYPEvent* AllocationApplyClicked();
  static ZORSYPEvent* PageSwitch();

  // S_OK; E_FAIL for a null page, an empty text or id, a dialog or tab
  // control that is not there, a page that is no ZORVidCtl, or a page
  // that the tab control refuses or that shows in a tab already (then no tab
  // page stays behind and the page's widget stays where it was).
  HRESULT AddPage(ZORIKivVisualisationBarSettings_var i_settings, unsigned char i_select, ZORUnicodeString i_pageText,
                  ZORUnicodeString i_pageId);
  void ApplyAllPages();
  void CancelAllPages();

  int GetSelectedPageIndex() const { return _selectedPageIndex; }
  // Ignored for a negative index or the current one; otherwise stored and
  // announced.
  void SetSelectedPageIndex(int i_index);

  void OnPageSwitch(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnOK(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnCancel(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  void OnApply(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);

  ZORString GetResourceFilename(int i_level) const override;
  void TemplateDataUpdated() override;

 private:
  void _Raise(ZORSYPEvent* i_event);
  static bool _IsShownInATab(const ZORVidCtl& i_widget, const ZORVidFraPanel& i_dialog);
  template <class Call>
  void _ForEachPage(Call i_call);

  int _selectedPageIndex = -1;
  ZORBaseUnknown_WR _parent;
  ZORVidCtlTab* _tab = nullptr;
};

using ZORKivElecVisuSettingsPanelContent_var = ZORVar<ZORKivElecVisuSettingsPanelContent>;
