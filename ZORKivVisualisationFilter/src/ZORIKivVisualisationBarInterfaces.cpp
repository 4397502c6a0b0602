/*
 * Registers the two bar interfaces under their ids and gives their adapter classes a default body
 * for each method. A class derived from an adapter overrides what it supports and answers
 * E_NOTIMPL for the rest.
 */
#include "ZORAKivVisualisationBarManager.h"
#include "ZORAKivVisualisationBarSettings.h"

ZOR_IMPLEMENT_INTERFACE(ZORIKivVisualisationBarManager, ZORBaseUnknown, "{F59811EF-8130-4D01-B1CB-4BB46D6151F7}")
ZOR_IMPLEMENT_INTERFACE(ZORIKivVisualisationBarSettings, ZORBaseUnknown, "{4523BF40-CD48-4E84-9CE2-171ED787D69C}")
ZOR_IMPLEMENT_CLASS(ZORAKivVisualisationBarManager, ZORIKivVisualisationBarManager, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORAKivVisualisationBarSettings, ZORIKivVisualisationBarSettings, "ZORNull")

HRESULT ZORAKivVisualisationBarManager::CreateBar(ZORUnicodeString, ZORListValZORUnicodeString,
                                                  ZORListValZORUnicodeString) {
  return E_NOTIMPL;
}
HRESULT ZORAKivVisualisationBarManager::AddSettingsPage(ZORIKivVisualisationBarSettings_var, const ZORUnicodeString&,
                                                        const ZORUnicodeString&) {
  return E_NOTIMPL;
}
HRESULT ZORAKivVisualisationBarManager::RestoreCheckedStates(ZORListValZORUnicodeString) { return E_NOTIMPL; }
HRESULT ZORAKivVisualisationBarManager::SetActionsChecked(ZORListValZORUnicodeString, ZORListValZORBoolean) {
  return E_NOTIMPL;
}
// With no result to return, the defaults for hiding and showing simply do nothing.
void ZORAKivVisualisationBarManager::HideBar() {}
void ZORAKivVisualisationBarManager::ShowBar() {}
// Callers must expect null here and test the emitter before using it.
ZORElecVisuEventEmitter* ZORAKivVisualisationBarManager::GetEventEmitter() { return nullptr; }

// The dialog's walk over its pages ignores this result, so a page without ApplySettings does not
// keep later pages from being applied.
HRESULT ZORAKivVisualisationBarSettings::ApplySettings() { return E_NOTIMPL; }
HRESULT ZORAKivVisualisationBarSettings::RefreshSettings() { return E_NOTIMPL; }
HRESULT ZORAKivVisualisationBarSettings::CancelSettings() { return E_NOTIMPL; }
