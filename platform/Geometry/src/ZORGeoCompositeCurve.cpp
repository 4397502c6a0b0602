/*
 * Joins curves end to end into one curve measured by a single distance from the start of the first
 * piece. Create checks the chain; the constructor then adds up where each piece starts and merges
 * the boxes. A distance is answered by finding its piece and asking that piece at the distance
 * left over, while a closest-spot search asks the pieces in turn and keeps the winner.
 */
#include "ZORGeoCompositeCurve.h"

#include <algorithm>

ZOR_IMPLEMENT_CLASS(ZORGeoCompositeCurve, ZORGeoCurve, "ZORNull")

namespace {
constexpr double RelativeJointTolerance = 1.0e-9;
}  // namespace

ZORVar<ZORGeoCompositeCurve> ZORGeoCompositeCurve::Create(std::vector<ZORGeoCurve_var> i_pieces) {
  if (i_pieces.empty() || std::any_of(i_pieces.begin(), i_pieces.end(), [](const auto& p) { return !p; }))
    return nullptr;
  double size = 0.0;
  for (const auto& piece : i_pieces) size = std::max(size, piece->GetSize());
  // Neighbours may miss each other by a share of the largest piece size: a size of 1000 allows
  // about 1e-6. Pieces must come in order and direction, as none is reversed here.
  for (std::size_t i = 1; i < i_pieces.size(); ++i)
    if (i_pieces[i]->GetStartPoint().DistanceTo(i_pieces[i - 1]->GetEndPoint()) > RelativeJointTolerance * size)
      return nullptr;
  return ZORVar<ZORGeoCompositeCurve>::Adopt(new ZORGeoCompositeCurve(std::move(i_pieces)));
}

ZORGeoCompositeCurve::ZORGeoCompositeCurve(std::vector<ZORGeoCurve_var> i_pieces) : _pieces(std::move(i_pieces)) {
  // One entry more than there are pieces, the last being the total: lengths 2 and 3 give 0, 2, 5.
  _starts.push_back(0.0);
  for (const auto& piece : _pieces) _starts.push_back(_starts.back() + piece->GetLength());
  _pieces.front()->GetBoundingBox(_low, _high);
  for (const auto& piece : _pieces) {
    ZORMathPoint low, high;
    piece->GetBoundingBox(low, high);
    _low.SetCoord(std::min(_low.GetX(), low.GetX()), std::min(_low.GetY(), low.GetY()),
                  std::min(_low.GetZ(), low.GetZ()));
    _high.SetCoord(std::max(_high.GetX(), high.GetX()), std::max(_high.GetY(), high.GetY()),
                   std::max(_high.GetZ(), high.GetZ()));
  }
  _SetTieTolerance();
}

ZORGeoCurve* ZORGeoCompositeCurve::GetPiece(int i_index) const {
  return i_index >= 0 && i_index < GetPieceCount() ? _pieces[static_cast<std::size_t>(i_index)].get() : nullptr;
}

void ZORGeoCompositeCurve::GetBoundingBox(ZORMathPoint& o_min, ZORMathPoint& o_max) const {
  o_min = _low;
  o_max = _high;
}

std::size_t ZORGeoCompositeCurve::GetIndexMemoryInBytes() const {
  std::size_t bytes = 0;
  for (const auto& piece : _pieces) bytes += piece->GetIndexMemoryInBytes();
  return bytes;
}

// A joint belongs to the piece that ends there: with starts 0, 2, 5, distance 2 gives piece 0 and
// 2 within it, and 2.5 gives piece 1 and 0.5. Past the end, the last piece is taken.
std::size_t ZORGeoCompositeCurve::_PieceAt(double i_distance, double& o_within) const {
  const auto reach = std::lower_bound(_starts.begin() + 1, _starts.end(), i_distance);
  const std::size_t piece = std::min(_pieces.size() - 1, static_cast<std::size_t>(reach - _starts.begin()) - 1);
  o_within = i_distance - _starts[piece];
  return piece;
}

ZORMathPoint ZORGeoCompositeCurve::_PointAtDistance(double i_distance) const {
  double within = 0.0;
  ZORMathPoint point;
  _pieces[_PieceAt(i_distance, within)]->GetPointAtDistance(within, point);
  return point;
}

ZORMathDirection ZORGeoCompositeCurve::_TangentAtDistance(double i_distance) const {
  double within = 0.0;
  std::size_t piece = _PieceAt(i_distance, within);
  // A piece of zero length has no tangent: take the next one that has.
  while (piece + 1 < _pieces.size() && _pieces[piece]->IsDegenerate()) {
    ++piece;
    within = 0.0;
  }
  ZORMathDirection tangent;
  _pieces[piece]->GetTangentAtDistance(within, tangent);
  return tangent;
}

template <class Search>
void ZORGeoCompositeCurve::_Best(const Search& i_search, ZORGeoCurveSpot& o_spot) const {
  const double tie = _TieTolerance();
  bool found = false;
  for (std::size_t i = 0; i < _pieces.size(); ++i) {
    ZORGeoCurveSpot spot;
    // If the search fails on every piece, o_spot stays as the caller passed it.
    if (FAILED(i_search(*_pieces[i], spot))) continue;
    // Shifted before the comparison, since IsCloser settles tied gaps by the distance along, which
    // must be measured on the whole curve.
    spot.distanceAlong += _starts[i];
    if (!found || IsCloser(spot, o_spot, tie)) o_spot = spot;
    found = true;
  }
}

void ZORGeoCompositeCurve::_ClosestToPoint(const ZORMathPoint& i_point, ZORGeoCurveSpot& o_spot) const {
  _Best([&](const ZORGeoCurve& piece, ZORGeoCurveSpot& spot) { return piece.GetClosestSpotToPoint(i_point, spot); },
        o_spot);
}

void ZORGeoCompositeCurve::_ClosestToLine(const ZORMathLine& i_line, ZORGeoCurveSpot& o_spot) const {
  _Best(
      [&](const ZORGeoCurve& piece, ZORGeoCurveSpot& spot) {
        ZORMathPoint onLine;
        return piece.GetClosestSpotToLine(i_line, spot, onLine);
      },
      o_spot);
}
