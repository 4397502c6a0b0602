/*
 * Gives the visualisation suites a settings page, a spy that writes the bar's events down as text,
 * and a fixture that sets up and clears away each test's surroundings. The page's extension notes
 * its calls in g_visuPageJournal, which the fixture's constructor clears, so the journal holds
 * what was noted since the fixture was made. Store writes preferences as an earlier session would
 * have, and StoredLine and the spy find an element's line in a preference file by the same search.
 */
#include "ZORVisuTestSupport.h"

#include <filesystem>

#include "ZORDelayedDestruction.h"
#include "ZOREsbSettingSeam.h"
#include "ZOREsbSettingServices.h"
#include "ZORInterfaceDictionary.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORStringViews.h"
#include "ZORSysPreferenceRepository.h"
#include "ZORUXToolkitInspector.h"
#include "ZORVisuStatesText.h"

std::string g_visuPageJournal;

ZOR_IMPLEMENT_CLASS(ZORTestVisuSettingsPage, ZORVidCtl, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORETestVisuSettings, ZORAKivVisualisationBarSettings, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORVisuEventSpy, ZORBaseUnknown, "ZORNull")

namespace {
void BuildZORTestVisuSettingsPage(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Caption", "ZORUnicodeString", false, &ZORTestVisuSettingsPage::GetCaption,
                                            &ZORTestVisuSettingsPage::SetCaption);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORTestVisuSettingsPage>, "ZORVidCtl");
}

// The lambda runs during static initialisation, so the interface is declared for the page before a
// test body asks for it; the constant itself is not read.
[[maybe_unused]] const bool kPageSettingsDeclared = [] {
  ZORInterfaceDictionary::Declare("ZORTestVisuSettingsPage", IID_ZORIKivVisualisationBarSettings,
                                  &ZORToCreateBOA<ZORETestVisuSettings>);
  return true;
}();
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORTestVisuSettingsPage, BuildZORTestVisuSettingsPage)

HRESULT ZORETestVisuSettings::_Note(const char* i_what) {
  // The extension is declared above for ZORTestVisuSettingsPage, which the static_cast relies on.
  // Applying a page named Wires adds "Wires.Apply;".
  auto* page = static_cast<ZORCommand*>(GetImpl());
  g_visuPageJournal += ZORStr(page->GetName()) + "." + i_what + ";";
  return S_OK;
}

ZORIKivVisualisationBarSettings_var ZORMakeTestVisuPage(const char* i_name, ZORCommand* i_father) {
  const auto page = ZORNew<ZORTestVisuSettingsPage>(i_father, i_name);
  return ZORIKivVisualisationBarSettings_var(page.get());
}

void ZORVisuEventSpy::OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
  if (!i_args) {
    heard += "(no arguments)";
    return;
  }
  // Arguments of another class are still heard, with "?" in place of the element id.
  auto* args = dynamic_cast<ZORElecVisuSYPEventArgs*>(i_args);
  const std::string id = args ? ZORUtf8(args->GetElementId()) : "?";
  heard += std::string(i_args->GetEvent()->GetName().CastToCharPtr()) + "(" + id + ")";
  // Read inside the handler, so the note shows what the file held while the event was being sent,
  // not what was saved afterwards.
  if (!preferenceFile.empty()) {
    const std::string text = ZORReadWholeFile(preferenceFile);
    const auto at = text.find("\n" + id + " = ");
    heard +=
        at == std::string::npos ? "[not stored]" : "[" + text.substr(at + 1, text.find('\n', at + 1) - at - 1) + "]";
  }
  heard += ";";
  lastOrigin = i_args->GetOrigin();
}

void ZORVisuEventSpy::ListenTo(ZORElecVisuEventEmitter* i_emitter) {
  for (ZORSYPEvent* event :
       {ZORElecVisuEventEmitter::ActionChecked(), ZORElecVisuEventEmitter::ActionUnchecked(),
        ZORElecVisuEventEmitter::ActionLaunched(), ZORElecVisuEventEmitter::ActionSettingsChanged()})
    i_emitter->AddHandler(event, ZORSYPEventHandler::Create(this, &ZORVisuEventSpy::OnEvent), 0);
}

ZORVisuTest::ZORVisuTest() : _toolbarsBefore(ZORUXToolkitInspector::GetToolbarCount()) {
  // Set before the setting file is written, so that a path depending on XDG_CONFIG_HOME is
  // resolved inside _root.
  _env.Set("XDG_CONFIG_HOME", _root / "config");
  _env.Set("ZOR_RESOURCE_PATH", ZOR_TEST_VISUALISATION_DIR "/resources");
  WriteHostSetting("ComputeFromWire = 0\n");
  g_visuPageJournal.clear();
}

// Whatever the test made goes: delayed destructions are flushed, and the
// toolbars that the test left on the layer are destroyed.
ZORVisuTest::~ZORVisuTest() {
  // The members are destroyed after this body, so the environment and the temporary folder are
  // still in place while the toolbars go.
  ZORDelayedDestruction::Flush();
  while (ZORUXToolkitInspector::GetToolbarCount() > _toolbarsBefore) {
    // New toolbars are taken to stand after the old ones, and each flush to remove one: with 2
    // before and 4 now, index 2 is destroyed twice, the next toolbar having moved into its place.
    ZORUXToolkitInspector::GetToolbar(_toolbarsBefore)->RequestDelayedDestruction();
    ZORDelayedDestruction::Flush();
  }
}

std::string ZORVisuTest::PreferenceFile() const {
  return _root / "config" + "/ZORPlatform/ElectricalCommonUIPreference.prefs";
}

std::string ZORVisuTest::StoredLine(const std::string& i_key) const {
  const std::string text = ZORReadWholeFile(PreferenceFile());
  // The leading line break keeps a key from matching the tail of a longer one, and means that the
  // line must follow another. Without a closing line break the count exceeds what is left, and
  // substr takes the rest.
  const auto at = text.find("\n" + i_key + " = ");
  return at == std::string::npos ? std::string() : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

void ZORVisuTest::Store(std::initializer_list<std::pair<const char*, int>> i_values) {
  ZORSysPreferenceRepository* repository =
      ZORSysPreferenceRepository::GetPreferenceRepository("ElectricalCommonUIPreference");
  for (const auto& [key, value] : i_values) repository->WritePreference(key, &value, 1);
  // A failed save marks the test as failed but lets it run on.
  EXPECT_EQ(repository->SaveRepository(nullptr), S_OK);
}

void ZORVisuTest::WriteHostSetting(const std::string& i_text) {
  const std::string path = ZOREsbSettingSeam::GetSettingFilePath("Vorelux");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  ZORWriteWholeFile(path, i_text);
}

ZORUXToolkitImmersiveMiniToolbar* ZORVisuTest::LastToolbar() const {
  const int count = ZORUXToolkitInspector::GetToolbarCount();
  // Null when the test has made no toolbar, even if older ones are still on the layer.
  return count > _toolbarsBefore ? ZORUXToolkitInspector::GetToolbar(count - 1) : nullptr;
}

std::string ZORVisuTest::States(ZORUXToolkitImmersiveMiniToolbar* i_toolbar, std::initializer_list<const char*> i_ids) {
  return ZORVisuStatesText(i_toolbar, std::vector<const char*>(i_ids));
}
