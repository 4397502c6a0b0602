// ZORBoxingOfZORV3DLay3DConstraints: the boxed form of layout constraints,
// so that they travel as property values (type name "ZORV3DLay3DConstraints").
#pragma once

#include "ZORSYPValueTraits.h"
#include "ZORV3DLay3DConstraints.h"

// Two boxes are equal when their constraints are, field by field.
template <>
int ZORSYPBox<ZORV3DLay3DConstraints>::Equals(const ZORBaseUnknown_var& i_other);

ZOR_DECLARE_BOXING(ZORBoxingOfZORV3DLay3DConstraints, ZORV3DLay3DConstraints, "ZORV3DLay3DConstraints")

template <>
struct ZORSYPValueTraits<ZORV3DLay3DConstraints>
    : ZORSYPBoxedValueTraits<ZORV3DLay3DConstraints, ZORBoxingOfZORV3DLay3DConstraints> {};
