// Point-on-curve search: the closest spot of a curve to a line of sight,
// and one whole drag step of the point-on-curve handle.
//
// Workload (made the same way every run):
// - the curve: a polyline of S segments on a flat spiral of ten turns,
//   point i (0..S) at angle 20 pi i / S and radius 100 + 400 i / S
//   millimetres about the origin of the XY plane, lifted by
//   z = 20 sin(7 * angle);
// - CurveClosestPoint/S: 1024 lines of sight, each through a point drawn
//   uniformly in the square [-500, 500]^2 of the XY plane, looking down -Z
//   tilted by up to 30 degrees in any direction (std::mt19937, seed 2024);
//   each iteration asks ZOREsbGeometricalServices for the closest points of
//   the next line and the curve;
// - DragStep/S: the handle made on the curve under a viewer whose camera
//   looks down at the spiral from 1500 mm above, tilted by 20 degrees
//   (perspective, 40 degrees, support of 1200 x 900 pixels); each
//   iteration dispatches one "Translate" event with the next of 1024 mouse
//   positions drawn uniformly over the support from the translation handle,
//   through the handle's drag handler (line of sight, closest point,
//   tangent, constraints) to its "DragPointOnCurveManipulator" event.
// The index of a curve is built when the curve is made, outside the timing.
// Counters: the index's bytes per segment.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <vector>

#include "ZORDelayedDestruction.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORGeoPolyline.h"
#include "ZORKivPointOnCurveCtlHandle.h"
#include "ZORV3DTranslationEventArgs.h"
#include "ZORViewer.h"

namespace {

ZORVar<ZORGeoPolyline> Spiral(int i_segments) {
  std::vector<ZORMathPoint> points;
  points.reserve(static_cast<std::size_t>(i_segments) + 1);
  for (int i = 0; i <= i_segments; ++i) {
    const double share = double(i) / i_segments;
    const double angle = 20.0 * std::numbers::pi * share;
    const double radius = 100.0 + 400.0 * share;
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 20.0 * std::sin(7.0 * angle));
  }
  return ZORGeoPolyline::Create(std::move(points));
}

const ZORGeoPolyline& SpiralOf(int i_segments) {
  static std::map<int, ZORVar<ZORGeoPolyline>> made;
  auto& curve = made[i_segments];
  if (!curve) curve = Spiral(i_segments);
  return *curve;
}

std::vector<ZORMathLine> LinesOfSight() {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> across(-500.0, 500.0), tilt(0.0, std::numbers::pi / 6.0),
      azimuth(0.0, 2.0 * std::numbers::pi);
  std::vector<ZORMathLine> lines;
  for (int k = 0; k < 1024; ++k) {
    const ZORMathPoint through(across(random), across(random), 0.0);
    const double t = tilt(random), a = azimuth(random);
    const ZORMathVector down(std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), -std::cos(t));
    lines.emplace_back(through - 2000.0 * down, down);
  }
  return lines;
}

void CurveClosestPoint(benchmark::State& io_state) {
  const int segments = static_cast<int>(io_state.range(0));
  const ZORBaseUnknown_var curve(const_cast<ZORGeoPolyline*>(&SpiralOf(segments)));
  const std::vector<ZORMathLine> lines = LinesOfSight();
  std::size_t next = 0;
  for ([[maybe_unused]] auto _ : io_state) {
    ZORMathPoint onLine, onCurve;
    const HRESULT result =
        ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(lines[next], curve, onLine, onCurve);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(onCurve);
    next = (next + 1) % lines.size();
  }
  io_state.counters["index_bytes_per_segment"] = double(SpiralOf(segments).GetIndexMemoryInBytes()) / segments;
}
BENCHMARK(CurveClosestPoint)->Arg(1000)->Arg(100000)->Arg(1000000);

// The view, the info and the handle of a drag over the spiral.
struct DragScene {
  explicit DragScene(int i_segments) : curve(const_cast<ZORGeoPolyline*>(&SpiralOf(i_segments))) {
    viewer->SetSupport(ZORNew<ZORViewerSupport>(1200.0f, 900.0f, 0.0f, 0.0f));
    const double tilt = 20.0 * std::numbers::pi / 180.0;
    viewer->GetMain3DViewpoint()->SetCamera({0.0, -1500.0 * std::sin(tilt), 1500.0 * std::cos(tilt)}, {0, 0, 0},
                                            {0, 1, 0});
    viewer->GetMain3DViewpoint()->SetPerspective(40.0);
    ZORMathPoint start;
    SpiralOf(i_segments).GetPointAtDistance(0.0, start);
    info = ZORNew<ZORKivPointOnCurveInfo>(start, curve, SpiralOf(i_segments).GetLength(), ZORMathTransformation());
    handle = ZORVar<ZORKivPointOnCurveCtlHandle>::Adopt(
        ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(father, info));
    translation = ZORSysDynamicCast<ZORV3DCtlHandleTranslation>(
        handle->TryRetrieveSypNamedObject("HandlePointOnCurveManipulator"));
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> x(0.0f, 1200.0f), y(0.0f, 900.0f);
    for (int k = 0; k < 1024; ++k) mice.emplace_back(x(random), y(random));
  }
  ~DragScene() {
    handle = nullptr;
    father = nullptr;
    ZORDelayedDestruction::Flush();
  }
  ZORBaseUnknown_var curve;
  ZORViewer_var viewer = ZORNew<ZORViewer>();
  ZORCommand_var father = ZORNew<ZORCommand>();
  ZORVar<ZORKivPointOnCurveInfo> info;
  ZORVar<ZORKivPointOnCurveCtlHandle> handle;
  ZORV3DCtlHandleTranslation* translation = nullptr;
  std::vector<ZORMathPoint2Df> mice;
};

void DragStep(benchmark::State& io_state) {
  DragScene scene(static_cast<int>(io_state.range(0)));
  if (!scene.translation) {
    io_state.SkipWithError("the handle's template has no translation handle");
    return;
  }
  std::size_t next = 0;
  for ([[maybe_unused]] auto _ : io_state) {
    auto move = ZORNew<ZORV3DTranslationEventArgs>(ZORV3DCtlHandleTranslation::Translate(), ZORMathVector(),
                                                   scene.mice[next], scene.viewer.get());
    benchmark::DoNotOptimize(scene.translation->Dispatch(move));
    next = (next + 1) % scene.mice.size();
  }
  ZORMathPoint origin;
  scene.handle->GetOrigin(origin);
  benchmark::DoNotOptimize(origin);
}
BENCHMARK(DragStep)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
