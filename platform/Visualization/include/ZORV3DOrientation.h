// ZORV3DOrientation: how a 3D widget turns with the view, as its layout
// constraints say it:
//   0  as its axis stands in the model;
//   1  its first direction turned towards the viewer;
//   2  aligned with the screen;
//   3  along its axis, turned about the first direction so that it stays
//      readable from the viewer.
// The stand-in draws nothing: the value is kept, compared and given back.
#pragma once

class ZORV3DOrientation {
 public:
  // The orientation of that value (0 to 3 above; another value is kept as
  // given).
  constexpr explicit ZORV3DOrientation(int i_value = 0) : _value(i_value) {}
  // The value as given.
  constexpr int GetValue() const { return _value; }
  // Equal when the values are.
  friend constexpr bool operator==(const ZORV3DOrientation& a, const ZORV3DOrientation& b) = default;

 private:
  int _value;
};
