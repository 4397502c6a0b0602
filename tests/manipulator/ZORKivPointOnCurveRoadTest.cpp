// The whole road, as an application walks it: a curve of a segment, an arc
// and a spline in a 3D view; an info and its handle; a drag across the view
// that the handle follows on the curve; the application valuing the info's
// "Length" from each point; then the length editor on that parameter.
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "ZORCurveBruteForce.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZOREsbGeometricalServices.h"
#include "ZORFrameUser.h"
#include "ZORGeoCircleArc.h"
#include "ZORGeoCompositeCurve.h"
#include "ZORGeoCubicBSpline.h"
#include "ZORGeoCurveDistance.h"
#include "ZORGeoPolyline.h"
#include "ZORIParmDictionary.h"
#include "ZORKivManipulatorTestSupport.h"
#include "ZORKivPointOnCurveCtlHandle.h"
#include "ZORKivPointOnCurveLengthEditor.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandler.h"
#include "ZORStringViews.h"
#include "ZORVidParameterEditor.h"
#include "ZORVidPushButton.h"
#include "ZORVisualizationUser.h"

namespace {

// What the application keeps of each drag step.
struct Step {
  ZORMathPoint origin;
  double distance;
  ZORUnicodeString label;
  ZORV3DLay3DConstraints constraints;
};

// The application: on each drag step it reads the handle's point, works
// out its distance along the curve and values the info's "Length" (model
// units are millimetres, lengths are held in metres).
class Application : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(Application)
 public:
  Application(ZORKivPointOnCurveCtlHandle* i_handle, ZORKivPointOnCurveInfo* i_info) : handle(i_handle), info(i_info) {
    for (ZORSYPEvent* event : {ZORKivPointOnCurveCtlHandle::BeginDragPointOnCurveManipulator(),
                               ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator(),
                               ZORKivPointOnCurveCtlHandle::EndDragPointOnCurveManipulator()})
      handle->AddHandler(event, ZORSYPEventHandler::Create(this, &Application::OnHandleEvent));
  }
  void OnHandleEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    log += ZORStr(i_args->GetEvent()->GetName()) + ";";
    if (i_args->GetEvent() != ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator()) return;
    Step step;
    handle->GetOrigin(step.origin);
    ZORBaseUnknown_var curve;
    handle->GetCurve(curve);
    EXPECT_EQ(ZORGeoCurveDistance::GetDistanceAlongCurve(curve, step.origin, step.distance), S_OK);
    ZORICkeParm_var length;
    info->GetDistanceParam(length);
    length->SetRealValue(step.distance / 1000.0);
    info->GetDistanceLabelText(step.label);
    step.constraints = handle->GetLay3DConstraints();
    steps.push_back(step);
  }
  ZORKivPointOnCurveCtlHandle* handle;
  ZORKivPointOnCurveInfo* info;
  std::string log;
  std::vector<Step> steps;
};
ZOR_IMPLEMENT_CLASS(Application, ZORBaseUnknown, "ZORNull")

ZORVar<ZORGeoCompositeCurve> RoadCurve() {
  const auto segment = ZORGeoLineSegment::Create({0, 0, 0}, {200, 0, 0});
  const auto arc = ZORGeoCircleArc::Create({200, 100, 0}, {200, 0, 0}, {0, 0, 1}, std::numbers::pi / 2.0);
  const auto spline =
      ZORGeoCubicBSpline::Create({{300, 100, 0}, {300, 160, 20}, {260, 220, 40}, {200, 240, 20}, {150, 250, 0}});
  return ZORGeoCompositeCurve::Create(
      {ZORGeoCurve_var(segment.get()), ZORGeoCurve_var(arc.get()), ZORGeoCurve_var(spline.get())});
}

class ZORKivPointOnCurveRoad : public ::testing::Test {
 protected:
  void TearDown() override {
    handle = nullptr;
    editor = nullptr;
    root = nullptr;
    panel = nullptr;
    ZORDelayedDestruction::Flush();
  }

  ZORVar<ZORGeoCompositeCurve> road = RoadCurve();
  ZORBaseUnknown_var curve{road.get()};
  ZORKivTestView view{ZORMathPoint(180, 120, 0), 700.0};
  ZORCommand_var root = ZORNew<ZORCommand>();
  ZORVar<ZORVidCtl> panel = ZORNew<ZORVidCtl>();
  ZORVar<ZORKivPointOnCurveInfo> info =
      ZORNew<ZORKivPointOnCurveInfo>(ZORMathPoint(), curve, road->GetLength(), ZORMathTransformation());
  ZORKivPointOnCurveCtlHandle_var handle;
  ZORVar<ZORKivPointOnCurveLengthEditor> editor;
};

TEST_F(ZORKivPointOnCurveRoad, drag_the_point_along_the_curve_then_type_its_length) {
  const double length = road->GetLength();
  ASSERT_GT(length, 300.0);

  // The handle, made on a father; its template gives the translation handle.
  handle = ZORKivPointOnCurveCtlHandle_var::Adopt(
      ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(root, info));
  ASSERT_TRUE(handle);
  auto* translation =
      ZORSysDynamicCast<ZORV3DCtlHandleTranslation>(handle->TryRetrieveSypNamedObject("HandlePointOnCurveManipulator"));
  ASSERT_NE(translation, nullptr);
  const auto application = ZORNew<Application>(handle.get(), info.get());

  // A drag across the view, from over the segment to over the spline.
  ZORMathPoint onSpline;
  road->GetPointAtDistance(length - 60.0, onSpline);
  const ZORMathPoint2Df from = view.MouseOver({20, 0, 0}), to = view.MouseOver(onSpline);
  constexpr int Steps = 16;
  ASSERT_TRUE(ZORVisualizationUser::DragByUser(*translation, view.Viewer(), from, to, Steps));
  std::string expected = "BeginDragPointOnCurveManipulator;";
  for (int k = 0; k < Steps; ++k) expected += "DragPointOnCurveManipulator;";
  EXPECT_EQ(application->log, expected + "EndDragPointOnCurveManipulator;");
  ASSERT_EQ(application->steps.size(), std::size_t(Steps));

  // Each step is the curve's spot closest to the line of sight of its mouse.
  const ZORViewerSupport* support = view.Viewer()->GetSupport();
  for (int k = 1; k <= Steps; ++k) {
    const float share = static_cast<float>(k) / static_cast<float>(Steps);
    const ZORMathPoint2Df mouse(from.GetX() + share * (to.GetX() - from.GetX()),
                                from.GetY() + share * (to.GetY() - from.GetY()));
    ZORMathPoint nearPoint, farPoint;
    view.Viewer()->GetMain3DViewpoint()->ComputeSightLine(mouse, support->GetWidth(), support->GetHeight(),
                                                          support->GetMMWidth(), support->GetMMHeight(), nearPoint,
                                                          farPoint);
    const ZORMathLine sight(nearPoint, farPoint - nearPoint);
    const ZORBruteForceSpot brute = ZORBruteForceClosestToLine(*road, sight);
    const Step& step = application->steps[static_cast<std::size_t>(k - 1)];
    EXPECT_NEAR(step.distance, brute.distanceAlong, 1e-6 * length) << "step " << k;
    EXPECT_LE(sight.DistanceTo(step.origin), brute.gap + 1e-9 * length) << "step " << k;
    EXPECT_EQ(step.constraints.GetAxis().GetOrigin(), step.origin);
    // The constraints turn along the tangent there.
    ZORMathDirection tangent;
    road->GetTangentAtDistance(step.distance, tangent);
    EXPECT_LT((step.constraints.GetAxis().GetFirstDirection() - tangent.GetVector()).Norm(), 1e-6) << "step " << k;
    // The label follows the length the application gave the info.
    ZORICkeMagnitude_var magnitude(ZORParmDictionary::LengthType());
    EXPECT_EQ(step.label,
              ZORUnicodeString("Length: ") + magnitude->GetCurrentUnit()->FormatValue(step.distance / 1000.0, 3));
  }
  // On the segment the tangent is parallel to X: the axis is T, T x Y, Y.
  const Step& first = application->steps.front();
  ASSERT_LT(first.distance, 200.0);
  EXPECT_EQ(first.constraints.GetAxis().GetSecondDirection(), ZORMathVector(0, 0, 1));
  EXPECT_EQ(first.constraints.GetAxis().GetThirdDirection(), ZORMathVector(0, 1, 0));
  EXPECT_GT(application->steps.back().distance, 100.0 + 50.0 * std::numbers::pi);  // on the spline

  // The length editor edits a copy of the info's "Length", bounded by the curve.
  ZORICkeParm_var lengthParm;
  info->GetDistanceParam(lengthParm);
  const double dragged = lengthParm->GetRealValue();
  editor = ZORVar<ZORKivPointOnCurveLengthEditor>::Adopt(
      ZORKivPointOnCurveLengthEditor::CreateZORKivPointOnCurveLengthEditor("Length", lengthParm, panel, "Length"));
  ASSERT_TRUE(editor);
  ASSERT_EQ(editor->SetMinMax(0.0, length / 1000.0, 0.0005), S_OK);
  const auto spy = ZORNew<ZORKivEventSpy>();
  spy->Watch(editor,
             {ZORKivPointOnCurveLengthEditor::EditingFinished(), ZORKivPointOnCurveLengthEditor::CancelEdition(),
              ZORKivPointOnCurveLengthEditor::LengthModeChanged(), ZORKivPointOnCurveLengthEditor::LengthChanged()});
  auto* field = ZORSysDynamicCast<ZORVidParameterEditor>(editor->GetEditableLengthWidget());
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(ZORFrameUser::Type(*field, "0.25 m"));
  ASSERT_TRUE(ZORFrameUser::PressReturn(*field));
  double typed = 0.0;
  ASSERT_EQ(editor->GetParameterEditedValue(typed), S_OK);
  EXPECT_DOUBLE_EQ(typed, 250.0);
  EXPECT_EQ(spy->Take(), "LengthChanged;");
  EXPECT_EQ(lengthParm->GetRealValue(), dragged);  // the info's parameter waits for the application
  for (const char* button : {"OKButton", "CancelButton", "LengthModeButton"})
    ASSERT_TRUE(ZORDialogUser::Press(*ZORSysDynamicCast<ZORVidPushButton>(editor->TryRetrieveSypNamedObject(button))));
  EXPECT_EQ(spy->Take(), "EditingFinished;CancelEdition;LengthModeChanged;");

  // The application takes the typed length and moves the handle there.
  ZORMathPoint at;
  road->GetPointAtDistance(typed, at);
  ASSERT_EQ(handle->UpdatePointOnCurveManipulatorDirection(at), S_OK);
  ZORMathPoint origin;
  handle->GetOrigin(origin);
  double distance = 0.0;
  ZORGeoCurveDistance::GetDistanceAlongCurve(curve, origin, distance);
  EXPECT_NEAR(distance, 250.0, 1e-9 * length);
}

}  // namespace
