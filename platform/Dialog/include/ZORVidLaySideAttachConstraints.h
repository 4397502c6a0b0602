// ZORVidLaySideAttachConstraints: where a window or widget is laid out in
// its container: attached to the container's sides (the default: it fills
// it), or floating with its top-left corner at a point (in the container's
// coordinates, x and y of the point).
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORMathPointf.h"

class ZORVidLaySideAttachConstraints {
 public:
  ZORVidLaySideAttachConstraints() = default;
  // A float constraint at the point's x and y.
  explicit ZORVidLaySideAttachConstraints(const ZORMathPointf& i_floatPosition)
      : _float(true), _position(i_floatPosition.GetX(), i_floatPosition.GetY()) {}

  // True for a float constraint, false for one attached to the sides.
  bool IsFloat() const { return _float; }
  // The floating position; (0, 0) for an attached constraint.
  const ZORMathPoint2Df& GetFloatPosition() const { return _position; }
  // Makes the constraint a float one at the point's x and y.
  void SetFloat(const ZORMathPointf& i_position) {
    _float = true;
    _position.SetCoord(i_position.GetX(), i_position.GetY());
  }

  // Equal when both the kind and the position are.
  friend bool operator==(const ZORVidLaySideAttachConstraints& a, const ZORVidLaySideAttachConstraints& b) = default;

 private:
  bool _float = false;
  ZORMathPoint2Df _position;
};
