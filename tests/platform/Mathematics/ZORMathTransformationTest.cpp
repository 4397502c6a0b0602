/*
 * Checks how transformations act on points, vectors and directions, how they combine and how they
 * are inverted. Expected results are worked out by hand, compared exactly where the arithmetic is
 * exact and within 1e-12 where a rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "ZORMathTransformation.h"

namespace {

constexpr double Quarter = std::numbers::pi / 2.0;

// A NaN distance fails here too, because no comparison with NaN is true.
void ExpectNear(const ZORMathPoint& a, const ZORMathPoint& b) { EXPECT_LT(a.DistanceTo(b), 1e-12) << a.GetX(); }
void ExpectNear(const ZORMathVector& a, const ZORMathVector& b) { EXPECT_LT((a - b).Norm(), 1e-12); }

TEST(ZORMathTransformation, moves_points_but_only_turns_and_scales_vectors) {
  const auto move = ZORMathTransformation::Translation(ZORMathVector(1, 2, 3));
  EXPECT_EQ(move * ZORMathPoint(1, 1, 1), ZORMathPoint(2, 3, 4));
  EXPECT_EQ(move * ZORMathVector(1, 1, 1), ZORMathVector(1, 1, 1));
  // The axis length of 5 has no effect. Relative to the centre (1, 0, 0) the point (2, 0, 0) is
  // (1, 0, 0), which turns to (0, 1, 0) and ends at (1, 1, 0).
  const auto turn = ZORMathTransformation::Rotation(ZORMathVector(0, 0, 5), Quarter, ZORMathPoint(1, 0, 0));
  ExpectNear(turn * ZORMathPoint(2, 0, 0), ZORMathPoint(1, 1, 0));
  ExpectNear(turn * ZORMathVector(1, 0, 0), ZORMathVector(0, 1, 0));
  const auto scale = ZORMathTransformation::Scaling(2.0, ZORMathPoint(1, 1, 1));
  // Distances from the centre double: x becomes 1 + 2 * (2 - 1) = 3.
  EXPECT_EQ(scale * ZORMathPoint(2, 1, 1), ZORMathPoint(3, 1, 1));
  // A direction stays of unit length, where a vector would double.
  const ZORMathDirection d = scale * ZORMathDirection(0, 1, 0);
  EXPECT_EQ(d.GetVector(), ZORMathVector(0, 1, 0));
  EXPECT_TRUE(ZORMathTransformation().IsIdentity());
}

TEST(ZORMathTransformation, composes_right_to_left) {
  const auto move = ZORMathTransformation::Translation(ZORMathVector(1, 0, 0));
  const auto turn = ZORMathTransformation::Rotation(ZORMathVector(0, 0, 1), Quarter);
  ExpectNear((turn * move) * ZORMathPoint(), ZORMathPoint(0, 1, 0));  // moved first, then turned
  ExpectNear((move * turn) * ZORMathPoint(), ZORMathPoint(1, 0, 0));
}

TEST(ZORMathTransformation, inverse_undoes_a_placement) {
  // Read from the right: scaled first, then turned, then moved.
  const auto placement = ZORMathTransformation::Translation(ZORMathVector(10, -4, 2)) *
                         ZORMathTransformation::Rotation(ZORMathVector(1, 1, 1), 0.7) *
                         ZORMathTransformation::Scaling(3.0);
  ZORMathTransformation inverse;
  ASSERT_EQ(placement.ComputeInverse(inverse), S_OK);
  const ZORMathPoint p(0.3, -7, 12);
  ExpectNear(inverse * (placement * p), p);
  // Both orders are tried, since the inverse has to work from either side.
  ExpectNear(placement * (inverse * p), p);
  ExpectNear(inverse * (placement * ZORMathVector(1, 2, 3)), ZORMathVector(1, 2, 3));
}

TEST(ZORMathTransformation, without_an_inverse_the_output_is_left_alone) {
  ZORMathTransformation inverse = ZORMathTransformation::Translation(ZORMathVector(5, 5, 5));
  const ZORMathTransformation before = inverse;
  // Scaling by 0 sends each point to the same place, so nothing can undo it.
  EXPECT_EQ(ZORMathTransformation::Scaling(0.0).ComputeInverse(inverse), E_FAIL);
  EXPECT_EQ(inverse, before);
}

}  // namespace
