// The grid column header without filter: its meta class, its properties
// by name, and its right click through a grid's header template.
#include <gtest/gtest.h>

#include <string>

#include "ZORBoxingOfZORMathPoint2Df.h"
#include "ZORCallbackManager.h"
#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectableProvider.h"
#include "ZORKivCommonUIClosePopupNotif.h"
#include "ZORKivCommonUIHeaderRightClickNotification.h"
#include "ZORKivGridViewColumnHeaderWithoutFilter.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPMetaClass.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"
#include "ZORVidCheckBox.h"
#include "ZORVidCtlClickArea.h"
#include "ZORVidCtlGridViewColumnHeader.h"
#include "ZORVidLabel.h"

namespace {

using Header = ZORKivGridViewColumnHeaderWithoutFilter;
using Header_var = ZORKivGridViewColumnHeaderWithoutFilter_var;

// Hears the header's announcements and its notifications, in order.
class HeaderListener : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(HeaderListener)
 public:
  // Adds each name with a ";" behind it. One event with two names and two events with one name
  // each give the same text, so the expected strings fix which names came and in what order, not
  // how many events carried them.
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }
  // Writes "event(class);" and puts a "?" after the event when the sender is not the expected one,
  // so a wrong sender breaks the text comparison without an assertion of its own.
  void OnNotification(const char* i_event, void* i_sender, ZORNotification* i_notification, void*, int) {
    heard += std::string(i_event) + (i_sender == expectedSender ? "" : "?") + "(" + i_notification->IsA() + ");";
  }
  // Compared by address only and never followed. SetUp must set it before the first notification,
  // since against null a real sender would be marked with "?".
  void* expectedSender = nullptr;
  std::string heard;
};
ZOR_IMPLEMENT_CLASS(HeaderListener, ZORBaseUnknown, "ZORNull")

class TestTooltipProvider : public ZORISYPIntrospectableProvider {
  ZOR_DECLARE_CLASS(TestTooltipProvider)
 public:
  // The tests store this provider and compare it by pointer, so it needs no introspectable behind
  // it.
  ZORISYPIntrospectable_var GetIntrospectable() override { return nullptr; }
};
ZOR_IMPLEMENT_CLASS(TestTooltipProvider, ZORISYPIntrospectableProvider, "ZORNull")

class HeaderWithoutFilterTest : public ::testing::Test {
 protected:
  // Both subscriptions are made before a test body starts, so heard covers the first write a test
  // makes.
  void SetUp() override {
    listener->expectedSender = header.get();
    introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                               ZORSYPEventHandler::Create(listener.get(), &HeaderListener::OnChanged));
    // Subscribed under the notification's class name. That name is therefore expected twice in
    // heard: once as the event and once from IsA.
    GetDefaultCallbackManager(header)->AddCallback(listener.get(), &HeaderListener::OnNotification,
                                                   ZORKivCommonUIHeaderRightClickNotification::ClassName());
  }
  // Runs while the fixture's members still exist, because gtest calls TearDown before it destroys
  // the fixture.
  void TearDown() override { ZORDelayedDestruction::Flush(); }

  // The values the property table names.
  ZORBaseUnknown_var Value(const std::string& i_kind) {
    if (i_kind == "widget") return widget.get();
    if (i_kind == "provider") return provider.get();
    // A fresh object that is no widget, which makes it the bad value for the two widget
    // properties.
    if (i_kind == "object") return ZORNew<HeaderListener>().get();
    if (i_kind == "point") return ZORBoxingOfZORMathPoint2Df::Box(ZORMathPoint2Df(16.0f, 9.5f));
    if (i_kind == "string") return ZORBoxingOfZORString::Box("TypeColumn");
    // Holds characters outside ASCII, so the round trip by name covers them as well.
    if (i_kind == "text") return ZORBoxingOfZORUnicodeString::Box("Câble « PE »");
    // The check box flag starts at 1, so 0 is the value that makes a change and is announced.
    if (i_kind == "off") return ZORBoxingOfint::Box(0);
    if (i_kind == "one") return ZORBoxingOfint::Box(1);
    // "int" is not tested by name and lands here as a boxed 7. A misspelled kind would land here
    // too, without any error.
    return ZORBoxingOfint::Box(7);
  }
  // Boxes are compared by content, because two boxes of one value can be different objects.
  // Everything else is compared by identity. The type of the first argument alone decides which
  // way is taken.
  static bool Same(const ZORBaseUnknown_var& a, const ZORBaseUnknown_var& b) {
    if (auto* box = ZORSysDynamicCast<ZORISYPValues>(a.get())) return box->Equals(b) == 1;
    return a.get() == b.get();
  }

  // Declared first, so it is built before the other members and destroyed after them. Its life
  // spans the making and the release of the header.
  ZORCheckLogCapture checks;
  Header_var header = ZORNew<Header>(4);
  // Built from header, so it has to stay declared below it.
  ZORISYPIntrospectable_var introspectable{header.get()};
  ZORVar<HeaderListener> listener = ZORNew<HeaderListener>();
  // The fixture holds the counted reference to the widget. The test on vanished widgets relies on
  // this being the only one.
  ZORVidWidget_var widget = ZORNew<ZORVidCheckBox>();
  ZORVar<TestTooltipProvider> provider = ZORNew<TestTooltipProvider>();
};

// The lists are joined into one string each, so a single comparison fixes names, types and order.
// A property that is added, moved or retyped needs the same change in the expected text.
TEST_F(HeaderWithoutFilterTest, meta_class_declares_every_property_itself_in_order) {
  EXPECT_STREQ(header->IsA(), "ZORKivGridViewColumnHeaderWithoutFilter");
  EXPECT_TRUE(header->IsAKindOf("ZORVidGridViewColumnHeader"));
  EXPECT_STREQ(Header::MetaObject()->GetFramework(), "ZORKivCommonUI");
  EXPECT_NE(ZORSYPMetaClassBuilder::Find("ZORKivGridViewColumnHeaderWithoutFilterSYPMetaClassBuilder"), nullptr);
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(header.get());
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetName(), ZORString("ZORKivGridViewColumnHeaderWithoutFilter"));
  // The C++ class derives from ZORVidGridViewColumnHeader, but its meta class has no base. Nothing
  // is inherited on the meta side, so the own properties and handlers read below are the complete
  // set.
  EXPECT_EQ(meta->GetBase(), nullptr);
  std::string properties;
  for (const auto& property : meta->GetOwnProperties())
    properties += ZORStr(property.name) + ":" + ZORStr(property.typeName) + (property.readOnly ? "(ro)" : "") + " ";
  EXPECT_EQ(properties,
            "ContentFilterColumnCheckBox:ZORVidWidget Content:ZORVidWidget TooltipImageDimension:ZORMathPoint2Df "
            "TooltipShortHelpImageDimension:ZORMathPoint2Df TooltipLongHelpImageDimension:ZORMathPoint2Df "
            "TooltipProvider:ZORISYPIntrospectableProvider Name:ZORString FilterColumnCheckBoxVisibleFlag:bool "
            "AutoDetectTooltipTypeFlag:bool Label:ZORUnicodeString TooltipTitle:ZORUnicodeString "
            "TooltipShortHelp:ZORUnicodeString TooltipLongHelp:ZORUnicodeString TooltipImage:ZORUnicodeString "
            "TooltipShortHelpImage:ZORUnicodeString TooltipLongHelpImage:ZORUnicodeString "
            "ShortTooltipTemplateName:ZORUnicodeString LongTooltipTemplateName:ZORUnicodeString "
            "ShortTooltipStyleSheet:ZORUnicodeString LongTooltipStyleSheet:ZORUnicodeString ");
  std::string handlers;
  for (const auto& handler : meta->GetOwnHandlers())
    handlers += ZORStr(handler.name) + ":" + ZORStr(handler.argumentClass) + " ";
  EXPECT_EQ(handlers,
            "SendCheckBoxClicked:ZORSYPEventArgs FilterColumnCheckBoxClicked:ZORSYPEventArgs "
            "HeaderClicked:ZORSYPEventArgs ");
}

TEST_F(HeaderWithoutFilterTest, introspection_goes_through_its_own_extension) {
  ASSERT_TRUE(introspectable);
  EXPECT_STREQ(introspectable->IsA(), "ZORKivGridViewColumnHeaderWithoutFilterSYPIntro");
  EXPECT_TRUE(introspectable->IsAKindOf("ZORSYPIntrospectableAdapter"));
  // The extension is an object with a class name of its own, and GetImpl leads back from it to the
  // header it serves.
  EXPECT_EQ(introspectable->GetImpl(), header.get());
  EXPECT_EQ(header->CreateItself(), nullptr);
  // Resource names do follow the C++ classes: 0 gives the class itself and 1 its base.
  EXPECT_EQ(header->GetResourceFilename(0), ZORString("ZORKivGridViewColumnHeaderWithoutFilter"));
  EXPECT_EQ(header->GetResourceFilename(1), ZORString("ZORVidGridViewColumnHeader"));
}

TEST_F(HeaderWithoutFilterTest, a_new_header_shows_its_check_box_and_holds_nothing) {
  // Starts at 0, so the 1 expected below can only come from the property.
  int visible = 0;
  EXPECT_EQ(ZORBoxingOfint::Unbox(introspectable->GetProperty("FilterColumnCheckBoxVisibleFlag"), visible), S_OK);
  EXPECT_EQ(visible, 1);
  EXPECT_EQ(header->GetLabel(), ZORUnicodeString());
  EXPECT_EQ(header->GetSection(), ZORUnicodeString());
  EXPECT_EQ(header->GetContent(), nullptr);
  EXPECT_EQ(header->GetContentFilterColumnCheckBox(), nullptr);
  // Made without the constructor argument that the fixture passes, to show that the flag starts at
  // 1 this way too.
  EXPECT_EQ(ZORNew<Header>()->GetFilterColumnCheckBoxVisibleFlag(), 1);
  EXPECT_EQ(listener->heard, "");
}

// One row of the property table. The fields good and bad are kinds for Value, and heard is the
// whole text expected after both writes.
struct PropertyCase {
  const char* property;
  const char* good;
  const char* bad;
  const char* heard;
};
// gtest finds this overload by its argument type and prints the property name in place of the
// struct's raw bytes.
void PrintTo(const PropertyCase& i_case, std::ostream* o_stream) { *o_stream << i_case.property; }

class HeaderPropertyTest : public HeaderWithoutFilterTest, public ::testing::WithParamInterface<PropertyCase> {};

// For Label, the text is taken with S_OK and heard becomes "Label;". The boxed 7 is then refused
// with E_INVALIDARG, the text is still held, and heard is still "Label;".
TEST_P(HeaderPropertyTest, writing_by_name_takes_a_good_value_and_refuses_a_bad_one) {
  const PropertyCase& c = GetParam();
  const ZORBaseUnknown_var good = Value(c.good);
  EXPECT_EQ(introspectable->SetProperty(c.property, good), S_OK);
  EXPECT_TRUE(Same(introspectable->GetProperty(c.property), good));
  EXPECT_EQ(introspectable->SetProperty(c.property, Value(c.bad)), E_INVALIDARG);
  EXPECT_TRUE(Same(introspectable->GetProperty(c.property), good));
  // Compared after both writes, so an announcement from the refused one would show here.
  EXPECT_EQ(listener->heard, c.heard);
  // A refusal is told by its return code alone and leaves nothing in the check log.
  EXPECT_EQ(checks.Reported(), "");
}

// The ten plain text properties differ only in name: each takes a text, refuses an int and
// announces nothing. The macro turns the name into the string used for lookup.
#define ZOR_HOST_TEXT_CASE(Name) \
  PropertyCase { #Name, "text", "int", "" }
// Four of the twenty properties announce a change: the two widgets, the check box flag and Label.
// The others expect an empty text. "string" and "text" are different boxes, so Name refuses a
// text. The lambda names each test after its property, which works because gtest wants unique
// names without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Properties, HeaderPropertyTest,
    ::testing::Values(
        PropertyCase{"ContentFilterColumnCheckBox", "widget", "object", "ContentFilterColumnCheckBox;"},
        PropertyCase{"Content", "widget", "object", "Content;"},
        PropertyCase{"TooltipImageDimension", "point", "int", ""},
        PropertyCase{"TooltipShortHelpImageDimension", "point", "text", ""},
        PropertyCase{"TooltipLongHelpImageDimension", "point", "string", ""},
        PropertyCase{"TooltipProvider", "provider", "widget", ""}, PropertyCase{"Name", "string", "text", ""},
        PropertyCase{"FilterColumnCheckBoxVisibleFlag", "off", "text", "FilterColumnCheckBoxVisibleFlag;"},
        PropertyCase{"AutoDetectTooltipTypeFlag", "one", "string", ""}, PropertyCase{"Label", "text", "int", "Label;"},
        ZOR_HOST_TEXT_CASE(TooltipTitle), ZOR_HOST_TEXT_CASE(TooltipShortHelp), ZOR_HOST_TEXT_CASE(TooltipLongHelp),
        ZOR_HOST_TEXT_CASE(TooltipImage), ZOR_HOST_TEXT_CASE(TooltipShortHelpImage),
        ZOR_HOST_TEXT_CASE(TooltipLongHelpImage), ZOR_HOST_TEXT_CASE(ShortTooltipTemplateName),
        ZOR_HOST_TEXT_CASE(LongTooltipTemplateName), ZOR_HOST_TEXT_CASE(ShortTooltipStyleSheet),
        ZOR_HOST_TEXT_CASE(LongTooltipStyleSheet)),
    [](const auto& i_info) { return std::string(i_info.param.property); });
#undef ZOR_HOST_TEXT_CASE

// An equal value is not announced again, the section is never announced, and 1 is what the flag
// holds from the start. Content is announced twice: once for the widget and once for the null that
// replaces it.
TEST_F(HeaderWithoutFilterTest, values_that_are_held_already_announce_nothing) {
  header->SetLabel("Type");
  header->SetLabel("Type");
  header->SetSection("Wires");
  header->SetSection("Cables");
  header->SetFilterColumnCheckBoxVisibleFlag(1);
  header->SetContent(widget);
  header->SetContent(widget);
  // Null is a valid value for a widget property and clears it, unlike an object of the wrong
  // class, which is refused.
  EXPECT_EQ(introspectable->SetProperty("Content", nullptr), S_OK);
  EXPECT_EQ(header->GetContent(), nullptr);
  EXPECT_EQ(header->GetSection(), ZORUnicodeString("Cables"));
  EXPECT_EQ(listener->heard, "Label;Content;Content;");
}

TEST_F(HeaderWithoutFilterTest, widgets_are_referred_to_and_read_as_null_once_gone) {
  header->SetContent(widget);
  header->SetContentFilterColumnCheckBox(widget);
  // Two properties refer to the widget and its count is still 1, so the header keeps no counted
  // reference. Whoever sets a widget must keep it alive.
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*widget), 1u);
  // Drops the last counted reference. The getters must now answer null and not a pointer to the
  // destroyed widget.
  widget = nullptr;
  EXPECT_EQ(header->GetContent(), nullptr);
  EXPECT_EQ(header->GetContentFilterColumnCheckBox(), nullptr);
  EXPECT_FALSE(introspectable->GetProperty("Content"));
}

TEST_F(HeaderWithoutFilterTest, the_notifications_name_their_classes_and_copy) {
  ZORKivCommonUIHeaderRightClickNotification rightClick;
  ZORKivCommonUIHeaderRightClickNotification copy(rightClick);
  copy = rightClick;
  EXPECT_STREQ(copy.IsA(), "ZORKivCommonUIHeaderRightClickNotification");
  EXPECT_TRUE(copy.IsAKindOf("ZORNotification"));
  // Construction and assignment from another notification leave the copy with a count of 1 of its
  // own.
  EXPECT_EQ(ZORObjectInspector::GetRefCount(copy), 1u);
  ZORKivCommonUIClosePopupNotif close;
  ZORKivCommonUIClosePopupNotif closeCopy(close);
  closeCopy = close;
  EXPECT_STREQ(closeCopy.IsA(), "ZORKivCommonUIClosePopupNotif");
  EXPECT_EQ(closeCopy.GetAutomaticDeletion(), 0);
}

// Puts the header behind a real grid header control with a style sheet, so clicks and property
// changes pass through the template's named parts.
class HeaderTemplateTest : public HeaderWithoutFilterTest {
 protected:
  // The base comes first because it connects the listener. Setting the label then announces
  // "Label;", which the last line clears so that each test starts from an empty text.
  void SetUp() override {
    HeaderWithoutFilterTest::SetUp();
    header->SetLabel("Type");
    control->SetDescription(header);
    control->SetStyleSheetName("ZORKivTestGridSheet.sypstyle");
    listener->heard.clear();
  }
  // The control is released before the base flushes, so destruction that its release puts off is
  // still carried out by that flush.
  void TearDown() override {
    control = nullptr;
    HeaderWithoutFilterTest::TearDown();
  }
  template <class T>
  T* Part(const char* i_name) {
    // Looks the part up by its name in the style sheet on each call. The result is null when the
    // part is not a T, so check it before use.
    return ZORSysDynamicCast<T>(control->TryRetrieveSypNamedObject(i_name));
  }
  // Members are built before SetUp runs, so the resource path is in place when the style sheet is
  // named. Being declared above control, it also outlives it.
  ZORScopedEnvironment path{"ZOR_RESOURCE_PATH", ZOR_TEST_GRID_DIR "/styles"};
  ZORVidCtlGridViewColumnHeader_var control = ZORNew<ZORVidCtlGridViewColumnHeader>();
};

// The property announcement has to come before the notification, and each right click must give
// exactly one pair of them.
TEST_F(HeaderTemplateTest, a_right_click_announces_header_clicked_then_sends_one_notification) {
  ASSERT_NE(Part<ZORVidCtlClickArea>("HeaderFace"), nullptr);
  EXPECT_EQ(Part<ZORVidLabel>("HeaderLabel")->GetText(), ZORUnicodeString("Type"));
  ASSERT_TRUE(ZORDialogUser::RightClick(*Part<ZORVidCtlClickArea>("HeaderFace")));
  EXPECT_EQ(listener->heard,
            "HeaderClicked;ZORKivCommonUIHeaderRightClickNotification(ZORKivCommonUIHeaderRightClickNotification);");
  // A left click on the same area succeeds but adds nothing: the text below holds the two right
  // clicks only.
  ASSERT_TRUE(ZORDialogUser::Click(*Part<ZORVidCtlClickArea>("HeaderFace")));
  ASSERT_TRUE(ZORDialogUser::RightClick(*Part<ZORVidCtlClickArea>("HeaderFace")));
  EXPECT_EQ(listener->heard,
            "HeaderClicked;ZORKivCommonUIHeaderRightClickNotification(ZORKivCommonUIHeaderRightClickNotification);"
            "HeaderClicked;ZORKivCommonUIHeaderRightClickNotification(ZORKivCommonUIHeaderRightClickNotification);");
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(HeaderTemplateTest, the_check_box_follows_its_flag_and_its_click_changes_nothing) {
  // The same pointer is used before and after the flag changes, so the box is expected to be
  // hidden in place and not made anew.
  auto* box = Part<ZORVidCheckBox>("FilterColumnCheckBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetVisibleFlag(), 1);
  ASSERT_TRUE(ZORDialogUser::Click(*box));
  header->SetFilterColumnCheckBoxVisibleFlag(0);
  EXPECT_EQ(box->GetVisibleFlag(), 0);
  // A hidden box cannot be clicked, which the false result shows.
  EXPECT_FALSE(ZORDialogUser::Click(*box));
  header->SetLabel("Status");
  EXPECT_EQ(Part<ZORVidLabel>("HeaderLabel")->GetText(), ZORUnicodeString("Status"));
  // The successful click at the start left no trace here; only the two writes are heard.
  EXPECT_EQ(listener->heard, "FilterColumnCheckBoxVisibleFlag;Label;");
  EXPECT_EQ(checks.Reported(), "");
}

}  // namespace
