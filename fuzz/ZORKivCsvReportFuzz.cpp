// Fuzzes the CSV/TSV reader of zorkiv-report end to end: the input (its
// first byte chooses CSV or TSV) is written to a file, indexed, written as
// a report through the streaming provider, and the report is parsed back
// with libxml2. Checked for every input:
// - the index fails with a message that names the input, or succeeds;
// - for text without a UTF-16 mark, the in-memory reader, given the dialect
//   that the source found from the name and first lines, agrees with the
//   index on success and on the row count;
// - an indexed input always gives a report, every row reads back as it was
//   indexed, and the report is well-formed XML with the header row and at
//   least one spreadsheet row per data row.
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "ZORKivCsvReader.h"
#include "ZORKivCsvSheetProvider.h"
#include "ZORKivCsvSheetSource.h"
#include "ZORKivXMLReporter.h"
#include "ZORStringViews.h"

namespace {

void Require(bool i_condition) {
  if (!i_condition) std::abort();
}

const std::string& Folder() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/zor-fuzz-csv-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr);
    return pattern;
  }();
  return folder;
}

void WriteFile(const std::string& i_path, std::string_view i_bytes) {
  std::FILE* file = std::fopen(i_path.c_str(), "wb");
  Require(file != nullptr);
  Require(std::fwrite(i_bytes.data(), 1, i_bytes.size(), file) == i_bytes.size());
  Require(std::fclose(file) == 0);
}

int CountRows(const std::string& i_report) {
  xmlDocPtr doc = xmlReadFile(i_report.c_str(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
  Require(doc != nullptr);
  xmlXPathContextPtr context = xmlXPathNewContext(doc);
  xmlXPathRegisterNs(context, BAD_CAST "ss", BAD_CAST "urn:schemas-microsoft-com:office:spreadsheet");
  xmlXPathObjectPtr rows = xmlXPathEvalExpression(BAD_CAST "count(/ss:Workbook/ss:Worksheet/ss:Table/ss:Row)", context);
  Require(rows != nullptr && rows->type == XPATH_NUMBER);
  const int count = static_cast<int>(rows->floatval);
  xmlXPathFreeObject(rows);
  xmlXPathFreeContext(context);
  xmlFreeDoc(doc);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* i_data, std::size_t i_size) {
  if (i_size == 0) return 0;
  const bool tsv = (i_data[0] & 1) != 0;
  const std::string_view text(reinterpret_cast<const char*>(i_data + 1), i_size - 1);
  const std::string input = Folder() + (tsv ? "/in.tsv" : "/in.csv");
  WriteFile(input, text);

  std::istringstream noInput;
  auto source = std::make_unique<ZORKivCsvSheetSource>();
  std::string error;
  const bool indexed = source->Open(input, noInput, error) && source->Index("", error);
  Require(indexed || error.rfind(input, 0) == 0);

  const bool utf16 = text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF";
  if (!utf16) {
    ZORKivCsvTable table;
    ZORKivCsvError csvError;
    const bool read = ZORKivReadCsv(text, source->Dialect(), table, csvError);
    Require(read == indexed);
    Require(!read || table.rows.size() == source->GetIndex().rowOffsets.size());
  }
  if (!indexed) return 0;

  const int rows = static_cast<int>(source->GetIndex().rowOffsets.size());
  auto provider = ZORNew<ZORKivCsvSheetProvider>(std::move(source), std::set<std::string>{});
  ZORListValZORBaseUnknown_var providers;
  providers.Append(ZORBaseUnknown_var(provider.get()));
  const std::string report = Folder() + "/out.xml";
  Require(SUCCEEDED(ZORKivXMLReporter::Report(ZORFromUtf8(report), 2u | 4u, providers)));
  Require(provider->ReadError().empty());
  Require(CountRows(report) >= 1 + rows);
  return 0;
}
