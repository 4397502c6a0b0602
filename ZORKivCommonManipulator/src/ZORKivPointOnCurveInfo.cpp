/*
 * Holds what is known of one point on a curve: its location, the curve with its length, and two
 * volatile parameters, a length and a ratio, created once at construction. The distance mode picks
 * between them, 1 for the length and 0 for the ratio, both for the parameter handed out and for
 * the label text. The tangent is not stored but computed from the curve and the location at each
 * request. GetCurve and GetDirection fail without a curve, so their result has to be tested.
 */
#include "ZORKivPointOnCurveInfo.h"

#include "ZOREsbGeometricalServices.h"
#include "ZORICkeParmFactory.h"
#include "ZORIParmDictionary.h"
#include "ZORMsgCatalog.h"

ZOR_IMPLEMENT_CLASS(ZORKivPointOnCurveInfo, ZORBaseUnknown, "ZORNull")

namespace {
constexpr const char* LabelCatalog = "ZORKivPointOnCurveLengthEditor";
// Characters of the ratio's display text that the label keeps (0.123).
constexpr int RatioTextLength = 5;
}  // namespace

ZORKivPointOnCurveInfo::ZORKivPointOnCurveInfo() = default;

ZORKivPointOnCurveInfo::ZORKivPointOnCurveInfo(const ZORMathPoint& i_point, ZORBaseUnknown_var& i_curve,
                                               double i_curveLength, const ZORMathTransformation& i_placement)
    : _location(i_point), _placement(i_placement), _curve(i_curve), _curveLength(i_curveLength), _distanceMode(1) {
  _Initialize();
}

ZORKivPointOnCurveInfo::~ZORKivPointOnCurveInfo() = default;

void ZORKivPointOnCurveInfo::_Initialize() {
  ZORICkeParmFactory_var factory = ZORParmDictionary::GetVolatileFactory();
  // Without a factory both parameters stay null; GetDistanceLabelText then gives an empty text and
  // S_OK.
  if (!factory) return;
  _lengthParm = factory->CreateLength("Length", 0.001);
  if (_lengthParm) _lengthParm->SetRealValue(0.0);
  _ratioParm = factory->CreateReal("Ratio", 0.01);
  if (_ratioParm) _ratioParm->SetRealValue(0.0);
}

long ZORKivPointOnCurveInfo::GetCurve(ZORBaseUnknown_var& o_curve, ZORMathTransformation& /*io_placement*/) const {
  // Cleared first, so that on failure the caller is not left with a curve it held before.
  o_curve = nullptr;
  if (!_curve) return E_FAIL;
  o_curve = _curve;
  return S_OK;
}

long ZORKivPointOnCurveInfo::GetPointOnCurveLocation(ZORMathPoint& o_location) const {
  o_location = _location;
  return S_OK;
}

long ZORKivPointOnCurveInfo::GetDirection(ZORMathVector& o_direction) const {
  if (!_curve) return E_FAIL;
  ZORMathDirection direction(1.0, 0.0, 0.0);
  const HRESULT result = ZOREsbGeometricalServices::GetTangentFromcurveAndMathPoint(_curve, _location, direction);
  o_direction = direction.GetVector();
  return result;
}

long ZORKivPointOnCurveInfo::GetPointOnCurveMinMaxLength(double& o_minLength, double& o_maxLength, double& o_minRatio,
                                                         double& o_maxRatio) {
  o_minLength = 0.0;
  o_maxLength = _curveLength;
  o_minRatio = 0.0;
  o_maxRatio = 1.0;
  return S_OK;
}

long ZORKivPointOnCurveInfo::GetDistanceParam(ZORICkeParm_var& o_parm) const {
  // A mode other than 0 or 1 gives a null parameter, still with S_OK.
  o_parm = _distanceMode == 1 ? _lengthParm : _distanceMode == 0 ? _ratioParm : ZORICkeParm_var();
  return S_OK;
}

long ZORKivPointOnCurveInfo::GetDistanceLabelText(ZORUnicodeString& o_text) const {
  o_text.Clear();
  if (!_lengthParm && !_ratioParm) return S_OK;
  if (_lengthParm && _distanceMode == 1) {
    o_text = ZORMsgCatalog::BuildMessage(LabelCatalog, "LabelLength");
    const ZORICkeMagnitude_var magnitude(ZORParmDictionary::LengthType());
    const ZORICkeUnit_var unit = magnitude ? magnitude->GetCurrentUnit() : ZORICkeUnit_var();
    const ZORICkeValue_var value = _lengthParm->GetValueObject();
    // When the unit or the value is missing, the label stands alone without a number.
    if (unit && value) o_text.Append(unit->FormatValue(value->AsReal(), 3));
    return S_OK;
  }
  // Reached in any mode but 1, or when there is no length parameter. Without a ratio the text
  // stays empty and the call fails.
  if (!_ratioParm) return E_FAIL;
  ZORUnicodeString ratio = _ratioParm->GetValueText();
  // Cuts the digits off without rounding: 0.12789 becomes 0.127.
  ratio.Resize(RatioTextLength);
  o_text = ZORMsgCatalog::BuildMessage(LabelCatalog, "LabelRatio") + ratio;
  return S_OK;
}
