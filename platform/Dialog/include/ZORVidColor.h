// Colours of the dialog toolkit and their boxed forms.
//
// ZORVidRGB: red, green and blue bytes; a new one is black.
// ZORVidColor: an RGB colour with an alpha byte, an intensity (a float,
// 1.0 meaning the colour as it is) and two palette integers. While both
// palette integers are 0 the colour is the explicit RGB value; otherwise it
// names an entry of the toolkit's palette (index, role) and its own red,
// green and blue bytes are not meaningful. A new colour is black with
// alpha 0, intensity 1.0 and no palette entry.
// ZORBoxingOfZORVidColor and ZORBoxingOfZORVidRGB carry them as property
// values ("ZORVidColor", "ZORVidRGB").
//
// Not supported: colour spaces, conversions, the palette itself.
#pragma once

#include "ZORSYPBoxing.h"
#include "ZORSYPValueTraits.h"

// Red, green and blue bytes; a new one is black.
class ZORVidRGB {
 public:
  ZORVidRGB() = default;
  // The colour of those bytes.
  ZORVidRGB(unsigned char i_red, unsigned char i_green, unsigned char i_blue)
      : _red(i_red), _green(i_green), _blue(i_blue) {}
  // The bytes of the same names, stored as given.
  unsigned char GetRed() const { return _red; }
  unsigned char GetGreen() const { return _green; }
  unsigned char GetBlue() const { return _blue; }
  void SetRed(unsigned char i_red) { _red = i_red; }
  void SetGreen(unsigned char i_green) { _green = i_green; }
  void SetBlue(unsigned char i_blue) { _blue = i_blue; }
  // Equal when the three bytes are.
  friend bool operator==(const ZORVidRGB&, const ZORVidRGB&) = default;

 private:
  unsigned char _red = 0;
  unsigned char _green = 0;
  unsigned char _blue = 0;
};

class ZORVidColor {
 public:
  ZORVidColor() = default;
  // The explicit RGB colour of those bytes with alpha i_alpha, intensity
  // 1.0 and no palette entry.
  ZORVidColor(unsigned char i_red, unsigned char i_green, unsigned char i_blue, unsigned char i_alpha = 0)
      : _rgb(i_red, i_green, i_blue), _alpha(i_alpha) {}

  // The parts of the colour (see above) as stored; the bytes also while a
  // palette entry is named, though they then mean nothing.
  const ZORVidRGB& GetRGB() const { return _rgb; }
  unsigned char GetRed() const { return _rgb.GetRed(); }
  unsigned char GetGreen() const { return _rgb.GetGreen(); }
  unsigned char GetBlue() const { return _rgb.GetBlue(); }
  unsigned char GetAlpha() const { return _alpha; }
  float GetIntensity() const { return _intensity; }
  int GetPaletteIndex() const { return _paletteIndex; }
  int GetPaletteRole() const { return _paletteRole; }

  // Each setter changes its part alone, unchecked: setting the bytes does
  // not clear a palette entry, nor does naming one change the bytes.
  void SetRGB(const ZORVidRGB& i_rgb) { _rgb = i_rgb; }
  void SetRed(unsigned char i_red) { _rgb.SetRed(i_red); }
  void SetGreen(unsigned char i_green) { _rgb.SetGreen(i_green); }
  void SetBlue(unsigned char i_blue) { _rgb.SetBlue(i_blue); }
  void SetAlpha(unsigned char i_alpha) { _alpha = i_alpha; }
  void SetIntensity(float i_intensity) { _intensity = i_intensity; }
  void SetPaletteIndex(int i_index) { _paletteIndex = i_index; }
  void SetPaletteRole(int i_role) { _paletteRole = i_role; }
  // Equal when every part is, the meaningless bytes of a palette colour
  // included.
  friend bool operator==(const ZORVidColor&, const ZORVidColor&) = default;

 private:
  ZORVidRGB _rgb;
  unsigned char _alpha = 0;
  float _intensity = 1.0f;
  int _paletteIndex = 0;
  int _paletteRole = 0;
};

ZOR_DECLARE_BOXING(ZORBoxingOfZORVidRGB, ZORVidRGB, "ZORVidRGB")
ZOR_DECLARE_BOXING(ZORBoxingOfZORVidColor, ZORVidColor, "ZORVidColor")

template <>
struct ZORSYPValueTraits<ZORVidRGB> : ZORSYPBoxedValueTraits<ZORVidRGB, ZORBoxingOfZORVidRGB> {};
template <>
struct ZORSYPValueTraits<ZORVidColor> : ZORSYPBoxedValueTraits<ZORVidColor, ZORBoxingOfZORVidColor> {};
