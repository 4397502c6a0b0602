#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "ZORErrnoResult.h"
#include "ZORFaultyXMLOutput.h"
#include "ZORXMLPPByteOutput.h"
#include "ZORXMLPPSeams.h"
#include "ZORXMLPPTestWriter.h"
#include "ZORXmlReadBack.h"

namespace {

const ZORUnicodeString& E = ZORNoText();

class XMLWriterTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& i_name) const { return _folder / i_name; }
  ZORTemporaryFolder _folder;
};

// The layout that the workbook relies on: one element per line, indented
// by depth, empty elements closed at once, text kept inline.
TEST_F(XMLWriterTest, indents_elements_and_keeps_text_inline) {
  const std::string path = PathOf("layout.xml");
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    w->ProcessingInstruction("mso-application", R"(progid="Excel.Sheet")");
    w->StartElement("Workbook", E, E);
    w->AddAttribute("xmlns", "urn:a", E, E);
    w->StartElement("Row", E, E);
    w->StartElement("Data", E, E);
    w->AddAttribute("ss:Type", "String", E, E);
    w->Characters("two  spaces");
    w->EndElement();
    w->EndElement();
    w->StartElement("Empty", E, E);
    w->EndElement();
    w->EndElement();
    EXPECT_EQ(w->EndDocument(), S_OK);
  }
  EXPECT_EQ(ZORReadWholeFile(path),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<?mso-application progid=\"Excel.Sheet\"?>\n"
            "<Workbook xmlns=\"urn:a\">\n"
            "  <Row>\n"
            "    <Data ss:Type=\"String\">two  spaces</Data>\n"
            "  </Row>\n"
            "  <Empty/>\n"
            "</Workbook>\n");
}

// An output opened on a file that holds more than the new document leaves
// the new document alone in it, and one opened on an empty file fills it.
TEST_F(XMLWriterTest, an_output_replaces_what_the_file_held) {
  for (const std::string& before : {std::string(5000, 'x'), std::string()}) {
    const std::string path = PathOf("replaced.xml");
    {
      std::FILE* file = std::fopen(path.c_str(), "wb");
      ASSERT_NE(file, nullptr);
      std::fputs(before.c_str(), file);
      std::fclose(file);
    }
    {
      ZORXMLPPTestWriter w(path);
      w->StartDocument(nullptr, nullptr);
      w->StartElement("root", E, E);
      EXPECT_EQ(w->EndDocument(), S_OK);
    }
    EXPECT_EQ(ZORReadWholeFile(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root/>\n");
  }
}

// Entities mean nothing inside a processing instruction: its data goes
// through as it is, but for characters that XML cannot carry.
TEST_F(XMLWriterTest, processing_instruction_data_is_not_escaped) {
  const std::string path = PathOf("pi.xml");
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    w->ProcessingInstruction("app", "a&b <c> \"d\"\x01");
    w->StartElement("root", E, E);
    EXPECT_EQ(w->EndDocument(), S_OK);
  }
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Text("/processing-instruction('app')"), "a&b <c> \"d\"\xEF\xBF\xBD");
}

TEST_F(XMLWriterTest, end_document_closes_what_is_still_open) {
  const std::string path = PathOf("open.xml");
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    w->StartElement("a", E, E);
    w->StartElement("b", E, E);
    w->Characters("t");
    EXPECT_EQ(w->EndDocument(), S_OK);
  }
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Text("/a/b"), "t");
}

// Calls out of order are refused and leave the document well formed.
TEST_F(XMLWriterTest, refuses_calls_out_of_order) {
  const std::string path = PathOf("order.xml");
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    EXPECT_EQ(w->Characters("outside"), E_FAIL);
    EXPECT_EQ(w->EndElement(), E_FAIL);
    EXPECT_EQ(w->AddAttribute("a", "1", E, E), E_FAIL);
    w->StartElement("root", E, E);
    w->Characters("text");
    EXPECT_EQ(w->AddAttribute("late", "1", E, E), E_FAIL);
    EXPECT_EQ(w->StartElement("", E, E), E_FAIL);
    EXPECT_EQ(w->ProcessingInstruction("pi", "a ?> b"), E_FAIL);
    w->EndElement();
    EXPECT_EQ(w->StartElement("second", E, E), E_FAIL);  // a document has one root
    EXPECT_EQ(w->EndElement(), E_FAIL);
    EXPECT_EQ(w->EndDocument(), S_OK);
    EXPECT_EQ(w->EndDocument(), E_FAIL);
  }
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Count("/root/@late"), 0);
  EXPECT_EQ(doc.Count("/second"), 0);
  EXPECT_EQ(doc.Text("/root"), "text");
}

// Texts far larger than the buffer, with escapes and multi-byte
// characters across every flush, read back unchanged.
TEST_F(XMLWriterTest, texts_larger_than_the_buffer_read_back_whole) {
  std::string big;
  while (big.size() < std::size_t{3} * 1024 * 1024) big += "a&b <\xC3\xA9t\xC3\xA9> \xE2\x82\xAC\"q\" ";
  const std::string path = PathOf("big.xml");
  {
    ZORXMLPPTestWriter w(path);
    w->StartDocument(nullptr, nullptr);
    w->StartElement("root", E, E);
    for (int i = 0; i < 3; ++i) {
      w->StartElement("t", E, E);
      w->AddAttribute("v", ZORUnicodeString(i == 2 ? big : big.substr(0, 950 + static_cast<std::size_t>(i))), E, E);
      w->Characters(ZORUnicodeString(big));
      w->EndElement();
    }
    EXPECT_EQ(w->EndDocument(), S_OK);
  }
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Texts("/root/t"), std::vector<std::string>(3, big));
  EXPECT_EQ(doc.Text("/root/t[2]/@v"), big.substr(0, 951));
  EXPECT_EQ(doc.Text("/root/t[3]/@v"), big);
}

// Records the pieces that the writer hands over, and keeps their bytes.
class RecordingOutput : public ZORXMLPPByteOutput {
  ZOR_DECLARE_CLASS(RecordingOutput)
 public:
  HRESULT Write(const char* i_bytes, std::size_t i_count) override {
    pieces.push_back(i_count);
    bytes.append(i_bytes, i_count);
    return S_OK;
  }
  HRESULT Close() override { return S_OK; }
  std::vector<std::size_t> pieces;
  std::string bytes;
};
inline const ZORMetaClass* RecordingOutput::MetaObject() {
  static const ZORMetaClass meta("RecordingOutput", ZORMakeClassIID("RecordingOutput"), &ZORXMLPPByteOutput::MetaObject,
                                 "ZORNull", "tests", &ZORObjectModel::CastTo<RecordingOutput>, nullptr);
  return &meta;
}
inline const ZORMetaClass* RecordingOutput::GetMetaObject() const { return MetaObject(); }
inline const char* RecordingOutput::ClassName() { return "RecordingOutput"; }
inline const IID& RecordingOutput::ClassId() {
  static const IID id = ZORMakeClassIID("RecordingOutput");
  return id;
}

// Cells of every length around the fast paths' limits, some to escape,
// some with characters of several bytes, some far longer than the
// buffer: every byte of the document, whichever piece it falls in, is
// the same as in the file written whole, the file parses and gives the
// texts back, and the pieces handed over are all of one size but the
// last (whole blocks, which the kernel takes faster than pieces a few
// bytes longer).
TEST_F(XMLWriterTest, cells_across_the_buffer_blocks_read_back_whole_and_the_blocks_are_of_one_size) {
  std::vector<std::string> texts;
  for (int i = 0; texts.size() < 60000; ++i) {
    std::string text(static_cast<std::size_t>(i % 41), static_cast<char>('a' + i % 26));
    if (i % 7 == 0 && !text.empty()) text[text.size() / 2] = '&';
    if (i % 11 == 0) text += "\xC3\xA9";
    if (i % 20011 == 0) text = std::string(std::size_t{1} << 21, 'L').append("<").append(text);
    texts.push_back(text);
  }
  const auto write = [&](ZORIXMLPPWriter* i_writer) {
    i_writer->StartDocument(nullptr, nullptr);
    i_writer->StartElement("Table", E, E);
    for (const std::string& text : texts) {
      i_writer->StartElement("Cell", E, E);
      i_writer->AddAttribute("ss:StyleID", ZORFromUtf8(text.substr(0, 40)), E, E);
      i_writer->StartElement("Data", E, E);
      i_writer->Characters(ZORFromUtf8(text));
      i_writer->EndElement();
      i_writer->EndElement();
    }
    return i_writer->EndDocument();
  };
  const std::string path = PathOf("blocks.xml");
  {
    ZORXMLPPTestWriter w(path);
    ASSERT_EQ(write(w.writer.get()), S_OK);
  }
  const ZORVar<RecordingOutput> recording = ZORNew<RecordingOutput>();
  const auto previous = ZORXMLPPSeams::SetOutputOpener([&](const ZORUnicodeString&, ZORIXMLPPOutput_var& o_output) {
    o_output = recording.get();
    return S_OK;
  });
  {
    ZORXMLPPTestWriter w(PathOf("unused.xml"));
    ASSERT_EQ(write(w.writer.get()), S_OK);
  }
  ZORXMLPPSeams::SetOutputOpener(previous);
  const std::string whole = ZORReadWholeFile(path);
  EXPECT_EQ(recording->bytes, whole);
  ASSERT_GT(recording->pieces.size(), 4u);
  for (std::size_t piece = 1; piece + 1 < recording->pieces.size(); ++piece)
    EXPECT_EQ(recording->pieces[piece], recording->pieces[0]) << "piece " << piece;
  EXPECT_LE(recording->pieces.back(), recording->pieces[0]);
  ZORXmlReadBack doc(path);
  ASSERT_TRUE(doc.Parsed());
  EXPECT_EQ(doc.Texts("/Table/Cell/Data"), texts);
}

struct OptionsCase {
  const char* name;
  ZORListValZORUnicodeString keys;
  ZORListValZORUnicodeString values;
  HRESULT expected;
};
// Shown by its row name in test listings.
void PrintTo(const OptionsCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class XMLWriterOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(XMLWriterOptionsTest, create_writer_checks_its_options) {
  ZORTemporaryFolder folder;
  ZORIXMLPPFactory_var factory;
  ASSERT_EQ(CreateZORIXMLPPFactory(factory, CLSID_XML4C5_PP), S_OK);
  ZORIXMLPPOutput_var output;
  ASSERT_EQ(factory->CreateOutput(ZORUnicodeString(folder / "o.xml"), output), S_OK);
  ZORIXMLPPWriter_var writer;
  EXPECT_EQ(factory->CreateWriter(output, writer, GetParam().keys, GetParam().values), GetParam().expected);
  EXPECT_EQ(static_cast<bool>(writer), GetParam().expected == S_OK);
}

INSTANTIATE_TEST_SUITE_P(
    Options, XMLWriterOptionsTest,
    ::testing::Values(
        OptionsCase{
            "all_three", {"ZOREncoding", "ZORIndentation", "ZORIndentationCharacter"}, {"UTF-8", "2", " "}, S_OK},
        OptionsCase{"none", {}, {}, S_OK}, OptionsCase{"tab_indentation", {"ZORIndentationCharacter"}, {"\t"}, S_OK},
        OptionsCase{"other_encoding", {"ZOREncoding"}, {"ISO-8859-1"}, E_INVALIDARG},
        OptionsCase{"negative_indentation", {"ZORIndentation"}, {"-1"}, E_INVALIDARG},
        OptionsCase{"indentation_not_a_number", {"ZORIndentation"}, {"two"}, E_INVALIDARG},
        OptionsCase{"indentation_character_letter", {"ZORIndentationCharacter"}, {"x"}, E_INVALIDARG},
        OptionsCase{"unknown_key", {"ZORPretty"}, {"1"}, E_INVALIDARG},
        OptionsCase{"lists_of_unequal_length", {"ZOREncoding", "ZORIndentation"}, {"UTF-8"}, E_INVALIDARG}),
    [](const auto& i_info) { return std::string(i_info.param.name); });

TEST(XMLWriterFactoryTest, only_the_writer_class_gives_a_factory) {
  ZORIXMLPPFactory_var factory;
  EXPECT_EQ(CreateZORIXMLPPFactory(factory, ZORMakeIID("{00000000-0000-0000-0000-000000000001}")), E_NOINTERFACE);
  EXPECT_FALSE(factory);
  EXPECT_EQ(CreateZORIXMLPPFactory(factory, CLSID_XML4C5_PP), S_OK);
  ZORIXMLPPOutput_var output;
  EXPECT_EQ(factory->CreateOutput("/nonexistent-folder-zorkiv/o.xml", output), ZORResultFromErrno(ENOENT));
  EXPECT_FALSE(output);
  ZORIXMLPPWriter_var writer;
  EXPECT_EQ(factory->CreateWriter(output, writer, {}, {}), E_INVALIDARG);
}

struct FaultCase {
  const char* name;
  std::size_t failAtByte;
  bool failClose;
};
// Shown by its row name in test listings.
void PrintTo(const FaultCase& i_case, std::ostream* o_stream) { *o_stream << i_case.name; }

class XMLWriterFaultTest : public ::testing::TestWithParam<FaultCase> {};

// A write that fails anywhere (first byte, inside the first buffer, after
// a flush) or a close that fails is never reported as success.
TEST_P(XMLWriterFaultTest, a_failed_write_makes_end_document_fail) {
  ZORTemporaryFolder folder;
  ZORFaultyOutputOpener faults(GetParam().failAtByte, GetParam().failClose);
  ZORXMLPPTestWriter w(folder / "f.xml");
  w->StartDocument(nullptr, nullptr);
  w->StartElement("root", E, E);
  const ZORUnicodeString line(std::string(1000, 'x'));
  for (int i = 0; i < 3000; ++i) {
    w->StartElement("l", E, E);
    w->Characters(line);
    w->EndElement();
  }
  EXPECT_EQ(w->EndDocument(), E_FAIL);
}

// The file output's failure carries the system's cause. A document that
// fills blocks is written beside the writer, so a failure comes back at a
// later call; at the latest from EndDocument, for small documents too. No
// call answers another failure, and once one has answered, every later
// one does.
class XMLWriterFileFaultTest : public ::testing::TestWithParam<int> {};

TEST_P(XMLWriterFileFaultTest, a_full_device_fails_with_its_cause) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  ZORXMLPPTestWriter w("/dev/full");
  w->StartDocument(nullptr, nullptr);
  w->StartElement("root", E, E);
  const ZORUnicodeString line(std::string(1000, 'x'));
  std::vector<HRESULT> answers;
  for (int i = 0; i < GetParam(); ++i) answers.push_back(w->Characters(line));
  const auto firstFailure =
      std::find_if(answers.begin(), answers.end(), [](HRESULT i_answer) { return FAILED(i_answer); });
  EXPECT_TRUE(std::all_of(firstFailure, answers.end(),
                          [](HRESULT i_answer) { return i_answer == ZORResultFromErrno(ENOSPC); }));
  EXPECT_EQ(w->EndDocument(), ZORResultFromErrno(ENOSPC));
}

INSTANTIATE_TEST_SUITE_P(Sizes, XMLWriterFileFaultTest, ::testing::Values(10, 3000, 9000),
                         [](const auto& i_info) { return std::to_string(i_info.param) + "_kilobytes"; });

INSTANTIATE_TEST_SUITE_P(Faults, XMLWriterFaultTest,
                         ::testing::Values(FaultCase{"at_first_byte", 0, false},
                                           FaultCase{"inside_first_buffer", 100, false},
                                           FaultCase{"after_a_flush", (1u << 20) + 5, false},
                                           FaultCase{"on_close", std::numeric_limits<std::size_t>::max(), true}),
                         [](const auto& i_info) { return std::string(i_info.param.name); });

}  // namespace
