// The report driver against a writer factory written from the host's
// contract alone: CreateOutput and CreateWriter, an output the driver only
// passes on, and a writer of the seven operations. Nothing of the
// stand-in's own writer is involved; the factory is put in through the
// factory seam, as the host's would be found.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ZORKivReportTestSupport.h"
#include "ZORXMLPPSeams.h"

namespace {

// What the host's factory and writer were asked, call by call.
struct HostCalls {
  std::vector<std::string> outputPaths;
  std::vector<std::string> options;  // "key=value" of CreateWriter
  std::vector<std::string> operations;
  HRESULT endDocumentAnswer = S_OK;
};

// The host's output: a file opened at the path given.
class HostOutput : public ZORIXMLPPOutput {
  ZOR_DECLARE_CLASS(HostOutput)
 public:
  HostOutput() = default;
  explicit HostOutput(std::FILE* i_file) : file(i_file) {}
  ~HostOutput() override {
    if (file) std::fclose(file);
  }
  std::FILE* file = nullptr;
};
ZOR_IMPLEMENT_CLASS(HostOutput, ZORIXMLPPOutput, "ZORNull")

std::string Escaped(const std::string& i_text) {
  std::string escaped;
  for (const char c : i_text) {
    if (c == '&')
      escaped += "&amp;";
    else if (c == '<')
      escaped += "&lt;";
    else if (c == '>')
      escaped += "&gt;";
    else if (c == '"')
      escaped += "&quot;";
    else
      escaped += c;
  }
  return escaped;
}

// A plain writer of the seven operations: no indentation, every start tag
// closed by the next call that is no attribute.
class HostWriter : public ZORIXMLPPWriter {
  ZOR_DECLARE_CLASS(HostWriter)
 public:
  HostWriter() = default;
  HostWriter(ZORVar<HostOutput> i_output, HostCalls* i_calls) : _output(std::move(i_output)), _calls(i_calls) {}

  HRESULT StartDocument(const ZORUnicodeString* i_version, const ZORUnicodeString* i_encoding) override {
    _Log(std::string("StartDocument(") + (i_version || i_encoding ? "args" : "null, null") + ")");
    return _Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  }
  HRESULT ProcessingInstruction(const ZORUnicodeString& i_target, const ZORUnicodeString& i_data) override {
    _Log("ProcessingInstruction");
    return _Put(std::string("<?") + i_target.ConvertToChar() + " " + i_data.ConvertToChar() + "?>\n");
  }
  HRESULT StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString&, const ZORUnicodeString&) override {
    _Log("StartElement");
    _CloseStartTag();
    _open.emplace_back(i_name.ConvertToChar());
    _startTagOpen = true;
    return _Put("<" + _open.back());
  }
  HRESULT AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value, const ZORUnicodeString&,
                       const ZORUnicodeString&) override {
    _Log("AddAttribute");
    if (!_startTagOpen) return E_FAIL;
    return _Put(std::string(" ") + i_name.ConvertToChar() + "=\"" + Escaped(i_value.ConvertToChar()) + "\"");
  }
  HRESULT Characters(const ZORUnicodeString& i_text) override {
    _Log("Characters");
    _CloseStartTag();
    return _Put(Escaped(i_text.ConvertToChar()));
  }
  HRESULT EndElement() override {
    _Log("EndElement");
    if (_open.empty()) return E_FAIL;
    const std::string name = _open.back();
    _open.pop_back();
    if (_startTagOpen) {
      _startTagOpen = false;
      return _Put("/>");
    }
    return _Put("</" + name + ">");
  }
  HRESULT EndDocument() override {
    _Log("EndDocument");
    _Put("\n");
    std::fflush(_output->file);
    return _calls->endDocumentAnswer;
  }

 private:
  void _Log(const std::string& i_operation) { _calls->operations.push_back(i_operation); }
  void _CloseStartTag() {
    if (_startTagOpen) _Put(">");
    _startTagOpen = false;
  }
  HRESULT _Put(const std::string& i_bytes) {
    return std::fwrite(i_bytes.data(), 1, i_bytes.size(), _output->file) == i_bytes.size() ? S_OK : E_FAIL;
  }

  ZORVar<HostOutput> _output;
  HostCalls* _calls = nullptr;
  std::vector<std::string> _open;
  bool _startTagOpen = false;
};
ZOR_IMPLEMENT_CLASS(HostWriter, ZORIXMLPPWriter, "ZORNull")

// The two methods of the host's factory, and nothing else.
class HostFactory : public ZORIXMLPPFactory {
  ZOR_DECLARE_CLASS(HostFactory)
 public:
  HostFactory() = default;
  explicit HostFactory(HostCalls* i_calls) : _calls(i_calls) {}

  HRESULT CreateOutput(const ZORUnicodeString& i_path, ZORIXMLPPOutput_var& o_output) override {
    _calls->outputPaths.emplace_back(i_path.ConvertToChar());
    std::FILE* file = std::fopen(i_path.ConvertToChar(), "wb");
    if (!file) return E_FAIL;
    o_output = ZORVar<ZORIXMLPPOutput>::Adopt(new HostOutput(file));
    return S_OK;
  }
  HRESULT CreateWriter(ZORIXMLPPOutput_var& i_output, ZORIXMLPPWriter_var& o_writer,
                       const ZORListValZORUnicodeString& i_keys, const ZORListValZORUnicodeString& i_values) override {
    for (int i = 1; i <= i_keys.Size() && i <= i_values.Size(); ++i)
      _calls->options.push_back(std::string(i_keys[i].ConvertToChar()) + "=" + i_values[i].ConvertToChar());
    ZORVar<HostOutput> output(i_output);
    if (!output) return E_INVALIDARG;
    o_writer = ZORVar<ZORIXMLPPWriter>::Adopt(new HostWriter(output, _calls));
    return S_OK;
  }

 private:
  HostCalls* _calls = nullptr;
};
ZOR_IMPLEMENT_CLASS(HostFactory, ZORIXMLPPFactory, "ZORNull")

class HostContractTest : public ZORKivReportTest {
 protected:
  HostContractTest() {
    _previous = ZORXMLPPSeams::SetFactoryMaker([this](ZORIXMLPPFactory_var& o_factory, const CLSID& i_clsid) {
      if (!(i_clsid == CLSID_XML4C5_PP)) return E_NOINTERFACE;
      o_factory = ZORVar<ZORIXMLPPFactory>::Adopt(new HostFactory(&_calls));
      return S_OK;
    });
  }
  ~HostContractTest() override { ZORXMLPPSeams::SetFactoryMaker(std::move(_previous)); }

  HostCalls _calls;
  ZORXMLPPSeams::FactoryMaker _previous;
};

// Given the host's factory, the workbook arrives whole at its path through
// an output opened beside it, with the writer's options of the contract.
TEST_F(HostContractTest, the_report_is_written_through_the_two_factory_methods) {
  ZORWriteWholeFile(_path, "previous");
  auto table = ZORKivMakeTable("Cables & wires", {{"W1", ZORKivLines({"brown", "blue"})}, {"W2", "<PE>"}});
  ASSERT_EQ(Write(ZORKivXMLReporter::ThemeAlternateRows, table.get()), S_OK);
  ZORXmlReadBack& doc = ReadBack();
  EXPECT_EQ(doc.Text("/ss:Workbook/ss:Worksheet/@ss:Name"), "Cables & wires");
  EXPECT_EQ(doc.Texts(Row(2) + "/ss:Cell/ss:Data"), (std::vector<std::string>{"W1", "brown"}));
  EXPECT_EQ(doc.Text(Cell(3, 1) + "/ss:Data"), "blue");
  EXPECT_EQ(doc.Text(Cell(4, 2) + "/ss:Data"), "<PE>");
  EXPECT_EQ(_calls.options,
            (std::vector<std::string>{"ZOREncoding=UTF-8", "ZORIndentation=2", "ZORIndentationCharacter= "}));
  ASSERT_EQ(_calls.outputPaths.size(), 1u);
  EXPECT_NE(_calls.outputPaths[0], _path);
  EXPECT_EQ(_calls.outputPaths[0].rfind(_folder.Path() + "/", 0), 0u) << "the output is opened beside the report";
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"report.xml"}));
  ASSERT_FALSE(_calls.operations.empty());
  EXPECT_EQ(_calls.operations.front(), "StartDocument(null, null)");
  EXPECT_EQ(_calls.operations[1], "ProcessingInstruction");
  EXPECT_EQ(_calls.operations.back(), "EndDocument");
}

// A host writer that answers a failure at the end of the document (its
// disk was full) makes the report fail with that answer; the file that was
// there stays, and nothing else is left.
TEST_F(HostContractTest, a_failed_end_of_the_document_is_the_report_s_failure) {
  ZORWriteWholeFile(_path, "previous");
  _calls.endDocumentAnswer = static_cast<HRESULT>(0x80070070u);
  EXPECT_EQ(Write(0, ZORKivMakeTable("t", {{"a"}}).get()), static_cast<HRESULT>(0x80070070u));
  EXPECT_EQ(ZORReadWholeFile(_path), "previous");
  EXPECT_EQ(_folder.Entries(), (std::vector<std::string>{"report.xml"}));
}

}  // namespace
