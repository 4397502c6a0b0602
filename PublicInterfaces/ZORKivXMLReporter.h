// ZORKivXMLReporter: writes the tables of data providers as a SpreadsheetML
// workbook, names report files and opens them with the desktop.
//
// Supports: one worksheet per provider, in order (entries of a list that
// are no provider are skipped); the theme flags below (the blue colour set
// stays for the rest of the process once a report asks for it); multi-line
// cells (ZORKivReportLineSeparator between the lines) spread over extra
// rows with the single-line cells merged down; worksheet names made unique
// within a workbook (" (2)", " (3)"...). The report streams: only the
// column titles and the texts of the current row are held, whatever the
// row count; each cell is asked for once per row and its lines are walked
// once, so a cell of many lines costs its length.
//
// A report is written atomically (ZORAtomicFile): to a private temporary
// file with an unpredictable name in the target's folder, renamed over the
// target once complete, with the mode of the file it replaces. A link at
// the path is followed and its target replaced; a device or FIFO is
// written in place. Reports are not synced to disk before the rename: a
// crash right after Report may leave the file empty, and the report is
// then made again. When the workbook cannot be written whole, Report
// fails and leaves the target as it was: the system error behind the
// failure comes as ZORResultFromErrno (ZORErrnoOfResult gives it back:
// ENOENT for a missing folder, EACCES, ENOSPC, EISDIR...), other faults
// of the output as E_FAIL. Provider answers are not examined.
//
// Not supported: other spreadsheet formats, cell types other than text.
#pragma once

#include "ZORIKivUIReportDataProvider.h"
#include "ZORIXMLPPWriter.h"
#include "ZORLists.h"
#include "ZORUnicodeString.h"

class ZORKivXMLReporter {
 public:
  // Theme flags of Report, combined with |; other bits have no effect.
  static constexpr unsigned int ThemeAlternateRows = 2;  // odd and even data rows filled differently
  static constexpr unsigned int ThemeSelectedRows = 4;   // the rows the provider selects take their own style
  static constexpr unsigned int ThemeBlue = 8;           // the blue colour set; implies ThemeAlternateRows

  // The path of a new report: in the temporary folder, the base name
  // ("ElectricalReport" when empty), the time as "_%Y%m%d_%H%M%S" and
  // ".xml"; in unattended mode (WEV_TOJ_OUT set), in that folder,
  // TOJ_LOG_NAME "_" base "_EXPORT_" number ".xml", the number taken from
  // the report counter when i_reportNumber is 0 or less. In both names,
  // path separators ('/', '\\') and ".." of the base name and of
  // TOJ_LOG_NAME become "_", so that the report stays in its folder.
  //
  // In the temporary folder the name is reserved: the file is created
  // empty and exclusively ("_2", "_3"... before ".xml" when the name is
  // taken), so that two processes asking in the same second get two names
  // and Report later replaces its own reservation. A caller that never
  // calls Report leaves that empty file behind. When the folder cannot
  // take the file, the first name is given unreserved and Report then says
  // why it cannot write it. Unattended names are not reserved: a run
  // writes its numbered reports over those of an earlier run.
  static ZORUnicodeString GetFilePath(const ZORUnicodeString& i_baseName, int i_reportNumber);

  static HRESULT Report(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                        ZORIKivUIReportDataProvider_var& i_provider);
  static HRESULT Report(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                        ZORListValZORBaseUnknown_var& i_providers);

  // Asks the desktop to open the file; 0 without opening in unattended
  // mode, else the shell's answer (greater than 32 when it started).
  static int Launch(const ZORUnicodeString& i_filePath);

  // Seams for tests, and for hosts that reload the library's state without
  // unloading it: the process-wide report counter of unattended runs back
  // to 0, and the colour set back to the default set that a ThemeBlue
  // report replaced. Reports never call them.
  static void ResetReportCounter();
  static void ResetColourSet();

 private:
  static HRESULT _GenerateToExcel(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                                  ZORListValZORBaseUnknown_var& i_providers);
  static HRESULT _CreateExcelHeader(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags,
                                    ZORListValZORBaseUnknown_var& i_providers);
  static void _WriteDocumentProperties(ZORIXMLPPWriter_var& i_writer);
  static void _setTheme(unsigned int& io_themeFlags);
  static HRESULT _WriteSheetStyles(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags);
  static HRESULT _WriteData(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags,
                            ZORListValZORBaseUnknown_var& i_providers);
  static HRESULT _WriteColumnModel(ZORIXMLPPWriter_var& i_writer, unsigned int i_themeFlags,
                                   ZORIKivUIReportDataProvider_var& i_provider,
                                   ZORListValZORUnicodeString& io_sheetNames);
};
