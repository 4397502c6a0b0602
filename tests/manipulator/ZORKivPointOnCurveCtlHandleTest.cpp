// The point-on-curve handle as it is made: creation, template, axis rule,
// constraints property, visibility and refreshing from the info.
#include <limits>
#include <utility>
#include <vector>

#include "ZORBoxingOfZORV3DLay3DConstraints.h"
#include "ZORCheckLogCapture.h"
#include "ZORGeometricalServicesSeam.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivHandleFixture.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"
#include "ZORV3DLay3DConstraintsValues.h"
#include "ZORVisualizationUser.h"

namespace {

using ZORKivPointOnCurveCtlHandleTest = ZORKivHandleFixture;

// Uses TEST with a suite name of its own, because GoogleTest does not let TEST and TEST_F share
// one suite name. Each call leaves out one argument while the other is valid, so each null result
// has a single cause.
TEST(ZORKivPointOnCurveCtlHandle, is_not_made_without_an_info_or_a_father) {
  ZORCommand_var father = ZORNew<ZORCommand>();
  ZORBaseUnknown_var curve = ZORKivHandleFixture::Corner();
  const auto info = ZORNew<ZORKivPointOnCurveInfo>(ZORMathPoint(), curve, 1.0, ZORMathTransformation());
  EXPECT_EQ(ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(father, nullptr), nullptr);
  EXPECT_EQ(ZORKivPointOnCurveCtlHandle::CreateZORKivPointOnCurveCtlHandle(nullptr, info), nullptr);
}

TEST(ZORKivPointOnCurveCtlHandle, declares_its_surface_to_introspection) {
  // The class and the property are looked up by their text names, so renaming either in the code
  // alone breaks this lookup.
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Find("ZORKivPointOnCurveCtlHandle");
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(ZORStr(meta->GetBaseName()), "ZORV3DCtlHandle");
  const ZORSYPPropertyDecl* property = meta->FindProperty("HandlePointOnCurveManipulatorConstraints");
  ASSERT_NE(property, nullptr);
  EXPECT_EQ(ZORStr(property->typeName), "ZORV3DLay3DConstraints");
  // The property has to be writable: the constraints suite below sets it through introspection.
  EXPECT_FALSE(property->readOnly);
  EXPECT_STREQ(ZORKivPointOnCurveCtlHandle::MetaObject()->GetFramework(), "ZORKivCommonUI");
  const ZORSYPEvent* drag = ZORKivPointOnCurveCtlHandle::DragPointOnCurveManipulator();
  EXPECT_EQ(ZORStr(drag->GetName()), "DragPointOnCurveManipulator");
  EXPECT_EQ(drag->GetPropagationMode(), 1);
  EXPECT_EQ(ZORStr(drag->GetOwnerClass()), "ZORKivPointOnCurveCtlHandle");
}

TEST_F(ZORKivPointOnCurveCtlHandleTest, stands_at_the_point_along_the_tangent_visible_and_enabled) {
  EXPECT_EQ(handle->GetFather(), father.get());
  EXPECT_EQ(handle->GetVisibleFlag(), 1);
  EXPECT_EQ(handle->GetEnableFlag(), 1);
  EXPECT_EQ(handle->GetAutoPositionUpdateFlag(), 1);
  const ZORV3DLay3DConstraints constraints = handle->GetLay3DConstraints();
  EXPECT_EQ(constraints.GetAxis().GetOrigin(), ZORMathPoint(30, 0, 0));
  EXPECT_EQ(constraints.GetBoundingSphereRadiusInMM(), -1.0);
  EXPECT_EQ(constraints.GetOrientation(), ZORV3DOrientation(3));
  ZORMathVector direction;
  handle->GetDirection(direction);
  EXPECT_EQ(direction, ZORMathVector(1, 0, 0));
  EXPECT_EQ(Origin(), ZORMathPoint(30, 0, 0));
  ZORBaseUnknown_var given;
  handle->GetCurve(given);
  // Compares addresses: the handle gives back the very curve object of the info, not an equal
  // copy.
  EXPECT_EQ(given.get(), curve.get());
}

// Finds the child by the name the template gives it, then drives it as a user would. The handle
// must have attached its handlers to that child for its own events to show in the log.
TEST_F(ZORKivPointOnCurveCtlHandleTest, its_template_gives_the_translation_handle) {
  ZORV3DCtlHandleTranslation* translation = Translation();
  ASSERT_NE(translation, nullptr);
  EXPECT_EQ(translation->GetFather(), handle.get());
  // Drags of the translation handle reach the handle.
  ASSERT_TRUE(ZORVisualizationUser::DragByUser(*translation, view.Viewer(), view.MouseOver({30, 0, 0}),
                                               view.MouseOver({60, 0, 0}), 2));
  // The drag is made in two steps, hence two drag events between one begin and one end.
  EXPECT_EQ(spy->Take(),
            "BeginDragPointOnCurveManipulator;DragPointOnCurveManipulator;DragPointOnCurveManipulator;"
            "EndDragPointOnCurveManipulator;");
}

// Setting the style builds the template again, and the handle must attach to the new child.
// Attaching twice would show as doubled names in the log.
TEST_F(ZORKivPointOnCurveCtlHandleTest, a_new_build_of_the_template_is_listened_to_once) {
  ZORV3DCtlHandleTranslation* first = Translation();
  handle->SetStyle("ZORKivPointOnCurveCtlHandle.sypstyle", "Default", "", 0);
  ZORV3DCtlHandleTranslation* second = Translation();
  ASSERT_NE(second, nullptr);
  // Compared before the flush, after which the old child may be gone. From then on, first must not
  // be dereferenced.
  EXPECT_NE(second, first);
  ZORDelayedDestruction::Flush();
  ZORVisualizationUser::DragByUser(*second, view.Viewer(), view.MouseOver({30, 0, 0}), view.MouseOver({60, 0, 0}), 1);
  EXPECT_EQ(spy->Take(),
            "BeginDragPointOnCurveManipulator;DragPointOnCurveManipulator;EndDragPointOnCurveManipulator;");
}

struct AxisCase {
  const char* name;
  ZORMathPoint at;       // on the curve
  ZORMathVector second;  // expected second and third vectors
  ZORMathVector third;
};
void PrintTo(const AxisCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ZORKivPointOnCurveAxisRule : public ZORKivHandleFixture, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ZORKivPointOnCurveAxisRule, orients_the_constraints_from_the_tangent) {
  // Moves the handle from the fixture's (30, 0, 0) to the point of the case, which also takes the
  // tangent there. At (100, 50, 0) T is (0, 1, 0), the second vector is X and T x X is (0, 0, -1).
  handle->UpdatePointOnCurveManipulatorDirection(GetParam().at);
  ZORMathVector first, second, third;
  handle->GetLay3DConstraints().GetAxis().GetVectors(first, second, third);
  EXPECT_EQ(second, GetParam().second);
  EXPECT_EQ(third, GetParam().third);
}

// Along X the tangent is parallel to the plane's first direction: T, T x Y, Y.
// Along Y it is not: T, X, T x X.
INSTANTIATE_TEST_SUITE_P(Cases, ZORKivPointOnCurveAxisRule,
                         ::testing::Values(AxisCase{"tangent_parallel_to_x", {40, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                           AxisCase{"tangent_along_y", {100, 50, 0}, {1, 0, 0}, {0, 0, -1}}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

// The tangent is (-1, 0, 0), so the second vector is T x Y = (0, 0, -1). A rule that knew only the
// same direction as parallel would pick X as second vector, and T x X would be zero, leaving no
// third vector.
TEST_F(ZORKivPointOnCurveCtlHandleTest, an_opposite_tangent_is_parallel_too) {
  ZORBaseUnknown_var backwards(ZORGeoPolyline::Create({{100, 0, 0}, {0, 0, 0}}).get());
  Make({50, 0, 0}, backwards);
  ZORMathVector first, second, third;
  handle->GetLay3DConstraints().GetAxis().GetVectors(first, second, third);
  EXPECT_EQ(first, ZORMathVector(-1, 0, 0));
  EXPECT_EQ(second, ZORMathVector(0, 0, -1));
  EXPECT_EQ(third, ZORMathVector(0, 1, 0));
}

// Starts each test with the property set to a known value and the log empty, so what a test takes
// from the spy comes from its own calls.
class ZORKivHandleConstraintsProperty : public ZORKivHandleFixture {
 protected:
  void SetUp() override {
    ZORKivHandleFixture::SetUp();
    // The event list is empty because Make already has the spy listening to the drag events; this
    // adds only property changes.
    spy->Watch(handle, {}, true);
    Set(value);
    spy->Take();
  }
  // Goes through introspection with a boxed value, the path on which the property's setter
  // compares and reports.
  HRESULT Set(const ZORV3DLay3DConstraints& i_value) {
    return ZORISYPIntrospectable_var(handle.get())
        ->SetProperty("HandlePointOnCurveManipulatorConstraints", ZORBoxingOfZORV3DLay3DConstraints::Box(i_value));
  }
  // Built with the fixture object, so it is ready when SetUp sets it. Radius and orientation keep
  // their defaults, which the edits below rely on being different from -1.0 and 3.
  ZORV3DLay3DConstraints value = [] {
    ZORV3DLay3DConstraints c;
    c.SetAxis(ZORMathAxis({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    c.SetXAngleAbsoluteLimits(-0.5, 0.5);
    return c;
  }();
};

TEST_F(ZORKivHandleConstraintsProperty, equal_constraints_report_nothing) {
  EXPECT_EQ(Set(value), S_OK);
  EXPECT_EQ(spy->Take(), "");
}

TEST_F(ZORKivHandleConstraintsProperty, each_compared_field_reports_the_property) {
  const ZORMathPoint o(1, 2, 3);
  const ZORMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  std::vector<std::pair<const char*, ZORV3DLay3DConstraints>> changes;
  // Edits a fresh copy of the baseline each time, so changes do not pile up and each entry tests
  // one field.
  auto change = [&](const char* i_name, auto i_edit) {
    auto c = value;
    i_edit(c);
    changes.emplace_back(i_name, c);
  };
  change("origin", [&](auto& c) { c.SetAxis(ZORMathAxis({1, 2, 4}, x, y, z)); });
  // A difference of 1e-300 must count as a change; a comparison with a tolerance would miss it.
  change("first", [&](auto& c) { c.SetAxis(ZORMathAxis(o, {1, 0, 1e-300}, y, z)); });
  change("second", [&](auto& c) { c.SetAxis(ZORMathAxis(o, x, {0, 2, 0}, z)); });
  change("third", [&](auto& c) { c.SetAxis(ZORMathAxis(o, x, y, {0, 0, -1})); });
  change("radius", [](auto& c) { c.SetBoundingSphereRadiusInMM(-1.0); });
  change("lower_limit", [](auto& c) { c.SetXAngleAbsoluteLimits(-0.25, 0.5); });
  change("upper_limit", [](auto& c) { c.SetXAngleAbsoluteLimits(-0.5, 0.25); });
  change("orientation", [](auto& c) { c.SetOrientation(ZORV3DOrientation(3)); });
  change("px_flag", [](auto& c) { c.SetPxFlag(1); });
  for (const auto& [name, changed] : changes) {
    // Adds the name of the edit to failure messages, since the entries all run through the same
    // lines.
    SCOPED_TRACE(name);
    Set(changed);
    EXPECT_EQ(spy->Take(), "Changed(HandlePointOnCurveManipulatorConstraints);");
    EXPECT_TRUE(ZORV3DAreEqual(handle->GetHandlePointOnCurveManipulatorConstraints(), changed));
    // Going back to the baseline is a change as well and reports once, so the next line throws
    // that away before the next edit.
    Set(value);
    spy->Take();
  }
  // Doubles compare exactly: -0.0 is 0.0.
  auto negativeZero = value;
  // Works because the baseline's radius is the default 0.0, which compares equal to -0.0.
  negativeZero.SetBoundingSphereRadiusInMM(-0.0);
  Set(negativeZero);
  EXPECT_EQ(spy->Take(), "");
  // The property is the handle's own: the widget's constraints stay.
  EXPECT_EQ(handle->GetLay3DConstraints().GetAxis().GetOrigin(), ZORMathPoint(30, 0, 0));
}

TEST_F(ZORKivHandleConstraintsProperty, a_wrong_box_or_a_nan_changes_nothing) {
  EXPECT_EQ(ZORISYPIntrospectable_var(handle.get())
                ->SetProperty("HandlePointOnCurveManipulatorConstraints", ZORBoxingOfdouble::Box(1.0)),
            E_INVALIDARG);
  auto nan = value;
  // NaN is not equal even to itself, so once stored it would make each later comparison report a
  // change. The setter has to refuse it before comparing.
  nan.SetBoundingSphereRadiusInMM(std::numeric_limits<double>::quiet_NaN());
  Set(nan);
  EXPECT_TRUE(ZORV3DAreEqual(handle->GetHandlePointOnCurveManipulatorConstraints(), value));
  EXPECT_EQ(spy->Take(), "");
}

TEST_F(ZORKivPointOnCurveCtlHandleTest, show_and_hide_set_both_visible_flags) {
  handle->Hide();
  EXPECT_EQ(handle->GetVisibleFlag(), 0);
  // The child made by the template has a flag of its own, so hiding the handle must reach it too.
  // Otherwise it could still be dragged, which the next check rules out.
  EXPECT_EQ(Translation()->GetVisibleFlag(), 0);
  EXPECT_FALSE(ZORVisualizationUser::DragByUser(*Translation(), view.Viewer(), {0, 0}, {10, 10}, 1));
  handle->Show();
  EXPECT_EQ(handle->GetVisibleFlag(), 1);
  EXPECT_EQ(Translation()->GetVisibleFlag(), 1);
}

TEST_F(ZORKivPointOnCurveCtlHandleTest, refreshing_brings_the_manipulator_back_to_the_info) {
  // Moves only the manipulator; the info still holds (30, 0, 0), and that is where the refresh
  // takes its position and tangent from.
  handle->UpdatePointOnCurveManipulatorDirection({100, 50, 0});
  EXPECT_EQ(Origin(), ZORMathPoint(100, 50, 0));
  EXPECT_EQ(handle->UpdateVisualization(0), S_OK);
  EXPECT_EQ(Origin(), ZORMathPoint(30, 0, 0));
  EXPECT_EQ(handle->GetLay3DConstraints().GetAxis().GetFirstDirection(), ZORMathVector(1, 0, 0));
}

// A handle made without the creation function has no info, so the updates fail without touching
// anything. GetCurve still answers S_OK with a null curve, so callers must test the curve and not
// only the status.
TEST(ZORKivPointOnCurveCtlHandle, an_empty_handle_refreshes_nothing) {
  const auto empty = ZORNew<ZORKivPointOnCurveCtlHandle>();
  EXPECT_EQ(empty->UpdateVisualization(1), E_FAIL);
  EXPECT_EQ(empty->UpdateManipulatorVisualization(), E_FAIL);
  EXPECT_EQ(empty->UpdatePointOnCurveManipulatorDirection({1, 1, 1}), E_FAIL);
  ZORBaseUnknown_var curve;
  EXPECT_EQ(empty->GetCurve(curve), S_OK);
  EXPECT_FALSE(curve);
}

TEST_F(ZORKivPointOnCurveCtlHandleTest, a_failing_tangent_query_leaves_the_manipulator_where_it_was) {
  // Only the tangent query is given a failing function. The point (60, 0, 0) is on the curve, so
  // the failure can come from nothing else.
  const ZORScopedGeometricalServices failing(
      {}, [](const ZORBaseUnknown_var&, const ZORMathPoint&, ZORMathDirection&) { return E_FAIL; });
  // This is a copy, so the later comparison is with the state before the failed call. Origin and
  // axis must change together or not at all.
  const auto before = handle->GetLay3DConstraints();
  EXPECT_EQ(handle->UpdatePointOnCurveManipulatorDirection({60, 0, 0}), E_FAIL);
  EXPECT_EQ(Origin(), ZORMathPoint(30, 0, 0));
  EXPECT_TRUE(ZORV3DAreEqual(handle->GetLay3DConstraints(), before));
  EXPECT_EQ(handle->UpdateManipulatorVisualization(), E_FAIL);
}

}  // namespace
