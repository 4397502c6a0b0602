/*
 * Owns one visualisation toolbar and one settings controller for the editor and passes calls on to
 * them. CreateBar makes both and has to come first: until then the calls that return a result give
 * E_FAIL, showing and hiding do nothing, and there is no event emitter. Both objects are kept
 * until the manager is destroyed.
 */
#include "ZOREKivVisualisationBarManager.h"

#include "ZORInterfaceDictionary.h"
#include "ZORKivEleVisuSettingsController.h"
#include "ZORKivVisualisationBar.h"

ZOR_IMPLEMENT_CLASS(ZOREKivVisualisationBarManager, ZORIKivVisualisationBarManager, "ZORFrmEditor")

namespace {
// Entered at load: the two interfaces, and the manager as the extension
// of the editor (its late type) that provides the first one.
[[maybe_unused]] const bool zorBarManagerDeclared = [] {
  ZORInterfaceDictionary::Declare(ZORIKivVisualisationBarManager::ClassName(), IID_ZORIKivVisualisationBarManager);
  ZORInterfaceDictionary::Declare(ZORIKivVisualisationBarSettings::ClassName(), IID_ZORIKivVisualisationBarSettings);
  ZORInterfaceDictionary::Declare(ZOREKivVisualisationBarManager::MetaObject()->GetLateType(),
                                  IID_ZORIKivVisualisationBarManager, &ZORToCreateBOA<ZOREKivVisualisationBarManager>);
  // The value itself is not used; initialising the constant is what makes the declarations above
  // run.
  return true;
}();
}  // namespace

ZOREKivVisualisationBarManager::ZOREKivVisualisationBarManager() = default;

// Gives back the references held since CreateBar. Either pointer is null if CreateBar was never
// called.
ZOREKivVisualisationBarManager::~ZOREKivVisualisationBarManager() {
  if (_bar) _bar->Release();
  _bar = nullptr;
  if (_controller) _controller->Release();
  _controller = nullptr;
}

// Only the call that makes the bar can succeed. A later call keeps the existing bar, ignores the
// new name and IDs, and returns E_FAIL. The result tells only how CreateToolbar went, not whether
// a controller was made.
HRESULT ZOREKivVisualisationBarManager::CreateBar(ZORUnicodeString i_name, ZORListValZORUnicodeString i_groupIds,
                                                  ZORListValZORUnicodeString i_actionIds) {
  HRESULT rc = E_FAIL;
  if (!_bar) {
    _bar = new ZORKivVisualisationBar();
    rc = _bar->CreateToolbar(i_name, i_groupIds, i_actionIds);
  }
  if (!_controller) {
    _controller = new ZORKivEleVisuSettingsController();
    // The controller learns of the bar here, before AddSettingsPage can reach it.
    if (_bar) _controller->AttachBar(_bar);
  }
  return rc;
}

HRESULT ZOREKivVisualisationBarManager::AddSettingsPage(ZORIKivVisualisationBarSettings_var i_settings,
                                                        const ZORUnicodeString& i_pageText,
                                                        const ZORUnicodeString& i_pageId) {
  if (!_controller) return E_FAIL;
  return _controller->AddSettingsPage(i_settings, i_pageText, i_pageId);
}

HRESULT ZOREKivVisualisationBarManager::RestoreCheckedStates(ZORListValZORUnicodeString i_ids) {
  if (!_bar) return E_FAIL;
  return _bar->RestoreCheckedStates(i_ids);
}

HRESULT ZOREKivVisualisationBarManager::SetActionsChecked(ZORListValZORUnicodeString i_ids,
                                                          ZORListValZORBoolean i_states) {
  if (!_bar) return E_FAIL;
  return _bar->SetActionsChecked(i_ids, i_states);
}

// Hides the settings dialog along with the bar; ShowBar brings back only the bar.
void ZOREKivVisualisationBarManager::HideBar() {
  if (_bar) _bar->HideToolbar();
  if (_controller) _controller->HideSettingsDialog();
}

void ZOREKivVisualisationBarManager::ShowBar() {
  if (_bar) _bar->ShowToolbar();
}

// Callers must be ready for null, which they get before CreateBar.
ZORElecVisuEventEmitter* ZOREKivVisualisationBarManager::GetEventEmitter() {
  return _bar ? _bar->GetEventEmitter() : nullptr;
}
