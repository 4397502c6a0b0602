// The widget's surface: its meta class, properties by name and what its
// template shows of them.
#include "ZORKivDoubleListFixture.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPMetaClass.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORStringViews.h"
#include "ZORVidLabel.h"

namespace {

TEST_F(ZORKivDoubleListFixture, meta_class_names_the_widget_its_base_and_its_framework) {
  // Four sources of identity must agree here: the instance, its class ancestry, the static meta
  // object and the builder registered under the class name with a suffix.
  EXPECT_STREQ(widget->IsA(), "ZORKivDoubleListWidget");
  EXPECT_TRUE(widget->IsAKindOf("ZORVidCtl"));
  EXPECT_STREQ(ZORKivDoubleListWidget::MetaObject()->GetFramework(), "ZORKivCommonUI");
  EXPECT_STREQ(ZORKivDoubleListWidget::MetaObject()->GetLateType(), "ZORNull");
  EXPECT_NE(ZORSYPMetaClassBuilder::Find("ZORKivDoubleListWidgetSYPMetaClassBuilder"), nullptr);
  EXPECT_EQ(widget->GetResourceFilename(0), ZORString("ZORKivDoubleListWidget"));
  // The argument climbs the chain of base classes: 0 is the widget's own class, 1 is ZORVidCtl and
  // 2 is ZORVidWidget. A negative level such as -1 answers as 0 does.
  EXPECT_EQ(widget->GetResourceFilename(-1), ZORString("ZORKivDoubleListWidget"));
  EXPECT_EQ(widget->GetResourceFilename(1), ZORString("ZORVidCtl"));
  EXPECT_EQ(widget->GetResourceFilename(2), ZORString("ZORVidWidget"));
  EXPECT_EQ(checks.Reported(), "");
}

TEST_F(ZORKivDoubleListFixture, introspection_declares_the_properties_event_and_handlers_in_order) {
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Find("ZORKivDoubleListWidget");
  // An ASSERT rather than an EXPECT, because the lines below dereference the pointer and would
  // crash on null.
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetBaseName(), ZORString("ZORVidCtl"));
  std::string properties;
  // The declarations are flattened into one string, so that a single comparison fixes their names,
  // types, number and order. A property that became read-only would read
  // "LeftLabel:ZORUnicodeString(ro) " and fail the test too.
  for (const auto& property : meta->GetOwnProperties())
    properties += ZORStr(property.name) + ":" + ZORStr(property.typeName) + (property.readOnly ? "(ro)" : "") + " ";
  EXPECT_EQ(properties,
            "TitleVisibility:bool PrefTitleText:ZORUnicodeString LeftLabel:ZORUnicodeString "
            "RightLabel:ZORUnicodeString ExchangeButtonTooltip:ZORUnicodeString "
            "ExchangeButtonLongHelp:ZORUnicodeString ExchangeButtonShortHelp:ZORUnicodeString "
            "RightListLongHelp:ZORUnicodeString RightListShortHelp:ZORUnicodeString "
            "LeftListLongHelp:ZORUnicodeString LeftListShortHelp:ZORUnicodeString ");
  ASSERT_NE(meta->FindEvent("ListUpdated"), nullptr);
  // The event found by its name and the one given by the static accessor must be the same, so that
  // handlers added either way hear the same event.
  EXPECT_EQ(meta->FindEvent("ListUpdated")->accessor(), ZORKivDoubleListWidget::ListUpdated());
  EXPECT_EQ(ZORKivDoubleListWidget::ListUpdated()->GetPropagationMode(), 2);
  EXPECT_EQ(ZORKivDoubleListWidget::ListUpdated()->GetOwnerClass(), ZORString("ZORKivDoubleListWidget"));
  std::string handlers;
  for (const auto& handler : meta->GetOwnHandlers())
    handlers += ZORStr(handler.name) + ":" + ZORStr(handler.argumentClass) + " ";
  EXPECT_EQ(handlers,
            "OnLeftListSelected:ZORSYPEventArgs OnRightListSelected:ZORSYPEventArgs "
            "OnLeftListDoubleClick:ZORSYPEventArgs OnRightListDoubleClick:ZORSYPEventArgs "
            "OnExchangeButtonPressed:ZORSYPEventArgs ");
  // Creation through the meta class alone must give the concrete widget, not an object that stops
  // at a base class.
  ZORBaseUnknown_var made = ZORBaseUnknown_var::Adopt(meta->CreateInstance());
  EXPECT_STREQ(made->IsA(), "ZORKivDoubleListWidget");
}

TEST_F(ZORKivDoubleListFixture, a_new_widget_has_empty_texts_a_visible_title_and_its_three_parts) {
  ZORISYPIntrospectable_var introspectable(widget.get());
  // The variable starts at 0, so an unboxing that wrote nothing could not pass for the expected 1.
  // The property is declared as bool, yet its boxed value can be read as an int.
  int visibility = 0;
  EXPECT_EQ(ZORBoxingOfint::Unbox(introspectable->GetProperty("TitleVisibility"), visibility), S_OK);
  EXPECT_EQ(visibility, 1);
  EXPECT_EQ(widget->GetPrefTitleText(), ZORUnicodeString());
  EXPECT_EQ(widget->GetRightListShortHelp(), ZORUnicodeString());
  EXPECT_NE(Part<ZORVidCtlBasicList>("LeftList"), nullptr);
  EXPECT_NE(Part<ZORVidCtlBasicList>("RightList"), nullptr);
  EXPECT_NE(Part<ZORVidCtlButton>("ExchangeButton"), nullptr);
  EXPECT_EQ(Lists(), "|");
}

// Pairs the name through which a property is written with the getter through which it is read
// back, so two properties with crossed storage would be caught. The getter type admits only texts,
// which is why TitleVisibility has a test of its own.
struct PropertyCase {
  const char* property;
  ZORUnicodeString (ZORKivDoubleListWidget::*getter)() const;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PropertyCase; without it, a failure would print the raw bytes of the struct.
void PrintTo(const PropertyCase& i_case, std::ostream* o_stream) { *o_stream << i_case.property; }

class TextPropertyTest : public ZORKivDoubleListFixture, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(TextPropertyTest, a_new_value_is_stored_and_announced_once_and_the_same_value_is_quiet) {
  ZORISYPIntrospectable_var introspectable(widget.get());
  const char* name = GetParam().property;
  // The accents and quotation marks lie outside ASCII, so boxing, storage and getter must all
  // carry them through unchanged.
  EXPECT_EQ(introspectable->SetProperty(name, ZORBoxingOfZORUnicodeString::Box("Câbles « 1 »")), S_OK);
  EXPECT_EQ(introspectable->SetProperty(name, ZORBoxingOfZORUnicodeString::Box("Câbles « 1 »")), S_OK);
  // A box of the wrong type is refused. The two checks that follow show that the refusal neither
  // altered the stored text nor announced anything.
  EXPECT_EQ(introspectable->SetProperty(name, ZORBoxingOfint::Box(3)), E_INVALIDARG);
  EXPECT_EQ((widget.get()->*GetParam().getter)(), ZORUnicodeString("Câbles « 1 »"));
  EXPECT_EQ(spy->heard, std::string(name) + ";");
  // Clearing a text is a change like any other. The spy's record grows and is not reset, so for
  // LeftLabel it goes from "LeftLabel;" to "LeftLabel;LeftLabel;".
  EXPECT_EQ(introspectable->SetProperty(name, ZORBoxingOfZORUnicodeString::Box("")), S_OK);
  EXPECT_EQ(spy->heard, std::string(name) + ";" + name + ";");
}

// Covers the ten text properties among the eleven declared. The lambda names each test after its
// property, which works because GoogleTest wants unique names made of letters, digits and
// underscores; a new text property needs its row here.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextPropertyTest,
    ::testing::Values(PropertyCase{"PrefTitleText", &ZORKivDoubleListWidget::GetPrefTitleText},
                      PropertyCase{"LeftLabel", &ZORKivDoubleListWidget::GetLeftLabel},
                      PropertyCase{"RightLabel", &ZORKivDoubleListWidget::GetRightLabel},
                      PropertyCase{"ExchangeButtonTooltip", &ZORKivDoubleListWidget::GetExchangeButtonTooltip},
                      PropertyCase{"ExchangeButtonLongHelp", &ZORKivDoubleListWidget::GetExchangeButtonLongHelp},
                      PropertyCase{"ExchangeButtonShortHelp", &ZORKivDoubleListWidget::GetExchangeButtonShortHelp},
                      PropertyCase{"RightListLongHelp", &ZORKivDoubleListWidget::GetRightListLongHelp},
                      PropertyCase{"RightListShortHelp", &ZORKivDoubleListWidget::GetRightListShortHelp},
                      PropertyCase{"LeftListLongHelp", &ZORKivDoubleListWidget::GetLeftListLongHelp},
                      PropertyCase{"LeftListShortHelp", &ZORKivDoubleListWidget::GetLeftListShortHelp}),
    [](const auto& i_info) { return std::string(i_info.param.property); });

TEST_F(ZORKivDoubleListFixture, title_visibility_is_a_flag_that_the_title_follows) {
  ZORISYPIntrospectable_var introspectable(widget.get());
  EXPECT_EQ(introspectable->SetProperty("TitleVisibility", ZORBoxingOfint::Box(0)), S_OK);
  EXPECT_EQ(widget->GetTitleVisibility(), 0);
  // The flag is read from the label itself, with no refresh in between: the title must follow
  // within the call that sets the property.
  EXPECT_EQ(Part<ZORVidLabel>("Title")->GetVisibleFlag(), 0);
  // A boxed bool is accepted as well as a boxed int. False equals the 0 already stored, so this
  // succeeds without an announcement, whereas the boxed text on the next line is refused even
  // though it reads "1".
  EXPECT_EQ(introspectable->SetProperty("TitleVisibility", ZORBoxingOfbool::Box(false)), S_OK);
  EXPECT_EQ(introspectable->SetProperty("TitleVisibility", ZORBoxingOfZORUnicodeString::Box("1")), E_INVALIDARG);
  widget->SetTitleVisibility(1);
  EXPECT_EQ(Part<ZORVidLabel>("Title")->GetVisibleFlag(), 1);
  // Of the four writes only two change the value: 1 to 0 by property and 0 to 1 by setter. The
  // equal value and the refused text leave no trace.
  EXPECT_EQ(spy->heard, "TitleVisibility;TitleVisibility;");
}

TEST_F(ZORKivDoubleListFixture, the_template_shows_the_title_labels_and_help_texts) {
  widget->SetPrefTitleText("Choose the wires");
  widget->SetLeftLabel("Available");
  widget->SetRightLabel("Chosen");
  widget->SetLeftListShortHelp("Wires you may choose");
  widget->SetRightListLongHelp("The wires of the harness");
  widget->SetExchangeButtonTooltip("Move");
  widget->SetExchangeButtonShortHelp("Moves the picked wires");
  // The texts are read from the parts, not from the widget, and no two are alike, so a binding
  // that is missing or leads to the wrong side shows up as a mismatch.
  EXPECT_EQ(Part<ZORVidLabel>("Title")->GetText(), ZORUnicodeString("Choose the wires"));
  EXPECT_EQ(Part<ZORVidLabel>("LeftLabel")->GetText(), ZORUnicodeString("Available"));
  EXPECT_EQ(Part<ZORVidLabel>("RightLabel")->GetText(), ZORUnicodeString("Chosen"));
  EXPECT_EQ(Left().GetShortHelp(), ZORUnicodeString("Wires you may choose"));
  EXPECT_EQ(Right().GetLongHelp(), ZORUnicodeString("The wires of the harness"));
  EXPECT_EQ(Button().GetTooltip(), ZORUnicodeString("Move"));
  EXPECT_EQ(Button().GetShortHelp(), ZORUnicodeString("Moves the picked wires"));
  EXPECT_EQ(checks.Reported(), "");
}

}  // namespace
