// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGalleryPainter: draws one class of widget as HTML, reading the
// widget's state through its introspection (see ZORGalleryProperties), its
// models and selection models. The renderer chooses the painter of the
// nearest class of the object that has one, so a library component is drawn
// by the painter of the toolkit class it derives from, and its template's
// parts by theirs.
//
// A painter that shows another widget in its own place (a content holder,
// a tab control, a panel) says so in CollectPresented: the renderer then
// leaves that widget out where it would otherwise be drawn among its
// father's parts, so nothing shows twice.
#pragma once

#include <vector>

class ZORBaseUnknown;
class ZORGalleryCanvas;

class ZORGalleryPainter {
 public:
  virtual ~ZORGalleryPainter() = default;
  virtual void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const = 0;
  // The widgets this object shows in its own place.
  virtual void CollectPresented(ZORBaseUnknown& /*i_object*/, std::vector<ZORBaseUnknown*>& /*o_presented*/) const {}
};
