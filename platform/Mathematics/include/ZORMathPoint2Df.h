// ZORMathPoint2Df: a point (or a size) of the plane in floats, as the
// dialog toolkit uses for widget dimensions.
//
// A plain value: no arithmetic beyond comparison; the 3D types live in
// their own headers.
#pragma once

class ZORMathPoint2Df {
 public:
  ZORMathPoint2Df() = default;
  // The point (i_x, i_y).
  ZORMathPoint2Df(float i_x, float i_y) : _x(i_x), _y(i_y) {}

  // The coordinate of that name.
  float GetX() const { return _x; }
  float GetY() const { return _y; }
  // Sets both coordinates.
  void SetCoord(float i_x, float i_y) {
    _x = i_x;
    _y = i_y;
  }

  // Exact, coordinate by coordinate.
  friend bool operator==(const ZORMathPoint2Df& a, const ZORMathPoint2Df& b) = default;

 private:
  float _x = 0.0f;
  float _y = 0.0f;
};
