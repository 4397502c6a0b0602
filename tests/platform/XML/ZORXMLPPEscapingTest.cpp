/*
 * Writes awkward texts through the XML writer, both as element text and as attribute value, then
 * parses the file and compares what comes back, so the tests judge the meaning of the output and
 * not its exact bytes. One suite takes single inputs from a table: reserved characters, white
 * space, control characters and malformed UTF-8. The other moves a special character through every
 * position of short texts and writes all of them into one document. In both, the attribute is
 * added before the text, and the writer is gone before the file is read.
 */
#include <gtest/gtest.h>

#include "ZORStringViews.h"
#include "ZORXMLPPTestWriter.h"
#include "ZORXmlReadBack.h"

namespace {

// Refers to a static inside ZORNoText, which is built on first use, so it is valid whatever order
// the files' globals are initialised in.
const ZORUnicodeString& E = ZORNoText();
// The UTF-8 bytes of U+FFFD, the replacement character. As a std::string it can be joined to
// literals with + in the rows.
const std::string kFFFD = "\xEF\xBF\xBD";

struct EscapeCase {
  const char* name;
  // A std::string and not a char pointer, since one row contains a zero byte.
  std::string input;
  std::string readBack;       // as a parser gives it back from a text
  std::string attributeBack;  // and from an attribute value
};
// Shown by its row name in test listings.
void PrintTo(const EscapeCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// Each input goes through the writer as a text and as an attribute value;
// the file must parse and give back what the row says.
class XMLEscapingTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(XMLEscapingTest, the_file_parses_and_the_text_reads_back) {
  ZORTemporaryFolder folder;
  const std::string path = folder / "e.xml";
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    w->StartElement("root", E, E);
    // Must come before Characters, because an attribute can be added only while the start tag is
    // open.
    w->AddAttribute("v", ZORFromUtf8(GetParam().input), E, E);
    w->Characters(ZORFromUtf8(GetParam().input));
    w->EndElement();
    ASSERT_EQ(w->EndDocument(), S_OK);
  }
  ZORXmlReadBack doc(path);
  // On failure the message shows the whole file, as the parser's refusal alone would not say which
  // bytes were written.
  ASSERT_TRUE(doc.Parsed()) << ZORReadWholeFile(path);
  EXPECT_EQ(doc.Text("/root"), GetParam().readBack);
  EXPECT_EQ(doc.Text("/root/@v"), GetParam().attributeBack);
}

// A parser turns a raw carriage return into a newline, and raw tabs and newlines in an attribute
// into spaces, so the row that keeps them passes only if they are written as character references.
// Malformed UTF-8 gives one U+FFFD per byte: the surrogate's three bytes give three. U+FFFE is
// well-formed but not allowed in XML, so its three bytes give one. Literals are split after \x01
// because a following b would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, XMLEscapingTest,
    ::testing::Values(
        EscapeCase{"plain", "cable W12", "cable W12", "cable W12"},
        EscapeCase{"reserved_characters", "A&B <5> \"q\" 'a' ]]>", "A&B <5> \"q\" 'a' ]]>", "A&B <5> \"q\" 'a' ]]>"},
        EscapeCase{"entity_lookalike", "&amp; &#38;", "&amp; &#38;", "&amp; &#38;"},
        EscapeCase{"tab_newline_carriage_return_kept", "a\tb\nc\rd\r\ne", "a\tb\nc\rd\r\ne", "a\tb\nc\rd\r\ne"},
        EscapeCase{"multi_byte_kept", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x8C", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x8C",
                   "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\x8C"},
        EscapeCase{"control_characters",
                   std::string("a\x01"
                               "b\x1F"
                               "c\x0B") +
                       std::string(1, '\0') + "d",
                   "a" + kFFFD + "b" + kFFFD + "c" + kFFFD + kFFFD + "d",
                   "a" + kFFFD + "b" + kFFFD + "c" + kFFFD + kFFFD + "d"},
        EscapeCase{"lone_continuation_byte", "a\x80z", "a" + kFFFD + "z", "a" + kFFFD + "z"},
        EscapeCase{"truncated_sequence_at_end", "ab\xE2\x82", "ab" + kFFFD + kFFFD, "ab" + kFFFD + kFFFD},
        EscapeCase{"overlong_slash", "\xC0\xAF", kFFFD + kFFFD, kFFFD + kFFFD},
        EscapeCase{"surrogate", "\xED\xA0\x80", kFFFD + kFFFD + kFFFD, kFFFD + kFFFD + kFFFD},
        EscapeCase{"beyond_unicode", "\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD, kFFFD + kFFFD + kFFFD + kFFFD},
        EscapeCase{"non_characters_fffe_and_ffff", "x\xEF\xBF\xBEy\xEF\xBF\xBFz", "x" + kFFFD + "y" + kFFFD + "z",
                   "x" + kFFFD + "y" + kFFFD + "z"},
        EscapeCase{"delete_is_allowed",
                   "a\x7F"
                   "b",
                   "a\x7F"
                   "b",
                   "a\x7F"
                   "b"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace

namespace {

// The escaping works on blocks of up to sixteen bytes: a character that
// needs work must be found at every position of texts of every length
// around those sizes, in texts and in attribute values.
TEST(XMLEscapingPositionsTest, every_position_of_every_length_reads_back) {
  struct Special {
    std::string input;
    std::string readBack;
  };
  // Three characters that need an escape, two inputs that are replaced, and one two-byte character
  // that must pass through unchanged.
  const std::vector<Special> specials{{"&", "&"},
                                      {"<", "<"},
                                      {"\"", "\""},
                                      {"\x01", "\xEF\xBF\xBD"},
                                      {"\xC3\xA9", "\xC3\xA9"},
                                      {"\xFF", "\xEF\xBF\xBD"}};
  std::vector<std::string> expected;
  ZORTemporaryFolder folder;
  const std::string path = folder / "positions.xml";
  {
    ZORXMLPPTestWriter w(path, "0");
    w->StartDocument(nullptr, nullptr);
    w->StartElement("root", E, E);
    for (const Special& special : specials)
      for (std::size_t length = 1; length <= 40; ++length)
        for (std::size_t at = 0; at < length; ++at) {
          // For length 3, position 1 and "&" this gives "a&b". Different letters before and after
          // make a shifted or lost byte visible. A length of 40 covers two blocks of sixteen and a
          // remainder of eight.
          const std::string input = std::string(at, 'a') + special.input + std::string(length - at - 1, 'b');
          expected.push_back(std::string(at, 'a') + special.readBack + std::string(length - at - 1, 'b'));
          w->StartElement("t", E, E);
          w->AddAttribute("v", ZORFromUtf8(input), E, E);
          w->Characters(ZORFromUtf8(input));
          w->EndElement();
        }
    ASSERT_EQ(w->EndDocument(), S_OK);
  }
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  // The lists are in document order, so a missing, extra or swapped element fails as well as a
  // wrong text. There are 6 * 820 = 4920 elements.
  EXPECT_EQ(doc.Texts("/root/t"), expected);
  EXPECT_EQ(doc.Texts("/root/t/@v"), expected);
}

}  // namespace
