// ZORBoxingOfZORV3DLay3DConstraints: the boxed form of layout constraints,
// so that they travel as property values (type name "ZORV3DLay3DConstraints").
#pragma once

#include "ZORSYPValueTraits.h"
#include "ZORV3DLay3DConstraints.h"

ZOR_DECLARE_BOXING(ZORBoxingOfZORV3DLay3DConstraints, ZORV3DLay3DConstraints, "ZORV3DLay3DConstraints")

template <>
struct ZORSYPValueTraits<ZORV3DLay3DConstraints>
    : ZORSYPBoxedValueTraits<ZORV3DLay3DConstraints, ZORBoxingOfZORV3DLay3DConstraints> {};
