// An element of one attribute and one text, as the workbook's cells are
// written (StartElement, AddAttribute, Characters, EndElement), reads back
// whole wherever it stands in the document: at the root, in a start tag
// still open, after a sibling, inside a text, deep, across the buffer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZORStringViews.h"
#include "ZORXMLPPTestWriter.h"
#include "ZORXmlReadBack.h"

namespace {

// The same empty text is passed for the last two arguments of StartElement and AddAttribute
// throughout.
const ZORUnicodeString& E = ZORNoText();

struct TextElementCase {
  const char* name;
  // Empty when the element is itself the root. Otherwise it must leave at least one element open,
  // since both the tested element and the sibling after it are written inside that one.
  std::function<void(ZORIXMLPPWriter*)> before;  // what the document holds before the element
  // Looked up by name anywhere in the document, so it must differ from the names that before and
  // the test itself write.
  std::string element;
  // Empty means that the element gets no attribute; an empty value with a name still writes one.
  std::string attributeName;
  std::string attributeValue;
  std::string text;
};
// Shown by its row name in test listings.
void PrintTo(const TextElementCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

// Leaves the start tag unfinished, so the next element has to complete it first.
void OpenRoot(ZORIXMLPPWriter* i_writer) { i_writer->StartElement("root", E, E); }

// A text larger than the writer's buffer, with something to escape.
std::string LargeText() {
  // The repeated piece is 15 bytes long, so its escapes and its two-byte character fall on a
  // different offset in each of sixteen successive 16-byte blocks. The loop stops at the first
  // multiple of 15 that reaches 2 MiB + 7, which is 2097165 bytes.
  std::string text;
  while (text.size() < 2 * 1024 * 1024 + 7) text += "a&b <c> \"d\" \xC3\xA9 ";
  return text;
}

class XMLTextElementTest : public ::testing::TestWithParam<TextElementCase> {
 protected:
  ZORTemporaryFolder _folder;
};

TEST_P(XMLTextElementTest, the_element_reads_back_with_its_text_and_attribute) {
  const TextElementCase& c = GetParam();
  const std::string path = _folder / "element.xml";
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    // Calling an empty std::function would throw, hence the check.
    if (c.before) c.before(w.writer.get());
    // An assertion, because the attribute, the text and the end below would otherwise apply to the
    // parent or to nothing.
    ASSERT_EQ(w->StartElement(ZORUnicodeString(c.element), E, E), S_OK);
    if (!c.attributeName.empty()) {
      EXPECT_EQ(w->AddAttribute(ZORUnicodeString(c.attributeName), ZORUnicodeString(c.attributeValue), E, E), S_OK);
    }
    // Called for an empty text too, which must be accepted and read back as empty.
    EXPECT_EQ(w->Characters(ZORUnicodeString(c.text)), S_OK);
    EXPECT_EQ(w->EndElement(), S_OK);
    // Skipped for the root, since a document can have only one and the writer refuses a second.
    if (c.before) {  // a sibling after it, inside the same parent
      w->StartElement("after", E, E);
      w->EndElement();
    }
    // Also closes whatever before left open, up to the forty nested elements of the deep row.
    EXPECT_EQ(w->EndDocument(), S_OK);
  }
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  // The // search finds the element at any depth, so one expression serves each row. In the row
  // inside a text it gives "bold" without the parent's "lead ".
  EXPECT_EQ(doc.Text("//" + c.element), c.text);
  if (!c.attributeName.empty()) {
    EXPECT_EQ(doc.Text("//" + c.element + "/@" + c.attributeName), c.attributeValue);
  }
  if (c.before) {
    // The writer can go on after the element, and the sibling is there exactly once.
    EXPECT_EQ(doc.Count("//after"), 1);
  }
}

// The lengths sit on block limits: the sixteen-byte row has its escape as the last byte of a
// block, and the thirty-two-byte row has it at offset 16, the first byte of the second block. The
// shortest rows have too few bytes to fill any block.
INSTANTIATE_TEST_SUITE_P(
    Cases, XMLTextElementTest,
    ::testing::Values(
        TextElementCase{"as_the_root", nullptr, "Data", "type", "String", "r1c1 cable"},
        TextElementCase{"in_a_start_tag_still_open", OpenRoot, "Data", "type", "String", "r1c1 cable"},
        TextElementCase{"after_a_sibling",
                        [](ZORIXMLPPWriter* i_w) {
                          // The sibling is opened and closed at once, so the tested element
                          // follows an empty element and not an open start tag.
                          OpenRoot(i_w);
                          i_w->StartElement("sibling", E, E);
                          i_w->EndElement();
                        },
                        "Data", "type", "String", "x"},
        TextElementCase{"inside_a_text",
                        [](ZORIXMLPPWriter* i_w) {
                          OpenRoot(i_w);
                          // The parent now has text content, so the element starts in the middle
                          // of a line of text.
                          i_w->Characters("lead ");
                        },
                        "b", "", "", "bold"},
        TextElementCase{"deep",
                        [](ZORIXMLPPWriter* i_w) {
                          // Forty start tags with no end: each one has to finish the tag before
                          // it, and EndDocument closes them all.
                          for (int depth = 0; depth < 40; ++depth) i_w->StartElement("d", E, E);
                        },
                        "Data", "type", "String", "deep"},
        TextElementCase{"without_attribute", OpenRoot, "Version", "", "", "11.8107"},
        TextElementCase{"empty_text", OpenRoot, "Data", "type", "String", ""},
        TextElementCase{"empty_attribute_value", OpenRoot, "Data", "type", "", "t"},
        TextElementCase{"short_texts", OpenRoot, "D", "a", "1", "ab"},
        TextElementCase{"texts_of_one_to_three_bytes_to_escape", OpenRoot, "D", "a", "\"", "<&"},
        TextElementCase{"texts_of_three_bytes_with_an_escape_in_the_middle", OpenRoot, "D", "a", "a&b", "a<b"},
        TextElementCase{"texts_to_escape", OpenRoot, "Data", "note", "say \"A&B\"\t<now>\n", "A&B <13> \"q\"\r\nend"},
        TextElementCase{"text_of_sixteen_bytes_with_an_escape_last", OpenRoot, "Data", "v", "0123456789abcde<",
                        "0123456789abcde&"},
        TextElementCase{"text_of_thirty_two_bytes_with_an_escape_inside", OpenRoot, "Data", "v",
                        "0123456789abcdef\"123456789abcdef", "0123456789abcdef<123456789abcdef"},
        TextElementCase{"multi_byte_characters", OpenRoot, "Data", "v", "\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC 5"},
        TextElementCase{"larger_than_the_buffer", OpenRoot, "Data", "v", "value", LargeText()}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
