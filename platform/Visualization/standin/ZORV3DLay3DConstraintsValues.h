// The stand-in's comparisons of layout constraints (the host's constraints
// offer their fields alone): ZORV3DAreEqual compares every field exactly,
// ZORV3DAreFinite tells whether every number in them is finite (the
// stand-in's 3D controls refuse the others).
#pragma once

#include "ZORV3DLay3DConstraints.h"

bool ZORV3DAreEqual(const ZORV3DLay3DConstraints& i_a, const ZORV3DLay3DConstraints& i_b);
bool ZORV3DAreFinite(const ZORV3DLay3DConstraints& i_constraints);
