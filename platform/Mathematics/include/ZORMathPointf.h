// ZORMathPointf: a point of space in floats, as the dialog toolkit uses for
// positions on the screen (x and y; z is the depth, 0 for a flat point).
//
// A plain value: no arithmetic beyond comparison.
#pragma once

class ZORMathPointf {
 public:
  ZORMathPointf() = default;
  ZORMathPointf(float i_x, float i_y, float i_z = 0.0f) : _x(i_x), _y(i_y), _z(i_z) {}

  float GetX() const { return _x; }
  float GetY() const { return _y; }
  float GetZ() const { return _z; }
  void SetCoord(float i_x, float i_y, float i_z = 0.0f) {
    _x = i_x;
    _y = i_y;
    _z = i_z;
  }

  friend bool operator==(const ZORMathPointf& a, const ZORMathPointf& b) = default;

 private:
  float _x = 0.0f;
  float _y = 0.0f;
  float _z = 0.0f;
};
