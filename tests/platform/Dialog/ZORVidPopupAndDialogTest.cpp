// Popups, dialog windows, click areas and the controls of grid column headers.
#include <gtest/gtest.h>

#include <string>

#include "ZORBoxingOfZORMathPoint2Df.h"
#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogInspector.h"
#include "ZORDialogUser.h"
#include "ZORObjectInspector.h"
#include "ZORSYPAnnounce.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPHandlerFactoryOf.h"
#include "ZORSYPIntrospectableAdapter.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"
#include "ZORVidCtlClickArea.h"
#include "ZORVidCtlGridViewColumnHeader.h"
#include "ZORVidCtlPopup.h"
#include "ZORVidDialogWindow.h"
#include "ZORVidLabel.h"
#include "ZORVidMouseEventArgs.h"

namespace {

// Records the events it hears, with the mouse button when there is one.
class EventSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(EventSpy)
 public:
  void OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
    heard += ZORStr(i_args->GetEvent()->GetName());
    // Mouse events add their button number, as in "LeftClicked(1);", while others leave just the
    // name, as in "AutoHide;".
    if (auto* mouse = ZORSysDynamicCast<ZORVidMouseEventArgs>(i_args))
      heard += "(" + std::to_string(mouse->GetButton()) + ")";
    heard += ";";
  }
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(EventSpy, ZORBaseUnknown, "ZORNull")

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    popup->AddHandler(ZORVidCtlPopup::AutoHide(), ZORSYPEventHandler::Create(spy.get(), &EventSpy::OnEvent));
  }
  // Destroys what the test has queued, so that nothing is carried over into the next one.
  void TearDown() override { ZORDelayedDestruction::Flush(); }
  // Declared before the popup, so it is in place when the popup is made and is destroyed after it.
  ZORCheckLogCapture checks;
  ZORVidCtlPopup_var popup = ZORNew<ZORVidCtlPopup>();
  ZORVar<EventSpy> spy = ZORNew<EventSpy>();
};

TEST_F(PopupTest, the_presented_content_moves_under_the_popup_and_the_previous_one_leaves) {
  auto first = ZORNew<ZORVidLabel>();
  auto second = ZORNew<ZORVidLabel>();
  popup->SetPresenterContent(first);
  EXPECT_EQ(first->GetFather(), popup.get());
  EXPECT_EQ(popup->GetPresenterContent(), first.get());
  popup->SetPresenterContent(second);
  // The popup holds one content at a time: setting the second label detaches the first, which
  // lives on through the test's own reference.
  EXPECT_EQ(first->GetFather(), nullptr);
  EXPECT_EQ(second->GetFather(), popup.get());
  EXPECT_EQ(popup->GetChildCount(), 1);
  // Gives up the test's reference, so the label is no longer held from here when the popup lets it
  // go.
  second = nullptr;
  popup->SetPresenterContent(nullptr);
  EXPECT_EQ(popup->GetPresenterContent(), nullptr);
  EXPECT_EQ(popup->GetChildCount(), 0);
}

TEST_F(PopupTest, a_click_outside_hides_an_auto_hiding_popup_and_tells_it) {
  // Without the auto-hide flag a click outside has no effect, and the call returns false.
  EXPECT_FALSE(ZORDialogUser::ClickOutside(*popup));
  popup->SetAutoHideFlag(1);
  EXPECT_TRUE(ZORDialogUser::ClickOutside(*popup));
  EXPECT_EQ(popup->GetVisibleFlag(), 0);
  // The popup is already hidden, so the second click finds nothing to hide. That is why the text
  // holds a single "AutoHide;".
  EXPECT_FALSE(ZORDialogUser::ClickOutside(*popup));
  EXPECT_EQ(spy->heard, "AutoHide;");
}

TEST_F(PopupTest, look_compactness_and_dimension_are_properties) {
  ZORISYPIntrospectable_var introspectable(popup.get());
  EXPECT_EQ(introspectable->SetProperty("Look", ZORBoxingOfZORString::Box("Popup")), S_OK);
  EXPECT_EQ(introspectable->SetProperty("CompactFlag", ZORBoxingOfbool::Box(true)), S_OK);
  EXPECT_EQ(introspectable->SetProperty("Dimension", ZORBoxingOfZORMathPoint2Df::Box({120.0f, 80.0f})), S_OK);
  // "Look" takes a boxed string. A boxed int is refused, and the value "Popup" set before remains.
  EXPECT_EQ(introspectable->SetProperty("Look", ZORBoxingOfint::Box(1)), E_INVALIDARG);
  EXPECT_EQ(popup->GetLook(), ZORString("Popup"));
  EXPECT_EQ(popup->GetCompactFlag(), 1);
  EXPECT_EQ(popup->GetDimension(), ZORMathPoint2Df(120.0f, 80.0f));
}

struct DialogCase {
  const char* name;
  ZORVidDialogBoxProperties properties;
  bool content;
  // Whether a window is expected at all; false means that the call must return null.
  bool made;
};
void PrintTo(const DialogCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class CreateDialogTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(CreateDialogTest, makes_a_hidden_window_for_known_box_properties) {
  auto content = ZORNew<ZORVidLabel>();
  ZORVidDialogWindow_var window =
      ZORVidCreateDialog(GetParam().content ? content.get() : nullptr, nullptr, GetParam().properties);
  ASSERT_EQ(static_cast<bool>(window), GetParam().made);
  // The refused cases end here, because the checks below use the window.
  if (!window) return;
  EXPECT_EQ(window->GetVisibleFlag(), 0);
  EXPECT_EQ(window->GetContent(), content.get());
  EXPECT_EQ(window->GetFather(), nullptr);
  // The window refers to its content without becoming its father, unlike the popup, which takes
  // its content as a child.
  EXPECT_EQ(content->GetFather(), nullptr);
  EXPECT_EQ(window->GetBoxProperties().dialogStyle, GetParam().properties.dialogStyle);
}

// The first number is accepted as 0 and 3 here and refused just outside the range, as -1 and 4.
// The second is accepted as 0 and 1 and refused as 2. A missing content is refused even with
// numbers that are otherwise accepted.
INSTANTIATE_TEST_SUITE_P(Boxes, CreateDialogTest,
                         ::testing::Values(DialogCase{"popup_box", {3, 0, 0x1E0}, true, true},
                                           DialogCase{"document_window", {0, 1, 0}, true, true},
                                           DialogCase{"no_content", {3, 0, 0x1E0}, false, false},
                                           DialogCase{"unknown_type", {4, 0, 0}, true, false},
                                           DialogCase{"negative_type", {-1, 0, 0}, true, false},
                                           DialogCase{"unknown_life_cycle", {3, 2, 0}, true, false}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(DialogWindowTest, a_window_carries_its_constraint_and_goes_by_delayed_destruction) {
  // Windows are counted relative to this value, so others that may be alive do not disturb the
  // test.
  const int before = ZORDialogInspector::GetLiveDialogWindowCount();
  auto content = ZORNew<ZORVidLabel>();
  {
    ZORVidDialogWindow_var window = ZORVidCreateDialog(content, nullptr, {3, 0, 0x1E0});
    EXPECT_FALSE(window->GetConstraints().IsFloat());
    ZORMathPointf point(12.5f, 40.0f, 3.0f);
    window->SetConstraints(ZORVidLaySideAttachConstraints(point));
    window->SetDiscretionLevel(0);
    EXPECT_TRUE(window->GetConstraints().IsFloat());
    // The position takes x and y of the point and leaves out its third coordinate: (12.5, 40, 3)
    // becomes (12.5, 40).
    EXPECT_EQ(window->GetConstraints().GetFloatPosition(), ZORMathPoint2Df(12.5f, 40.0f));
    EXPECT_EQ(ZORDialogInspector::GetLiveDialogWindowCount(), before + 1);
    // Only queues the window. It is still counted after the variable's scope has ended, and the
    // flush further down destroys it.
    window->RequestDelayedDestruction();
  }
  EXPECT_EQ(ZORDialogInspector::GetLiveDialogWindowCount(), before + 1);
  ZORDelayedDestruction::Flush();
  EXPECT_EQ(ZORDialogInspector::GetLiveDialogWindowCount(), before);
  // One reference is left, the test's own, so the destroyed window has released its content.
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*content), 1u);
}

TEST(DialogWindowTest, closing_destroys_only_a_window_of_life_cycle_one) {
  auto content = ZORNew<ZORVidLabel>();
  ZORWeakRef<ZORVidDialogWindow> owned;
  ZORWeakRef<ZORVidDialogWindow> selfClosing;
  {
    ZORVidDialogWindow_var first = ZORVidCreateDialog(content, nullptr, {2, 0, 0});
    ZORVidDialogWindow_var second = ZORVidCreateDialog(content, nullptr, {2, 1, 0});
    // The window has not been shown yet, so there is nothing to close and the call returns false.
    EXPECT_FALSE(ZORDialogUser::Close(*second));
    first->SetVisibleFlag(1);
    second->SetVisibleFlag(1);
    EXPECT_TRUE(ZORDialogUser::Close(*first));
    EXPECT_TRUE(ZORDialogUser::Close(*second));
    EXPECT_EQ(second->GetVisibleFlag(), 0);
    // Weak references are taken while the variables still hold the windows, so they can tell
    // afterwards whether each one is gone.
    owned = first.get();
    selfClosing = second.get();
    ZORDelayedDestruction::Flush();
    // The window of life cycle 0 survives both its closing and the flush, since the variable still
    // holds it. It goes when the block ends.
    EXPECT_TRUE(owned.IsAlive());
  }
  EXPECT_FALSE(owned.IsAlive());
  EXPECT_FALSE(selfClosing.IsAlive());
}

TEST(ClickAreaTest, clicks_tell_their_button_while_the_user_can_reach_the_area) {
  auto area = ZORNew<ZORVidCtlClickArea>();
  auto spy = ZORNew<EventSpy>();
  // Both events lead to the same spy, so their order can be read from one text.
  for (ZORSYPEvent* event : {ZORVidCtlClickArea::LeftClicked(), ZORVidCtlClickArea::RightClicked()})
    area->AddHandler(event, ZORSYPEventHandler::Create(spy.get(), &EventSpy::OnEvent));
  EXPECT_TRUE(ZORDialogUser::Click(*area));
  EXPECT_TRUE(ZORDialogUser::RightClick(*area));
  area->SetVisibleFlag(0);
  // A hidden area cannot be reached: the click returns false and adds no third entry.
  EXPECT_FALSE(ZORDialogUser::RightClick(*area));
  EXPECT_EQ(spy->heard, "LeftClicked(1);RightClicked(2);");
}

// A column description with a caption, whose header template calls it.
class TestColumnDescription : public ZORVidGridViewColumnHeader {
  ZOR_DECLARE_CLASS(TestColumnDescription)
 public:
  ZORUnicodeString GetCaption() const { return caption; }
  void SetCaption(const ZORUnicodeString& i_caption) {
    // The new caption is stored before the change is announced, so a listener that reads the
    // property in response gets the new value.
    caption = i_caption;
    ZOR_ANNOUNCE_PROPERTY(this, "Caption");
  }
  void OnRightClicked(ZORBaseUnknown*, ZORSYPEventArgs*) { heard += "right;"; }
  void OnClicked(ZORBaseUnknown*, ZORVidMouseEventArgs* i_args) {
    heard += "left" + std::to_string(i_args->GetButton()) + ";";
  }
  ZORString GetResourceFilename(int i_level) const override {
    // Level 0 gives the name of this class, and each higher level is passed to the base class
    // reduced by one. Level 1 thus becomes the base's level 0, "ZORVidGridViewColumnHeader".
    return i_level <= 0 ? ZORString(ClassName()) : ZORVidGridViewColumnHeader::GetResourceFilename(i_level - 1);
  }
  ZORUnicodeString caption = "Type";
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(TestColumnDescription, ZORVidGridViewColumnHeader, "ZORNull")

void BuildTestColumnDescription(ZORSYPMetaClassBuilder& io_builder) {
  using D = TestColumnDescription;
  // The property and the handlers become reachable under these names. Renaming a method does not
  // change them, but changing a text breaks whatever looks it up.
  io_builder.SetProperties_ZORUnicodeString("Caption", "ZORUnicodeString", false, &D::GetCaption, &D::SetCaption);
  io_builder.SetEventHandlers("OnRightClicked", "ZORSYPEventArgs", &ZORSYPHandlerFactoryOf<&D::OnRightClicked>);
  io_builder.SetEventHandlers("OnClicked", "ZORVidMouseEventArgs", &ZORSYPHandlerFactoryOf<&D::OnClicked>);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<D>, "ZORVidGridViewColumnHeader");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(TestColumnDescription, BuildTestColumnDescription)

class GridHeaderControlTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Releases the control first, so that the flush also reaches what its release has queued.
    control = nullptr;
    ZORDelayedDestruction::Flush();
  }
  template <class T>
  T* Part(const char* i_name) {
    // Gives null when the control has no part of that name or when the part is of another type.
    return ZORSysDynamicCast<T>(control->TryRetrieveSypNamedObject(i_name));
  }
  // Declared before the control, so the resource path is set before the control is made and
  // outlasts it.
  ZORScopedEnvironment path{"ZOR_RESOURCE_PATH", ZOR_TEST_DIALOG_DIR "/styles"};
  ZORCheckLogCapture checks;
  ZORVar<TestColumnDescription> description = ZORNew<TestColumnDescription>();
  ZORVidCtlGridViewColumnHeader_var control = ZORNew<ZORVidCtlGridViewColumnHeader>();
};

TEST_F(GridHeaderControlTest, the_template_of_the_description_calls_it_and_follows_it) {
  // The description comes before the style sheet. In the other order the control looks for a
  // template without a description and reports that none was found, and this test ends by
  // expecting no reports.
  control->SetDescription(description);
  control->SetStyleSheetName("ZORTestGridSheet.sypstyle");
  // Asserted rather than expected, because the clicks below dereference this part.
  ASSERT_NE(Part<ZORVidCtlClickArea>("HeaderFace"), nullptr);
  EXPECT_EQ(Part<ZORVidLabel>("HeaderText")->GetText(), ZORUnicodeString("Type"));
  description->SetCaption("Status");
  // The sheet is not applied again. The label follows the announcement made by SetCaption.
  EXPECT_EQ(Part<ZORVidLabel>("HeaderText")->GetText(), ZORUnicodeString("Status"));
  EXPECT_TRUE(ZORDialogUser::RightClick(*Part<ZORVidCtlClickArea>("HeaderFace")));
  EXPECT_TRUE(ZORDialogUser::Click(*Part<ZORVidCtlClickArea>("HeaderFace")));
  // The handlers run on the description itself, in the order of the clicks: the right one first,
  // then the left one with button 1.
  EXPECT_EQ(description->heard, "right;left1;");
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(GridHeaderControlTest, another_description_brings_its_own_look) {
  // The sheet has no look for a header without a description: that is noted.
  control->SetStyleSheetName("ZORTestGridSheet.sypstyle");
  EXPECT_NE(checks.Reported().find("no template \"Default\" in style \"ZORVidCtlGridViewColumnHeader\""),
            std::string::npos);
  // As long as no description is set, the control itself is the subject of its template.
  EXPECT_EQ(control->GetTemplateSubject(), control.get());
  control->SetDescription(description);
  ASSERT_NE(Part<ZORVidCtlClickArea>("HeaderFace"), nullptr);
  control->SetDescription(ZORNew<ZORVidGridViewColumnHeader>());
  // The new description is of the base class and brings a different template: the click area of
  // the old one is gone and "PlainText" stands in its place.
  EXPECT_EQ(Part<ZORVidCtlClickArea>("HeaderFace"), nullptr);
  EXPECT_NE(Part<ZORVidLabel>("PlainText"), nullptr);
}

}  // namespace
