// ZORKivColorCopy: the colour that the tweakers hand out of their "Color"
// property. The copy takes the intensity, both palette integers and the
// alpha byte; it takes the red, green and blue bytes only while both
// palette integers are 0 (an explicit colour), and otherwise keeps those of
// a new ZORVidRGB, since a palette colour's own are not meaningful.
#pragma once

#include "ZORVidColor.h"

inline ZORVidColor ZORKivColorCopy(const ZORVidColor& i_color) {
  ZORVidColor copy;
  copy.SetIntensity(i_color.GetIntensity());
  copy.SetPaletteIndex(i_color.GetPaletteIndex());
  copy.SetPaletteRole(i_color.GetPaletteRole());
  copy.SetAlpha(i_color.GetAlpha());
  const bool explicitColor = i_color.GetPaletteIndex() == 0 && i_color.GetPaletteRole() == 0;
  copy.SetRGB(explicitColor ? i_color.GetRGB() : ZORVidRGB());
  return copy;
}
