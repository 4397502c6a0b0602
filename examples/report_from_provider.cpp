// A report from a data provider: the application's rows written as a
// SpreadsheetML workbook with the writer's themes.
//
// The provider derives from ZORAKivUIReportDataProvider, overrides what it
// supplies, and is handed to Report as a ZORIKivUIReportDataProvider_var
// (the interface handle, not the ZORNew handle of the class). Run with a
// folder: the workbook is written there; its path is printed.
#include <cstdio>
#include <string>
#include <vector>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORKivXMLReporter.h"

namespace {

struct Cable {
  const char* id;
  const char* cores;  // one line per core: several rows in the workbook
  double length;
  bool selected;
};

class CableProvider : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(CableProvider)
 public:
  CableProvider() = default;
  explicit CableProvider(std::vector<Cable> i_cables) : _cables(std::move(i_cables)) {}

  HRESULT GetSheetName(ZORUnicodeString& o_name) override {
    o_name = "Cables";
    return S_OK;
  }
  int GetNbColumns() override { return 3; }
  int GetNbRows() override { return static_cast<int>(_cables.size()); }
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width, unsigned char& o_hidden) override {
    static const char* const titles[] = {"Cable", "Cores", "Length (m)"};
    if (i_column < 1 || i_column > 3) return E_INVALIDARG;
    o_title = titles[i_column - 1];
    o_width = i_column == 2 ? 160 : 80;
    o_hidden = 0;
    return S_OK;
  }
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override {
    if (i_row < 1 || i_row > GetNbRows()) return E_INVALIDARG;
    const Cable& cable = _cables[static_cast<std::size_t>(i_row - 1)];
    if (i_column == 1) o_text = cable.id;
    if (i_column == 2) o_text = cable.cores;  // lines joined by ZORKivReportLineSeparator
    if (i_column == 3) o_text.BuildFromNum(cable.length, "%.1f");
    return S_OK;
  }
  unsigned char IsRowSelected(int i_row) override {
    return i_row >= 1 && i_row <= GetNbRows() && _cables[static_cast<std::size_t>(i_row - 1)].selected ? 1 : 0;
  }

 private:
  std::vector<Cable> _cables;
};
ZOR_IMPLEMENT_CLASS(CableProvider, ZORAKivUIReportDataProvider, "ZORNull")

std::string Cores(std::initializer_list<const char*> i_lines) {
  std::string text;
  for (const char* line : i_lines) {
    if (!text.empty()) text += ZORKivReportLineSeparator;
    text += line;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string l1n = Cores({"1 brown L1", "2 blue N"}), l3 = Cores({"1 brown L1", "2 black L2", "3 grey L3"});
  auto cables = ZORNew<CableProvider>(std::vector<Cable>{
      {"W001", l1n.c_str(), 12.4, false}, {"W002", l3.c_str(), 23.9, true}, {"W003", l1n.c_str(), 5.2, false}});
  // The writer takes the provider through its interface.
  ZORIKivUIReportDataProvider_var provider(cables.get());
  const ZORUnicodeString path((std::string(argv[1]) + "/cables.xml").c_str());
  const HRESULT written = ZORKivXMLReporter::Report(
      path, ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows, provider);
  if (FAILED(written)) {
    std::fprintf(stderr, "the report was not written (0x%08X)\n", static_cast<unsigned int>(written));
    return 1;
  }
  std::printf("%s\n", path.CastToCharPtr());
  return 0;
}
