// The document properties, window settings and style sheet of a report.
#include "ZORKivXMLReporter.h"
#include "ZORKivXMLReporterWriting.h"

using namespace ZORKivXMLReporterWriting;

namespace {

// The values follow the field order of Colours: header fill, header text, row text, even fill, odd
// fill, selected fill. A new set is built on each call, so a reset does not depend on what
// ReportColours() holds by then.
Colours DefaultColours() { return {"#BCBCBD", "#000000", "#000000", "#D4D4D5", "#BCBCBD", "#288FD1"}; }

// The report colours hold the default set from load on.
[[maybe_unused]] const Colours& zorColoursAtLoad = ReportColours();

// Needs an open Style element, since the Borders element becomes a child of whatever is open. Each
// Open here has its own Close, so the caller's element is still open afterwards.
void WriteBorders(ZORIXMLPPWriter* i_writer) {
  Open(i_writer, "Borders");
  for (const char* side : {"Bottom", "Left", "Right", "Top"}) {
    Open(i_writer, "Border");
    Attribute(i_writer, "ss:Position", side);
    Attribute(i_writer, "ss:LineStyle", "Continuous");
    Attribute(i_writer, "ss:Weight", "1");
    Close(i_writer);
  }
  Close(i_writer);
}

void WriteInterior(ZORIXMLPPWriter* i_writer, const ZORUnicodeString& i_fill) {
  Open(i_writer, "Interior");
  Attribute(i_writer, "ss:Pattern", "Solid");
  Attribute(i_writer, "ss:Color", i_fill);
  Close(i_writer);
}

// The even, odd and selected rows share borders, font and text colour and differ only in ID and
// fill. The ID comes from StyleId, which the data cells use too, so the two cannot drift apart.
void WriteRowStyle(ZORIXMLPPWriter* i_writer, CellStyle i_style, const ZORUnicodeString& i_fill) {
  Open(i_writer, "Style");
  Attribute(i_writer, "ss:ID", StyleId(i_style));
  WriteBorders(i_writer);
  Open(i_writer, "Font");
  Attribute(i_writer, "ss:Size", "11");
  Attribute(i_writer, "x:Family", "Swiss");
  Attribute(i_writer, "ss:Color", ReportColours().rowText);
  Close(i_writer);
  WriteInterior(i_writer, i_fill);
  Close(i_writer);
}

}  // namespace

// The set is built on the first call, so code that runs during static initialisation can use it
// too. Callers get a reference to the one shared set, and a later Load call changes what they see
// through it.
ZORKivXMLReporterWriting::Colours& ZORKivXMLReporterWriting::ReportColours() {
  static Colours colours = DefaultColours();
  return colours;
}

void ZORKivXMLReporterWriting::LoadBlueColours() {
  ReportColours() = {"#42a2da", "#000000", "#000000", "#ffffff", "#d5e8f2", "#78befa"};
}

void ZORKivXMLReporterWriting::LoadDefaultColours() { ReportColours() = DefaultColours(); }

void ZORKivXMLReporter::ResetColourSet() { LoadDefaultColours(); }

// Must run before _WriteSheetStyles, which reads the colours set here. The added flag goes back
// through the reference, so the blue theme always alternates: rows 1 and 3 get the odd fill
// #d5e8f2, row 2 the even fill #ffffff.
void ZORKivXMLReporter::_setTheme(unsigned int& io_themeFlags) {
  if (!(io_themeFlags & ThemeBlue)) return;
  io_themeFlags |= ThemeAlternateRows;
  LoadBlueColours();
}

void ZORKivXMLReporter::_WriteDocumentProperties(ZORIXMLPPWriter_var& i_writer) {
  ZORIXMLPPWriter* writer = i_writer.get();
  Open(writer, "DocumentProperties");
  Attribute(writer, "xmlns", "urn:schemas-microsoft-com:office:office");
  // With an empty text, TextElement writes the element without any characters, so these four
  // appear as empty properties.
  for (const char* name : {"Author", "LastAuthor", "Created", "Company"}) TextElement(writer, name, Empty());
  TextElement(writer, "Version", "11.8107");
  Close(writer);
  Open(writer, "ExcelWorkbook");
  Attribute(writer, "xmlns", "urn:schemas-microsoft-com:office:excel");
  static const char* const kWindow[][2] = {{"WindowHeight", "12270"},     {"WindowWidth", "15195"},
                                           {"WindowTopX", "480"},         {"WindowTopY", "15"},
                                           {"ProtectStructure", "False"}, {"ProtectWindows", "False"}};
  for (const auto& setting : kWindow) TextElement(writer, setting[0], setting[1]);
  Close(writer);
}

// Expects the Styles element to be open and leaves it open for the caller to close. The default,
// header, even and odd styles are written whatever the flags are.
HRESULT ZORKivXMLReporter::_WriteSheetStyles(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags) {
  if (!i_writer) return E_FAIL;
  ZORIXMLPPWriter* writer = i_writer.get();
  const Colours& colours = ReportColours();
  Open(writer, "Style");
  Attribute(writer, "ss:Name", "Normal");
  Attribute(writer, "ss:ID", StyleId(CellStyle::Default));
  Open(writer, "Alignment");
  Attribute(writer, "ss:Vertical", "Bottom");
  Close(writer);
  Close(writer);

  Open(writer, "Style");
  Attribute(writer, "ss:ID", StyleId(CellStyle::Header));
  WriteBorders(writer);
  Open(writer, "Font");
  Attribute(writer, "ss:Bold", "1");
  Attribute(writer, "x:Family", "Swiss");
  Attribute(writer, "ss:Color", colours.headerText);
  Close(writer);
  WriteInterior(writer, colours.headerFill);
  Close(writer);

  WriteRowStyle(writer, CellStyle::EvenRow, colours.evenFill);
  WriteRowStyle(writer, CellStyle::OddRow, colours.oddFill);
  // WriteDataRow picks the selected style under this same flag. The two tests must stay alike, or
  // cells would name a style that the sheet does not define.
  if (i_themeFlags & ThemeSelectedRows) WriteRowStyle(writer, CellStyle::SelectedRow, colours.selectedFill);
  return S_OK;
}
