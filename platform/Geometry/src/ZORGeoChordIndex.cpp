#include "ZORGeoChordIndex.h"

#include <algorithm>
#include <array>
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

// Distance queries against a line, in the plane normal to the line: every
// point is projected to (u, v) coordinates relative to the line's origin,
// where the line itself is (0, 0).
class LineQuery {
 public:
  explicit LineQuery(const ZORMathLine& i_line) : _origin(i_line.GetOrigin()) {
    const ZORMathVector d = i_line.GetDirection().GetVector();
    // Any vector not parallel to d, crossed with it, gives the first axis.
    const ZORMathVector helper = std::abs(d.GetX()) < 0.6 ? ZORMathVector(1, 0, 0) : ZORMathVector(0, 1, 0);
    _u = d.Cross(helper);
    _u.Normalize();
    _v = d.Cross(_u);
    _absU = {std::abs(_u.GetX()), std::abs(_u.GetY()), std::abs(_u.GetZ())};
    _absV = {std::abs(_v.GetX()), std::abs(_v.GetY()), std::abs(_v.GetZ())};
  }
  double BoxBound2(const float* i_low, const float* i_high) const {
    const ZORMathVector center(0.5 * (double(i_low[0]) + i_high[0]) - _origin.GetX(),
                               0.5 * (double(i_low[1]) + i_high[1]) - _origin.GetY(),
                               0.5 * (double(i_low[2]) + i_high[2]) - _origin.GetZ());
    const ZORMathVector half(0.5 * (double(i_high[0]) - i_low[0]), 0.5 * (double(i_high[1]) - i_low[1]),
                             0.5 * (double(i_high[2]) - i_low[2]));
    const double du = std::max(0.0, std::abs(center.Dot(_u)) - half.Dot(_absU));
    const double dv = std::max(0.0, std::abs(center.Dot(_v)) - half.Dot(_absV));
    return du * du + dv * dv;
  }
  // Squared gap of the chord a-b to the line, and the fraction of its closest point.
  double Chord2(const ZORMathPoint& i_a, const ZORMathPoint& i_b, double& o_fraction) const {
    const ZORMathVector a = i_a - _origin;
    const ZORMathVector b = i_b - _origin;
    const double au = a.Dot(_u), av = a.Dot(_v);
    const double du = b.Dot(_u) - au, dv = b.Dot(_v) - av;
    const double length2 = du * du + dv * dv;
    // A chord along the line keeps its distance: its start is as close as any.
    o_fraction = length2 > 0.0 ? std::clamp(-(au * du + av * dv) / length2, 0.0, 1.0) : 0.0;
    return Square(au + o_fraction * du) + Square(av + o_fraction * dv);
  }

 private:
  ZORMathPoint _origin;
  ZORMathVector _u, _v, _absU, _absV;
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
  double Chord2(const ZORMathPoint& i_a, const ZORMathPoint& i_b, double& o_fraction) const {
    const ZORMathVector d = i_b - i_a;
    const double length2 = d.SquareNorm();
    o_fraction = length2 > 0.0 ? std::clamp((_p - i_a).Dot(d) / length2, 0.0, 1.0) : 0.0;
    return (_p - (i_a + o_fraction * d)).SquareNorm();
  }

 private:
  ZORMathPoint _p;
};
}  // namespace

ZORGeoChordIndex::ZORGeoChordIndex(const std::vector<ZORMathPoint>& i_points)
    : _points(i_points), _chordCount(static_cast<std::uint32_t>(i_points.size() - 1)) {
  // Halving down to leaves of LeafChords / 2 to LeafChords chords makes at
  // most 4 * count / LeafChords nodes.
  _nodes.reserve(4 * (_chordCount / LeafChords + 1));
  _Build(0, _chordCount);
  _nodes.shrink_to_fit();
}

std::uint32_t ZORGeoChordIndex::_Build(std::uint32_t i_first, std::uint32_t i_count) {
  const auto index = static_cast<std::uint32_t>(_nodes.size());
  _nodes.push_back({});
  if (i_count <= LeafChords) {
    double low[3] = {HUGE_VAL, HUGE_VAL, HUGE_VAL}, high[3] = {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (std::uint32_t i = i_first; i <= i_first + i_count; ++i) {
      const double c[3] = {_points[i].GetX(), _points[i].GetY(), _points[i].GetZ()};
      for (int k = 0; k < 3; ++k) {
        low[k] = std::min(low[k], c[k]);
        high[k] = std::max(high[k], c[k]);
      }
    }
    Node& leaf = _nodes[index];
    for (int k = 0; k < 3; ++k) {
      leaf.low[k] = Down(low[k]);
      leaf.high[k] = Up(high[k]);
    }
    leaf.a = i_first;
    leaf.b = i_count;
    return index;
  }
  const std::uint32_t half = i_count / 2;
  const std::uint32_t first = _Build(i_first, half);
  const std::uint32_t second = _Build(i_first + half, i_count - half);
  Node& node = _nodes[index];
  for (int k = 0; k < 3; ++k) {
    node.low[k] = std::min(_nodes[first].low[k], _nodes[second].low[k]);
    node.high[k] = std::max(_nodes[first].high[k], _nodes[second].high[k]);
  }
  node.a = second;
  node.b = 0;
  return index;
}

void ZORGeoChordIndex::FindNearLine(const ZORMathLine& i_line, double i_slack, double i_tie,
                                    std::vector<ZORGeoChordHit>& o_hits) const {
  LineQuery query(i_line);
  _Search(query, i_slack, i_tie, o_hits);
}

void ZORGeoChordIndex::FindNearPoint(const ZORMathPoint& i_point, double i_slack, double i_tie,
                                     std::vector<ZORGeoChordHit>& o_hits) const {
  PointQuery query(i_point);
  _Search(query, i_slack, i_tie, o_hits);
}

// Depth-first, nearest child first; a node is skipped once its bound is
// beyond the best gap plus slack and tie tolerance. Hits are gathered while
// the best gap still falls, then the ones that fell out are dropped.
template <class Query>
void ZORGeoChordIndex::_Search(Query& io_query, double i_slack, double i_tie,
                               std::vector<ZORGeoChordHit>& o_hits) const {
  o_hits.clear();
  const double margin = i_slack + i_tie;
  double best2 = HUGE_VAL;
  double limit2 = HUGE_VAL;
  struct Pending {
    std::uint32_t node;
    double bound2;
  };
  std::array<Pending, 80> stack;  // one pending sibling per level: depth < 40 for 2^32 chords
  std::size_t depth = 0;
  stack[depth++] = {0, io_query.BoxBound2(_nodes[0].low, _nodes[0].high)};
  while (depth > 0) {
    const Pending pending = stack[--depth];
    if (pending.bound2 > limit2) continue;
    const Node& node = _nodes[pending.node];
    if (node.b > 0) {
      for (std::uint32_t chord = node.a; chord < node.a + node.b; ++chord) {
        double fraction = 0.0;
        const double gap2 = io_query.Chord2(_points[chord], _points[chord + 1], fraction);
        if (gap2 > limit2) continue;
        o_hits.push_back({chord, fraction, gap2});
        if (gap2 < best2) {
          best2 = gap2;
          limit2 = Square(std::sqrt(best2) + margin);
        }
      }
      continue;
    }
    const std::uint32_t first = pending.node + 1;
    const std::uint32_t second = node.a;
    const double bound1 = io_query.BoxBound2(_nodes[first].low, _nodes[first].high);
    const double bound2 = io_query.BoxBound2(_nodes[second].low, _nodes[second].high);
    // The nearer child is pushed last, so it is visited first.
    const bool firstNearer = bound1 <= bound2;
    const Pending nearer = firstNearer ? Pending{first, bound1} : Pending{second, bound2};
    const Pending farther = firstNearer ? Pending{second, bound2} : Pending{first, bound1};
    if (farther.bound2 <= limit2) stack[depth++] = farther;
    if (nearer.bound2 <= limit2) stack[depth++] = nearer;
  }
  const double bestGap = std::sqrt(best2);
  for (ZORGeoChordHit& hit : o_hits) hit.gap = std::sqrt(hit.gap);
  std::erase_if(o_hits, [&](const ZORGeoChordHit& hit) { return hit.gap > bestGap + margin; });
}
