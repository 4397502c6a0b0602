/*
 * Renders an object to text by matching its class to a registered painter and letting that painter
 * write to a canvas. The constructor fills the painter table, and a render first collects the
 * widgets that painters show inside others, then paints from the given object. Layouts are parsed
 * on first request and cached by class name.
 */
#include "ZORGalleryRenderer.h"

#include "ZORBaseUnknown.h"
#include "ZORCommand.h"
#include "ZORGalleryCanvas.h"
#include "ZORMetaClass.h"

ZORGalleryRenderer::ZORGalleryRenderer() {
  ZORGalleryRegisterControlPainters(*this);
  ZORGalleryRegisterListPainters(*this);
  ZORGalleryRegisterWindowPainters(*this);
  ZORGalleryRegisterViewPainters(*this);
}

ZORGalleryRenderer::~ZORGalleryRenderer() = default;

void ZORGalleryRenderer::Register(const char* i_className, std::unique_ptr<ZORGalleryPainter> i_painter) {
  _painters[i_className] = std::move(i_painter);
}

void ZORGalleryRenderer::SetRoot(const std::string& i_name, ZORBaseUnknown* i_root) {
  // Entries under this name go first, so a name keeps one root at most; a null root just removes
  // it.
  for (auto it = _roots.begin(); it != _roots.end();) it = it->second == i_name ? _roots.erase(it) : std::next(it);
  if (i_root) _roots[i_root] = i_name;
}

void ZORGalleryRenderer::SetIcons(std::string i_base, std::set<std::string> i_names) {
  _iconBase = std::move(i_base);
  _icons = std::move(i_names);
}

const ZORGalleryPainter* ZORGalleryRenderer::FindPainter(ZORBaseUnknown& i_object) const {
  // The walk goes from the object's own class up through its bases, so the nearest registered
  // class wins.
  for (const ZORMetaClass* meta = i_object.GetMetaObject(); meta; meta = meta->GetBase())
    if (auto found = _painters.find(std::string_view(meta->GetName())); found != _painters.end())
      return found->second.get();
  return nullptr;
}

const ZORGalleryLayout& ZORGalleryRenderer::LayoutOf(std::string_view i_className) const {
  auto found = _layoutCache.find(i_className);
  if (found == _layoutCache.end()) {
    const std::string text = _layouts ? _layouts(i_className) : std::string();
    found = _layoutCache.emplace(std::string(i_className), ZORGalleryLayout::Parse(text)).first;
  }
  return found->second;
}

std::string ZORGalleryRenderer::IconUrl(std::string_view i_iconName) const {
  // Cuts the last extension: "a.b.png" gives "a.b". Without a dot, rfind returns npos and the
  // whole name stays.
  std::string name(i_iconName.substr(0, i_iconName.rfind('.')));
  if (!_icons.count(name)) name = "I_Unknown";
  return _iconBase + name + ".svg";
}

void ZORGalleryRenderer::_CollectPresented(ZORBaseUnknown* i_object) const {
  if (!i_object) return;
  if (const ZORGalleryPainter* painter = FindPainter(*i_object)) {
    std::vector<ZORBaseUnknown*> presented;
    painter->CollectPresented(*i_object, presented);
    // Recursing only on a first insertion ends the walk when widgets present each other.
    for (ZORBaseUnknown* widget : presented)
      if (widget && _presented.insert(widget).second) _CollectPresented(widget);
  }
  // Children of a command are searched too, but being a child does not by itself mark them as
  // presented.
  if (auto* command = ZORSysDynamicCast<ZORCommand>(i_object))
    for (int index = 0; index < command->GetChildCount(); ++index) _CollectPresented(command->GetChild(index));
}

std::string ZORGalleryRenderer::Render(ZORBaseUnknown* i_object) const {
  _presented.clear();
  _CollectPresented(i_object);
  ZORGalleryCanvas canvas(*this);
  canvas.Paint(i_object);
  return canvas.Take();
}
