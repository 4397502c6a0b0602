// 3D controls: their layout constraints (by value and by name) and their
// templates.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ZORBoxingOfZORV3DLay3DConstraints.h"
#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPHandlerFactoryOf.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"
#include "ZORV3DCtlHandleTranslation.h"
#include "ZORV3DLay3DConstraintsValues.h"
#include "ZORV3DTranslationEventArgs.h"

namespace {

// Both handlers in this file append to this one string, so a test sees notifications and handler
// calls in the order they came. It outlives the fixtures, which is why SetUp empties it.
std::string g_log;

class ChangeSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ChangeSpy)
 public:
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    // One entry per property, in the order given, so a test that compares the whole log also
    // catches a second notification or an extra property.
    for (const auto& property : i_args->GetModifiedProperties()) g_log += "changed:" + ZORUtf8(property) + ";";
  }
};
ZOR_IMPLEMENT_CLASS(ChangeSpy, ZORBaseUnknown, "ZORNull")

// A 3D control whose template holds a translation handle.
class TestGizmo : public ZORV3DCtl {
  ZOR_DECLARE_CLASS(TestGizmo)
 public:
  TestGizmo() = default;
  void OnArrowTranslated(ZORBaseUnknown*, ZORV3DTranslationEventArgs* i_args) {
    // std::to_string writes a floating-point number with six decimals: a translation of 3 is
    // logged as "translated:3.000000;".
    g_log += "translated:" + std::to_string(i_args->GetTranslation().GetX()) + ";";
  }
};
ZOR_IMPLEMENT_CLASS(TestGizmo, ZORV3DCtl, "ZORNull")
void BuildTestGizmo(ZORSYPMetaClassBuilder& io_builder) {
  // The handler is registered under the name by which a template's connection can refer to it. The
  // member function is a template argument, so what is passed here is a plain function address.
  io_builder.SetEventHandlers("OnArrowTranslated", "ZORV3DTranslationEventArgs",
                              &ZORSYPHandlerFactoryOf<&TestGizmo::OnArrowTranslated>);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<TestGizmo>, "ZORV3DCtl");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(TestGizmo, BuildTestGizmo)

ZORV3DLay3DConstraints Placed(double i_x) {
  // Only the origin depends on i_x: two results with the same i_x compare equal, and with
  // different ones they do not. The third direction is the cross product of the first two, (0,1,0)
  // x (1,0,0) = (0,0,-1), so the axis stays right-handed.
  ZORV3DLay3DConstraints constraints;
  constraints.SetAxis(ZORMathAxis({i_x, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}));
  constraints.SetBoundingSphereRadiusInMM(-1.0);
  constraints.SetOrientation(ZORV3DOrientation(3));
  return constraints;
}

class ZORV3DCtlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The control already exists here, so nothing it did while being built is logged; only what
    // follows the subscription is.
    g_log.clear();
    ZORISYPIntrospectable_var(control.get())
        ->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                     ZORSYPEventHandler::Create(spy.get(), &ChangeSpy::OnChanged));
  }
  void TearDown() override {
    // Members are destroyed after TearDown, so the control gives up its reference and the flush
    // runs while the spy and the resource path are still there.
    control = nullptr;
    ZORDelayedDestruction::Flush();
  }
  ZORISYPIntrospectable_var Properties() { return ZORISYPIntrospectable_var(control.get()); }

  // Declared first, so the path is set before the control is made and restored after the control
  // and the spy are gone.
  ZORScopedEnvironment resources{"ZOR_RESOURCE_PATH", ZOR_TEST_VISUALIZATION_DIR "/styles"};
  ZORVar<ChangeSpy> spy = ZORNew<ChangeSpy>();
  ZORVar<TestGizmo> control = ZORNew<TestGizmo>();
};

TEST_F(ZORV3DCtlTest, constraints_are_stored_and_announced_when_they_change) {
  ASSERT_EQ(control->SetLay3DConstraints(Placed(5)), S_OK);
  EXPECT_TRUE(ZORV3DAreEqual(control->GetLay3DConstraints(), Placed(5)));
  // The same value again is no change: the exact comparison below leaves room for one
  // notification, not two.
  control->SetLay3DConstraints(Placed(5));
  EXPECT_EQ(g_log, "changed:Lay3DConstraints;");
}

TEST_F(ZORV3DCtlTest, constraints_with_a_number_that_is_not_finite_are_refused) {
  control->SetLay3DConstraints(Placed(5));
  g_log.clear();
  // All but the angle limit comes from Placed, so the NaN set on the next line is the sole reason
  // for a refusal. The second attempt puts the infinity in the origin instead.
  ZORV3DLay3DConstraints bad = Placed(7);
  bad.SetXAngleAbsoluteLimits(0.0, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(control->SetLay3DConstraints(bad), E_INVALIDARG);
  EXPECT_EQ(control->SetLay3DConstraints(Placed(std::numeric_limits<double>::infinity())), E_INVALIDARG);
  // Still 5, neither 7 nor infinity: a refused value is not stored even in part, and the empty log
  // shows that it is not announced either.
  EXPECT_TRUE(ZORV3DAreEqual(control->GetLay3DConstraints(), Placed(5)));
  EXPECT_EQ(g_log, "");
}

TEST_F(ZORV3DCtlTest, constraints_travel_by_name_in_their_box_and_nothing_else) {
  // The by-name path must reach the same value as the setter, with the same notification.
  ASSERT_EQ(Properties()->SetProperty("Lay3DConstraints", ZORBoxingOfZORV3DLay3DConstraints::Box(Placed(2))), S_OK);
  ZORV3DLay3DConstraints read;
  ASSERT_EQ(ZORBoxingOfZORV3DLay3DConstraints::Unbox(Properties()->GetProperty("Lay3DConstraints"), read), S_OK);
  EXPECT_TRUE(ZORV3DAreEqual(read, Placed(2)));
  // A boxed int is a valid box of the wrong type. It must be refused without touching the stored
  // value, and the single log entry below belongs to the first call.
  EXPECT_EQ(Properties()->SetProperty("Lay3DConstraints", ZORBoxingOfint::Box(2)), E_INVALIDARG);
  EXPECT_TRUE(ZORV3DAreEqual(control->GetLay3DConstraints(), Placed(2)));
  EXPECT_EQ(g_log, "changed:Lay3DConstraints;");
}

TEST_F(ZORV3DCtlTest, a_style_gives_the_template_whose_parts_stand_where_their_owner_stands) {
  ASSERT_EQ(control->SetStyle("ZORTestGizmo.sypstyle", "Default", "", 0), S_OK);
  // The parts exist only once the style has been applied. The cast gives null for a missing part
  // as well as for one of another type, so the assertion must stop the test before arrow is used.
  auto* arrow = ZORSysDynamicCast<ZORV3DCtlHandleTranslation>(control->TryRetrieveSypNamedObject("Arrow"));
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->GetFather(), control.get());
  // Set after the template is in place, so the part has to follow its owner's later moves: the
  // origin of Placed(40) is (40, 0, 0).
  control->SetLay3DConstraints(Placed(40));
  EXPECT_EQ(arrow->GetPositionInModel(), ZORMathPoint(40, 0, 0));
  // The template's connection calls the owner's handler.
  arrow->Dispatch(ZORNew<ZORV3DTranslationEventArgs>(ZORV3DCtlHandleTranslation::Translate(), ZORMathVector(3, 0, 0)));
  // A search, not a comparison, because the log also holds the change notifications from the steps
  // above.
  EXPECT_NE(g_log.find("translated:3.0"), std::string::npos);
}

TEST_F(ZORV3DCtlTest, a_missing_style_file_leaves_no_parts_and_a_trace) {
  // Must stand before SetStyle so that the message is captured.
  ZORCheckLogCapture log;
  EXPECT_EQ(control->SetStyle("ZORNoSuchGizmo.sypstyle", "Default", "", 0), E_FAIL);
  EXPECT_EQ(control->TryRetrieveSypNamedObject("Arrow"), nullptr);
  EXPECT_NE(log.Reported().find("ZORNoSuchGizmo.sypstyle"), std::string::npos);
}

}  // namespace
