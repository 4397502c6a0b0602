/*
 * Checks how toolkit definition files become input group models. A model is created from a
 * definition name, a group id and an options value, and is compared as a compact text of its
 * elements. Requests that match nothing give no model silently, while faults in a file are
 * reported with file and line, and the sound entries are still used. The registry's type names are
 * compared with its boxes at the end, because setting a property depends on the two agreeing.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORCheckLogCapture.h"
#include "ZORUXToolkitInputGroup.h"
#include "ZORUXToolkitRegistry.h"
#include "ZORUXToolkitTestSupport.h"

// The spy is declared in the shared support header but implemented here, once for the toolbar
// suite as well; repeating this in another source file of the same program would define it twice.
ZOR_IMPLEMENT_CLASS(ZORUXToolkitEventSpy, ZORBaseUnknown, "ZORNull")

namespace {

// Puts the definitions on the resource path and captures reports, so that silence can be tested as
// well as messages.
class InputGroupTest : public ::testing::Test {
 protected:
  ZORUXToolkitTestPath _path;
  ZORCheckLogCapture _checks;
};

TEST_F(InputGroupTest, a_group_model_holds_the_group_and_its_actions_in_file_order) {
  const auto model = ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", "Filters", 0);
  ASSERT_TRUE(model);
  EXPECT_EQ(ZORUXToolkitModelText(*model), "Filters(checkable,checked) A(check) B(check,checked) C(push)");
  EXPECT_EQ(model->GetDefinitionName(), ZORUnicodeString("TestBar"));
  EXPECT_EQ(model->GetActions().front().title, ZORUnicodeString("Filter A"));
  EXPECT_EQ(model->GetActions().front().icon, ZORUnicodeString("a.png"));
  const auto tools = ZORUXToolkitInputGroup::CreateInputGroupModel("TestBar", "Tools", 0);
  ASSERT_TRUE(tools);
  // Tools is a plain group without a check state, and the disabled flag appears only where an
  // element is not enabled.
  EXPECT_EQ(ZORUXToolkitModelText(*tools), "Tools(group) Settings(push) Disabled(check,disabled)");
  EXPECT_EQ(_checks.Reported(), "");
}

// A request that has to end without a model; options is 0 except in the row about options.
struct NoModelCase {
  const char* name;
  const char* definition;
  const char* group;
  int options;
};
void PrintTo(const NoModelCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class NoModelTest : public InputGroupTest, public ::testing::WithParamInterface<NoModelCase> {};

// Asking for something that does not exist is an ordinary answer for the caller, so the captured
// reports have to stay empty.
TEST_P(NoModelTest, gives_no_model_and_reports_nothing) {
  EXPECT_FALSE(
      ZORUXToolkitInputGroup::CreateInputGroupModel(GetParam().definition, GetParam().group, GetParam().options));
  EXPECT_EQ(_checks.Reported(), "");
}

// Most rows change one argument of the valid request TestBar, Filters, 0, so the changed argument
// is what causes the refusal.
INSTANTIATE_TEST_SUITE_P(Cases, NoModelTest,
                         ::testing::Values(NoModelCase{"unknown_group", "TestBar", "Nowhere", 0},
                                           NoModelCase{"unknown_definition", "NoSuchBar", "Filters", 0},
                                           NoModelCase{"empty_name", "", "Filters", 0},
                                           NoModelCase{"name_with_a_folder", "definitions/TestBar", "Filters", 0},
                                           NoModelCase{"empty_group_id", "TestBar", "", 0},
                                           NoModelCase{"an_option_that_does_not_exist", "TestBar", "Filters", 1}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

TEST_F(InputGroupTest, faulty_entries_are_reported_with_their_line_and_left_out) {
  const auto model = ZORUXToolkitInputGroup::CreateInputGroupModel("Faulty", "Kept", 0);
  ASSERT_TRUE(model);
  EXPECT_EQ(ZORUXToolkitModelText(*model), "Kept(group) Good(check)");
  const std::string file = ZOR_TEST_UXTOOLKIT_DIR "/definitions/Faulty.uxtoolkit:";
  EXPECT_EQ(_checks.Reported(), file + "5: <Action> needs a non-empty \"id\";" + file + "6: the id \"Good\" is taken;" +
                                    file + "7: the kind \"toggle\" is neither \"check\" nor \"push\";" + file +
                                    "8: \"checked\" is \"yes\", neither \"true\" nor \"false\";" + file +
                                    "9: unknown element <Button>;" + file + "11: <Group> needs a non-empty \"id\"");
}

TEST_F(InputGroupTest, a_file_that_is_no_definition_gives_no_model_and_is_reported) {
  EXPECT_FALSE(ZORUXToolkitInputGroup::CreateInputGroupModel("NotXml", "Filters", 0));
  EXPECT_EQ(_checks.Reported(), std::string(ZOR_TEST_UXTOOLKIT_DIR) +
                                    "/definitions/NotXml.uxtoolkit:0: the toolkit definition cannot be read as XML");
}

TEST(UXToolkitRegistryTest, type_names_and_boxes_agree) {
  EXPECT_STREQ(ZORUXToolkitRegistry::GetSYPPropertyType<bool>(), "bool");
  EXPECT_STREQ(ZORUXToolkitRegistry::GetSYPPropertyType<unsigned char>(), "unsigned char");
  EXPECT_STREQ(ZORUXToolkitRegistry::GetSYPPropertyType<int>(), "int");
  EXPECT_STREQ(ZORUXToolkitRegistry::GetSYPPropertyType<ZORUnicodeString>(), "ZORUnicodeString");
  // Reads the type name out of the box itself; the cast result is used unchecked, so this helper
  // needs a box that implements ZORISYPValues.
  const auto boxType = [](const ZORBaseUnknown_var& i_box) {
    return std::string(ZORSysDynamicCast<ZORISYPValues>(i_box.get())->GetType());
  };
  EXPECT_EQ(boxType(ZORUXToolkitRegistry::BoxPropertyValue(true)), "bool");
  // The cast is needed because a plain 1 is an int and would be boxed as one.
  EXPECT_EQ(boxType(ZORUXToolkitRegistry::BoxPropertyValue(static_cast<unsigned char>(1))), "unsigned char");
  EXPECT_EQ(boxType(ZORUXToolkitRegistry::BoxPropertyValue(3)), "int");
  EXPECT_EQ(boxType(ZORUXToolkitRegistry::BoxPropertyValue(ZORUnicodeString("x"))), "ZORUnicodeString");
}
}  // namespace
