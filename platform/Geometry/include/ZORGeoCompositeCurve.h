// ZORGeoCompositeCurve: curves joined end to start into one curve (a
// segment, then an arc, then a spline, say).
//
// Each piece must start where the one before it ends (within 1e-9 of the
// composite's size), or Create refuses the list (null); so do an empty
// list and a null piece. Distances along the composite run through the
// pieces in order. A search asks every piece of non-zero length and keeps
// the best spot by the tie rule of ZORGeoCurve, so of two equally close
// spots the one on the earlier piece wins. At a joint the tangent is that
// of the piece that ends there.
//
// Not supported: many thousands of pieces (searches visit every piece;
// join long chains into a polyline or a spline instead).
#pragma once

#include <vector>

#include "ZORGeoCurve.h"

class ZORGeoCompositeCurve : public ZORGeoCurve {
  ZOR_DECLARE_CLASS(ZORGeoCompositeCurve)
 public:
  // A new composite that holds a reference to each piece, or null for the
  // lists refused above.
  static ZORVar<ZORGeoCompositeCurve> Create(std::vector<ZORGeoCurve_var> i_pieces);

  // The number of pieces.
  int GetPieceCount() const { return static_cast<int>(_pieces.size()); }
  // The piece at i_index (from 0), or null out of range; the composite
  // owns it (no reference is added).
  ZORGeoCurve* GetPiece(int i_index) const;

  double GetLength() const override { return _starts.back(); }
  void GetBoundingBox(ZORMathPoint& o_min, ZORMathPoint& o_max) const override;
  std::size_t GetIndexMemoryInBytes() const override;

 protected:
  ZORMathPoint _PointAtDistance(double i_distance) const override;
  ZORMathDirection _TangentAtDistance(double i_distance) const override;
  void _ClosestToPoint(const ZORMathPoint& i_point, ZORGeoCurveSpot& o_spot) const override;
  void _ClosestToLine(const ZORMathLine& i_line, ZORGeoCurveSpot& o_spot) const override;

 private:
  explicit ZORGeoCompositeCurve(std::vector<ZORGeoCurve_var> i_pieces);
  // The piece that holds i_distance (the first that reaches it) and the
  // distance within it.
  std::size_t _PieceAt(double i_distance, double& o_within) const;
  template <class Search>
  void _Best(const Search& i_search, ZORGeoCurveSpot& o_spot) const;

  std::vector<ZORGeoCurve_var> _pieces;
  std::vector<double> _starts;  // distance at the start of each piece, then the total
  ZORMathPoint _low, _high;
};
