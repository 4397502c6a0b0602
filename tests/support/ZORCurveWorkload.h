// ZORCurveWorkload: the curve benchmark's workload, made the same way every
// run, for the benchmark and for the tests that check the search on it.
//
// - ZORSpiralPoints(S): a flat spiral of ten turns in S segments, point i
//   (0..S) at angle 20 pi i / S and radius 100 + 400 i / S millimetres
//   about the origin of the XY plane, lifted by z = 20 sin(7 * angle)
//   unless i_flat (then z = 0).
// - ZORSightLines(): 1024 lines of sight, each through a point drawn
//   uniformly in the square [-500, 500]^2 of the XY plane (std::mt19937,
//   seed 2024), looking down -Z tilted by up to 30 degrees in any
//   direction, unless i_flat (then straight down -Z: the closest points of
//   a flat curve and such a line are the closest points of the curve to
//   the line's point in the plane).
#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "ZORMathLine.h"
#include "ZORMathPoint.h"

inline std::vector<ZORMathPoint> ZORSpiralPoints(int i_segments, bool i_flat = false) {
  std::vector<ZORMathPoint> points;
  points.reserve(static_cast<std::size_t>(i_segments) + 1);
  for (int i = 0; i <= i_segments; ++i) {
    const double share = double(i) / i_segments;
    const double angle = 20.0 * std::numbers::pi * share;
    const double radius = 100.0 + 400.0 * share;
    const double z = i_flat ? 0.0 : 20.0 * std::sin(7.0 * angle);
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), z);
  }
  return points;
}

inline std::vector<ZORMathLine> ZORSightLines(bool i_flat = false) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> across(-500.0, 500.0), tilt(0.0, std::numbers::pi / 6.0),
      azimuth(0.0, 2.0 * std::numbers::pi);
  std::vector<ZORMathLine> lines;
  for (int k = 0; k < 1024; ++k) {
    const ZORMathPoint through(across(random), across(random), 0.0);
    const double t = tilt(random), a = azimuth(random);
    const ZORMathVector down = i_flat
                                   ? ZORMathVector(0, 0, -1)
                                   : ZORMathVector(std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), -std::cos(t));
    lines.emplace_back(through - 2000.0 * down, down);
  }
  return lines;
}
