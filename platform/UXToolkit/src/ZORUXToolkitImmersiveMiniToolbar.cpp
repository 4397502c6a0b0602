/*
 * Keeps mini toolbars on one shared layer and turns user clicks into events. Group models are
 * gathered first, Build then makes one bundle per group, and Show opens the toolbar to clicks. A
 * click finds its element, updates its checked state where it has one, and goes out through the
 * proxy of the bundle that holds the element's id.
 */
#include "ZORUXToolkitImmersiveMiniToolbar.h"

#include "ZORUXToolkitEvent.h"
#include "ZORUXToolkitEventArgs.h"
#include "ZORUXToolkitInspector.h"
#include "ZORUXToolkitSeam.h"
#include "ZORUXToolkitUser.h"

ZOR_IMPLEMENT_CLASS(ZORUXToolkitImmersiveMiniToolbar, ZORUXToolkitAbstractComponent, "ZORNull")

namespace {
bool& AllocationRefused() {
  static bool refused = false;
  return refused;
}

// The layer over the 3D view that holds the toolbars.
ZORCommand& ImmersiveLayer() {
  static const ZORCommand_var layer = ZORNew<ZORCommand>(nullptr, "ZORUXToolkitImmersiveLayer");
  return *layer;
}
}  // namespace

ZORUXToolkitImmersiveMiniToolbar::~ZORUXToolkitImmersiveMiniToolbar() = default;

ZORUXToolkitImmersiveMiniToolbar* ZORUXToolkitImmersiveMiniToolbar::Allocate() {
  if (AllocationRefused()) return nullptr;
  // The layer, its father, holds the toolbar; the creator's reference goes.
  auto* toolbar = new ZORUXToolkitImmersiveMiniToolbar(&ImmersiveLayer());
  toolbar->Release();
  // The caller gets no reference of its own, so the pointer is good only while the layer or
  // another holder keeps the toolbar.
  return toolbar;
}

void ZORUXToolkitSeam::SetAllocationRefused(bool i_refused) { AllocationRefused() = i_refused; }

int ZORUXToolkitInspector::GetToolbarCount() { return ImmersiveLayer().GetChildCount(); }

ZORUXToolkitImmersiveMiniToolbar* ZORUXToolkitInspector::GetToolbar(int i_index) {
  return ZORSysDynamicCast<ZORUXToolkitImmersiveMiniToolbar>(ImmersiveLayer().GetChild(i_index));
}

ZORUXToolkitImmersiveMiniToolbar* ZORUXToolkitUser::FindShownToolbar(const ZORUnicodeString& i_elementId) {
  // When several shown toolbars hold the same id, the first in the layer's child order wins.
  for (int i = 0; i < ZORUXToolkitInspector::GetToolbarCount(); ++i)
    if (ZORUXToolkitImmersiveMiniToolbar* toolbar = ZORUXToolkitInspector::GetToolbar(i))
      if (toolbar->IsShown() && toolbar->HasElement(i_elementId)) return toolbar;
  return nullptr;
}

HRESULT ZORUXToolkitImmersiveMiniToolbar::AddGroupModel(const ZORUXToolkitInputGroupModel_var& i_model) {
  // Build reads the models once; a group added later would have no bundle, and _Send would drop
  // its events.
  if (_built) return E_FAIL;
  if (!i_model || !_AddElements(*i_model)) return E_INVALIDARG;
  _models.push_back(i_model);
  return S_OK;
}

HRESULT ZORUXToolkitImmersiveMiniToolbar::Build() {
  if (_built || IsDestructionRequested()) return E_FAIL;
  for (const auto& model : _models) {
    // The group's own id goes in with its actions, so that a click on a checkable group finds a
    // bundle too: group G with actions A and B gives a bundle holding G, A and B.
    std::vector<ZORUnicodeString> ids{model->GetGroup().id};
    for (const auto& action : model->GetActions()) ids.push_back(action.id);
    _bundles.push_back(ZORNew<ZORUXToolkitBundle>(model->GetGroup().id, std::move(ids)));
  }
  _built = true;
  return S_OK;
}

HRESULT ZORUXToolkitImmersiveMiniToolbar::Show() {
  if (!_built) return E_FAIL;
  _shown = true;
  return S_OK;
}

HRESULT ZORUXToolkitImmersiveMiniToolbar::Hide() {
  _shown = false;
  return S_OK;
}

bool ZORUXToolkitImmersiveMiniToolbar::_ClickAction(const ZORUnicodeString& i_elementId) {
  Element* element = _Find(i_elementId);
  if (!_shown || !element || !_IsUsable(*element)) return false;
  // An element that cannot be checked can only be launched; a group of that sort answers false
  // here.
  if (!element->decl.checkable)
    return element->decl.kind == ZORUXToolkitElementDecl::Kind::PushAction && _LaunchAction(i_elementId);
  // The state flips before the event goes out, so a handler that looks at the element sees the new
  // value. _Send comes last because its keepAlive ends with it: the toolbar may be gone on return.
  element->decl.checked = !element->decl.checked;
  _Send(element->decl.checked ? ZORUXToolkitEvent::ActionChecked() : ZORUXToolkitEvent::ActionUnchecked(), i_elementId);
  return true;
}

bool ZORUXToolkitImmersiveMiniToolbar::_LaunchAction(const ZORUnicodeString& i_elementId) {
  const Element* element = _Find(i_elementId);
  // ZORUXToolkitUser also calls this directly, so the checks made by _ClickAction are needed here
  // as well.
  if (!_shown || !element || !_IsUsable(*element) || element->decl.kind != ZORUXToolkitElementDecl::Kind::PushAction)
    return false;
  _Send(ZORUXToolkitEvent::ActionLaunched(), i_elementId);
  return true;
}

ZORUXToolkitBundle* ZORUXToolkitImmersiveMiniToolbar::_BundleOf(const ZORUnicodeString& i_elementId) const {
  for (const auto& bundle : _bundles)
    if (bundle->Holds(i_elementId)) return bundle.get();
  return nullptr;
}

void ZORUXToolkitImmersiveMiniToolbar::_Send(ZORSYPEvent* i_event, const ZORUnicodeString& i_elementId) {
  ZORUXToolkitBundle_var bundle(_BundleOf(i_elementId));
  if (!bundle || !i_event) return;
  // A handler may release the toolbar: it stays until the dispatch is over.
  ZORBaseUnknown_var keepAlive(this);
  auto args = ZORNew<ZORUXToolkitEventArgs>(i_event, i_elementId);
  args->SetOrigin(this);
  bundle->GetProxy()->Dispatch(args.get());
}
