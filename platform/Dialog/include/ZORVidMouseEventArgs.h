// ZORVidMouseEventArgs: the arguments of a mouse event of the dialog
// toolkit: which button, how many clicks, where (in the widget's own
// coordinates) and which modifier keys were held.
#pragma once

#include "ZORMathPoint2Df.h"
#include "ZORSYPEventArgs.h"

class ZORVidMouseEventArgs : public ZORSYPEventArgs {
  ZOR_DECLARE_CLASS(ZORVidMouseEventArgs)
 public:
  // The buttons, as bits.
  enum Button { NoButton = 0, LeftButton = 1, RightButton = 2, MiddleButton = 4 };
  // The modifier keys, as bits that GetModifiers combines.
  enum Modifier { NoModifier = 0, Shift = 1, Control = 2, Alt = 4 };

  // The arguments of i_event (null: none yet); the values are kept as given.
  explicit ZORVidMouseEventArgs(ZORSYPEvent* i_event = nullptr, int i_button = LeftButton, int i_clickCount = 1,
                                const ZORMathPoint2Df& i_position = ZORMathPoint2Df(), int i_modifiers = NoModifier)
      : ZORSYPEventArgs(i_event),
        _button(i_button),
        _clickCount(i_clickCount),
        _position(i_position),
        _modifiers(i_modifiers) {}

  // The button (a Button), the number of clicks (2 for a double click),
  // the position in the widget's coordinates and the modifiers held (a sum
  // of Modifier bits), as made.
  int GetButton() const { return _button; }
  int GetClickCount() const { return _clickCount; }
  const ZORMathPoint2Df& GetPosition() const { return _position; }
  int GetModifiers() const { return _modifiers; }

 private:
  int _button;
  int _clickCount;
  ZORMathPoint2Df _position;
  int _modifiers;
};
