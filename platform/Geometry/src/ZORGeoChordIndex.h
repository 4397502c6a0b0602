// ZORGeoChordIndex: the search index of a chain of chords (the segments
// between consecutive points of a polyline or of a curve's tessellation).
//
// A bounding-volume hierarchy over runs of consecutive chords: the chain is
// halved recursively down to runs of at most LeafChords chords. A node
// bounds its run by a capsule (the segment from the run's first point to
// its last, and the largest distance of the run's points from it) where
// that is tight, else by its box. A short run of a smooth curve is nearly
// straight, so the capsules of the lower levels are far tighter than boxes
// and a search meets only the runs that really come close; long runs near
// the top bend, and keep boxes. A node is 32 bytes, its bounds in floats
// rounded outwards (a capsule's radius also covers the rounding of its
// ends); the two children of a node are stored side by side in one 64-byte
// line, which a search reads at once to bound both; about
// 32 * 2 / (LeafChords * 3 / 4) bytes per chord. A node's run is worked out
// from its parent's while walking, and a bound is read from the node alone,
// so the curve's points are touched at the leaves only.
//
// Searches walk the tree depth first, nearer child first, and skip every
// node whose lower bound is beyond the best gap found plus the slack asked
// for (plus the tie tolerance):
// - near a line: bounds and line are projected on the plane normal to the
//   line, where the line is one point: the distance from it to the box's
//   projected extent along two axes of that plane, or to the projected
//   capsule segment less the radius;
// - near a point: the distance to the box, or to the capsule.
// They give every chord whose gap is within the slack (plus the tie
// tolerance) of the smallest gap, each with the fraction of its closest
// point (0 at its first point, 1 at its last): the caller decides.
//
// The index refers to the points it was built on and does not copy them;
// they must outlive it unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ZORMathLine.h"
#include "ZORMathPoint.h"

struct ZORGeoChordHit {
  std::uint32_t chord = 0;  // chord i joins point i and point i + 1
  double fraction = 0.0;    // of the closest point along the chord
  double gap = 0.0;
};

class ZORGeoChordIndex {
 public:
  static constexpr std::uint32_t LeafChords = 8;

  // i_points: at least two points, fewer than 2^32.
  explicit ZORGeoChordIndex(const std::vector<ZORMathPoint>& i_points);

  void FindNearLine(const ZORMathLine& i_line, double i_slack, double i_tie, std::vector<ZORGeoChordHit>& o_hits) const;
  void FindNearPoint(const ZORMathPoint& i_point, double i_slack, double i_tie,
                     std::vector<ZORGeoChordHit>& o_hits) const;

  std::size_t GetMemoryInBytes() const { return sizeof(Node) + _pairs.capacity() * sizeof(Pair); }
  std::uint32_t GetChordCount() const { return _chordCount; }

 private:
  struct Node {
    float a[3];              // box: lowest corner; capsule: first end
    float b[3];              // box: highest corner; capsule: last end
    float radius;            // capsule: its radius; box: negative
    std::uint32_t children;  // inner nodes: the pair of its children
  };
  struct alignas(64) Pair {
    Node child[2];
  };
  struct Box {
    double low[3], high[3];
  };
  // Fills the node of a run (its children first) and gives its box.
  Box _Build(std::uint32_t i_first, std::uint32_t i_count, Node& o_node);
  void _SetBound(Node& io_node, const Box& i_box, std::uint32_t i_first, std::uint32_t i_count) const;
  template <class Query>
  void _Search(const Query& i_query, double i_slack, double i_tie, std::vector<ZORGeoChordHit>& o_hits) const;

  const std::vector<ZORMathPoint>& _points;
  std::uint32_t _chordCount;
  Node _root;
  std::vector<Pair> _pairs;
};
