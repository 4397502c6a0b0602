// ZORMathPointf: a point of space in floats, as the dialog toolkit uses for
// positions on the screen (x and y; z is the depth, 0 for a flat point).
//
// A plain value: no arithmetic beyond comparison.
#pragma once

#include "ZORMathCoordinates.h"

class ZORMathPointf : public ZORMathCoordinates<ZORMathPointf, float> {
 public:
  ZORMathPointf() = default;
  // The point (i_x, i_y, i_z); a flat point when z is left out.
  ZORMathPointf(float i_x, float i_y, float i_z = 0.0f) : ZORMathCoordinates(i_x, i_y, i_z) {}

  // Sets the three coordinates, as ZORMathCoordinates does.
  using ZORMathCoordinates::SetCoord;
  // A flat point: z back to 0.
  void SetCoord(float i_x, float i_y) { SetCoord(i_x, i_y, 0.0f); }

  // Exact, coordinate by coordinate.
  friend bool operator==(const ZORMathPointf& a, const ZORMathPointf& b) = default;
};
