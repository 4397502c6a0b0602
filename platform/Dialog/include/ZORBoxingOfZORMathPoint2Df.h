// ZORBoxingOfZORMathPoint2Df: the boxed form of ZORMathPoint2Df, so that
// points and dimensions travel as property values.
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORSYPValueTraits.h"

ZOR_DECLARE_BOXING(ZORBoxingOfZORMathPoint2Df, ZORMathPoint2Df, "ZORMathPoint2Df")

template <>
struct ZORSYPValueTraits<ZORMathPoint2Df> : ZORSYPBoxedValueTraits<ZORMathPoint2Df, ZORBoxingOfZORMathPoint2Df> {};
