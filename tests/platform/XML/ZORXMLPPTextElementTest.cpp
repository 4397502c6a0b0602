// AddTextElement writes in one call what StartElement, AddAttribute,
// Characters and EndElement write: the same bytes and the same answers,
// wherever the element stands in the document.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZORStringViews.h"
#include "ZORXMLPPTestWriter.h"
#include "ZORXmlReadBack.h"

namespace {

const ZORUnicodeString& E = ZORNoText();

struct TextElementCase {
  const char* name;
  std::function<void(ZORIXMLPPWriter*)> before;  // what the document holds before the element
  std::string element;
  std::string attributeName;
  std::string attributeValue;
  std::string text;
};
// Shown by its row name in test listings.
void PrintTo(const TextElementCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

void OpenRoot(ZORIXMLPPWriter* i_writer) { i_writer->StartElement("root", E, E); }

// A text larger than the writer's buffer, with something to escape.
std::string LargeText() {
  std::string text;
  while (text.size() < 2 * 1024 * 1024 + 7) text += "a&b <c> \"d\" \xC3\xA9 ";
  return text;
}

class XMLTextElementTest : public ::testing::TestWithParam<TextElementCase> {
 protected:
  // Writes the case's document with the element written by i_write and
  // gives the file's text and the answer of the element's call.
  std::string Write(const std::string& i_file, const std::function<HRESULT(ZORIXMLPPWriter*)>& i_write,
                    HRESULT& o_answer) {
    const std::string path = _folder / i_file;
    {
      ZORXMLPPTestWriter w(path);
      w->StartDocument(nullptr, nullptr);
      if (GetParam().before) GetParam().before(w.writer.get());
      o_answer = i_write(w.writer.get());
      if (GetParam().before) {  // a sibling after it, inside the same parent
        w->StartElement("after", E, E);
        w->EndElement();
      }
      EXPECT_EQ(w->EndDocument(), S_OK);
    }
    return ZORReadWholeFile(path);
  }
  ZORTemporaryFolder _folder;
};

TEST_P(XMLTextElementTest, writes_what_the_four_calls_write) {
  const TextElementCase& c = GetParam();
  const ZORUnicodeString element = ZORFromUtf8(c.element), attributeName = ZORFromUtf8(c.attributeName),
                         value = ZORFromUtf8(c.attributeValue), text = ZORFromUtf8(c.text);
  HRESULT inOneCall = S_OK, inFourCalls = S_OK;
  const std::string oneCall = Write(
      "one.xml", [&](ZORIXMLPPWriter* i_w) { return i_w->AddTextElement(element, attributeName, value, text); },
      inOneCall);
  const std::string fourCalls = Write(
      "four.xml",
      [&](ZORIXMLPPWriter* i_w) {
        HRESULT hr = i_w->StartElement(element, E, E);
        if (FAILED(hr)) return hr;
        if (!attributeName.IsEmpty()) i_w->AddAttribute(attributeName, value, E, E);
        i_w->Characters(text);
        return i_w->EndElement();
      },
      inFourCalls);
  EXPECT_EQ(inOneCall, inFourCalls);
  EXPECT_EQ(oneCall, fourCalls);
  if (SUCCEEDED(inOneCall)) {
    ZORXmlReadBack doc(_folder / "one.xml");
    ASSERT_TRUE(doc.Parsed());
    EXPECT_EQ(doc.Text("//" + c.element), c.text);
    if (!c.attributeName.empty()) {
      EXPECT_EQ(doc.Text("//" + c.element + "/@" + c.attributeName), c.attributeValue);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XMLTextElementTest,
    ::testing::Values(
        TextElementCase{"as_the_root", nullptr, "Data", "type", "String", "r1c1 cable"},
        TextElementCase{"in_a_start_tag_still_open", OpenRoot, "Data", "type", "String", "r1c1 cable"},
        TextElementCase{"after_a_sibling",
                        [](ZORIXMLPPWriter* i_w) {
                          OpenRoot(i_w);
                          i_w->StartElement("sibling", E, E);
                          i_w->EndElement();
                        },
                        "Data", "type", "String", "x"},
        TextElementCase{"inside_a_text",
                        [](ZORIXMLPPWriter* i_w) {
                          OpenRoot(i_w);
                          i_w->Characters("lead ");
                        },
                        "b", "", "", "bold"},
        TextElementCase{"deep",
                        [](ZORIXMLPPWriter* i_w) {
                          for (int depth = 0; depth < 40; ++depth) i_w->StartElement("d", E, E);
                        },
                        "Data", "type", "String", "deep"},
        TextElementCase{"without_attribute", OpenRoot, "Version", "", "", "11.8107"},
        TextElementCase{"empty_text", OpenRoot, "Data", "type", "String", ""},
        TextElementCase{"empty_attribute_value", OpenRoot, "Data", "type", "", "t"},
        TextElementCase{"short_texts", OpenRoot, "D", "a", "1", "ab"},
        TextElementCase{"texts_to_escape", OpenRoot, "Data", "note", "say \"A&B\"\t<now>\n", "A&B <13> \"q\"\r\nend"},
        TextElementCase{"text_of_sixteen_bytes_with_an_escape_last", OpenRoot, "Data", "v", "0123456789abcde<",
                        "0123456789abcde&"},
        TextElementCase{"text_of_thirty_two_bytes_with_an_escape_inside", OpenRoot, "Data", "v",
                        "0123456789abcdef\"123456789abcdef", "0123456789abcdef<123456789abcdef"},
        TextElementCase{"multi_byte_characters", OpenRoot, "Data", "v", "\xC3\xA9t\xC3\xA9", "\xE2\x82\xAC 5"},
        TextElementCase{"larger_than_the_buffer", OpenRoot, "Data", "v", "value", LargeText()},
        TextElementCase{"no_name", OpenRoot, "", "v", "1", "t"}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

// Invalid bytes are replaced the same way in the one call, so the file
// still parses.
TEST(XMLTextElementFaultsTest, invalid_characters_become_replacement_characters) {
  ZORTemporaryFolder folder;
  const std::string path = folder / "invalid.xml";
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    w->StartElement("root", E, E);
    EXPECT_EQ(w->AddTextElement("Data", "v",
                                "a\x01"
                                "b",
                                "c\xFF"
                                "d\x02"),
              S_OK);
    EXPECT_EQ(w->EndDocument(), S_OK);
  }
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Text("/root/Data"),
            "c\xEF\xBF\xBD"
            "d\xEF\xBF\xBD");
  EXPECT_EQ(doc.Text("/root/Data/@v"),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(XMLTextElementFaultsTest, refused_after_the_document_ended) {
  ZORTemporaryFolder folder;
  ZORXMLPPTestWriter w(folder / "ended.xml");
  w->StartDocument(nullptr, nullptr);
  w->StartElement("root", E, E);
  ASSERT_EQ(w->EndDocument(), S_OK);
  EXPECT_EQ(w->AddTextElement("Data", "v", "1", "t"), E_FAIL);
}

}  // namespace
