// Point-on-curve search: the closest spot of a curve to a line of sight,
// one whole drag step of the point-on-curve handle, and the same search on
// a flat curve side by side with a packed R-tree of Boost.Geometry.
//
// Workload (tests/support/ZORCurveWorkload.h, made the same way every run):
// - the curve: a polyline of S segments on a spiral of ten turns lifted by
//   20 sin(7 * angle) (ZORSpiralPoints);
// - CurveClosestPoint/S: 1024 tilted lines of sight (ZORSightLines); each
//   iteration asks ZOREsbGeometricalServices for the closest points of the
//   next line and the curve;
// - FlatClosestPoint/S: the same spiral flattened to z = 0 and the same
//   1024 query points in its plane, each seen along the line of sight
//   perpendicular to the plane: the closest points of the curve and that
//   line are the closest points of the curve to the query point;
// - RTreeClosestPoint/S: the flat spiral's segments in Boost.Geometry's
//   rtree<segment, rstar<16>>, built by packing (the range constructor),
//   each iteration asking nearest(point, 1) for the next query point (built
//   only where Boost's headers are found; otherwise skipped with a message);
// - DragStep/S: the handle made on the curve under a viewer whose camera
//   looks down at the spiral from 1500 mm above, tilted by 20 degrees
//   (perspective, 40 degrees, support of 1200 x 900 pixels); each
//   iteration dispatches one "Translate" event with the next of 1024 mouse
//   positions drawn uniformly over the support from the translation handle,
//   through the handle's drag handler (line of sight, closest point,
//   tangent, constraints) to its "DragPointOnCurveManipulator" event.
// Curves and trees are built outside the timing. Counters: bytes per
// segment of the search structure, and of the whole curve with its points.
// Every benchmark reports the min, median and max of its repetitions
// (--benchmark_repetitions, 5 unless given).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

#include "ZORCurveWorkload.h"
#include "ZORDelayedDestruction.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORGeoPolyline.h"
#include "ZORKivPointOnCurveCtlHandle.h"
#include "ZORV3DTranslationEventArgs.h"
#include "ZORViewer.h"

// ZOR_BENCH_WITHOUT_BOOST builds it as where Boost is missing.
#if __has_include(<boost/geometry/index/rtree.hpp>) && !defined(ZOR_BENCH_WITHOUT_BOOST)
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#define ZOR_BENCH_HAS_BOOST 1
#endif

namespace {

const ZORGeoPolyline& SpiralOf(int i_segments, bool i_flat) {
  static std::map<std::pair<int, bool>, ZORVar<ZORGeoPolyline>> made;
  auto& curve = made[{i_segments, i_flat}];
  if (!curve) curve = ZORGeoPolyline::Create(ZORSpiralPoints(i_segments, i_flat));
  return *curve;
}

// The curve's own points and cumulated lengths, and its search index.
void CountBytes(benchmark::State& io_state, const ZORGeoPolyline& i_curve, int i_segments) {
  const double index = double(i_curve.GetIndexMemoryInBytes());
  const double points = double(i_curve.GetPointCount()) * (sizeof(ZORMathPoint) + sizeof(double));
  io_state.counters["index_bytes_per_segment"] = index / i_segments;
  io_state.counters["bytes_per_segment"] = (index + points) / i_segments;
}

void Search(benchmark::State& io_state, bool i_flat) {
  const int segments = static_cast<int>(io_state.range(0));
  const ZORGeoPolyline& spiral = SpiralOf(segments, i_flat);
  const ZORBaseUnknown_var curve(const_cast<ZORGeoPolyline*>(&spiral));
  const std::vector<ZORMathLine> lines = ZORSightLines(i_flat);
  std::size_t next = 0;
  for ([[maybe_unused]] auto _ : io_state) {
    ZORMathPoint onLine, onCurve;
    const HRESULT result =
        ZOREsbGeometricalServices::GetClosestPointsBetweenLineAndCurve(lines[next], curve, onLine, onCurve);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(onCurve);
    next = (next + 1) % lines.size();
  }
  CountBytes(io_state, spiral, segments);
}

void CurveClosestPoint(benchmark::State& io_state) { Search(io_state, false); }
void FlatClosestPoint(benchmark::State& io_state) { Search(io_state, true); }

#ifdef ZOR_BENCH_HAS_BOOST
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BoostPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using BoostSegment = bg::model::segment<BoostPoint>;
using BoostTree = bgi::rtree<BoostSegment, bgi::rstar<16>>;

const BoostTree& TreeOf(int i_segments) {
  static std::map<int, BoostTree> made;
  auto found = made.find(i_segments);
  if (found != made.end()) return found->second;
  const std::vector<ZORMathPoint> points = ZORSpiralPoints(i_segments, true);
  std::vector<BoostSegment> segments;
  segments.reserve(points.size() - 1);
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    segments.emplace_back(BoostPoint(points[i].GetX(), points[i].GetY()),
                          BoostPoint(points[i + 1].GetX(), points[i + 1].GetY()));
  // The range constructor packs the tree.
  return made.emplace(i_segments, BoostTree(segments.begin(), segments.end())).first->second;
}

void RTreeClosestPoint(benchmark::State& io_state) {
  const int segments = static_cast<int>(io_state.range(0));
  const BoostTree& tree = TreeOf(segments);
  std::vector<BoostPoint> queries;
  for (const ZORMathLine& line : ZORSightLines(true))
    queries.emplace_back(line.GetOrigin().GetX(), line.GetOrigin().GetY());
  std::size_t next = 0;
  std::vector<BoostSegment> found;
  for ([[maybe_unused]] auto _ : io_state) {
    found.clear();
    tree.query(bgi::nearest(queries[next], 1), std::back_inserter(found));
    benchmark::DoNotOptimize(found.data());
    next = (next + 1) % queries.size();
  }
}
#else
void RTreeClosestPoint(benchmark::State& io_state) {
  io_state.SkipWithError("Boost.Geometry's headers were not found when this benchmark was built (libboost-dev)");
}
#endif

// The view, the info and the handle of a drag over the spiral.
struct DragScene {
  explicit DragScene(int i_segments) : curve(const_cast<ZORGeoPolyline*>(&SpiralOf(i_segments, false))) {
    const ZORGeoPolyline& spiral = SpiralOf(i_segments, false);
    viewer->SetSupport(ZORNew<ZORViewerSupport>(1200.0f, 900.0f, 0.0f, 0.0f));
    const double tilt = 20.0 * std::numbers::pi / 180.0;
    viewer->GetMain3DViewpoint()->SetCamera({0.0, -1500.0 * std::sin(tilt), 1500.0 * std::cos(tilt)}, {0, 0, 0},
                                            {0, 1, 0});
    viewer->GetMain3DViewpoint()->SetPerspective(40.0);
    ZORMathPoint start;
    spiral.GetPointAtDistance(0.0, start);
    info = ZORNew<ZORKivPointOnCurveInfo>(start, curve, spiral.GetLength(), ZORMathTransformation());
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

// Min, median and max of the repetitions, with every benchmark.
benchmark::internal::Benchmark* Figures(benchmark::internal::Benchmark* io_benchmark) {
  return io_benchmark
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

// Sizes side by side: ours and the R-tree's at each size, one after the other.
void Register() {
  for (const int segments : {1000, 100000, 1000000}) {
    Figures(benchmark::RegisterBenchmark("FlatClosestPoint", FlatClosestPoint)->Arg(segments));
    Figures(benchmark::RegisterBenchmark("RTreeClosestPoint", RTreeClosestPoint)->Arg(segments));
  }
  for (const int segments : {1000, 100000, 1000000})
    Figures(benchmark::RegisterBenchmark("CurveClosestPoint", CurveClosestPoint)->Arg(segments));
  Figures(benchmark::RegisterBenchmark("DragStep", DragStep)->Arg(100000));
}

}  // namespace

int main(int argc, char** argv) {
#ifndef ZOR_BENCH_HAS_BOOST
  std::fprintf(stderr, "zorkiv-bench-curve: built without Boost.Geometry (libboost-dev): no R-tree figures\n");
#endif
  std::vector<char*> args(argv, argv + argc);
  const bool repetitionsGiven = std::any_of(args.begin(), args.end(), [](const char* a) {
    return std::string_view(a).starts_with("--benchmark_repetitions");
  });
  static char repetitions[] = "--benchmark_repetitions=5";
  if (!repetitionsGiven) args.push_back(repetitions);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
