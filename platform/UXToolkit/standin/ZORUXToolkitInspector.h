// The stand-in's own, not the host's: what tests read of the UX toolkit:
// the toolbars on the immersive layer and the handlers of a bundle's proxy.
#pragma once

class ZORSYPEvent;
class ZORUXToolkitBundleProxy;
class ZORUXToolkitImmersiveMiniToolbar;

class ZORUXToolkitInspector {
 public:
  // The toolbars on the immersive layer (allocated, not yet destroyed).
  static int GetToolbarCount();
  // The toolbar at i_index (from 0), or null out of range.
  static ZORUXToolkitImmersiveMiniToolbar* GetToolbar(int i_index);
  // The handlers of the event that the proxy holds.
  static int GetHandlerCount(const ZORUXToolkitBundleProxy& i_proxy, ZORSYPEvent* i_event);
};
