// ZORKivLay3DConstraints: what the handle needs of layout constraints beyond
// what the host's constraints offer, worked out through their getters:
// equality field by field (the axis origin and its three directions
// component by component, the bounding sphere radius, the two x-angle
// absolute limits, the orientation and the Px flag, doubles compared
// exactly, so that a NaN never equals anything and 0.0 equals -0.0), and
// whether every number in them is finite.
#pragma once

#include "ZORV3DLay3DConstraints.h"

class ZORKivLay3DConstraints {
 public:
  static bool AreEqual(const ZORV3DLay3DConstraints& i_a, const ZORV3DLay3DConstraints& i_b);
  static bool AreFinite(const ZORV3DLay3DConstraints& i_constraints);
};
