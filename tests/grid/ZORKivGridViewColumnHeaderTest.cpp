/*
 * Checks the column header as an object with properties, as a sender of events and as the target
 * of its template's handlers. One spy hears both the property announcements and the four events,
 * and writes them into a single text, so a test sees their order and number. Properties are
 * written by name through the introspectable interface, and handlers are fetched by name from the
 * metaclass, as a template would do it. Tests in HeaderWriteTest start from a prepared header with
 * the spy cleared.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORISYPIntrospectable.h"
#include "ZORKivGridViewColumnHeader.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPEvent.h"
#include "ZORSYPMetaClass.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"
#include "ZORVidPushButton.h"

namespace {

// Hears the header's announcements and events.
class HeaderSpy : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(HeaderSpy)
 public:
  void OnChanged(ZORBaseUnknown*, ZORSYPPropertiesChangedEventArgs* i_args) {
    for (const auto& name : i_args->GetModifiedProperties()) heard += ZORUtf8(name) + ";";
  }
  void OnEvent(ZORBaseUnknown* i_sender, ZORSYPEventArgs* i_args) {
    // A "?" is added when the sender is not the origin named in the arguments, so a plain
    // "FilterClicked;" also proves that the two agree.
    heard +=
        std::string(i_args->GetEvent()->GetName().CastToCharPtr()) + (i_sender == i_args->GetOrigin() ? "" : "?") + ";";
    lastOrigin = i_args->GetOrigin();
  }
  std::string heard;
  // A bare pointer that holds no reference; it is meant for comparing addresses, not for use after
  // the event.
  ZORBaseUnknown* lastOrigin = nullptr;
};
ZOR_IMPLEMENT_CLASS(HeaderSpy, ZORBaseUnknown, "ZORNull")

class ColumnHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    introspectable->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                               ZORSYPEventHandler::Create(spy.get(), &HeaderSpy::OnChanged));
    // One handler serves all four events, since OnEvent takes the name from the arguments.
    for (ZORSYPEvent* event :
         {ZORKivGridViewColumnHeader::FilterClicked(), ZORKivGridViewColumnHeader::FilterPopupAutoHide(),
          ZORKivGridViewColumnHeader::HeaderRightClicked(), ZORKivGridViewColumnHeader::HeaderClicked()})
      header->AddHandler(event, ZORSYPEventHandler::Create(spy.get(), &HeaderSpy::OnEvent));
  }
  ZORUnicodeString Text(const char* i_name) {
    ZORUnicodeString text;
    EXPECT_EQ(ZORBoxingOfZORUnicodeString::Unbox(introspectable->GetProperty(i_name), text), S_OK) << i_name;
    return text;
  }
  // The header's handler, bound as a template binds it.
  ZORSYPEventHandler_var Bound(const char* i_handler) {
    // The name is looked up in the metaclass of the header's actual class. A name that isn't
    // declared there gives null instead of a handler.
    const ZORSYPHandlerDecl* declared = ZORSYPMetaClass::Of(header.get())->FindHandler(i_handler);
    return declared ? declared->factory(header.get()) : nullptr;
  }
  ZORCheckLogCapture checks;
  // These two texts are what the "same label" and "same icon" cases write again, so they have to
  // change together.
  ZORKivGridViewColumnHeader_var header = ZORNew<ZORKivGridViewColumnHeader>("Type", "type.png");
  ZORISYPIntrospectable_var introspectable{header.get()};
  // Created with the fixture, before SetUp attaches handlers to it.
  ZORVar<HeaderSpy> spy = ZORNew<HeaderSpy>();
};

TEST_F(ColumnHeaderTest, new_header_is_unfiltered_with_its_label_and_icon) {
  EXPECT_EQ(checks.Reported(), "");
  EXPECT_EQ(Text("ColumnLabel"), ZORUnicodeString("Type"));
  EXPECT_EQ(Text("ColumnIcon"), ZORUnicodeString("type.png"));
  EXPECT_EQ(Text("FilterIcon"), ZORUnicodeString("I_QamFilterOff.png"));
  EXPECT_EQ(header->GetFilterPopupVisibility(), 0);
  EXPECT_EQ(header->GetFilterPopupWidget(), nullptr);
  EXPECT_EQ(header->GetResourceFilename(0), ZORString("ZORKivGridViewColumnHeader"));
  // The levels run from the class to its base and end with an empty name, which tells a reader of
  // the chain to stop.
  EXPECT_EQ(header->GetResourceFilename(1), ZORString("ZORVidGridViewColumnHeader"));
  EXPECT_EQ(header->GetResourceFilename(2), ZORString(""));
}

// One write by property name, the announcements it must cause and the filter icon to be seen
// afterwards.
struct WriteCase {
  const char* name;
  const char* property;
  ZORBaseUnknown_var (*value)();
  // Empty when the write must stay quiet.
  const char* heard;
  const char* filterIcon;
};
void PrintTo(const WriteCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class HeaderWriteTest : public ColumnHeaderTest, public ::testing::WithParamInterface<WriteCase> {
 protected:
  void SetUp() override {
    // The base comes first because it attaches the spy; without this call nothing would be heard
    // and the quiet cases would pass for no reason.
    ColumnHeaderTest::SetUp();
    // The id "Type" and the visibility 1 are the values that the "same" cases write again. Their
    // own announcements are cleared away below.
    header->SetColumnId("Type");
    header->SetFilterPopupVisibility(1);
    spy->heard.clear();
  }
};

TEST_P(HeaderWriteTest, setter_announces_as_its_property_says) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(introspectable->SetProperty(c.property, c.value()), S_OK);
  EXPECT_EQ(spy->heard, c.heard);
  // Checked in every case, so it also shows that writing another property leaves the filter icon
  // alone.
  EXPECT_EQ(Text("FilterIcon"), ZORUnicodeString(c.filterIcon));
}

// ColumnId and FilterPopupVisibility stay quiet when the value is unchanged; FilterOn, ColumnLabel
// and ColumnIcon announce every write. FilterOn names FilterIcon as well, because the icon follows
// from it. Any value but 0 means on, so 5 gives the same icon as 1.
INSTANTIATE_TEST_SUITE_P(
    Properties, HeaderWriteTest,
    ::testing::Values(WriteCase{"filter_on", "FilterOn", [] { return ZORBoxingOfint::Box(1); }, "FilterOn;FilterIcon;",
                                "I_QamFilterOn.png"},
                      WriteCase{"filter_off_again_announced", "FilterOn", [] { return ZORBoxingOfint::Box(0); },
                                "FilterOn;FilterIcon;", "I_QamFilterOff.png"},
                      WriteCase{"any_other_value_is_on", "FilterOn", [] { return ZORBoxingOfint::Box(5); },
                                "FilterOn;FilterIcon;", "I_QamFilterOn.png"},
                      WriteCase{"flag_as_bool", "FilterOn", [] { return ZORBoxingOfbool::Box(true); },
                                "FilterOn;FilterIcon;", "I_QamFilterOn.png"},
                      WriteCase{"same_column_id_is_quiet", "ColumnId",
                                [] { return ZORBoxingOfZORUnicodeString::Box("Type"); }, "", "I_QamFilterOff.png"},
                      WriteCase{"new_column_id", "ColumnId", [] { return ZORBoxingOfZORUnicodeString::Box("Status"); },
                                "ColumnId;", "I_QamFilterOff.png"},
                      WriteCase{"same_label_announced_again", "ColumnLabel",
                                [] { return ZORBoxingOfZORUnicodeString::Box("Type"); }, "ColumnLabel;",
                                "I_QamFilterOff.png"},
                      WriteCase{"same_icon_announced_again", "ColumnIcon",
                                [] { return ZORBoxingOfZORUnicodeString::Box("type.png"); }, "ColumnIcon;",
                                "I_QamFilterOff.png"},
                      WriteCase{"same_visibility_is_quiet", "FilterPopupVisibility",
                                [] { return ZORBoxingOfint::Box(1); }, "", "I_QamFilterOff.png"},
                      WriteCase{"new_visibility", "FilterPopupVisibility", [] { return ZORBoxingOfint::Box(0); },
                                "FilterPopupVisibility;", "I_QamFilterOff.png"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// A header of another resource name reads its own catalogue.
class ZORTestOwnCatalogHeader : public ZORKivGridViewColumnHeader {
  ZOR_DECLARE_CLASS(ZORTestOwnCatalogHeader)
 public:
  ZORString GetResourceFilename(int i_level) const override {
    // Puts the class's own name in front and moves the inherited chain down by one: level 1 here
    // is level 0 of the base, and level 3 is the empty name that ends it.
    return i_level <= 0 ? ZORString(ClassName()) : ZORKivGridViewColumnHeader::GetResourceFilename(i_level - 1);
  }
};
ZOR_IMPLEMENT_CLASS(ZORTestOwnCatalogHeader, ZORKivGridViewColumnHeader, "ZORNull")

TEST_F(ColumnHeaderTest, filter_tooltip_comes_from_the_catalogue_of_the_resource_name) {
  // Has to be in place before the first tooltip is read, since the catalogues are looked for along
  // this path.
  ZORScopedEnvironment path("ZOR_RESOURCE_PATH", ZOR_TEST_GRID_DIR);
  EXPECT_EQ(Text("FilterTooltip"), ZORUnicodeString("Filter the values of this column"));
  header->SetFilterOn(1);
  // The tooltip doesn't depend on the filter state, unlike the icon.
  EXPECT_EQ(Text("FilterTooltip"), ZORUnicodeString("Filter the values of this column"));
  auto own = ZORNew<ZORTestOwnCatalogHeader>();
  ZORUnicodeString text;
  ZORBoxingOfZORUnicodeString::Unbox(ZORISYPIntrospectable_var(own.get())->GetProperty("FilterTooltip"), text);
  EXPECT_EQ(text, ZORUnicodeString("Narrow this column"));
}

// Both values can be read by name but have no setter, so a write answers E_FAIL even though the
// type is right.
TEST_F(ColumnHeaderTest, computed_properties_are_read_only) {
  EXPECT_EQ(introspectable->SetProperty("FilterIcon", ZORBoxingOfZORUnicodeString::Box("x.png")), E_FAIL);
  EXPECT_EQ(introspectable->SetProperty("FilterTooltip", ZORBoxingOfZORUnicodeString::Box("x")), E_FAIL);
}

TEST_F(ColumnHeaderTest, popup_widget_takes_null_or_a_widget) {
  auto widget = ZORNew<ZORVidWidget>();
  EXPECT_EQ(introspectable->SetProperty("FilterPopupWidget", widget.get()), S_OK);
  EXPECT_EQ(header->GetFilterPopupWidget(), widget.get());
  // An object that is not a widget is refused, and the widget set before stays in place.
  EXPECT_EQ(introspectable->SetProperty("FilterPopupWidget", ZORNew<HeaderSpy>().get()), E_INVALIDARG);
  EXPECT_EQ(header->GetFilterPopupWidget(), widget.get());
  EXPECT_EQ(introspectable->SetProperty("FilterPopupWidget", nullptr), S_OK);
  EXPECT_EQ(header->GetFilterPopupWidget(), nullptr);
  // Two entries for three writes: the widget and the null are announced, the refused object is
  // not.
  EXPECT_EQ(spy->heard, "FilterPopupWidget;FilterPopupWidget;");
  // Referred to, not owned.
  EXPECT_EQ(ZORObjectInspector::GetRefCount(*widget), 1u);
}

// Pairs a handler named in the template with the event that the header must send for it.
struct PassOnCase {
  const char* handler;
  const char* event;
};
void PrintTo(const PassOnCase& i_case, std::ostream* o_stream) { *o_stream << i_case.handler; }

class HeaderPassOnTest : public ColumnHeaderTest, public ::testing::WithParamInterface<PassOnCase> {};

// The press reaches the handler with the button as its sender. The header must then send its own
// event with itself as the origin, not hand on the button's arguments.
TEST_P(HeaderPassOnTest, template_click_is_passed_on_with_fresh_arguments) {
  auto button = ZORNew<ZORVidPushButton>();
  button->AddHandler(ZORVidPushButton::Activated(), Bound(GetParam().handler));
  ASSERT_TRUE(ZORDialogUser::Press(*button));
  EXPECT_EQ(spy->heard, std::string(GetParam().event) + ";");
  EXPECT_EQ(spy->lastOrigin, header.get());
  EXPECT_EQ(checks.Reported(), "");
}

// OnHeaderClicked is not in this list because it needs mouse arguments; it has a test of its own.
INSTANTIATE_TEST_SUITE_P(Handlers, HeaderPassOnTest,
                         ::testing::Values(PassOnCase{"OnFilterClicked", "FilterClicked"},
                                           PassOnCase{"OnFilterPopupAutoHide", "FilterPopupAutoHide"},
                                           PassOnCase{"OnHeaderRightClicked", "HeaderRightClicked"}),
                         [](const auto& i_info) { return std::string(i_info.param.handler); });

TEST_F(ColumnHeaderTest, header_click_needs_a_sender_and_mouse_arguments) {
  ZORSYPEventHandler_var clicked = Bound("OnHeaderClicked");
  ASSERT_TRUE(clicked);
  auto widget = ZORNew<ZORVidWidget>();
  // Null arguments are reported by a check and no event is sent.
  clicked->Invoke(widget.get(), nullptr);
  EXPECT_EQ(spy->heard, "");
  clicked->Invoke(widget.get(), ZORNew<ZORVidMouseEventArgs>(nullptr, ZORVidMouseEventArgs::LeftButton));
  EXPECT_EQ(spy->heard, "HeaderClicked;");
  // Arguments of another class are not delivered.
  clicked->Invoke(widget.get(), ZORNew<ZORSYPEventArgs>());
  EXPECT_EQ(spy->heard, "HeaderClicked;");
  // One report for three calls: it comes from the null arguments. Those of another class never
  // reach the handler, so its check doesn't run for them.
  EXPECT_EQ(checks.Reported(), "pArgs");
}

TEST_F(ColumnHeaderTest, dispatch_of_nothing_gives_zero_and_removed_handler_hears_nothing) {
  EXPECT_EQ(header->Dispatch(nullptr), 0);
  auto other = ZORNew<HeaderSpy>();
  // Kept in a variable because adding and removing must be given the same handler.
  auto handler = ZORSYPEventHandler::Create(other.get(), &HeaderSpy::OnEvent);
  header->AddHandler(ZORKivGridViewColumnHeader::FilterClicked(), handler);
  EXPECT_EQ(header->RemoveHandler(ZORKivGridViewColumnHeader::FilterClicked(), handler), S_OK);
  // Called without sender and arguments, it still sends its event, since it needs neither. The
  // fixture's spy hears it while the removed listener does not.
  header->OnFilterClicked(nullptr, nullptr);
  EXPECT_EQ(other->heard, "");
  EXPECT_EQ(spy->heard, "FilterClicked;");
}

}  // namespace
