/*
 * Builds a settings page from check boxes and text fields and keeps, by part name, the state
 * applied last. AddCheck and AddField record the starting values, Apply replaces them with what
 * the parts show, and Cancel writes them back into the parts. Callers of the settings interface
 * reach the page through a small extension class, declared during static initialisation, that
 * forwards to Apply and Cancel.
 */
#include "ZORKivGallerySettingsPage.h"

#include "ZORAKivVisualisationBarSettings.h"
#include "ZORGalleryProperties.h"
#include "ZORInterfaceDictionary.h"
#include "ZORSYPBoxing.h"
#include "ZORStringViews.h"
#include "ZORVidCheckBox.h"
#include "ZORVidEditor.h"

ZOR_IMPLEMENT_CLASS(ZORKivGallerySettingsPage, ZORVidCtl, "ZORNull")

namespace {

class ZORKivGallerySettings : public ZORAKivVisualisationBarSettings {
  ZOR_DECLARE_CLASS(ZORKivGallerySettings)
 public:
  HRESULT ApplySettings() override {
    // When the implementation is not this page the cast gives null: nothing happens, and S_OK is
    // returned all the same.
    if (auto* page = ZORSysDynamicCast<ZORKivGallerySettingsPage>(GetImpl())) page->Apply();
    return S_OK;
  }
  HRESULT CancelSettings() override {
    if (auto* page = ZORSysDynamicCast<ZORKivGallerySettingsPage>(GetImpl())) page->Cancel();
    return S_OK;
  }
};

// The constant exists for its initialiser, which declares the extension before the page is used.
[[maybe_unused]] const bool kSettingsDeclared = [] {
  ZORInterfaceDictionary::Declare("ZORKivGallerySettingsPage", IID_ZORIKivVisualisationBarSettings,
                                  &ZORToCreateBOA<ZORKivGallerySettings>);
  return true;
}();

// The state of a part: its check state, else its text.
std::string StateOf(ZORCommand* i_part) {
  const ZORGalleryProperties properties(i_part);
  return properties.Has("CheckState") ? properties.Text("CheckState") : properties.Text("Text");
}

}  // namespace

ZOR_IMPLEMENT_CLASS(ZORKivGallerySettings, ZORAKivVisualisationBarSettings, "ZORNull")

void ZORKivGallerySettingsPage::AddCheck(const char* i_name, const char* i_title, int i_checked) {
  auto box = ZORNew<ZORVidCheckBox>(this, i_name);
  box->SetTitle(i_title);
  box->SetCheckState(i_checked);
  // Recorded at once, so a Cancel before the first Apply returns to the starting state.
  _applied[i_name] = std::to_string(i_checked);
}

void ZORKivGallerySettingsPage::AddField(const char* i_name, const char* i_text) {
  auto field = ZORNew<ZORVidEditor>(this, i_name);
  field->SetText(i_text);
  _applied[i_name] = i_text;
}

void ZORKivGallerySettingsPage::Apply() {
  for (int index = 0; index < GetChildCount(); ++index)
    _applied[ZORStr(GetChild(index)->GetName())] = StateOf(GetChild(index));
}

void ZORKivGallerySettingsPage::Cancel() {
  for (int index = 0; index < GetChildCount(); ++index) {
    ZORCommand* part = GetChild(index);
    const auto applied = _applied.find(ZORStr(part->GetName()));
    // A child that was neither added by the two methods above nor seen by Apply has no record and
    // is left as it is.
    if (applied == _applied.end()) continue;
    ZORISYPIntrospectable_var properties(part);
    if (ZORGalleryProperties(part).Has("CheckState"))
      properties->SetProperty("CheckState", ZORBoxingOfint::Box(applied->second == "1" ? 1 : 0));
    else
      properties->SetProperty("Text", ZORBoxingOfZORUnicodeString::Box(ZORFromUtf8(applied->second)));
  }
}

std::string ZORKivGallerySettingsPage::Applied() const {
  std::string text;
  // The map is ordered by name, so the text does not depend on the order in which the parts were
  // added.
  for (const auto& [name, value] : _applied)
    text.append(text.empty() ? "" : ", ").append(name).append("=").append(value);
  return text;
}
