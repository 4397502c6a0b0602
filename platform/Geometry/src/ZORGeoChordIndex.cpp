#include "ZORGeoChordIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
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

// The squared distance from the origin of the plane to the segment a-b,
// and the fraction of its closest point.
double SegmentToOrigin2(double i_au, double i_av, double i_bu, double i_bv, double& o_fraction) {
  const double du = i_bu - i_au, dv = i_bv - i_av;
  const double length2 = du * du + dv * dv;
  // A segment seen end on keeps its distance: its start is as close as any.
  o_fraction = length2 > 0.0 ? std::clamp(-(i_au * du + i_av * dv) / length2, 0.0, 1.0) : 0.0;
  return Square(i_au + o_fraction * du) + Square(i_av + o_fraction * dv);
}

double PointToSegment2(const ZORMathPoint& i_p, const ZORMathPoint& i_a, const ZORMathPoint& i_b, double& o_fraction) {
  const ZORMathVector d = i_b - i_a;
  const double length2 = d.SquareNorm();
  o_fraction = length2 > 0.0 ? std::clamp((i_p - i_a).Dot(d) / length2, 0.0, 1.0) : 0.0;
  return (i_p - (i_a + o_fraction * d)).SquareNorm();
}

// A bound from a capsule: the distance to its segment less its radius.
double CapsuleBound2(double i_segment2, float i_radius) {
  if (i_segment2 <= double(i_radius) * i_radius) return 0.0;
  return Square(std::sqrt(i_segment2) - i_radius);
}

ZORMathPoint PointOf(const float* i_xyz) { return {double(i_xyz[0]), double(i_xyz[1]), double(i_xyz[2])}; }

// Distance queries against a line, in the plane normal to the line: every
// point is seen in (u, v) coordinates relative to the line's origin, where
// the line itself is (0, 0). Plain arrays: this runs for every node.
class LineQuery {
 public:
  explicit LineQuery(const ZORMathLine& i_line) {
    i_line.GetOrigin().GetCoord(_o[0], _o[1], _o[2]);
    const ZORMathVector d = i_line.GetDirection().GetVector();
    // Any vector not parallel to d, crossed with it, gives the first axis.
    ZORMathVector u = d.Cross(std::abs(d.GetX()) < 0.6 ? ZORMathVector(1, 0, 0) : ZORMathVector(0, 1, 0));
    u = u / std::sqrt(u.SquareNorm());
    const ZORMathVector v = d.Cross(u);
    u.GetCoord(_u[0], _u[1], _u[2]);
    v.GetCoord(_v[0], _v[1], _v[2]);
    for (int k = 0; k < 3; ++k) {
      _absU[k] = std::abs(_u[k]);
      _absV[k] = std::abs(_v[k]);
    }
  }
  double BoxBound2(const float* i_low, const float* i_high) const {
    double cu = 0.0, cv = 0.0, ru = 0.0, rv = 0.0;
    for (int k = 0; k < 3; ++k) {
      const double center = 0.5 * (double(i_low[k]) + double(i_high[k])) - _o[k];
      const double half = 0.5 * (double(i_high[k]) - double(i_low[k]));
      cu += center * _u[k];
      cv += center * _v[k];
      ru += half * _absU[k];
      rv += half * _absV[k];
    }
    const double du = std::max(0.0, std::abs(cu) - ru);
    const double dv = std::max(0.0, std::abs(cv) - rv);
    return du * du + dv * dv;
  }
  // Squared gap of the segment a-b to the line, and the fraction of its closest point.
  double Segment2(const ZORMathPoint& i_a, const ZORMathPoint& i_b, double& o_fraction) const {
    double au, av, bu, bv;
    _Project(i_a, au, av);
    _Project(i_b, bu, bv);
    return SegmentToOrigin2(au, av, bu, bv, o_fraction);
  }

 private:
  void _Project(const ZORMathPoint& i_p, double& o_u, double& o_v) const {
    const double x = i_p.GetX() - _o[0], y = i_p.GetY() - _o[1], z = i_p.GetZ() - _o[2];
    o_u = x * _u[0] + y * _u[1] + z * _u[2];
    o_v = x * _v[0] + y * _v[1] + z * _v[2];
  }

  double _o[3], _u[3], _v[3], _absU[3], _absV[3];
};

class PointQuery {
 public:
  explicit PointQuery(const ZORMathPoint& i_point) : _p(i_point) {}
  double BoxBound2(const float* i_low, const float* i_high) const {
    const double c[3] = {_p.GetX(), _p.GetY(), _p.GetZ()};
    double sum = 0.0;
    for (int k = 0; k < 3; ++k) sum += Square(std::max({0.0, double(i_low[k]) - c[k], c[k] - double(i_high[k])}));
    return sum;
  }
  double Segment2(const ZORMathPoint& i_a, const ZORMathPoint& i_b, double& o_fraction) const {
    return PointToSegment2(_p, i_a, i_b, o_fraction);
  }

 private:
  ZORMathPoint _p;
};
}  // namespace

ZORGeoChordIndex::ZORGeoChordIndex(const std::vector<ZORMathPoint>& i_points)
    : _points(i_points), _chordCount(static_cast<std::uint32_t>(i_points.size() - 1)) {
  // Halving down to leaves of LeafChords / 2 to LeafChords chords makes at
  // most 2 * count / LeafChords pairs.
  _pairs.reserve(std::size_t{2} * (_chordCount / LeafChords + 1));
  _Build(0, _chordCount, _root);
  _pairs.shrink_to_fit();
}

ZORGeoChordIndex::Box ZORGeoChordIndex::_Build(std::uint32_t i_first, std::uint32_t i_count, Node& o_node) {
  Box box{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
  Node node{};
  if (i_count <= LeafChords) {
    for (std::uint32_t i = i_first; i <= i_first + i_count; ++i) {
      const double c[3] = {_points[i].GetX(), _points[i].GetY(), _points[i].GetZ()};
      for (int k = 0; k < 3; ++k) {
        box.low[k] = std::min(box.low[k], c[k]);
        box.high[k] = std::max(box.high[k], c[k]);
      }
    }
  } else {
    // The children's own pairs come after theirs, so o_node (which may lie
    // in _pairs) is written only once they are built.
    node.children = static_cast<std::uint32_t>(_pairs.size());
    _pairs.emplace_back();
    const std::uint32_t half = i_count / 2;
    Node first{}, second{};
    const Box firstBox = _Build(i_first, half, first);
    const Box secondBox = _Build(i_first + half, i_count - half, second);
    _pairs[node.children].child[0] = first;
    _pairs[node.children].child[1] = second;
    for (int k = 0; k < 3; ++k) {
      box.low[k] = std::min(firstBox.low[k], secondBox.low[k]);
      box.high[k] = std::max(firstBox.high[k], secondBox.high[k]);
    }
  }
  _SetBound(node, box, i_first, i_count);
  o_node = node;
  return box;
}

// The capsule when it is less than half as wide as the box's diagonal,
// else the box. The capsule's ends are rounded to floats: its radius grows
// by the farther rounding, since the rounded segment lies within that of
// the true one.
void ZORGeoChordIndex::_SetBound(Node& io_node, const Box& i_box, std::uint32_t i_first, std::uint32_t i_count) const {
  const ZORMathPoint& a = _points[i_first];
  const ZORMathPoint& b = _points[i_first + i_count];
  double radius2 = 0.0, fraction = 0.0;
  for (std::uint32_t i = i_first + 1; i < i_first + i_count; ++i)
    radius2 = std::max(radius2, PointToSegment2(_points[i], a, b, fraction));
  double diagonal2 = 0.0;
  for (int k = 0; k < 3; ++k) diagonal2 += Square(i_box.high[k] - i_box.low[k]);
  if (4.0 * radius2 < diagonal2 / 4.0) {
    const double ends[2][3] = {{a.GetX(), a.GetY(), a.GetZ()}, {b.GetX(), b.GetY(), b.GetZ()}};
    double rounding2[2] = {0.0, 0.0};
    for (int k = 0; k < 3; ++k) {
      io_node.a[k] = static_cast<float>(ends[0][k]);
      io_node.b[k] = static_cast<float>(ends[1][k]);
      rounding2[0] += Square(double(io_node.a[k]) - ends[0][k]);
      rounding2[1] += Square(double(io_node.b[k]) - ends[1][k]);
    }
    const double radius = std::sqrt(radius2) + std::sqrt(std::max(rounding2[0], rounding2[1]));
    // A hair more for the rounding of the distances that searches measure.
    io_node.radius = Up(radius * (1.0 + 1e-9) + 1e-300);
    return;
  }
  for (int k = 0; k < 3; ++k) {
    io_node.a[k] = Down(i_box.low[k]);
    io_node.b[k] = Up(i_box.high[k]);
  }
  io_node.radius = -1.0f;
}

void ZORGeoChordIndex::FindNearLine(const ZORMathLine& i_line, double i_slack, double i_tie,
                                    std::vector<ZORGeoChordHit>& o_hits) const {
  _Search(LineQuery(i_line), i_slack, i_tie, o_hits);
}

void ZORGeoChordIndex::FindNearPoint(const ZORMathPoint& i_point, double i_slack, double i_tie,
                                     std::vector<ZORGeoChordHit>& o_hits) const {
  _Search(PointQuery(i_point), i_slack, i_tie, o_hits);
}

// Depth-first, nearer child first; a node is skipped once its bound is
// beyond the best gap plus slack and tie tolerance. Hits are gathered while
// the best gap still falls, then the ones that fell out are dropped.
template <class Query>
void ZORGeoChordIndex::_Search(const Query& i_query, double i_slack, double i_tie,
                               std::vector<ZORGeoChordHit>& o_hits) const {
  o_hits.clear();
  const double margin = i_slack + i_tie;
  double best2 = HUGE_VAL;
  double limit2 = HUGE_VAL;
  auto bound2 = [&](const Node& i_node) {
    if (i_node.radius < 0.0f) return i_query.BoxBound2(i_node.a, i_node.b);
    double fraction = 0.0;
    return CapsuleBound2(i_query.Segment2(PointOf(i_node.a), PointOf(i_node.b), fraction), i_node.radius);
  };
  struct Pending {
    const Node* node;
    std::uint32_t first;  // the node's run of chords
    std::uint32_t count;
    double bound2;
  };
  Pending stack[80];  // one pending sibling per level: depth < 40 for 2^32 chords
  std::size_t depth = 0;
  stack[depth++] = {&_root, 0, _chordCount, bound2(_root)};
  while (depth > 0) {
    const Pending pending = stack[--depth];
    if (pending.bound2 > limit2) continue;
    if (pending.count <= LeafChords) {
      for (std::uint32_t chord = pending.first; chord < pending.first + pending.count; ++chord) {
        double fraction = 0.0;
        const double gap2 = i_query.Segment2(_points[chord], _points[chord + 1], fraction);
        if (gap2 > limit2) continue;
        o_hits.push_back({chord, fraction, gap2});
        if (gap2 < best2) {
          best2 = gap2;
          limit2 = Square(std::sqrt(best2) + margin);
        }
      }
      continue;
    }
    const std::uint32_t half = pending.count / 2;
    const Pair& children = _pairs[pending.node->children];
    const Pending first{&children.child[0], pending.first, half, bound2(children.child[0])};
    const Pending second{&children.child[1], pending.first + half, pending.count - half, bound2(children.child[1])};
    // The nearer child is pushed last, so it is visited first.
    const bool firstNearer = first.bound2 <= second.bound2;
    const Pending& nearer = firstNearer ? first : second;
    const Pending& farther = firstNearer ? second : first;
    if (farther.bound2 <= limit2) stack[depth++] = farther;
    if (nearer.bound2 <= limit2) stack[depth++] = nearer;
  }
  const double bestGap = std::sqrt(best2);
  for (ZORGeoChordHit& hit : o_hits) hit.gap = std::sqrt(hit.gap);
  std::erase_if(o_hits, [&](const ZORGeoChordHit& hit) { return hit.gap > bestGap + margin; });
}
