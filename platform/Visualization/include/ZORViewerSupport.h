// ZORViewerSupport: the window area in which a viewer draws: its width and
// height in pixels and in millimetres. The four sizes are what a viewpoint
// needs to turn a mouse position into a line of sight.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORViewerSupport : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORViewerSupport)
 public:
  ZORViewerSupport() = default;
  // A support of those sizes, pixels then millimetres, kept as given (the
  // viewpoint checks them when it uses them).
  ZORViewerSupport(float i_width, float i_height, float i_mmWidth, float i_mmHeight)
      : _width(i_width), _height(i_height), _mmWidth(i_mmWidth), _mmHeight(i_mmHeight) {}

  // The sizes as given: width and height in pixels, then in millimetres (0
  // for a support made without them).
  float GetWidth() const { return _width; }
  float GetHeight() const { return _height; }
  float GetMMWidth() const { return _mmWidth; }
  float GetMMHeight() const { return _mmHeight; }

 private:
  float _width = 0.0f;
  float _height = 0.0f;
  float _mmWidth = 0.0f;
  float _mmHeight = 0.0f;
};

using ZORViewerSupport_var = ZORVar<ZORViewerSupport>;
