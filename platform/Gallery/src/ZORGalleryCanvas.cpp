/*
 * Paints widgets as HTML and gives them paths that lead back to them from a root. Paint skips a
 * hidden object and hands any other to the painter that the renderer finds for it. That painter
 * opens its element with OpenWidget and may call PaintParts, which goes through Paint again for
 * the children, in the order of their template's layout. The markup gathers in the shared writer
 * _html, so a painter must close the element that OpenWidget leaves open.
 */
#include "ZORGalleryCanvas.h"

#include "ZORGalleryProperties.h"
#include "ZORGalleryRenderer.h"
#include "ZORStringViews.h"
#include "ZORVidWidget.h"

namespace {

// The step of a child's path: its name when that finds it, else "#" and its index.
std::string StepOf(const ZORCommand& i_father, const ZORCommand& i_child) {
  // A name serves only if FindChild leads back to this very child: of two children with the same
  // name, one at least gets an index such as "#1". A leading '#' or a slash in a name would be
  // confused with an index or a separator.
  const std::string& name = ZORStr(i_child.GetName());
  if (!name.empty() && name.front() != '#' && name.find('/') == std::string::npos &&
      i_father.FindChild(name) == &i_child)
    return name;
  for (int index = 0; index < i_father.GetChildCount(); ++index)
    if (i_father.GetChild(index) == &i_child) return "#" + std::to_string(index);
  return std::string();
}

}  // namespace

// Walks up the fathers, putting each step in front, until it meets one of the renderer's roots.
// Under a root "dialog", the steps "Frame" and "#2" give "dialog/Frame/#2". An object with no root
// above it gives an empty string.
std::string ZORGalleryCanvas::PathOf(ZORBaseUnknown* i_object) const {
  std::string path;
  for (ZORBaseUnknown* object = i_object; object;) {
    if (auto root = _renderer.Roots().find(object); root != _renderer.Roots().end())
      return path.empty() ? root->second : root->second + "/" + path;
    auto* command = ZORSysDynamicCast<ZORCommand>(object);
    ZORCommand* father = command ? command->GetFather() : nullptr;
    if (!father) return std::string();
    std::string step = StepOf(*father, *command);
    if (!path.empty()) step.append("/").append(path);
    path = std::move(step);
    object = father;
  }
  return std::string();
}

std::string ZORGalleryCanvas::IconUrl(std::string_view i_iconName) const { return _renderer.IconUrl(i_iconName); }

// A disabled ancestor disables all that is below it; the walk ends at the first father that is not
// a ZORVidWidget.
bool ZORGalleryCanvas::IsDisabled(ZORBaseUnknown& i_object) {
  for (auto* widget = ZORSysDynamicCast<ZORVidWidget>(&i_object); widget;
       widget = ZORSysDynamicCast<ZORVidWidget>(widget->GetFather()))
    if (!widget->GetEnableFlag()) return true;
  return false;
}

// Looks at the object's own flag only. Null counts as hidden, and an object that is not a
// ZORVidWidget as visible.
bool ZORGalleryCanvas::IsHidden(ZORBaseUnknown* i_object) {
  auto* widget = ZORSysDynamicCast<ZORVidWidget>(i_object);
  return !i_object || (widget && !widget->GetVisibleFlag());
}

// Returns with the start tag still unfinished, so that the caller can add attributes before it
// writes content.
void ZORGalleryCanvas::OpenWidget(std::string_view i_tag, ZORBaseUnknown& i_object, std::string_view i_kind,
                                  std::string_view i_title) {
  std::string classes = "zg-w zg-" + std::string(i_kind);
  if (IsDisabled(i_object)) classes += " zg-disabled";
  _html.Open(i_tag).Attr("class", classes);
  if (const std::string path = PathOf(&i_object); !path.empty()) _html.Attr("data-path", path);
  _html.Attr("data-class", i_object.IsA());
  const std::string title = i_title.empty() ? ZORGalleryProperties(&i_object).Text("ShortHelp") : std::string(i_title);
  if (!title.empty()) _html.Attr("title", title);
}

void ZORGalleryCanvas::Paint(ZORBaseUnknown* i_object) {
  if (IsHidden(i_object)) return;
  if (const ZORGalleryPainter* painter = _renderer.FindPainter(*i_object)) painter->Paint(*this, *i_object);
}

void ZORGalleryCanvas::PaintParts(ZORCommand& i_widget) {
  std::vector<ZORCommand*> parts;
  for (int index = 0; index < i_widget.GetChildCount(); ++index) {
    ZORCommand* child = i_widget.GetChild(index);
    if (child && !_renderer.IsPresented(child) && !IsHidden(child)) parts.push_back(child);
  }
  _PaintLaidOut(i_widget, parts);
}

void ZORGalleryCanvas::_PaintLaidOut(ZORCommand& i_widget, const std::vector<ZORCommand*>& i_parts) {
  auto* widget = ZORSysDynamicCast<ZORVidWidget>(&i_widget);
  // A widget with a template subject is laid out by the subject's class, any other by its own.
  ZORBaseUnknown* subject = widget ? widget->GetTemplateSubject() : nullptr;
  const ZORGalleryLayout& layout = _renderer.LayoutOf(subject ? subject->IsA() : i_widget.IsA());
  const auto part = [&](const std::string& i_name) -> ZORCommand* {
    for (ZORCommand* candidate : i_parts)
      if (ZORStr(candidate->GetName()) == i_name) return candidate;
    return nullptr;
  };
  for (const ZORGalleryLayout::Row& row : layout.rows) {
    _html.Open("div").Attr("class", row.alignRight ? "zg-row zg-row-right" : "zg-row");
    for (const auto& cell : row.cells) {
      _html.Open("div").Attr("class", cell.size() == 1 ? "zg-cell zg-cell-single" : "zg-cell");
      // A name that matches no part gives null, which Paint skips; the cell itself is still
      // written.
      for (const std::string& name : cell) Paint(part(name));
      _html.Close();
    }
    _html.Close();
  }
  // Parts that the layout does not name follow its rows, in child order, so they still show.
  for (ZORCommand* child : i_parts)
    if (!layout.Names(ZORStr(child->GetName()))) Paint(child);
}
