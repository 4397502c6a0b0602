#include "ZORGeoChordIndex.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A run of chords while the index is built: its capsule in doubles, its
// box, and where it came from.
struct ZORGeoChordIndex::Run {
  ZORMathPoint a, b;
  double radius = 0.0;
  Box box = {{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
  std::uint32_t run = 0;
  double Center(int i_axis) const { return 0.5 * (box.low[i_axis] + box.high[i_axis]); }
};
namespace {
constexpr std::uint32_t F = ZORGeoChordIndex::Fanout;
constexpr std::uint32_t L = ZORGeoChordIndex::LeafChords;
using Group = ZORGeoChordIndex::Group;
using CapsuleGroup = ZORGeoChordIndex::CapsuleGroup;
using Box = ZORGeoChordIndex::Box;

float Down(double i_value) {
  float f = static_cast<float>(i_value);
  if (static_cast<double>(f) > i_value) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
  return f;
}
float Up(double i_value) {
  float f = static_cast<float>(i_value);
  if (static_cast<double>(f) < i_value) f = std::nextafter(f, std::numeric_limits<float>::infinity());
  return f;
}

double Square(double i_value) { return i_value * i_value; }

// Pairs of doubles for the last steps of the bounds of a group: a compiler
// does not turn std::max or std::clamp of doubles into vector code (their
// answer for a NaN differs from the vector instructions'), so these spell
// the vector comparisons out. The bounds never meet a NaN.
using Pair = double __attribute__((vector_size(16)));
Pair Load(const double* i_values) {
  Pair pair;
  std::memcpy(&pair, i_values, sizeof pair);
  return pair;
}
void Store(double* o_values, Pair i_pair) { std::memcpy(o_values, &i_pair, sizeof i_pair); }
#if defined(__SSE2__)
Pair Max(Pair a, Pair b) { return _mm_max_pd(a, b); }
Pair Min(Pair a, Pair b) { return _mm_min_pd(a, b); }
#else
Pair Max(Pair a, Pair b) { return a < b ? b : a; }
Pair Min(Pair a, Pair b) { return a < b ? a : b; }
#endif
Pair Splat(double i_value) { return Pair{i_value, i_value}; }

// Quadruples of floats, for the bounds of the line searches.
using Quad = float __attribute__((vector_size(16)));
Quad Load(const float* i_values) {
  Quad quad;
  std::memcpy(&quad, i_values, sizeof quad);
  return quad;
}
#if defined(__SSE2__)
Quad Max(Quad a, Quad b) { return _mm_max_ps(a, b); }
#else
Quad Max(Quad a, Quad b) { return a < b ? b : a; }
#endif
Quad Abs(Quad a) { return Max(a, -a); }
Quad Splat4(float i_value) { return Quad{i_value, i_value, i_value, i_value}; }
void Widen(double* o_values, Quad i_quad) {
  for (int k = 0; k < 4; ++k) o_values[k] = i_quad[k];
}

double PointToSegment2(const ZORMathPoint& i_p, const ZORMathPoint& i_a, const ZORMathPoint& i_b, double& o_fraction) {
  const ZORMathVector d = i_b - i_a;
  const double length2 = d.SquareNorm();
  o_fraction = length2 > 0.0 ? std::clamp((i_p - i_a).Dot(d) / length2, 0.0, 1.0) : 0.0;
  return (i_p - (i_a + o_fraction * d)).SquareNorm();
}

// Distance queries against a line, in the plane normal to the line: every
// point is seen in (u, v) coordinates relative to the line's origin, where
// the line itself is (0, 0). Plain arrays: the loops over a group's boxes
// run on vector registers.
class LineQuery {
 public:
  // i_magnitude: the largest coordinate of the chords' points, in size.
  LineQuery(const ZORMathLine& i_line, double i_magnitude) {
    i_line.GetOrigin().GetCoord(_o[0], _o[1], _o[2]);
    const ZORMathVector d = i_line.GetDirection().GetVector();
    // Any vector not parallel to d, crossed with it, gives the first axis.
    ZORMathVector u = d.Cross(std::abs(d.GetX()) < 0.6 ? ZORMathVector(1, 0, 0) : ZORMathVector(0, 1, 0));
    u = u * (1.0 / std::sqrt(u.SquareNorm()));
    const ZORMathVector v = d.Cross(u);
    u.GetCoord(_u[0], _u[1], _u[2]);
    v.GetCoord(_v[0], _v[1], _v[2]);
    double origin = 0.0;
    for (int k = 0; k < 3; ++k) {
      _of[k] = static_cast<float>(_o[k]);
      _uf[k] = static_cast<float>(_u[k]);
      _vf[k] = static_cast<float>(_v[k]);
      _absU[k] = std::abs(_uf[k]);
      _absV[k] = std::abs(_vf[k]);
      origin = std::max(origin, std::abs(_o[k]));
    }
    // The box bounds are worked out in floats, four at once: each of their
    // few steps rounds by at most a float's precision of the largest number
    // in play, so that 64 of those are more than their whole error.
    _margin = 64.0 * FLT_EPSILON * (origin + i_magnitude);
  }
  // Every box bound may be that much too large: it counts as a radius.
  double BoxMargin() const { return _margin; }
  // The projected box is within the rectangle of its centre's projection
  // and the projections of its half extents.
  void Bounds(const Group& i_group, double* o_bound2) const {
    float cu[F] = {}, cv[F] = {}, ru[F] = {}, rv[F] = {};
    for (int k = 0; k < 3; ++k)
      for (std::uint32_t c = 0; c < F; ++c) {
        const float low = i_group.low[k][c], high = i_group.high[k][c];
        const float center = 0.5f * (low + high) - _of[k], half = 0.5f * (high - low);
        cu[c] += center * _uf[k];
        cv[c] += center * _vf[k];
        ru[c] += half * _absU[k];
        rv[c] += half * _absV[k];
      }
    for (std::uint32_t c = 0; c < F; c += 4) {
      const Quad du = Max(Splat4(0.0f), Abs(Load(cu + c)) - Load(ru + c));
      const Quad dv = Max(Splat4(0.0f), Abs(Load(cv + c)) - Load(rv + c));
      Widen(o_bound2 + c, du * du + dv * dv);
    }
  }
  // The squared distance of the projected capsule segment to the line (the
  // capsule's own is that less the radius), in doubles: capsules are tight,
  // and the margin of floats would undo that.
  void Bounds(const CapsuleGroup& i_group, double* o_distance2) const {
    double au[F] = {}, av[F] = {}, bu[F] = {}, bv[F] = {};
    for (int k = 0; k < 3; ++k)
      for (std::uint32_t c = 0; c < F; ++c) {
        const double a = double(i_group.a[k][c]) - _o[k], b = double(i_group.b[k][c]) - _o[k];
        au[c] += a * _u[k];
        av[c] += a * _v[k];
        bu[c] += b * _u[k];
        bv[c] += b * _v[k];
      }
    for (std::uint32_t c = 0; c < F; c += 2) {
      const Pair a0 = Load(au + c), a1 = Load(av + c);
      const Pair du = Load(bu + c) - a0, dv = Load(bv + c) - a1;
      // A segment seen end on (du = dv = 0) is as far as its ends.
      const Pair t = Min(Splat(1.0), Max(Splat(0.0), -(a0 * du + a1 * dv) / Max(du * du + dv * dv, Splat(DBL_MIN))));
      const Pair x = a0 + t * du, y = a1 + t * dv;
      Store(o_distance2 + c, x * x + y * y);
    }
  }
  // Each point projected once; i_report(chord, fraction, squared gap).
  template <class Report>
  void Leaf(const std::vector<ZORMathPoint>& i_points, std::uint32_t i_first, std::uint32_t i_count,
            const Report& i_report) const {
    // Past a short last leaf the points repeat its last one.
    double pu[L + 1], pv[L + 1];
    for (std::uint32_t i = 0; i <= i_count; ++i) {
      const ZORMathPoint& p = i_points[i_first + i];
      const double x = p.GetX() - _o[0], y = p.GetY() - _o[1], z = p.GetZ() - _o[2];
      pu[i] = x * _u[0] + y * _u[1] + z * _u[2];
      pv[i] = x * _v[0] + y * _v[1] + z * _v[2];
    }
    for (std::uint32_t i = i_count + 1; i <= L; ++i) {
      pu[i] = pu[i_count];
      pv[i] = pv[i_count];
    }
    // A whole leaf in one loop on vector registers; a segment seen end on
    // keeps its distance: its start is as close as any.
    double fraction[L], gap2[L];
    for (std::uint32_t i = 0; i < L; i += 2) {
      const Pair au = Load(pu + i), av = Load(pv + i);
      const Pair du = Load(pu + i + 1) - au, dv = Load(pv + i + 1) - av;
      const Pair t = Min(Splat(1.0), Max(Splat(0.0), -(au * du + av * dv) / Max(du * du + dv * dv, Splat(DBL_MIN))));
      const Pair x = au + t * du, y = av + t * dv;
      Store(fraction + i, t);
      Store(gap2 + i, x * x + y * y);
    }
    for (std::uint32_t i = 0; i < i_count; ++i) i_report(i_first + i, fraction[i], gap2[i]);
  }

 private:
  double _o[3], _u[3], _v[3];
  float _of[3], _uf[3], _vf[3], _absU[3], _absV[3];
  double _margin = 0.0;
};

class PointQuery {
 public:
  explicit PointQuery(const ZORMathPoint& i_point) : _p(i_point) { i_point.GetCoord(_c[0], _c[1], _c[2]); }
  // Its bounds are worked out in doubles from the stored floats.
  double BoxMargin() const { return 0.0; }
  void Bounds(const Group& i_group, double* o_bound2) const {
    Pair sum[F / 2] = {};
    for (int k = 0; k < 3; ++k) {
      double low[F], high[F];
      for (std::uint32_t c = 0; c < F; ++c) {
        low[c] = i_group.low[k][c];
        high[c] = i_group.high[k][c];
      }
      for (std::uint32_t c = 0; c < F; c += 2) {
        const Pair d = Max(Splat(0.0), Max(Load(low + c) - Splat(_c[k]), Splat(_c[k]) - Load(high + c)));
        sum[c / 2] += d * d;
      }
    }
    for (std::uint32_t c = 0; c < F; c += 2) Store(o_bound2 + c, sum[c / 2]);
  }
  // The distance to the capsule segment a + t d, t in [0, 1], measured at
  // the closest t (a square of differences rather than a difference of
  // squares, which would lose the distance of a point close to it).
  void Bounds(const CapsuleGroup& i_group, double* o_distance2) const {
    double a[3][F], d[3][F], ad[F] = {}, dd[F] = {};
    for (int k = 0; k < 3; ++k)
      for (std::uint32_t c = 0; c < F; ++c) {
        a[k][c] = double(i_group.a[k][c]) - _c[k];
        d[k][c] = double(i_group.b[k][c]) - double(i_group.a[k][c]);
        ad[c] += a[k][c] * d[k][c];
        dd[c] += d[k][c] * d[k][c];
      }
    double t[F];
    for (std::uint32_t c = 0; c < F; c += 2)
      Store(t + c, Min(Splat(1.0), Max(Splat(0.0), -Load(ad + c) / Max(Load(dd + c), Splat(DBL_MIN)))));
    double sum[F] = {};
    for (int k = 0; k < 3; ++k)
      for (std::uint32_t c = 0; c < F; ++c) sum[c] += Square(a[k][c] + t[c] * d[k][c]);
    for (std::uint32_t c = 0; c < F; ++c) o_distance2[c] = sum[c];
  }
  template <class Report>
  void Leaf(const std::vector<ZORMathPoint>& i_points, std::uint32_t i_first, std::uint32_t i_count,
            const Report& i_report) const {
    for (std::uint32_t chord = i_first; chord < i_first + i_count; ++chord) {
      double fraction = 0.0;
      const double gap2 = PointToSegment2(_p, i_points[chord], i_points[chord + 1], fraction);
      i_report(chord, fraction, gap2);
    }
  }

 private:
  ZORMathPoint _p;
  double _c[3];
};

// A group whose members are all missing until set: far away.
Group EmptyGroup() {
  Group group;
  for (int k = 0; k < 3; ++k)
    for (std::uint32_t c = 0; c < F; ++c) group.low[k][c] = group.high[k][c] = FLT_MAX;
  return group;
}
CapsuleGroup EmptyCapsuleGroup() {
  CapsuleGroup group;
  for (std::uint32_t c = 0; c < F; ++c) {
    for (int k = 0; k < 3; ++k) group.a[k][c] = group.b[k][c] = FLT_MAX;
    group.radius[c] = 0.0f;
  }
  return group;
}

Box EmptyBox() { return {{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}}; }

void Extend(Box& io_box, const Box& i_other) {
  for (int k = 0; k < 3; ++k) {
    io_box.low[k] = std::min(io_box.low[k], i_other.low[k]);
    io_box.high[k] = std::max(io_box.high[k], i_other.high[k]);
  }
}

double Diagonal2(const Box& i_box) {
  double sum = 0.0;
  for (int k = 0; k < 3; ++k) sum += Square(i_box.high[k] - i_box.low[k]);
  return sum;
}

using Run = ZORGeoChordIndex::Run;
using RunIterator = std::vector<Run>::iterator;

Run MeasureRun(const std::vector<ZORMathPoint>& i_points, std::uint32_t i_first, std::uint32_t i_last) {
  Run run;
  run.a = i_points[i_first];
  run.b = i_points[i_last];
  double radius2 = 0.0, fraction = 0.0;
  for (std::uint32_t i = i_first; i <= i_last; ++i) {
    const double c[3] = {i_points[i].GetX(), i_points[i].GetY(), i_points[i].GetZ()};
    Extend(run.box, {{c[0], c[1], c[2]}, {c[0], c[1], c[2]}});
    radius2 = std::max(radius2, PointToSegment2(i_points[i], run.a, run.b, fraction));
  }
  run.radius = std::sqrt(radius2);
  return run;
}

// The ends are rounded to floats: the radius grows by the farther rounding,
// since the rounded segment lies within that of the true one, and by a hair
// for the rounding of the distances that searches measure.
void SetCapsule(std::vector<CapsuleGroup>& io_groups, std::uint32_t i_slot, const Run& i_run) {
  CapsuleGroup& group = io_groups[i_slot / F];
  const std::uint32_t c = i_slot % F;
  const double ends[2][3] = {{i_run.a.GetX(), i_run.a.GetY(), i_run.a.GetZ()},
                             {i_run.b.GetX(), i_run.b.GetY(), i_run.b.GetZ()}};
  double rounding2[2] = {0.0, 0.0};
  for (int k = 0; k < 3; ++k) {
    group.a[k][c] = static_cast<float>(ends[0][k]);
    group.b[k][c] = static_cast<float>(ends[1][k]);
    rounding2[0] += Square(double(group.a[k][c]) - ends[0][k]);
    rounding2[1] += Square(double(group.b[k][c]) - ends[1][k]);
  }
  const double radius = i_run.radius + std::sqrt(std::max(rounding2[0], rounding2[1]));
  group.radius[c] = Up(radius * (1.0 + 1e-9) + 1e-300);
}

void SetBox(std::vector<Group>& io_groups, std::uint32_t i_slot, const Box& i_box) {
  Group& group = io_groups[i_slot / F];
  for (int k = 0; k < 3; ++k) {
    group.low[k][i_slot % F] = Down(i_box.low[k]);
    group.high[k][i_slot % F] = Up(i_box.high[k]);
  }
}

// Orders runs so that each group of Fanout consecutive ones, and each run
// of consecutive groups, lies close together in space: the runs are halved
// along the longest extent of their centres, the first half a whole number
// of groups, down to single groups (a packed tree's order).
void Pack(RunIterator i_begin, RunIterator i_end) {
  const auto count = static_cast<std::size_t>(i_end - i_begin);
  if (count <= F) return;
  Box extent = EmptyBox();
  for (RunIterator it = i_begin; it != i_end; ++it)
    for (int k = 0; k < 3; ++k) {
      extent.low[k] = std::min(extent.low[k], it->Center(k));
      extent.high[k] = std::max(extent.high[k], it->Center(k));
    }
  int axis = 0;
  for (int k = 1; k < 3; ++k)
    if (extent.high[k] - extent.low[k] > extent.high[axis] - extent.low[axis]) axis = k;
  const std::size_t groups = (count + F - 1) / F;
  const RunIterator middle = i_begin + static_cast<std::ptrdiff_t>((groups / 2) * F);
  std::nth_element(i_begin, middle, i_end,
                   [axis](const Run& a, const Run& b) { return a.Center(axis) < b.Center(axis); });
  Pack(i_begin, middle);
  Pack(middle, i_end);
}
}  // namespace

ZORGeoChordIndex::ZORGeoChordIndex(const std::vector<ZORMathPoint>& i_points)
    : _points(i_points), _chordCount(static_cast<std::uint32_t>(i_points.size() - 1)) {
  for (const ZORMathPoint& p : _points)
    _magnitude = std::max({_magnitude, std::abs(p.GetX()), std::abs(p.GetY()), std::abs(p.GetZ())});
  std::vector<Run> runs = _MeasureLevel(L);
  // Capsule levels while most capsules are tight.
  for (std::uint64_t chords = std::uint64_t(L) * F; runs.size() > F; chords *= F) {
    std::vector<Run> longer = _MeasureLevel(chords);
    const auto tight = std::count_if(longer.begin(), longer.end(),
                                     [](const Run& r) { return 16.0 * r.radius * r.radius < Diagonal2(r.box); });
    if (2 * static_cast<std::size_t>(tight) < longer.size()) break;
    _AddCapsuleLevel(runs, false);
    runs = std::move(longer);
  }
  _AddCapsuleLevel(runs, runs.size() > F);
  std::vector<Box> boxes(runs.size());
  for (std::size_t slot = 0; slot < runs.size(); ++slot) boxes[slot] = runs[slot].box;
  while (boxes.size() > F) boxes = _AddBoxLevel(boxes);
}

std::vector<Run> ZORGeoChordIndex::_MeasureLevel(std::uint64_t i_chords) const {
  std::vector<Run> runs;
  runs.reserve(static_cast<std::size_t>((_chordCount + i_chords - 1) / i_chords));
  for (std::uint64_t first = 0; first < _chordCount; first += i_chords) {
    const auto last = static_cast<std::uint32_t>(std::min<std::uint64_t>(_chordCount, first + i_chords));
    runs.push_back(MeasureRun(_points, static_cast<std::uint32_t>(first), last));
    runs.back().run = static_cast<std::uint32_t>(runs.size() - 1);
  }
  return runs;
}

// The last capsule level is packed: its slots keep their runs in _order.
void ZORGeoChordIndex::_AddCapsuleLevel(std::vector<Run>& io_runs, bool i_pack) {
  if (i_pack) Pack(io_runs.begin(), io_runs.end());
  const auto count = static_cast<std::uint32_t>(io_runs.size());
  std::vector<CapsuleGroup> groups((count + F - 1) / F, EmptyCapsuleGroup());
  for (std::uint32_t slot = 0; slot < count; ++slot) SetCapsule(groups, slot, io_runs[slot]);
  _capsules.push_back(std::move(groups));
  _counts.push_back(count);
  _order.resize(count);
  for (std::uint32_t slot = 0; slot < count; ++slot) _order[slot] = io_runs[slot].run;
}

// Box j of the new level bounds the members of group j of the level below.
std::vector<ZORGeoChordIndex::Box> ZORGeoChordIndex::_AddBoxLevel(const std::vector<Box>& i_below) {
  const auto belowCount = static_cast<std::uint32_t>(i_below.size());
  const std::uint32_t count = (belowCount + F - 1) / F;
  std::vector<Group> groups((count + F - 1) / F, EmptyGroup());
  std::vector<Box> boxes(count, EmptyBox());
  for (std::uint32_t box = 0; box < count; ++box) {
    for (std::uint32_t c = 0; c < F && box * F + c < belowCount; ++c) Extend(boxes[box], i_below[box * F + c]);
    SetBox(groups, box, boxes[box]);
  }
  _boxes.push_back(std::move(groups));
  _counts.push_back(count);
  return boxes;
}

std::size_t ZORGeoChordIndex::GetMemoryInBytes() const {
  std::size_t bytes = sizeof(*this) + (_counts.capacity() + _order.capacity()) * sizeof(std::uint32_t);
  // Each level's own vector object, then the groups it holds.
  bytes +=
      _capsules.size() * sizeof(decltype(_capsules)::value_type) + _boxes.size() * sizeof(decltype(_boxes)::value_type);
  for (const auto& level : _capsules) bytes += level.capacity() * sizeof(CapsuleGroup);
  for (const auto& level : _boxes) bytes += level.capacity() * sizeof(Group);
  return bytes;
}

void ZORGeoChordIndex::FindNearLine(const ZORMathLine& i_line, double i_slack, double i_tie,
                                    std::vector<ZORGeoChordHit>& o_hits) const {
  _Search(LineQuery(i_line, _magnitude), i_slack, i_tie, o_hits);
}

void ZORGeoChordIndex::FindNearPoint(const ZORMathPoint& i_point, double i_slack, double i_tie,
                                     std::vector<ZORGeoChordHit>& o_hits) const {
  _Search(PointQuery(i_point), i_slack, i_tie, o_hits);
}

// Depth first, nearer member first, as a packed R-tree is searched: the
// members of a group that may hold a hit are pushed, the nearest last, and
// one is skipped once its bound is beyond the best gap plus slack and tie
// tolerance (limit). A member is kept as the squared distance d2 to its box
// or capsule segment and its radius r (0 for a box): it is beyond the limit
// when d2 > (r + limit)^2, which needs no root. Hits are gathered while the
// best gap still falls, then the ones that fell out are dropped.
template <class Query>
void ZORGeoChordIndex::_Search(const Query& i_query, double i_slack, double i_tie,
                               std::vector<ZORGeoChordHit>& o_hits) const {
  o_hits.clear();
  const double margin = i_slack + i_tie;
  const auto packed = static_cast<std::uint32_t>(_capsules.size() - 1);  // the last capsule level
  double best2 = HUGE_VAL, limit = HUGE_VAL;
  struct Pending {
    double d2, radius;
    std::uint32_t level, slot;
  };
  const double boxMargin = i_query.BoxMargin();
  auto beyond = [&](double i_d2, double i_radius) { return i_d2 > Square(i_radius + limit); };
  // At most Fanout pending members per level: 11 levels hold 2^32 chords.
  Pending stack[F * 12];
  std::size_t depth = 0;
  auto open = [&](std::uint32_t i_level, std::uint32_t i_group) {
    double d2[F];
    const float* radius = nullptr;
    if (i_level <= packed) {
      i_query.Bounds(_capsules[i_level][i_group], d2);
      radius = _capsules[i_level][i_group].radius;
    } else {
      i_query.Bounds(_boxes[i_level - packed - 1][i_group], d2);
    }
    const std::uint32_t first = i_group * F, count = std::min(F, _counts[i_level] - first);
    const std::size_t base = depth;
    for (std::uint32_t c = 0; c < count; ++c) {
      const double r = radius ? double(radius[c]) : boxMargin;
      if (!beyond(d2[c], r)) stack[depth++] = {d2[c], r, i_level, first + c};
    }
    // The nearest on top; the others' order matters little, since the
    // nearest usually brings the limit below them.
    if (depth - base < 2) return;
    std::size_t nearest = depth - 1;
    for (std::size_t k = base; k + 1 < depth; ++k)
      if (stack[k].d2 < stack[nearest].d2) nearest = k;
    std::swap(stack[nearest], stack[depth - 1]);
  };
  auto report = [&](std::uint32_t i_chord, double i_fraction, double i_gap2) __attribute__((always_inline)) {
    if (i_gap2 > Square(limit)) return;
    o_hits.push_back({i_chord, i_fraction, i_gap2});
    if (i_gap2 < best2) {
      best2 = i_gap2;
      limit = std::sqrt(best2) + margin;
    }
  };
  open(static_cast<std::uint32_t>(_counts.size() - 1), 0);
  while (depth > 0) {
    const Pending pending = stack[--depth];
    if (beyond(pending.d2, pending.radius)) continue;
    // Below the packed level the members are in chain order.
    const std::uint32_t below = pending.level == packed ? _order[pending.slot] : pending.slot;
    if (pending.level > 0) {
      open(pending.level - 1, below);
      continue;
    }
    const std::uint32_t first = below * L;
    i_query.Leaf(_points, first, std::min(L, _chordCount - first), report);
  }
  const double bestGap = std::sqrt(best2);
  for (ZORGeoChordHit& hit : o_hits) hit.gap = std::sqrt(hit.gap);
  std::erase_if(o_hits, [&](const ZORGeoChordHit& hit) { return hit.gap > bestGap + margin; });
}
