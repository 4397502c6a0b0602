// Private helpers of ZORKivXMLReporter: the names it writes, kept as
// strings built once (so that writing a cell allocates nothing), the
// cell styles, the report colours, and short forms of the writer calls.
#pragma once

#include <string>
#include <string_view>

#include "ZORIXMLPPWriter.h"
#include "ZORUnicodeString.h"

namespace ZORKivXMLReporterWriting {

// Six colours of the style sheet; the default set at load, the blue set
// once a report has asked for it, until ZORKivXMLReporter::ResetColourSet.
struct Colours {
  ZORUnicodeString headerFill;
  ZORUnicodeString headerText;
  ZORUnicodeString rowText;
  ZORUnicodeString evenFill;
  ZORUnicodeString oddFill;
  ZORUnicodeString selectedFill;
};
Colours& ReportColours();
void LoadBlueColours();
void LoadDefaultColours();

// The cell styles of a report: the style sheet writes each under its ID,
// and the cells name it by the same ID.
enum class CellStyle { Default, Header, EvenRow, OddRow, SelectedRow };
inline const ZORUnicodeString& StyleId(CellStyle i_style) {
  static const ZORUnicodeString ids[] = {"Default", "sStyleTableHeader", "sStyleTableEven", "sStyleTableUnEven",
                                         "sStyleSelectedRow"};
  return ids[static_cast<int>(i_style)];
}

// The bytes of a text, read once through the host's 8-bit conversion, so
// that a cell is scanned without a copy.
inline std::string_view Bytes(const ZORUnicodeString& i_text) {
  return std::string_view(i_text.ConvertToChar(), static_cast<std::size_t>(i_text.GetLengthInByte()));
}
// A text made of some bytes (a line of a cell, the digits of a number),
// handed to the host as the C string it takes.
inline void AssignBytes(ZORUnicodeString& o_text, std::string_view i_bytes) {
  static std::string scratch;
  scratch.assign(i_bytes);
  o_text = ZORUnicodeString(scratch.c_str());
}

inline const ZORUnicodeString& Empty() {
  static const ZORUnicodeString empty;
  return empty;
}

inline void Open(ZORIXMLPPWriter* i_writer, const ZORUnicodeString& i_name) {
  i_writer->StartElement(i_name, Empty(), Empty());
}
inline void Attribute(ZORIXMLPPWriter* i_writer, const ZORUnicodeString& i_name, const ZORUnicodeString& i_value) {
  i_writer->AddAttribute(i_name, i_value, Empty(), Empty());
}
inline void Close(ZORIXMLPPWriter* i_writer) { i_writer->EndElement(); }
// An element that holds only a text; an empty element when the text is empty.
inline void TextElement(ZORIXMLPPWriter* i_writer, const ZORUnicodeString& i_name, const ZORUnicodeString& i_text) {
  Open(i_writer, i_name);
  if (!i_text.IsEmpty()) i_writer->Characters(i_text);
  Close(i_writer);
}

// Names, built once.
struct Names {
  ZORUnicodeString worksheet{"Worksheet"}, table{"Table"}, column{"Column"}, row{"Row"}, cell{"Cell"}, data{"Data"},
      ssName{"ss:Name"}, ssWidth{"ss:Width"}, ssHidden{"ss:Hidden"}, ssStyleID{"ss:StyleID"}, ssType{"ss:Type"},
      string{"String"}, ssMergeDown{"ss:MergeDown"}, ssIndex{"ss:Index"}, one{"1"}, xFullColumns{"x:FullColumns"},
      xFullRows{"x:FullRows"};
};
const Names& N();

}  // namespace ZORKivXMLReporterWriting
