// Test support of the visualisation suites: an application's settings page
// (a control whose extension implements ZORIKivVisualisationBarSettings),
// a spy of the bar's events, and a fixture with a preference folder and
// the test bar's definition of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ZORAKivVisualisationBarSettings.h"
#include "ZORCheckLogCapture.h"
#include "ZORElecVisuEventEmitter.h"
#include "ZORElecVisuSYPEventArgs.h"
#include "ZORLists.h"
#include "ZORScopedEnvironment.h"
#include "ZORTestEnvironment.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUXToolkitInspector.h"
#include "ZORVidCtl.h"

// What the settings pages were told, in order: "Wires.Apply;Ratio.Cancel;".
extern std::string g_visuPageJournal;

// An application's settings page: a control with a text of its catalogue.
class ZORTestVisuSettingsPage : public ZORVidCtl {
  ZOR_DECLARE_CLASS(ZORTestVisuSettingsPage)
 public:
  ZORTestVisuSettingsPage() = default;
  ZORTestVisuSettingsPage(ZORCommand* i_father, const ZORString& i_name) : ZORVidCtl(i_father, i_name) {}
  ZORUnicodeString GetCaption() const { return _caption; }
  void SetCaption(const ZORUnicodeString& i_caption) { _caption = i_caption; }

 private:
  ZORUnicodeString _caption = "no caption";
};

// The page's settings interface, an extension of the page.
class ZORETestVisuSettings : public ZORAKivVisualisationBarSettings {
  ZOR_DECLARE_CLASS(ZORETestVisuSettings)
 public:
  HRESULT ApplySettings() override { return _Note("Apply"); }
  HRESULT CancelSettings() override { return _Note("Cancel"); }

 private:
  HRESULT _Note(const char* i_what);
};

// A new page and its settings interface.
ZORIKivVisualisationBarSettings_var ZORMakeTestVisuPage(const char* i_name, ZORCommand* i_father = nullptr);

// Hears the bar's events: "ActionChecked(ShowWireFilter);". With a file to
// watch, also notes what the file held for the element when the event came.
class ZORVisuEventSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORVisuEventSpy)
 public:
  void OnEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args);
  // Adds the spy to the emitter for the four events.
  void ListenTo(ZORElecVisuEventEmitter* i_emitter);

  std::string heard;
  std::string preferenceFile;  // the file whose line of the element is noted, if set
  ZORBaseUnknown* lastOrigin = nullptr;
};

// Each test has its own configuration folder (XDG_CONFIG_HOME) and finds
// the test bar's definition and page catalogue on the resource path.
class ZORVisuTest : public ::testing::Test {
 protected:
  ZORVisuTest();
  ~ZORVisuTest() override;

  std::string PreferenceFile() const;
  // The line of the key in the saved preference file ("ShowWireFilter = 1"),
  // or empty.
  std::string StoredLine(const std::string& i_key) const;
  // Writes the stored states as a session that saved them before.
  void Store(std::initializer_list<std::pair<const char*, int>> i_values);
  void WriteHostSetting(const std::string& i_text);
  // The toolbars made since the test began; the last one.
  ZORUXToolkitImmersiveMiniToolbar* LastToolbar() const;
  int NewToolbarCount() const { return ZORUXToolkitInspector::GetToolbarCount() - _toolbarsBefore; }
  // "A+ B- C+(off)" for the ids given: checked or not, and disabled.
  static std::string States(ZORUXToolkitImmersiveMiniToolbar* i_toolbar, std::initializer_list<const char*> i_ids);

  ZORTemporaryFolder _root;
  ZOREnvironmentGuard _env;
  ZORCheckLogCapture _checks;
  int _toolbarsBefore;
};

inline ZORListValZORUnicodeString ZORVisuList(std::initializer_list<const char*> i_ids) {
  ZORListValZORUnicodeString list;
  for (const char* id : i_ids) list.Append(id);
  return list;
}

inline const ZORListValZORUnicodeString kVisuGroups = ZORVisuList({"ElecVisuFilters", "ElecVisuTools"});
inline const ZORListValZORUnicodeString kVisuActions =
    ZORVisuList({"ShowSegmentFillingRatioFilter", "ShowWireFilter", "ShowBundleFilter", "ElecVisuSettings"});
