// ZORGeoChordIndex: the search index of a chain of chords (the segments
// between consecutive points of a polyline or of a curve's tessellation).
//
// A bounding-volume hierarchy over runs of consecutive chords: the chain is
// halved recursively down to runs of at most LeafChords chords, and each
// node keeps the box of its run. Runs of consecutive chords are compact in
// space for any curve that is not wildly irregular, so the boxes are tight.
// Nodes are stored in depth-first order (a node's first child follows it),
// boxes in floats rounded outwards, so a node is 32 bytes and the index
// costs about 32 * 2 / (LeafChords * 3 / 4) bytes per chord.
//
// Searches walk the tree nearest child first and skip every node whose
// lower bound is beyond the best gap found plus the slack asked for:
// - near a line: the node's box and the line are projected on the plane
//   normal to the line, where the line is one point; the distance from
//   that point to the box's projected extent along two axes of that plane
//   is a lower bound of the distance between line and box;
// - near a point: the distance between point and box.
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

  std::size_t GetMemoryInBytes() const { return _nodes.capacity() * sizeof(Node); }
  std::uint32_t GetChordCount() const { return _chordCount; }

 private:
  struct Node {
    float low[3];
    float high[3];
    std::uint32_t a;  // leaf: first chord; inner node: index of the second child
    std::uint32_t b;  // leaf: number of chords; inner node: 0
  };
  std::uint32_t _Build(std::uint32_t i_first, std::uint32_t i_count);
  template <class Query>
  void _Search(Query& io_query, double i_slack, double i_tie, std::vector<ZORGeoChordHit>& o_hits) const;

  const std::vector<ZORMathPoint>& _points;
  std::uint32_t _chordCount;
  std::vector<Node> _nodes;
};
