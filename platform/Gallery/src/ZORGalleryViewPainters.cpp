// The painters of the views over the model: the immersive mini toolbar
// (its groups, actions and their states) and the 3D view, drawn as SVG
// through the viewer's own camera.
#include <algorithm>
#include <cmath>
#include <optional>

#include "ZORBoxingOfZORV3DLay3DConstraints.h"
#include "ZORGallery3DView.h"
#include "ZORGalleryCanvas.h"
#include "ZORGalleryRenderer.h"
#include "ZORISYPIntrospectable.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORV3DCtlHandleTranslation.h"

namespace {

// The groups of the toolbar, each with its actions: checkable ones show
// their check state, disabled ones are greyed.
class ToolbarPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    auto& toolbar = static_cast<ZORUXToolkitImmersiveMiniToolbar&>(i_object);
    // Returning before the widget is opened leaves no element behind for a hidden toolbar.
    if (!toolbar.IsShown()) return;
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("div", i_object, "toolbar");
    html.Attr("role", "toolbar");
    for (const ZORUXToolkitBundle_var& bundle : toolbar.GetBundles()) {
      const ZORUnicodeString& group = bundle->GetGroupId();
      html.Open("div").Attr("class", "zg-group").Attr("role", "group").Attr("data-group", ZORUtf8(group));
      html.Attr("aria-label", ZORUtf8(toolbar.GetElementTitle(group)));
      // A bundle may list its group's own id among its elements; that one names the group and gets
      // no button. The group's enabled state is passed on to its actions.
      for (const ZORUnicodeString& id : bundle->GetElementIds())
        if (id != group) _PaintAction(io_canvas, toolbar, id, toolbar.IsElementEnabled(group));
      html.Close();
    }
    html.Close();
  }

 private:
  static void _PaintAction(ZORGalleryCanvas& io_canvas, const ZORUXToolkitImmersiveMiniToolbar& i_toolbar,
                           const ZORUnicodeString& i_id, bool i_groupEnabled) {
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    const bool checkable = i_toolbar.IsElementCheckable(i_id);
    const bool checked = i_toolbar.IsElementChecked(i_id);
    html.Open("button").Attr("type", "button").Attr("data-act", "toolbar").Attr("data-element", ZORUtf8(i_id));
    html.Attr("class", checked ? "zg-action zg-checked" : "zg-action").Attr("title", ZORUtf8(i_id));
    // The attribute is left out for a plain action, since its presence alone makes assistive
    // technology announce a toggle button.
    if (checkable) html.Attr("aria-pressed", checked ? "true" : "false");
    // An action is usable only when both it and its group are enabled.
    html.Flag("disabled", !i_groupEnabled || !i_toolbar.IsElementEnabled(i_id));
    if (const std::string icon = ZORUtf8(i_toolbar.GetElementIcon(i_id)); !icon.empty())
      html.Open("img").Attr("src", io_canvas.IconUrl(icon)).Attr("alt", "").CloseVoid();
    const std::string title = ZORUtf8(i_toolbar.GetElementTitle(i_id));
    // An action without a title shows its id as caption. The last Close ends the button, as the
    // image and the span are already closed.
    html.Element("span", "zg-caption", title.empty() ? ZORUtf8(i_id) : title).Close();
  }
};

// Projects model points to the viewer's pixels, y down, as the camera sees them.
class Projection {
 public:
  // Keeps a reference to the viewpoint and a pointer to the support, both owned elsewhere, so a
  // projection must not outlive its viewer's use of them.
  explicit Projection(const ZORViewer& i_viewer)
      : _viewpoint(*i_viewer.GetMain3DViewpoint()), _support(i_viewer.GetSupport()) {}
  // Must hold before the sizes are read or a point is projected, because those calls dereference
  // the support unchecked.
  bool IsUsable() const { return _support && _support->GetWidth() > 0 && _support->GetHeight() > 0; }
  float Width() const { return _support->GetWidth(); }
  float Height() const { return _support->GetHeight(); }
  // Yields no value when the viewpoint cannot project the point, so callers have to test the
  // result before drawing.
  std::optional<ZORMathPoint2Df> operator()(const ZORMathPoint& i_point) const {
    ZORMathPoint2Df pixel;
    if (FAILED(_viewpoint.Project(i_point, _support->GetWidth(), _support->GetHeight(), _support->GetMMWidth(),
                                  _support->GetMMHeight(), pixel)))
      return std::nullopt;
    return pixel;
  }

 private:
  const ZOR3DViewpoint& _viewpoint;
  const ZORViewerSupport* _support;
};

// Builds the value of an SVG points attribute: pixels (1, 2) and (3, 4) become "1,2 3,4", and no
// pixels give an empty string.
std::string Points(const std::vector<ZORMathPoint2Df>& i_pixels) {
  std::string points;
  for (const ZORMathPoint2Df& pixel : i_pixels)
    points += (points.empty() ? "" : " ") + ZORGalleryNumber(pixel.GetX()) + "," + ZORGalleryNumber(pixel.GetY());
  return points;
}

// The view: its background and ground grid, the curves it shows, and its
// 3D controls: a control with an axis as an arrow along the axis's first
// direction, a translation handle as the disc the user drags.
class View3DPainter : public ZORGalleryPainter {
 public:
  void Paint(ZORGalleryCanvas& io_canvas, ZORBaseUnknown& i_object) const override {
    auto& view = static_cast<ZORGallery3DView&>(i_object);
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    io_canvas.OpenWidget("div", i_object, "view3d");
    // Without a viewer, or with a support of zero size, the widget's element is still written but
    // stays empty.
    if (view.GetViewer() && Projection(*view.GetViewer()).IsUsable()) _PaintScene(io_canvas, view);
    html.Close();
  }
  void CollectPresented(ZORBaseUnknown& i_object, std::vector<ZORBaseUnknown*>& o_presented) const override {
    auto& view = static_cast<ZORGallery3DView&>(i_object);
    // Reports direct children only; the renderer's own collection goes on down from each of them.
    for (int child = 0; child < view.GetChildCount(); ++child) o_presented.push_back(view.GetChild(child));
  }

 private:
  static void _PaintScene(ZORGalleryCanvas& io_canvas, ZORGallery3DView& i_view) {
    ZORGalleryHtmlWriter& html = io_canvas.Html();
    const Projection project(*i_view.GetViewer());
    // The viewBox spans the viewer's pixels, so projected coordinates can be written unchanged
    // whatever size the page gives the drawing.
    const std::string box = "0 0 " + ZORGalleryNumber(project.Width()) + " " + ZORGalleryNumber(project.Height());
    html.Open("svg").Attr("class", "zg-3d").Attr("viewBox", box).Attr("data-width", project.Width());
    html.Attr("data-height", project.Height()).Attr("role", "img").Attr("aria-label", "3D view");
    // The arrow head that _PaintAxis refers to by the id zg-arrow. Its reference point is at 8 of
    // 10, so the tip reaches a little past the end of the line.
    html.Raw(
        "<defs><marker id=\"zg-arrow\" viewBox=\"0 0 10 10\" refX=\"8\" refY=\"5\" markerWidth=\"7\" "
        "markerHeight=\"7\" orient=\"auto-start-reverse\"><path d=\"M0,0 L10,5 L0,10 z\"/></marker></defs>");
    html.Open("rect").Attr("class", "zg-3d-background").Attr("width", project.Width());
    html.Attr("height", project.Height()).Close();
    // SVG draws later elements over earlier ones. The grounds of all curves are painted in a loop
    // of their own so that no grid covers a curve, and the controls come last, on top.
    for (const ZORGeoCurve_var& curve : i_view.GetCurves()) _PaintGround(html, project, *curve);
    for (const ZORGeoCurve_var& curve : i_view.GetCurves()) _PaintCurve(html, project, *curve);
    _PaintControls(io_canvas, project, i_view);
    html.Close();
  }
  // Lines of the plane z = 0 every 500 model units under the curve.
  static void _PaintGround(ZORGalleryHtmlWriter& io_html, const Projection& i_project, const ZORGeoCurve& i_curve) {
    ZORMathPoint low, high;
    i_curve.GetBoundingBox(low, high);
    const double step = 500.0;
    // Rounds outwards to whole steps with at least one step to spare on each side. For x from 120
    // to 730, floor(0.24 - 1) is -1 and ceil(1.46 + 1) is 3, so the grid runs from -500 to 1500.
    const double x0 = std::floor(low.GetX() / step - 1) * step, x1 = std::ceil(high.GetX() / step + 1) * step;
    const double y0 = std::floor(low.GetY() / step - 1) * step, y1 = std::ceil(high.GetY() / step + 1) * step;
    io_html.Open("g").Attr("class", "zg-3d-ground");
    const auto line = [&](const ZORMathPoint& a, const ZORMathPoint& b) {
      // A line is dropped whole when either end cannot be projected; it is not clipped to its
      // visible part.
      const auto pa = i_project(a), pb = i_project(b);
      if (pa && pb) io_html.Open("polyline").Attr("points", Points({*pa, *pb})).Close();
    };
    // Counted in whole steps: a sum of steps would drift.
    const int columns = static_cast<int>(std::lround((x1 - x0) / step)),
              rows = static_cast<int>(std::lround((y1 - y0) / step));
    // Both borders are included: from -500 to 1500 there are 4 columns and so 5 lines.
    for (int k = 0; k <= columns; ++k) line({x0 + k * step, y0, 0}, {x0 + k * step, y1, 0});
    for (int k = 0; k <= rows; ++k) line({x0, y0 + k * step, 0}, {x1, y0 + k * step, 0});
    io_html.Close();
  }
  static void _PaintCurve(ZORGalleryHtmlWriter& io_html, const Projection& i_project, const ZORGeoCurve& i_curve) {
    constexpr int kSamples = 240;
    std::vector<ZORMathPoint2Df> pixels;
    // Takes 241 points at equal distances along the curve, from its start at k = 0 to its end at k
    // = 240; k = 60 lies a quarter of the length along. A point that fails is skipped, and the
    // polyline then joins its neighbours directly.
    for (int k = 0; k <= kSamples; ++k) {
      ZORMathPoint point;
      if (SUCCEEDED(i_curve.GetPointAtDistance(i_curve.GetLength() * k / kSamples, point)))
        if (const auto pixel = i_project(point)) pixels.push_back(*pixel);
    }
    io_html.Open("polyline").Attr("class", "zg-3d-curve").Attr("points", Points(pixels)).Close();
  }
  static void _PaintControls(ZORGalleryCanvas& io_canvas, const Projection& i_project, ZORCommand& i_father) {
    for (int child = 0; child < i_father.GetChildCount(); ++child) {
      auto* control = ZORSysDynamicCast<ZORV3DCtl>(i_father.GetChild(child));
      // Skipping a child also skips everything below it, so the controls under a hidden control
      // are not drawn.
      if (!control || ZORGalleryCanvas::IsHidden(control)) continue;
      if (ZORSysDynamicCast<ZORV3DCtlHandleTranslation>(control))
        _PaintDragDisc(io_canvas, i_project, *control);
      else
        _PaintAxis(io_canvas, i_project, *control);
      // The control's own element is closed by now, so its children become siblings in the SVG,
      // drawn after it.
      _PaintControls(io_canvas, i_project, *control);
    }
  }
  static void _PaintAxis(ZORGalleryCanvas& io_canvas, const Projection& i_project, ZORV3DCtl& i_control);
  static void _PaintDragDisc(ZORGalleryCanvas& io_canvas, const Projection& i_project, ZORV3DCtl& i_control);
};

// The control's constraints, read by name.
std::optional<ZORV3DLay3DConstraints> ConstraintsOf(ZORV3DCtl& i_control) {
  ZORV3DLay3DConstraints constraints;
  // The pointer is null when the control does not offer introspection; that case and a failed
  // unboxing both give no constraints.
  const ZORISYPIntrospectable_var properties(&i_control);
  if (!properties ||
      FAILED(ZORBoxingOfZORV3DLay3DConstraints::Unbox(properties->GetProperty("Lay3DConstraints"), constraints)))
    return std::nullopt;
  return constraints;
}

// An arrow from the control's place along its axis, of a length that the
// view shows at the same size whatever the camera.
void View3DPainter::_PaintAxis(ZORGalleryCanvas& io_canvas, const Projection& i_project, ZORV3DCtl& i_control) {
  const std::optional<ZORV3DLay3DConstraints> constraints = ConstraintsOf(i_control);
  if (!constraints) return;
  const ZORMathVector direction = constraints->GetAxis().GetFirstDirection();
  const ZORMathPoint origin = i_control.GetPositionInModel();
  // Projects the origin and a point one model unit along the axis to find the direction on screen.
  // The lower limit on the norm avoids dividing by zero; the next line then rejects a direction
  // that short.
  const auto from = i_project(origin), unit = i_project(origin + direction / std::max(direction.Norm(), 1e-12));
  if (!from || !unit || direction.Norm() < 1e-12) return;
  const double dx = unit->GetX() - from->GetX(), dy = unit->GetY() - from->GetY();
  const double pixels = std::hypot(dx, dy);
  // An axis pointing straight at the camera projects to a single pixel and has no direction to
  // draw. Written as a negated comparison, the test also rejects NaN.
  if (!(pixels > 1e-9)) return;
  ZORGalleryHtmlWriter& html = io_canvas.Html();
  io_canvas.OpenWidget("g", i_control, "3d-axis");
  html.Open("line").Attr("x1", from->GetX()).Attr("y1", from->GetY());
  // The length depends on the view's width alone: 1100 pixels give an arrow of 100, while 440
  // would give 40 and is raised to 60.
  const double arrow = std::max(60.0, i_project.Width() / 11.0);
  // Dividing by the projected length leaves a pure direction. From (100, 100) with dx 3, dy 4 and
  // an arrow of 100, the end is (160, 180).
  html.Attr("x2", from->GetX() + arrow * dx / pixels).Attr("y2", from->GetY() + arrow * dy / pixels);
  // The first Close ends the line, the second the group opened for the widget.
  html.Attr("marker-end", "url(#zg-arrow)").Close().Close();
}

void View3DPainter::_PaintDragDisc(ZORGalleryCanvas& io_canvas, const Projection& i_project, ZORV3DCtl& i_control) {
  const auto at = i_project(i_control.GetPositionInModel());
  // Leaves before opening the circle, so a handle that cannot be projected writes nothing.
  if (!at) return;
  ZORGalleryHtmlWriter& html = io_canvas.Html();
  io_canvas.OpenWidget("circle", i_control, "3d-drag");
  // A disc big enough to grab when the view is drawn smaller than its pixels.
  const double radius = std::max(10.0, i_project.Width() / 60.0);
  html.Attr("data-act", "drag").Attr("cx", at->GetX()).Attr("cy", at->GetY()).Attr("r", radius).Close();
}

}  // namespace

// The painters cast their object statically to the class named here, so each name has to match the
// cast in its painter. Derived classes reach the same painter through the renderer's walk over the
// bases.
void ZORGalleryRegisterViewPainters(ZORGalleryRenderer& io_renderer) {
  io_renderer.Register("ZORUXToolkitImmersiveMiniToolbar", std::make_unique<ToolbarPainter>());
  io_renderer.Register("ZORGallery3DView", std::make_unique<View3DPainter>());
}
