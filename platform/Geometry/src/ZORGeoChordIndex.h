// ZORGeoChordIndex: the search index of a chain of chords (the segments
// between consecutive points of a polyline or of a curve's tessellation).
//
// A wide, packed bounding-volume hierarchy with no pointers. The chain is
// cut into leaves of LeafChords consecutive chords (leaf i holds chords
// i * LeafChords on), each bounded by a capsule: a short run of a curve is
// nearly straight, so its capsule is far tighter than its box. The leaves
// are ordered so that groups of Fanout of them lie close together in
// space, as a packed R-tree's are (halving along the longest extent); each
// level above bounds Fanout consecutive groups of the level below by boxes,
// up to a level of at most Fanout, where searches start. The bounds of a
// group of siblings are stored side by side, coordinate by coordinate, in
// floats rounded outwards: a search reads one group and bounds all its
// members in one loop that the compiler runs on vector registers. The
// points are touched at the leaves only, each projected once. About
// (28 + 4) / LeafChords bytes per chord for the leaves, and a seventh of
// that again for the boxes above (4.6 bytes per chord).
//
// Searches walk the tree depth first, nearer member first, and skip every
// box or leaf whose lower bound is beyond the best gap found plus the slack
// asked for (plus the tie tolerance):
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
  static constexpr std::uint32_t Fanout = 8;

  // i_points: at least two points, fewer than 2^32.
  explicit ZORGeoChordIndex(const std::vector<ZORMathPoint>& i_points);

  void FindNearLine(const ZORMathLine& i_line, double i_slack, double i_tie, std::vector<ZORGeoChordHit>& o_hits) const;
  void FindNearPoint(const ZORMathPoint& i_point, double i_slack, double i_tie,
                     std::vector<ZORGeoChordHit>& o_hits) const;

  std::size_t GetMemoryInBytes() const;
  std::uint32_t GetChordCount() const { return _chordCount; }

  // The boxes of Fanout siblings; a missing sibling's box is far away.
  struct alignas(64) Group {
    float low[3][Fanout];
    float high[3][Fanout];
  };
  // The capsules of Fanout sibling leaves: the segment from the first point
  // of the leaf's run to its last, and the largest distance of the run's
  // points from it (which also covers the rounding of the ends to floats).
  struct alignas(32) CapsuleGroup {
    float a[3][Fanout];
    float b[3][Fanout];
    float radius[Fanout];
  };
  // A box in doubles, and a run of chords measured, while the index is built.
  struct Box {
    double low[3], high[3];
  };
  struct Run;

 private:
  template <class Query>
  void _Search(const Query& i_query, double i_slack, double i_tie, std::vector<ZORGeoChordHit>& o_hits) const;
  // The runs of i_chords consecutive chords, in chain order.
  std::vector<Run> _MeasureLevel(std::uint64_t i_chords) const;
  // Stores a level of capsules; i_pack orders it in space first.
  void _AddCapsuleLevel(std::vector<Run>& io_runs, bool i_pack);
  std::vector<Box> _AddBoxLevel(const std::vector<Box>& i_below);

  const std::vector<ZORMathPoint>& _points;
  std::uint32_t _chordCount;
  double _magnitude = 0.0;  // the largest coordinate of the points, in size
  // Levels from the leaves up: first capsule levels, whose member j bounds
  // the run of LeafChords * Fanout^level chords from chord j of that
  // length on (its children are group j of the level below), as long as
  // most such capsules are tight; the last of them is ordered in space,
  // _order giving each slot's run; then box levels over it, box j bounding
  // group j of the level below.
  std::vector<std::vector<CapsuleGroup>> _capsules;
  std::vector<std::vector<Group>> _boxes;
  std::vector<std::uint32_t> _counts;  // members of each level
  std::vector<std::uint32_t> _order;
};
