// Stand-in extra: not part of the host's contract; the gallery's renderer.
//
// ZORGalleryRenderer: draws the stand-in's widgets as HTML, each by the
// painter of its nearest class that has one (see ZORGalleryPainter), so
// that any template the library builds is drawn without code for it.
//
// The renderer knows its roots by name (a component, a window, a toolbar):
// they give the widgets their paths (see ZORGalleryCanvas). Layouts come
// from a source that gives the text of a template's layout file by the
// class name of the template's subject (empty: none, parts stacked);
// icons are drawn from the set of icon names given, an unknown name as
// "I_Unknown".
//
// Painters registered at construction: label, push button, icon button,
// check box, text field, parameter editor, list view and basic list, grid
// view and its column header controls, popup, content holder, tweaker, tab
// control and page, window and panel, dialog window, the immersive mini
// toolbar, the 3D view, and any other widget as a container of its parts.
//
// Not supported: painting in pixels; the page's style sheet places things.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ZORGalleryLayout.h"
#include "ZORGalleryPainter.h"

class ZORBaseUnknown;
class ZORMetaClass;

class ZORGalleryRenderer {
 public:
  using LayoutSource = std::function<std::string(std::string_view i_className)>;

  ZORGalleryRenderer();
  ~ZORGalleryRenderer();
  ZORGalleryRenderer(const ZORGalleryRenderer&) = delete;
  ZORGalleryRenderer& operator=(const ZORGalleryRenderer&) = delete;

  // Replaces the painter of a class (by class name).
  void Register(const char* i_className, std::unique_ptr<ZORGalleryPainter> i_painter);
  void SetRoot(const std::string& i_name, ZORBaseUnknown* i_root);
  void ClearRoots() { _roots.clear(); }
  void SetLayoutSource(LayoutSource i_source) { _layouts = std::move(i_source); }
  // Where icons are found: i_base + name + ".svg" ("assets/icons/").
  void SetIcons(std::string i_base, std::set<std::string> i_names);

  // The HTML of an object and what it holds.
  std::string Render(ZORBaseUnknown* i_object) const;

  const ZORGalleryPainter* FindPainter(ZORBaseUnknown& i_object) const;
  // The layout of a template, by its subject's class name (parsed once).
  const ZORGalleryLayout& LayoutOf(std::string_view i_className) const;
  std::string IconUrl(std::string_view i_iconName) const;
  const std::map<ZORBaseUnknown*, std::string>& Roots() const { return _roots; }
  // True when a painter presents the object in its own place (see ZORGalleryPainter).
  bool IsPresented(ZORBaseUnknown* i_object) const { return _presented.count(i_object) != 0; }

 private:
  void _CollectPresented(ZORBaseUnknown* i_object) const;

  std::map<std::string, std::unique_ptr<ZORGalleryPainter>, std::less<>> _painters;
  std::map<ZORBaseUnknown*, std::string> _roots;
  LayoutSource _layouts;
  mutable std::map<std::string, ZORGalleryLayout, std::less<>> _layoutCache;
  std::string _iconBase = "assets/icons/";
  std::set<std::string> _icons;
  // The widgets presented by another, gathered anew for each rendering.
  mutable std::set<ZORBaseUnknown*> _presented;
};

// Registers the standard painters (called by the renderer's constructor).
void ZORGalleryRegisterControlPainters(ZORGalleryRenderer& io_renderer);
void ZORGalleryRegisterListPainters(ZORGalleryRenderer& io_renderer);
void ZORGalleryRegisterWindowPainters(ZORGalleryRenderer& io_renderer);
void ZORGalleryRegisterViewPainters(ZORGalleryRenderer& io_renderer);
