/*
 * Tests what widgets share: properties that announce changes, resource names by class level,
 * dispatch of events up the fathers, and look-up of named objects. Spies write to one common
 * string, so the order of calls across several widgets can be compared at once. Each test starts
 * with that string empty, attaches its handlers and then changes a property or dispatches
 * arguments. The dispatch tests use a three-level tree whose middle object takes no handlers.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventArgs.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidCheckBox.h"
#include "ZORVidEditor.h"
#include "ZORVidLabel.h"
#include "ZORVidPushButton.h"

namespace {

// Shared by every spy so that calls on different widgets line up in one sequence; SetUp clears it,
// or entries would leak from one test into the next.
std::string spy;

class WidgetSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(WidgetSpy)
 public:
  explicit WidgetSpy(std::string i_name = "", bool i_consume = false) : name(std::move(i_name)), consume(i_consume) {}
  void OnEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) {
    // The cast is unchecked, so this handler may only be attached where the sender is a
    // ZORCommand. The entry holds the spy's name, then the sender's, as "leaf(leaf);".
    spy += name + "(" + ZORStr(static_cast<ZORCommand*>(i_sender)->GetName()) + ");";
    // Logged first and consumed afterwards, so a consuming spy still shows up in the log.
    if (consume) i_args->Consume();
  }
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    // One change notice may name several properties; each gets its own entry.
    for (const auto& property : i_args->GetModifiedProperties()) spy += "changed:" + ZORUtf8(property) + ";";
  }
  std::string name;
  bool consume;
};
ZOR_IMPLEMENT_CLASS(WidgetSpy, ZORBaseUnknown, "ZORNull")

ZORSYPEvent* Bubbling() {
  // Created on the first call and kept, because handlers and arguments must refer to the same
  // event object. The 2 is the mode that climbs the fathers.
  static ZORSYPEvent* const event = ZORVidWidget::GetEventFactory()->NewEvent(
      "TestBubbling", 2, ZORSYPEventArgs::MetaObject(), ZORVidWidget::MetaObject());
  return event;
}
ZORSYPEvent* Direct() {
  // Mode 1 stays at the widget that dispatches.
  static ZORSYPEvent* const event = ZORVidWidget::GetEventFactory()->NewEvent(
      "TestDirect", 1, ZORSYPEventArgs::MetaObject(), ZORVidWidget::MetaObject());
  return event;
}

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override { spy.clear(); }
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  // Adds a spy of the event to the widget; the spy lives with the fixture.
  void Listen(ZORVidWidget* i_widget, ZORSYPEvent* i_event, const char* i_name, bool i_consume = false) {
    spies.push_back(ZORNew<WidgetSpy>(i_name, i_consume));
    handlers.push_back(ZORSYPEventHandler::Create(spies.back().get(), &WidgetSpy::OnEvent));
    // A failed ASSERT leaves only this helper, not the test that called it; the test is still
    // marked as failed.
    ASSERT_EQ(i_widget->AddHandler(i_event, handlers.back()), S_OK);
  }
  // Declared before the handlers, so the handlers are destroyed first and the spies they call
  // outlive them.
  std::vector<ZORVar<WidgetSpy>> spies;
  std::vector<ZORSYPEventHandler_var> handlers;
  ZORCheckLogCapture checks;
};

TEST_F(WidgetTest, flags_are_properties_that_announce_their_changes) {
  auto widget = ZORNew<ZORVidCtl>();
  ZORISYPIntrospectable_var introspectable(widget.get());
  ASSERT_TRUE(introspectable);
  auto watcher = ZORNew<WidgetSpy>();
  auto handler = ZORSYPEventHandler::Create(watcher.get(), &WidgetSpy::OnChanged);
  introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(), handler);

  // The flag accepts a boxed bool as well as a boxed int, and false reads back as 0.
  EXPECT_EQ(introspectable->SetProperty("VisibleFlag", ZORBoxingOfbool::Box(false)), S_OK);
  EXPECT_EQ(introspectable->SetProperty("VisibleFlag", ZORBoxingOfint::Box(0)), S_OK);  // unchanged: silent
  EXPECT_EQ(introspectable->SetProperty("EnableFlag", ZORBoxingOfint::Box(0)), S_OK);
  // The typed setter announces its change just as setting by name does.
  widget->SetShortHelp("Short");
  EXPECT_EQ(widget->GetVisibleFlag(), 0);
  EXPECT_EQ(widget->GetEnableFlag(), 0);
  EXPECT_EQ(spy, "changed:VisibleFlag;changed:EnableFlag;changed:ShortHelp;");
  // Starts at -1 so that reading 0 proves the unboxing wrote the value.
  int read = -1;
  EXPECT_EQ(ZORBoxingOfint::Unbox(introspectable->GetProperty("EnableFlag"), read), S_OK);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(WidgetTest, requested_minimum_dimension_is_kept) {
  auto widget = ZORNew<ZORVidWidget>();
  // A height of 0 is kept as given, and 12.5 is exact in binary, so plain equality is enough.
  widget->SetRequestedMinimumDimension(ZORMathPoint2Df(12.5f, 0.0f));
  EXPECT_EQ(widget->GetRequestedMinimumDimension(), ZORMathPoint2Df(12.5f, 0.0f));
}

struct ResourceNameCase {
  const char* name;
  // Returns a new widget by raw pointer, which the caller has to take over.
  ZORVidWidget* (*make)();
  int level;
  const char* expected;
};
void PrintTo(const ResourceNameCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ResourceFilenameTest : public ::testing::TestWithParam<ResourceNameCase> {};

TEST_P(ResourceFilenameTest, level_climbs_the_class_chain) {
  // Adopt takes over the raw pointer from make, so the test needs no delete.
  ZORVar<ZORVidWidget> widget = ZORVar<ZORVidWidget>::Adopt(GetParam().make());
  // Each level goes one base class up: for a check box, level 2 is ZORVidWidget. Levels below 0
  // count as 0, and going beyond the widget class gives an empty name.
  EXPECT_EQ(ZORStr(widget->GetResourceFilename(GetParam().level)), GetParam().expected);
}

// The casts give every lambda the same return type, without which they would not convert to the
// function pointer in the struct.
INSTANTIATE_TEST_SUITE_P(
    Widgets, ResourceFilenameTest,
    ::testing::Values(ResourceNameCase{"button_level_0_is_its_class",
                                       [] { return static_cast<ZORVidWidget*>(new ZORVidPushButton); }, 0,
                                       "ZORVidPushButton"},
                      ResourceNameCase{"negative_level_is_level_0",
                                       [] { return static_cast<ZORVidWidget*>(new ZORVidEditor); }, -3, "ZORVidEditor"},
                      ResourceNameCase{"button_level_1_is_the_control",
                                       [] { return static_cast<ZORVidWidget*>(new ZORVidPushButton); }, 1, "ZORVidCtl"},
                      ResourceNameCase{"check_box_level_2_is_the_widget",
                                       [] { return static_cast<ZORVidWidget*>(new ZORVidCheckBox); }, 2,
                                       "ZORVidWidget"},
                      ResourceNameCase{"past_the_widget_is_empty",
                                       [] { return static_cast<ZORVidWidget*>(new ZORVidLabel); }, 3, ""}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// root (widget) > middle (plain command, keeps no handlers) > leaf (widget)
class WidgetDispatchTest : public WidgetTest {
 protected:
  // The order of these members matters, as each one is built with the one before it as father.
  // Only root is held by a counted pointer; middle and leaf are raw and depend on their father to
  // keep them alive.
  ZORVar<ZORVidCtl> root = ZORNew<ZORVidCtl>(nullptr, "root");
  ZORCommand* middle = ZORNew<ZORCommand>(root.get(), "middle").get();
  ZORVidCtl* leaf = ZORNew<ZORVidCtl>(middle, "leaf").get();
};

TEST_F(WidgetDispatchTest, mode_2_climbs_the_fathers_after_the_origin) {
  Listen(root.get(), Bubbling(), "root");
  Listen(leaf, Bubbling(), "leaf");
  EXPECT_EQ(leaf->Dispatch(ZORNew<ZORSYPEventArgs>(Bubbling())), 1);
  // The origin comes first. The middle command adds no entry but does not break the climb, and the
  // sender changes to the widget whose handler is running.
  EXPECT_EQ(spy, "leaf(leaf);root(root);");
}

TEST_F(WidgetDispatchTest, mode_1_stays_at_the_origin) {
  Listen(root.get(), Direct(), "root");
  Listen(leaf, Direct(), "leaf");
  leaf->Dispatch(ZORNew<ZORSYPEventArgs>(Direct()));
  // The root listens to the same event, so its absence from the log shows that nothing climbed.
  EXPECT_EQ(spy, "leaf(leaf);");
}

TEST_F(WidgetDispatchTest, consumed_event_stops_climbing) {
  Listen(root.get(), Bubbling(), "root");
  // The last argument makes the leaf's spy consume the event, which is what keeps the root from
  // hearing it.
  Listen(leaf, Bubbling(), "leaf", true);
  leaf->Dispatch(ZORNew<ZORSYPEventArgs>(Bubbling()));
  EXPECT_EQ(spy, "leaf(leaf);");
}

TEST_F(WidgetDispatchTest, handler_added_through_introspection_is_reached_by_dispatch) {
  auto watcher = ZORNew<WidgetSpy>("introspected");
  auto handler = ZORSYPEventHandler::Create(watcher.get(), &WidgetSpy::OnEvent);
  // Handlers added through the interface and through the widget share one store: dispatch finds
  // this one, and the widget's own RemoveHandler takes it out.
  ZORISYPIntrospectable_var(leaf)->AddHandler(Direct(), handler);
  leaf->Dispatch(ZORNew<ZORSYPEventArgs>(Direct()));
  EXPECT_EQ(spy, "introspected(leaf);");
  EXPECT_EQ(leaf->RemoveHandler(Direct(), handler), S_OK);
  leaf->Dispatch(ZORNew<ZORSYPEventArgs>(Direct()));
  // The text is unchanged because the second dispatch found no handler.
  EXPECT_EQ(spy, "introspected(leaf);");
}

TEST_F(WidgetDispatchTest, arguments_without_event_are_not_dispatched) {
  Listen(leaf, Direct(), "leaf");
  // Null arguments, and arguments that carry no event, return 0 without calling a handler.
  EXPECT_EQ(leaf->Dispatch(nullptr), 0);
  EXPECT_EQ(leaf->Dispatch(ZORNew<ZORSYPEventArgs>()), 0);
  EXPECT_EQ(spy, "");
}

TEST_F(WidgetTest, named_object_look_up_without_a_template) {
  auto widget = ZORNew<ZORVidCtl>();
  EXPECT_EQ(widget->TryRetrieveSypNamedObject("Anything"), nullptr);
  // Must be checked before the next call, which does report: the Try form fails silently, while
  // the other also logs the missing name in quotes.
  EXPECT_EQ(checks.Reported(), "");
  EXPECT_EQ(widget->RetrieveSypNamedObject("Anything"), nullptr);
  EXPECT_NE(checks.Reported().find("\"Anything\""), std::string::npos) << checks.Reported();
}

}  // namespace
