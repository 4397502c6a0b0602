/*
 * Turns a mouse drag on a translation handle into 3D moves. Each mouse position becomes a line of
 * sight, which is cut with a plane through the handle that faces the viewer; the difference
 * between two successive cuts is the translation sent to the handlers. The moves are dispatched
 * between one BeginDrag and one EndDrag, and nothing is dispatched unless both ends of the drag
 * meet the plane.
 */
#include "ZORV3DCtlHandleTranslation.h"

#include <cmath>
#include <optional>

#include "ZORDialogUser.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORV3DTranslationEventArgs.h"
#include "ZORViewer.h"

ZOR_IMPLEMENT_CLASS(ZORV3DCtlHandleTranslation, ZORV3DCtlHandle, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORV3DTranslationEventArgs, ZORSYPEventArgs, "ZORNull")

namespace {
void BuildZORV3DCtlHandleTranslation(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetEvents("Translate", &ZORV3DCtlHandleTranslation::Translate);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<ZORV3DCtlHandleTranslation>, "ZORV3DCtlHandle");
}

bool IsFinite(const ZORMathPoint2Df& i_mouse) { return std::isfinite(i_mouse.GetX()) && std::isfinite(i_mouse.GetY()); }

// Where the line of sight under the mouse crosses the view plane: the plane
// through i_origin normal to the direction of sight.
class ViewPlane {
 public:
  // Keeps references to the viewpoint and the support, so both must outlive the plane. The origin
  // and the normal are copies, fixed for the plane's lifetime.
  ViewPlane(const ZORViewer& i_viewer, const ZORViewerSupport& i_support, const ZORMathPoint& i_origin)
      : _viewpoint(*i_viewer.GetMain3DViewpoint()),
        _support(i_support),
        _origin(i_origin),
        _normal(_viewpoint.GetSightDirection().GetVector()) {}

  std::optional<ZORMathPoint> Under(const ZORMathPoint2Df& i_mouse) const {
    ZORMathPoint nearPoint, farPoint;
    if (FAILED(_viewpoint.ComputeSightLine(i_mouse, _support.GetWidth(), _support.GetHeight(), _support.GetMMWidth(),
                                           _support.GetMMHeight(), nearPoint, farPoint)))
      return std::nullopt;
    const ZORMathVector sight = farPoint - nearPoint;
    const double across = sight.Dot(_normal);
    // Zero means that the sight line runs parallel to the plane and has no single crossing.
    // Written as a negated comparison, the test also rejects NaN.
    if (!(std::abs(across) > 0.0)) return std::nullopt;
    // The fraction of the way from the near to the far point. With the near point at z = 0, the
    // far one at z = 10, a normal along z and the origin at z = 4, t is 40 / 100 when the normal
    // has length 10, and 4 / 10 when it has length 1.
    const double t = (_origin - nearPoint).Dot(_normal) / across;
    return nearPoint + t * sight;
  }

 private:
  const ZOR3DViewpoint& _viewpoint;
  const ZORViewerSupport& _support;
  ZORMathPoint _origin;
  ZORMathVector _normal;
};
}  // namespace
ZOR_REGISTER_SYP_META_CLASS_BUILDER(ZORV3DCtlHandleTranslation, BuildZORV3DCtlHandleTranslation)

ZORV3DTranslationEventArgs::ZORV3DTranslationEventArgs(ZORSYPEvent* i_event, const ZORMathVector& i_translation,
                                                       const ZORMathPoint2Df& i_mouse, ZORViewer* i_viewer)
    : ZORSYPEventArgs(i_event), _translation(i_translation), _mouse(i_mouse), _viewer(i_viewer) {}

ZORV3DTranslationEventArgs::~ZORV3DTranslationEventArgs() = default;

ZORViewer* ZORV3DTranslationEventArgs::GetViewer() const { return static_cast<ZORViewer*>(_viewer.get()); }

ZORSYPEvent* ZORV3DCtlHandleTranslation::Translate() {
  static ZORSYPEvent* const event = ZORV3DWidget::GetEventFactory()->NewEvent(
      "Translate", 1, ZORV3DTranslationEventArgs::MetaObject(), ZORV3DCtlHandleTranslation::MetaObject());
  return event;
}

bool ZORV3DCtlHandleTranslation::_DragByUser(ZORViewer* i_viewer, const ZORMathPoint2Df& i_from,
                                             const ZORMathPoint2Df& i_to, int i_steps) {
  if (!ZORDialogUser::IsReachableByUser(*this) || !i_viewer || !i_viewer->GetSupport() || i_steps < 1 ||
      !IsFinite(i_from) || !IsFinite(i_to))
    return false;
  const ZORViewer_var viewer(i_viewer);
  const ZORViewerSupport_var support(i_viewer->GetSupport());
  // The position is read once, before any event, so handlers that move the handle during the drag
  // do not shift the plane.
  const ViewPlane plane(*viewer, *support, GetPositionInModel());
  std::optional<ZORMathPoint> previous = plane.Under(i_from);
  if (!previous || !plane.Under(i_to)) return false;
  // A handler may release the handle: it lives until the drag ends.
  const ZORV3DCtlHandleTranslation_var keep(this);
  Dispatch(ZORNew<ZORSYPEventArgs>(BeginDrag()));
  for (int step = 1; step <= i_steps; ++step) {
    // The last step gives exactly 1. With 4 steps from x = 100 to x = 200, the first mouse
    // position is at x = 125.
    const float k = static_cast<float>(step) / static_cast<float>(i_steps);
    const ZORMathPoint2Df mouse(i_from.GetX() + k * (i_to.GetX() - i_from.GetX()),
                                i_from.GetY() + k * (i_to.GetY() - i_from.GetY()));
    // A position with no crossing reuses the previous point: its Translate still goes out, with a
    // zero vector, and the number of events stays i_steps.
    const ZORMathPoint current = plane.Under(mouse).value_or(*previous);
    // The vector is the move since the previous step, not since the start, so handlers have to add
    // it to what they already applied.
    Dispatch(ZORNew<ZORV3DTranslationEventArgs>(Translate(), current - *previous, mouse, viewer.get()));
    previous = current;
  }
  Dispatch(ZORNew<ZORSYPEventArgs>(EndDrag()));
  return true;
}

ZORString ZORV3DCtlHandleTranslation::GetResourceFilename(int i_level) const {
  return i_level <= 0 ? ZORString(ClassName()) : ZORV3DCtlHandle::GetResourceFilename(i_level - 1);
}
