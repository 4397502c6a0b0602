/*
 * Answers as a report data provider with nothing to show: zero rows and columns, no row selected,
 * and E_NOTIMPL for the sheet name, column properties and cell values, whose output arguments stay
 * untouched. A static initializer declares the interface in the dictionary at load, before any
 * explicit call is needed.
 */
#include "ZORAKivUIReportDataProvider.h"
#include "ZORInterfaceDictionary.h"

ZOR_IMPLEMENT_INTERFACE(ZORIKivUIReportDataProvider, ZORBaseUnknown, "{EA02C0B9-B3CF-4A09-BC48-0F58CB52BD4D}")
ZOR_IMPLEMENT_CLASS(ZORAKivUIReportDataProvider, ZORIKivUIReportDataProvider, "ZORNull")

namespace {
// The interface enters the dictionary at load, as implemented by itself.
[[maybe_unused]] const bool zorProviderDeclared = [] {
  ZORInterfaceDictionary::Declare("ZORIKivUIReportDataProvider", IID_ZORIKivUIReportDataProvider);
  return true;
}();
}  // namespace

HRESULT ZORAKivUIReportDataProvider::GetSheetName(ZORUnicodeString&) { return E_NOTIMPL; }
int ZORAKivUIReportDataProvider::GetNbColumns() { return 0; }
int ZORAKivUIReportDataProvider::GetNbRows() { return 0; }
HRESULT ZORAKivUIReportDataProvider::GetColumnProperties(int, ZORUnicodeString&, int&, unsigned char&) {
  return E_NOTIMPL;
}
HRESULT ZORAKivUIReportDataProvider::GetCellValue(int, int, ZORUnicodeString&) { return E_NOTIMPL; }
unsigned char ZORAKivUIReportDataProvider::IsRowSelected(int) { return 0; }
