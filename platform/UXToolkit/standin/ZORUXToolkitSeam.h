// The stand-in's own, not the host's: the seam of toolbar allocation
// (ZORUXToolkitImmersiveMiniToolbar::Allocate). While SetAllocationRefused(true)
// holds (ZORScopedToolbarAllocationFailure for a scope), Allocate gives
// null, as a host out of resources would.
#pragma once

class ZORUXToolkitSeam {
 public:
  static void SetAllocationRefused(bool i_refused);
};

// Refuses toolbar allocations for one scope (tests).
class ZORScopedToolbarAllocationFailure {
 public:
  ZORScopedToolbarAllocationFailure() { ZORUXToolkitSeam::SetAllocationRefused(true); }
  ~ZORScopedToolbarAllocationFailure() { ZORUXToolkitSeam::SetAllocationRefused(false); }
  ZORScopedToolbarAllocationFailure(const ZORScopedToolbarAllocationFailure&) = delete;
  ZORScopedToolbarAllocationFailure& operator=(const ZORScopedToolbarAllocationFailure&) = delete;
};
