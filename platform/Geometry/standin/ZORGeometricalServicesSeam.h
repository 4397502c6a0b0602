// The stand-in's own, not the host's: the seam of the geometry services
// (ZOREsbGeometricalServices). ZORGeometricalServicesSeam replaces either
// service for a test (to count calls, change answers or fail), and
// ZORScopedGeometricalServices does it for one scope.
#pragma once

#include <functional>
#include <utility>

#include "ZORBaseUnknown.h"
#include "ZORMathDirection.h"
#include "ZORMathLine.h"
#include "ZORMathPoint.h"
#include "ZORVar.h"

class ZORGeometricalServicesSeam {
 public:
  using ClosestPoints =
      std::function<HRESULT(const ZORMathLine&, const ZORBaseUnknown_var&, ZORMathPoint&, ZORMathPoint&)>;
  using Tangent = std::function<HRESULT(const ZORBaseUnknown_var&, const ZORMathPoint&, ZORMathDirection&)>;

  // An empty function puts the real service back.
  static void SetClosestPoints(ClosestPoints i_service);
  static void SetTangent(Tangent i_service);
  static void Reset();

  // The real services, whatever the seam holds, for a replacement that
  // wraps them.
  static HRESULT DefaultClosestPoints(const ZORMathLine& i_line, const ZORBaseUnknown_var& i_curve,
                                      ZORMathPoint& o_pointOnLine, ZORMathPoint& o_pointOnCurve);
  static HRESULT DefaultTangent(const ZORBaseUnknown_var& i_curve, const ZORMathPoint& i_point,
                                ZORMathDirection& io_tangent);
};

// Replaces the services for one scope; an empty function keeps the real one.
class ZORScopedGeometricalServices {
 public:
  explicit ZORScopedGeometricalServices(ZORGeometricalServicesSeam::ClosestPoints i_closest,
                                        ZORGeometricalServicesSeam::Tangent i_tangent = {}) {
    ZORGeometricalServicesSeam::SetClosestPoints(std::move(i_closest));
    ZORGeometricalServicesSeam::SetTangent(std::move(i_tangent));
  }
  ~ZORScopedGeometricalServices() { ZORGeometricalServicesSeam::Reset(); }
  ZORScopedGeometricalServices(const ZORScopedGeometricalServices&) = delete;
  ZORScopedGeometricalServices& operator=(const ZORScopedGeometricalServices&) = delete;
};
