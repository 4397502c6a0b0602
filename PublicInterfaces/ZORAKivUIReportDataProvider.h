// ZORAKivUIReportDataProvider: the adapter of ZORIKivUIReportDataProvider.
//
// Gives neutral answers (E_NOTIMPL with the outputs untouched, counts of
// 0, no row selected), so that an application derives from it and
// overrides only what it supplies. A provider that overrides nothing
// yields a worksheet with an empty name, no columns and no rows.
#pragma once

#include "ZORIKivUIReportDataProvider.h"

class ZORAKivUIReportDataProvider : public ZORIKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(ZORAKivUIReportDataProvider)
 public:
  ZORAKivUIReportDataProvider() = default;
  ~ZORAKivUIReportDataProvider() override = default;

  HRESULT GetSheetName(ZORUnicodeString& o_sheetName) override;
  int GetNbColumns() override;
  int GetNbRows() override;
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width, unsigned char& o_hidden) override;
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override;
  unsigned char IsRowSelected(int i_row) override;
};
