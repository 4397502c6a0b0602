// ZORUXToolkitImmersiveMiniToolbar: the small toolbar that floats over the
// 3D view and shows groups of actions.
//
// Life: Allocate() makes a toolbar on the immersive layer, which holds it
// (the caller gets no reference of its own: it keeps a weak reference, or
// takes a reference for a longer use). The toolbar goes when its delayed
// destruction is flushed (RequestDelayedDestruction, then
// ZORDelayedDestruction::Flush). Allocation is a seam: while
// SetAllocationRefused(true) holds (ZORScopedToolbarAllocationFailure for
// a scope), Allocate gives null, as a host out of resources would.
//
// Building: AddGroupModel takes the models of its groups
// (ZORUXToolkitInputGroup), whose elements can be given properties at once
// (_SetProperty, see ZORUXToolkitAbstractComponent); Build makes one
// bundle per group, in the order the models came, each with its proxy
// (GetBundles); Show and Hide toggle its visibility once built.
//
// Events: the user's acts are sent through the proxy of the bundle that
// holds the element, with ZORUXToolkitEventArgs naming it and the toolbar
// as origin: ActionChecked / ActionUnchecked after a checkable element's
// state has changed, ActionLaunched for a push action.
//
// User simulation (what a user can do, for tests and demos):
//   - ClickAction(id): clicks an element: a checkable one (a check action,
//     a checkable group) toggles and sends ActionChecked or
//     ActionUnchecked; a push action sends ActionLaunched;
//   - LaunchAction(id): launches a push action (false for other elements);
// both give false and do nothing when the toolbar is not shown, the id is
// unknown, the element (or its group) is disabled, or the element is a
// group that cannot be checked. FindShownToolbar(id) finds the shown
// toolbar that holds an element, as the user finds it on screen.
//
// Not supported: layout and painting; removing groups once built.
#pragma once

#include <vector>

#include "ZORUXToolkitAbstractComponent.h"
#include "ZORUXToolkitBundle.h"

class ZORUXToolkitImmersiveMiniToolbar : public ZORUXToolkitAbstractComponent {
  ZOR_DECLARE_CLASS(ZORUXToolkitImmersiveMiniToolbar)
 public:
  ~ZORUXToolkitImmersiveMiniToolbar() override;

  // A new, empty, hidden toolbar held by the immersive layer; null when
  // the allocation is refused.
  static ZORUXToolkitImmersiveMiniToolbar* Allocate();
  static void SetAllocationRefused(bool i_refused);
  // The toolbars on the immersive layer (allocated, not yet destroyed).
  static int GetToolbarCount();
  static ZORUXToolkitImmersiveMiniToolbar* GetToolbar(int i_index);
  static ZORUXToolkitImmersiveMiniToolbar* FindShownToolbar(const ZORUnicodeString& i_elementId);

  // S_OK; E_INVALIDARG for a null model or one whose ids are taken in the
  // toolbar (nothing of it is added); E_FAIL once built.
  HRESULT AddGroupModel(const ZORUXToolkitInputGroupModel_var& i_model);
  // S_OK; E_FAIL when built already or when its destruction was requested.
  HRESULT Build();
  bool IsBuilt() const { return _built; }
  // S_OK; E_FAIL before Build.
  HRESULT Show();
  HRESULT Hide();
  bool IsShown() const { return _shown; }
  const std::vector<ZORUXToolkitBundle_var>& GetBundles() const { return _bundles; }

  bool ClickAction(const ZORUnicodeString& i_elementId);
  bool LaunchAction(const ZORUnicodeString& i_elementId);

 private:
  // Only Allocate makes toolbars, each on the layer.
  explicit ZORUXToolkitImmersiveMiniToolbar(ZORCommand* i_layer) : ZORUXToolkitAbstractComponent(i_layer) {}
  ZORUXToolkitBundle* _BundleOf(const ZORUnicodeString& i_elementId) const;
  void _Send(ZORSYPEvent* i_event, const ZORUnicodeString& i_elementId);

  std::vector<ZORUXToolkitInputGroupModel_var> _models;
  std::vector<ZORUXToolkitBundle_var> _bundles;
  bool _built = false;
  bool _shown = false;
};

using ZORUXToolkitImmersiveMiniToolbar_var = ZORVar<ZORUXToolkitImmersiveMiniToolbar>;

// Refuses toolbar allocations for one scope (tests).
class ZORScopedToolbarAllocationFailure {
 public:
  ZORScopedToolbarAllocationFailure() { ZORUXToolkitImmersiveMiniToolbar::SetAllocationRefused(true); }
  ~ZORScopedToolbarAllocationFailure() { ZORUXToolkitImmersiveMiniToolbar::SetAllocationRefused(false); }
  ZORScopedToolbarAllocationFailure(const ZORScopedToolbarAllocationFailure&) = delete;
  ZORScopedToolbarAllocationFailure& operator=(const ZORScopedToolbarAllocationFailure&) = delete;
};
