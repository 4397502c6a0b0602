/*
 * Looks up messages through ZORMsgCatalog::BuildMessage and compares them as UTF-8 with a table of
 * expected texts. Each case names a catalogue, a key, parameters and a default text, and one test
 * body serves all cases. The table covers the lookup itself, the fallback to the default, the
 * reading of the catalogue's lines and the replacement of the /P marks.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZORMsgCatalog.h"
#include "ZORScopedEnvironment.h"
#include "ZORStringViews.h"
#include "ZORTestPanel.h"

namespace {

struct MessageCase {
  const char* name;
  const char* catalog;
  const char* key;
  ZORListValZORUnicodeString parameters;
  // Used when the catalogue or the key is not found. A key that is present with an empty text
  // gives that empty text, not the default.
  const char* defaultText;
  const char* expected;
};
void PrintTo(const MessageCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class MsgCatalogTest : public ::testing::TestWithParam<MessageCase> {
 protected:
  // Not named in the test body: it works by being built before the body and destroyed after it.
  ZORTestResourcePath resources;
};

TEST_P(MsgCatalogTest, builds_the_message) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(ZORUtf8(ZORMsgCatalog::BuildMessage(c.catalog, c.key, c.parameters, c.defaultText)), c.expected);
}

// Parameters count from 1: {"3"} fills /P1, while /P2 and /P3 stay as written for lack of a value.
// /P10 is read as number ten and not as /P1 followed by 0, which would give 30. Replacement runs
// once, so a parameter "/P2" ends up in the text as it is instead of turning into "x".
INSTANTIATE_TEST_SUITE_P(
    Catalogues, MsgCatalogTest,
    ::testing::Values(
        MessageCase{"present_key", "ZORTestMessages", "Plain", {}, "default", "Cable length"},
        MessageCase{"missing_key", "ZORTestMessages", "NoSuchKey", {}, "default", "default"},
        MessageCase{"missing_file", "NoSuchCatalogue", "Plain", {}, "default", "default"},
        MessageCase{"missing_key_with_empty_default", "ZORTestMessages", "NoSuchKey", {}, "", ""},
        MessageCase{"non_ascii_text", "ZORTestMessages", "NonAscii", {}, "", "Länge überschreitet das Maß — 長さ"},
        MessageCase{"escapes",
                    "ZORTestMessages",
                    "Escaped",
                    {},
                    "",
                    "Line 1\nLine 2\tTabbed \\ back \"quoted\" /P1 literal \\q kept"},
        MessageCase{
            "parameters_from_1", "ZORTestMessages", "Parameters", {"3", "5", "Ü"}, "", "3 of 5 (Ü) /P10 /Px /P"},
        MessageCase{
            "parameters_missing_stay", "ZORTestMessages", "Parameters", {"3"}, "", "3 of /P2 (/P3) /P10 /Px /P"},
        MessageCase{"parameter_text_is_not_expanded_again",
                    "ZORTestMessages",
                    "Parameters",
                    {"/P2", "x", "\\n"},
                    "",
                    "/P2 of x (\\n) /P10 /Px /P"},
        MessageCase{"quoted_text_keeps_its_spaces", "ZORTestMessages", "Quoted", {}, "", "  padded  "},
        MessageCase{"key_and_text_are_trimmed", "ZORTestMessages", "Spaced.Key", {}, "", "trimmed text"},
        MessageCase{"later_line_wins", "ZORTestMessages", "Duplicate", {}, "", "last"},
        MessageCase{"empty_text_is_a_text", "ZORTestMessages", "Empty", {}, "default", ""},
        MessageCase{"commented_line_is_skipped", "ZORTestMessages", "# Commented", {}, "default", "default"},
        MessageCase{"carriage_return_is_stripped", "ZORTestMessages", "Windows", {}, "", "carriage return stripped"},
        MessageCase{
            "first_line_after_a_byte_order_mark", "ZORTestMessages", "First", {}, "", "after the byte order mark"},
        MessageCase{
            "catalogue_name_with_a_folder_is_refused", "../msg/ZORTestMessages", "Plain", {}, "default", "default"},
        MessageCase{"empty_key", "ZORTestMessages", "", {}, "default", "default"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
