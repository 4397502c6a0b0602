// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGalleryCanvas: what a painter draws on during one rendering: the HTML
// writer, and the way to draw the widgets it holds.
//
// Every widget element carries the widget's path (data-path): its root's
// name and then, down the command tree, each command's name (or "#" and
// its index among its father's children when the name is empty or taken by
// an earlier sibling), so that an act on the element in the page finds the
// widget again. Objects outside every root have no path.
#pragma once

#include <string>
#include <string_view>

#include "ZORGalleryHtml.h"

class ZORBaseUnknown;
class ZORCommand;
class ZORGalleryRenderer;

class ZORGalleryCanvas {
 public:
  explicit ZORGalleryCanvas(const ZORGalleryRenderer& i_renderer) : _renderer(i_renderer) {}

  ZORGalleryHtmlWriter& Html() { return _html; }
  const ZORGalleryRenderer& Renderer() const { return _renderer; }

  // Opens the element of a widget: its classes ("zg-w zg-<i_kind>"), its
  // path, its class name, a title (i_title, else its short help) and, when
  // the user cannot reach it, "zg-disabled". The painter closes it.
  void OpenWidget(std::string_view i_tag, ZORBaseUnknown& i_object, std::string_view i_kind,
                  std::string_view i_title = {});
  // Draws an object with its own painter (nothing for null or hidden widgets).
  void Paint(ZORBaseUnknown* i_object);
  // Draws the parts of a widget (its children that no painter presents
  // elsewhere, hidden ones left out) in the layout of its template, or
  // stacked in template order.
  void PaintParts(ZORCommand& i_widget);

  // The path of an object, empty outside every root.
  std::string PathOf(ZORBaseUnknown* i_object) const;
  // The address of an icon's picture.
  std::string IconUrl(std::string_view i_iconName) const;
  // True when the user could not act on the widget (it or a father is disabled).
  static bool IsDisabled(ZORBaseUnknown& i_object);
  static bool IsHidden(ZORBaseUnknown* i_object);

  std::string Take() { return _html.Take(); }

 private:
  void _PaintLaidOut(ZORCommand& i_widget, const std::vector<ZORCommand*>& i_parts);

  const ZORGalleryRenderer& _renderer;
  ZORGalleryHtmlWriter _html;
};
