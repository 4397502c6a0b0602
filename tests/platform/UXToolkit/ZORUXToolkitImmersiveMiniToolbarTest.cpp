/*
 * Drives the immersive mini toolbar through its life: allocate, add group models, build, show,
 * use, and destroy with a delay. Build turns each accepted group model into a bundle whose proxy
 * sends the events, so the fixture hangs its spy on the proxies only after Build. Simulated clicks
 * then change element states and reach the spy, which records event names and element ids as one
 * text. The toolbar layer owns the toolbars, so tests hold plain pointers, and the fixture empties
 * the layer again after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEventHandler.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitEvent.h"
#include "ZORUXToolkitImmersiveMiniToolbar.h"
#include "ZORUXToolkitInspector.h"
#include "ZORUXToolkitProperty.h"
#include "ZORUXToolkitRegistry.h"
#include "ZORUXToolkitSeam.h"
#include "ZORUXToolkitTestSupport.h"
#include "ZORUXToolkitUser.h"
#include "ZORWeakRef.h"

namespace {
using Toolbar = ZORUXToolkitImmersiveMiniToolbar;

// The events the spy listens to; an event of another kind would not appear in its text.
ZORSYPEvent* const kEvents[] = {ZORUXToolkitEvent::ActionChecked(), ZORUXToolkitEvent::ActionUnchecked(),
                                ZORUXToolkitEvent::ActionLaunched()};

// Ties a test's toolbars, resource path, report capture and event spy to the test's lifetime.
class MiniToolbarTest : public ::testing::Test {
 protected:
  // Every toolbar of the test goes with it.
  void TearDown() override {
    // The count falls only when the flush destroys the toolbar, so the flush belongs inside the
    // loop; without it the condition would stay true for ever.
    while (ZORUXToolkitInspector::GetToolbarCount() > _toolbarsBefore) {
      // Index _toolbarsBefore is the first toolbar this test added. Once it is gone the next one
      // moves to that index, so the index stays the same: with 2 toolbars before and 4 now, index
      // 2 is destroyed twice.
      ZORUXToolkitInspector::GetToolbar(_toolbarsBefore)->RequestDelayedDestruction();
      ZORDelayedDestruction::Flush();
    }
  }

  // A toolbar of the test bar's groups, built and shown, with the spy on
  // every bundle's proxy for every event.
  Toolbar* BuiltToolbar(std::initializer_list<const char*> i_groups = {"Filters", "Tools", "Off"}) {
    // The caller gets a plain pointer and must not release it; the layer holds the reference and
    // TearDown ends it.
    Toolbar* toolbar = Toolbar::Allocate();
    for (const char* group : i_groups)
      EXPECT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", group, 0)), S_OK);
    // Models have to be added before this call, since a built toolbar refuses further ones, and
    // the bundles used below do not exist until it has run.
    EXPECT_EQ(toolbar->Build(), S_OK);
    EXPECT_EQ(toolbar->Show(), S_OK);
    // Three groups and three events make nine handlers, all leading to the one spy, so its text
    // shows the order of events across bundles.
    for (const auto& bundle : toolbar->GetBundles())
      for (ZORSYPEvent* event : kEvents)
        bundle->GetProxy()->AddHandler(event, ZORSYPEventHandler::Create(_spy.get(), &ZORUXToolkitEventSpy::OnEvent));
    return toolbar;
  }
  static HRESULT SetChecked(Toolbar* i_toolbar, const char* i_id, bool i_state) {
    return i_toolbar->_SetProperty(i_id, ZORUXToolkitProperty::Checked,
                                   ZORUXToolkitRegistry::GetSYPPropertyType<bool>(),
                                   ZORUXToolkitRegistry::BoxPropertyValue(i_state));
  }

  ZORUXToolkitTestPath _path;
  ZORCheckLogCapture _checks;
  // Taken when the fixture is constructed, before the test body can allocate, so toolbars that
  // were already there are left alone by TearDown.
  const int _toolbarsBefore = ZORUXToolkitInspector::GetToolbarCount();
  // The handlers are made from the plain pointer, so this member decides how long the spy lives.
  ZORVar<ZORUXToolkitEventSpy> _spy = ZORNew<ZORUXToolkitEventSpy>();
};

TEST_F(MiniToolbarTest, the_immersive_layer_holds_a_toolbar_until_its_delayed_destruction_is_flushed) {
  const int before = ZORUXToolkitInspector::GetToolbarCount();
  Toolbar* toolbar = Toolbar::Allocate();
  ASSERT_NE(toolbar, nullptr);
  // The weak reference lets the test ask about the toolbar after its destruction without
  // prolonging its life; the count of 1 on the next line shows that it adds nothing.
  ZORWeakRef<Toolbar> watch(toolbar);
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*toolbar), 1u);  // the layer's
  EXPECT_EQ(ZORUXToolkitInspector::GetToolbarCount(), before + 1);
  // A new toolbar is appended, so the old count is its index. TearDown relies on the same order.
  EXPECT_EQ(ZORUXToolkitInspector::GetToolbar(before), toolbar);
  EXPECT_FALSE(toolbar->IsShown());
  toolbar->RequestDelayedDestruction();
  // The request alone destroys nothing: pointers to the toolbar stay valid until the flush.
  EXPECT_TRUE(watch.IsAlive());
  ZORDelayedDestruction::Flush();
  EXPECT_FALSE(watch.IsAlive());
  EXPECT_EQ(ZORUXToolkitInspector::GetToolbarCount(), before);
}

TEST_F(MiniToolbarTest, a_refused_allocation_gives_no_toolbar_for_its_scope) {
  {
    ZORScopedToolbarAllocationFailure refused;
    EXPECT_EQ(Toolbar::Allocate(), nullptr);
  }
  // The refusal ends with the scope above, and the toolbar made here is left to TearDown.
  EXPECT_NE(Toolbar::Allocate(), nullptr);
}

TEST_F(MiniToolbarTest, build_makes_one_bundle_per_group_in_the_order_the_models_came) {
  Toolbar* toolbar = Toolbar::Allocate();
  EXPECT_EQ(toolbar->Show(), E_FAIL);  // nothing to show yet
  ASSERT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", "Tools", 0)), S_OK);
  ASSERT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", "Filters", 0)), S_OK);
  // Accepted models only wait; bundles appear with Build.
  EXPECT_TRUE(toolbar->GetBundles().empty());
  ASSERT_EQ(toolbar->Build(), S_OK);
  std::string bundles;
  for (const auto& bundle : toolbar->GetBundles()) {
    bundles += ZORUtf8(bundle->GetGroupId()) + ":";
    // The group's own id comes first among its element ids, followed by its actions in file order.
    for (const auto& id : bundle->GetElementIds()) bundles += " " + ZORUtf8(id);
    bundles += bundle->GetProxy() ? ";" : " (no proxy);";
  }
  // Tools comes before Filters because its model was added first, and a missing proxy would show
  // up in the text instead of crashing the test.
  EXPECT_EQ(bundles, "Tools: Tools Settings Disabled;Filters: Filters A B C;");
  // Build works once. After it, both a second Build and a further model fail, and the two bundles
  // stay as they were.
  EXPECT_EQ(toolbar->Build(), E_FAIL);
  EXPECT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", "Empty", 0)), E_FAIL);
  EXPECT_EQ(toolbar->GetBundles().size(), 2u);
}

// A refused model must leave no element behind, so its ids are looked up afterwards, and a later
// group from the same definition with free ids is still taken.
TEST_F(MiniToolbarTest, groups_whose_ids_are_taken_are_refused_whole) {
  Toolbar* toolbar = Toolbar::Allocate();
  ASSERT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", "Filters", 0)), S_OK);
  EXPECT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("Clash", "Filters", 0)), E_INVALIDARG);
  EXPECT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("Clash", "Other", 0)), E_INVALIDARG);
  EXPECT_EQ(toolbar->AddGroupModel(nullptr), E_INVALIDARG);
  EXPECT_FALSE(toolbar->HasElement("Z"));
  EXPECT_FALSE(toolbar->HasElement("Other"));
  EXPECT_EQ(toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("Clash", "Fresh", 0)), S_OK);
}

// The toolbar still exists here, as nothing was flushed. TearDown then requests the destruction a
// second time before its flush.
TEST_F(MiniToolbarTest, a_toolbar_whose_destruction_was_requested_is_not_built) {
  Toolbar* toolbar = Toolbar::Allocate();
  toolbar->RequestDelayedDestruction();
  EXPECT_EQ(toolbar->Build(), E_FAIL);
}

// One call of _SetProperty with its expected result and the element's state afterwards. The value
// is a function, so the box is made when the test runs and not while the table is being
// initialised.
struct PropertyCase {
  const char* name;
  const char* element;
  const char* property;
  const char* typeName;
  ZORBaseUnknown_var (*value)();
  HRESULT result;
  const char* states;  // "checked enabled" of the element afterwards
};
void PrintTo(const PropertyCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class ToolbarPropertyTest : public MiniToolbarTest, public ::testing::WithParamInterface<PropertyCase> {};

// Properties are taken before and after Build alike; here before.
TEST_P(ToolbarPropertyTest, set_property_takes_checked_and_enable_by_element_id) {
  Toolbar* toolbar = Toolbar::Allocate();
  // The starting states matter for the table: Filters and B are checked, A and C are not, and all
  // four are enabled.
  toolbar->AddGroupModel(ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", "Filters", 0));
  const PropertyCase& c = GetParam();
  EXPECT_EQ(toolbar->_SetProperty(c.element, c.property, c.typeName, c.value()), c.result);
  // An unknown element is asked too; it answers as neither checked nor enabled, hence "unchecked
  // disabled" in its row.
  const std::string states = std::string(toolbar->IsElementChecked(c.element) ? "checked" : "unchecked") + " " +
                             (toolbar->IsElementEnabled(c.element) ? "enabled" : "disabled");
  EXPECT_EQ(states, c.states);
}

ZORBaseUnknown_var True() { return ZORBoxingOfbool::Box(true); }
ZORBaseUnknown_var False() { return ZORBoxingOfbool::Box(false); }
ZORBaseUnknown_var ByteOne() { return ZORBoxingOfunsignedchar::Box(1); }
ZORBaseUnknown_var ByteZero() { return ZORBoxingOfunsignedchar::Box(0); }
ZORBaseUnknown_var IntOne() { return ZORBoxingOfint::Box(1); }
// Converts to an empty reference, for the row that passes no value at all.
ZORBaseUnknown_var Nothing() { return nullptr; }

// Accepted rows move an element away from its starting state, for example B from checked to
// unchecked, so a call that did nothing would fail. Refused rows expect the starting state. The
// type name has to match the type inside the box: a bool box announced as "unsigned char" is
// refused although both types are accepted on their own.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolbarPropertyTest,
    ::testing::Values(
        PropertyCase{"checked_as_bool", "A", "Checked", "bool", True, S_OK, "checked enabled"},
        PropertyCase{"checked_as_unsigned_char", "A", "Checked", "unsigned char", ByteOne, S_OK, "checked enabled"},
        PropertyCase{"unchecked_as_unsigned_char", "B", "Checked", "unsigned char", ByteZero, S_OK,
                     "unchecked enabled"},
        PropertyCase{"checkable_group", "Filters", "Checked", "bool", False, S_OK, "unchecked enabled"},
        PropertyCase{"enable_off", "C", "Enable", "bool", False, S_OK, "unchecked disabled"},
        PropertyCase{"push_action_cannot_be_checked", "C", "Checked", "bool", True, E_INVALIDARG, "unchecked enabled"},
        PropertyCase{"type_name_not_the_values", "A", "Checked", "unsigned char", True, E_INVALIDARG,
                     "unchecked enabled"},
        PropertyCase{"int_is_no_flag", "A", "Checked", "int", IntOne, E_INVALIDARG, "unchecked enabled"},
        PropertyCase{"null_value", "A", "Checked", "bool", Nothing, E_INVALIDARG, "unchecked enabled"},
        PropertyCase{"unknown_property", "A", "Visible", "bool", False, E_INVALIDARG, "unchecked enabled"},
        PropertyCase{"unknown_element", "Nowhere", "Checked", "bool", True, E_INVALIDARG, "unchecked disabled"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(MiniToolbarTest, a_click_toggles_a_check_action_and_tells_its_bundles_proxy_after_the_change) {
  Toolbar* toolbar = BuiltToolbar();
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "A"));
  EXPECT_TRUE(toolbar->IsElementChecked("A"));
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "A"));
  EXPECT_FALSE(toolbar->IsElementChecked("A"));
  ASSERT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "B"));
  // B starts out checked in the definition, so its first click unchecks it, whereas A needs two
  // clicks to get there.
  EXPECT_EQ(_spy->heard, "ActionChecked(A);ActionUnchecked(A);ActionUnchecked(B);");
  // The sender is the proxy of the bundle holding the element, here Filters at index 0, while the
  // origin carried in the arguments is the toolbar.
  EXPECT_EQ(_spy->lastSender, toolbar->GetBundles()[0]->GetProxy());
  EXPECT_EQ(_spy->lastOrigin, toolbar);
}

TEST_F(MiniToolbarTest, push_actions_are_launched_and_checkable_groups_toggle) {
  Toolbar* toolbar = BuiltToolbar();
  EXPECT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "C"));
  EXPECT_TRUE(ZORUXToolkitUser::LaunchAction(*toolbar, "Settings"));
  EXPECT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "Filters"));
  EXPECT_FALSE(toolbar->IsElementChecked("Filters"));
  EXPECT_EQ(_spy->heard, "ActionLaunched(C);ActionLaunched(Settings);ActionUnchecked(Filters);");
  // The spy keeps only the last sender: the Settings event came from the Tools bundle, but the
  // click on Filters followed it.
  EXPECT_EQ(_spy->lastSender, toolbar->GetBundles()[0]->GetProxy());
}

TEST_F(MiniToolbarTest, what_the_user_cannot_click_does_nothing) {
  Toolbar* toolbar = BuiltToolbar();
  EXPECT_FALSE(ZORUXToolkitUser::LaunchAction(*toolbar, "A"));        // a check action is clicked, not launched
  EXPECT_FALSE(ZORUXToolkitUser::ClickAction(*toolbar, "Tools"));     // a group that cannot be checked
  EXPECT_FALSE(ZORUXToolkitUser::ClickAction(*toolbar, "Disabled"));  // a disabled action
  EXPECT_FALSE(ZORUXToolkitUser::ClickAction(*toolbar, "InOff"));     // an action of a disabled group
  EXPECT_FALSE(ZORUXToolkitUser::ClickAction(*toolbar, "Nowhere"));
  // Settings can be launched while enabled, so the refusal on the next line is due to this
  // property alone.
  toolbar->_SetProperty("Settings", ZORUXToolkitProperty::Enable, "bool", ZORBoxingOfbool::Box(false));
  EXPECT_FALSE(ZORUXToolkitUser::LaunchAction(*toolbar, "Settings"));
  toolbar->Hide();
  EXPECT_FALSE(ZORUXToolkitUser::ClickAction(*toolbar, "A"));
  // One check at the end covers all the refused attempts, and also shows that disabling Settings
  // raised none of the three events.
  EXPECT_EQ(_spy->heard, "");
  EXPECT_FALSE(toolbar->IsElementChecked("A"));
}

TEST_F(MiniToolbarTest, the_user_finds_the_shown_toolbar_that_holds_an_action) {
  Toolbar* toolbar = BuiltToolbar({"Tools"});
  EXPECT_EQ(ZORUXToolkitUser::FindShownToolbar("Settings"), toolbar);
  toolbar->Hide();
  // Hiding is enough to drop the toolbar from the search, although it still exists and still holds
  // the action.
  EXPECT_EQ(ZORUXToolkitUser::FindShownToolbar("Settings"), nullptr);
}

TEST_F(MiniToolbarTest, a_handler_whose_target_is_gone_hears_nothing) {
  Toolbar* toolbar = BuiltToolbar();
  // Releases the spy while the proxies still have their handlers. The click has to succeed and
  // toggle as usual without a report, since the spy's text can no longer be asked.
  _spy = nullptr;
  EXPECT_TRUE(ZORUXToolkitUser::ClickAction(*toolbar, "A"));
  EXPECT_EQ(_checks.Reported(), "");
}
}  // namespace
