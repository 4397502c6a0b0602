// ZORUXToolkitImmersiveMiniToolbar: the small toolbar that floats over the
// 3D view and shows groups of actions.
//
// Life: Allocate() makes a toolbar on the immersive layer, which holds it
// (the caller gets no reference of its own: it keeps a weak reference, or
// takes a reference for a longer use). The toolbar goes when its delayed
// destruction is flushed (RequestDelayedDestruction, then
// the stand-in's flush). Allocate gives null when the host is out of
// resources (the stand-in's seam: ZORUXToolkitSeam.h).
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
// state has changed, ActionLaunched for a push action. (The user's clicks:
// ZORUXToolkitUser.h.)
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

  // S_OK; E_INVALIDARG for a null model or one whose ids are taken in the
  // toolbar (nothing of it is added); E_FAIL once built.
  HRESULT AddGroupModel(const ZORUXToolkitInputGroupModel_var& i_model);
  // S_OK; E_FAIL when built already or when its destruction was requested.
  HRESULT Build();
  // Whether Build has succeeded.
  bool IsBuilt() const { return _built; }
  // S_OK; E_FAIL before Build.
  HRESULT Show();
  // S_OK, built or not.
  HRESULT Hide();
  // Whether the toolbar is shown, and the bundles that Build made (none
  // before it).
  bool IsShown() const { return _shown; }
  const std::vector<ZORUXToolkitBundle_var>& GetBundles() const { return _bundles; }

 private:
  friend class ZORUXToolkitUser;
  bool _ClickAction(const ZORUnicodeString& i_elementId);
  bool _LaunchAction(const ZORUnicodeString& i_elementId);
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
