/*
 * Checks the vector, direction, line, plane and axis classes, chiefly on what they do with input
 * that has no direction, such as zero, NaN or infinite vectors. Operations that can fail return
 * E_FAIL and keep the old value, while constructors cannot return a code and leave an object to be
 * asked through IsValid or IsFinite. Directions, lines and planes bring their vectors to unit
 * length; an axis keeps them as given.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ZORMathAxis.h"
#include "ZORMathDirection.h"
#include "ZORMathLine.h"
#include "ZORMathPlane.h"
#include "ZORMathPoint.h"
#include "ZORMathVector.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

TEST(ZORMathVector, products_follow_the_right_hand) {
  const ZORMathVector x(1, 0, 0), y(0, 1, 0);
  // Between vectors ^ is the cross product and * the dot product. In C++ ^ binds more loosely than
  // + and ==, so it needs parentheses inside a larger expression.
  EXPECT_EQ(x ^ y, ZORMathVector(0, 0, 1));
  EXPECT_EQ(y.Cross(x), ZORMathVector(0, 0, -1));
  // 1 * 4 - 2 * 5 + 3 * 6 = 12.
  EXPECT_DOUBLE_EQ(ZORMathVector(1, 2, 3) * ZORMathVector(4, -5, 6), 12.0);
  EXPECT_DOUBLE_EQ(ZORMathVector(3, 4, 12).Norm(), 13.0);
}

TEST(ZORMathVector, normalize_refuses_what_has_no_direction_and_leaves_it_alone) {
  ZORMathVector v(0, 3, 4);
  ASSERT_EQ(v.Normalize(), S_OK);
  EXPECT_EQ(v, ZORMathVector(0, 0.6, 0.8));
  // Taken by value because Normalize works in place. The infinite vector is refused although it
  // points along x, as dividing infinity by an infinite length gives NaN.
  for (ZORMathVector bad : {ZORMathVector(), ZORMathVector(NaN, 1, 0), ZORMathVector(Inf, 0, 0)}) {
    const ZORMathVector before = bad;
    EXPECT_EQ(bad.Normalize(), E_FAIL);
    EXPECT_TRUE(bad == before || std::isnan(bad.GetX()));  // NaN never equals itself
  }
}

struct ParallelCase {
  const char* name;
  ZORMathVector a;
  ZORMathVector b;
  bool parallel;
};
void PrintTo(const ParallelCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORMathVectorParallel : public ::testing::TestWithParam<ParallelCase> {};

TEST_P(ZORMathVectorParallel, compares_lines_within_the_angular_tolerance) {
  // Asked both ways round, since the answer must not depend on which vector comes first.
  EXPECT_EQ(GetParam().a.IsParallel(GetParam().b), GetParam().parallel);
  EXPECT_EQ(GetParam().b.IsParallel(GetParam().a), GetParam().parallel);
}

const double tol = ZORMathVector::ParallelAngularTolerance;
// For a small y beside x = 1 the angle is practically y itself, so 0.5 * tol lies inside the
// tolerance and 2 * tol outside. Length and sense do not matter, but a vector without a direction
// is parallel to nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ZORMathVectorParallel,
                         ::testing::Values(ParallelCase{"same_sense", {2, 0, 0}, {1, 0, 0}, true},
                                           ParallelCase{"opposite_sense", {0, 0, 3}, {0, 0, -0.5}, true},
                                           ParallelCase{"within_tolerance", {1, 0, 0}, {1, 0.5 * tol, 0}, true},
                                           ParallelCase{"beyond_tolerance", {1, 0, 0}, {1, 2.0 * tol, 0}, false},
                                           ParallelCase{"normal", {1, 0, 0}, {0, 1, 0}, false},
                                           ParallelCase{"zero_has_no_line", {0, 0, 0}, {1, 0, 0}, false},
                                           ParallelCase{"nan_has_no_line", {NaN, 0, 0}, {1, 0, 0}, false}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(ZORMathDirection, is_a_unit_vector_or_reports_that_it_is_none) {
  const ZORMathDirection d(0, 0, -7);
  EXPECT_TRUE(d.IsValid());
  EXPECT_EQ(d.GetVector(), ZORMathVector(0, 0, -1));
  // Without arguments the direction is the x axis, not a zero vector.
  EXPECT_EQ(ZORMathDirection().GetVector(), ZORMathVector(1, 0, 0));
  EXPECT_FALSE(ZORMathDirection(0, 0, 0).IsValid());
  EXPECT_FALSE(ZORMathDirection(NaN, 0, 0).IsValid());
  ZORMathDirection kept(0, 1, 0);
  // A refused Set leaves the previous direction in force, unlike the constructor, which has none
  // to fall back on and reports itself invalid.
  EXPECT_EQ(kept.Set(ZORMathVector()), E_FAIL);
  EXPECT_EQ(kept.GetVector(), ZORMathVector(0, 1, 0));
}

TEST(ZORMathLine, projects_and_measures_points) {
  const ZORMathLine line(ZORMathPoint(1, 1, 0), ZORMathVector(0, 2, 0));
  // The parameter along the line is a length, because (0, 2, 0) is normalized first: from y = 1 to
  // y = 6 it is 5, not 2.5.
  EXPECT_DOUBLE_EQ(line.Project(ZORMathPoint(4, 6, 0)), 5.0);
  // The point is 3 off in x and 4 off in z, and its y does not count: the distance is 5.
  EXPECT_DOUBLE_EQ(line.DistanceTo(ZORMathPoint(4, 6, 4)), 5.0);
  EXPECT_EQ(line.GetPoint(2.0), ZORMathPoint(1, 3, 0));
  EXPECT_FALSE(ZORMathLine(ZORMathPoint(NaN, 0, 0), ZORMathVector(1, 0, 0)).IsValid());
  EXPECT_FALSE(ZORMathLine(ZORMathPoint(), ZORMathVector()).IsValid());
}

TEST(ZORMathPlane, default_plane_is_xy_and_directions_are_made_orthonormal) {
  const ZORMathPlane plane;
  EXPECT_EQ(plane.GetFirstDirection().GetVector(), ZORMathVector(1, 0, 0));
  EXPECT_EQ(plane.GetSecondDirection().GetVector(), ZORMathVector(0, 1, 0));
  EXPECT_EQ(plane.GetNormal().GetVector(), ZORMathVector(0, 0, 1));
  // The first direction keeps its line and the second gives way: (0, 1, 1) loses its part along z
  // and becomes (0, 1, 0).
  const ZORMathPlane tilted(ZORMathPoint(), ZORMathVector(0, 0, 2), ZORMathVector(0, 1, 1));
  EXPECT_EQ(tilted.GetFirstDirection().GetVector(), ZORMathVector(0, 0, 1));
  EXPECT_EQ(tilted.GetSecondDirection().GetVector(), ZORMathVector(0, 1, 0));
  // Parallel directions span no plane, so the first direction is that of the default plane and not
  // (1, 1, 0) normalized.
  const ZORMathPlane degenerate(ZORMathPoint(), ZORMathVector(1, 1, 0), ZORMathVector(2, 2, 0));
  EXPECT_EQ(degenerate.GetFirstDirection().GetVector(), ZORMathVector(1, 0, 0));
}

TEST(ZORMathAxis, keeps_its_vectors_exactly_as_given) {
  ZORMathAxis axis;
  ZORMathVector first, second, third;
  axis.GetVectors(first, second, third);
  EXPECT_EQ(third, ZORMathVector(0, 0, 1));
  // Neither of unit length nor at right angles, to show that nothing is adjusted, in contrast to
  // the plane.
  axis.SetVectors(ZORMathVector(2, 0, 0), ZORMathVector(1, 1, 0), ZORMathVector(0, 0, 5));
  axis.GetVectors(first, second, third);
  EXPECT_EQ(first, ZORMathVector(2, 0, 0));
  EXPECT_EQ(second, ZORMathVector(1, 1, 0));
  EXPECT_EQ(third, ZORMathVector(0, 0, 5));
  // second and third still hold finite vectors from above, so the NaN alone decides the answer.
  EXPECT_FALSE(ZORMathAxis(ZORMathPoint(), ZORMathVector(NaN, 0, 0), second, third).IsFinite());
}

}  // namespace
