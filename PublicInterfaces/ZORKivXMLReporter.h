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
// A report is written safely: the host's XML output writes a private
// temporary file with an unpredictable name, made exclusively in the
// target's folder, which is renamed over the target once the document is
// complete, with the mode of the file it replaces. A link at the path is
// followed and its target replaced. A device or FIFO is written in place
// when it is the user's own, its folder's owner's, or outside a sticky
// world-writable folder (as the kernel rules for FIFOs in /tmp), so that
// nobody can plant one to read a report; it is opened without blocking,
// and a FIFO that nobody reads within two seconds fails the report
// (ENXIO) rather than holding it for ever. The temporary file of a killed
// process (the same user's, ten minutes unchanged, held by no process) is
// removed by the next report in its folder. Reports are not synced to
// disk before the rename: a crash right after Report may leave the file
// empty, and the report is then made again. Provider answers are not
// examined.
//
// A write past the process's file-size limit (ulimit -f) or to a FIFO
// whose reader has gone fails the report like a full disk only where the
// host ignores or handles SIGXFSZ and SIGPIPE; a host that keeps their
// default actions is ended by the kernel instead.
//
// Result codes of Report:
// - S_OK: the workbook is complete under its name;
// - E_FAIL: a null provider or an empty path (nothing is written), or a
//   step of the host's writer that gave no handle;
// - a failure of the host's writer, passed on unchanged: of creating its
//   factory, output or writer, or of EndDocument (the document could not
//   be written whole: a full disk, a write error);
// - SystemErrorResult(errno) for a failure of the report's own file
//   handling: ENOENT (a missing folder), EACCES, EISDIR (a folder), ELOOP,
//   ENAMETOOLONG, EIO (the temporary file was replaced meanwhile), and
//   what making the temporary file, renaming it or opening a device can
//   give. SystemErrorOf gives the errno back.
// Whenever Report fails, the target is left as it was (a device or FIFO
// keeps what it received) and no temporary file stays.
//
// Not supported: other spreadsheet formats, cell types other than text.
#pragma once

#include <cstdint>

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
  // TOJ_LOG_NAME become "_", so that the report stays in its folder; a
  // base name too long for the folder's longest file name (255 bytes) is
  // cut, never inside a character, then TOJ_LOG_NAME if need be.
  //
  // In the temporary folder the name is reserved: the file is created
  // empty and exclusively ("_2", "_3"... before ".xml" when the name is
  // taken), so that two processes asking in the same second get two names
  // and Report later replaces its own reservation. A caller that never
  // calls Report leaves that empty file behind; the reservations of the
  // same base name that killed processes left (the same user's, empty,
  // ten minutes old) are removed by the next call. When the folder cannot
  // take the file, the first name is given unreserved and Report then says
  // why it cannot write it. Unattended names are not reserved: a run
  // writes its numbered reports over those of an earlier run, and the
  // numbers count per process: two processes of the same TOJ_LOG_NAME and
  // base name take the same names, so unattended runs are told apart by
  // their TOJ_LOG_NAME.
  static ZORUnicodeString GetFilePath(const ZORUnicodeString& i_baseName, int i_reportNumber);

  // Writes the provider's table as a workbook of one worksheet at i_filePath,
  // with the theme flags above; the result codes are above.
  static HRESULT Report(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                        ZORIKivUIReportDataProvider_var& i_provider);
  // The same, with one worksheet per provider of the list, in order; entries
  // that are no provider are skipped.
  static HRESULT Report(const ZORUnicodeString& i_filePath, unsigned int i_themeFlags,
                        ZORListValZORBaseUnknown_var& i_providers);

  // Asks the desktop shell to open the file (ShellExecuteW "open", the
  // path in UTF-16, a path that begins with "//" given with two
  // backslashes instead); 0 without opening in unattended mode, else the
  // shell's answer (greater than 32 when it started).
  static int Launch(const ZORUnicodeString& i_filePath);

  // A system error of the report's own file handling as a result code:
  // failure and customer bits set, facility 0x0E0, the errno in the low
  // 16 bits (0xA0E00000 | errno).
  static constexpr HRESULT SystemErrorResult(int i_errno) {
    return static_cast<HRESULT>(kSystemErrorBase | (static_cast<std::uint32_t>(i_errno) & 0xFFFFu));
  }
  // The errno that a result of SystemErrorResult carries; 0 for any other.
  static constexpr int SystemErrorOf(HRESULT i_result) {
    const auto code = static_cast<std::uint32_t>(i_result);
    return (code & 0xFFFF0000u) == kSystemErrorBase ? static_cast<int>(code & 0xFFFFu) : 0;
  }

  // Removes what the reports of this process would leave unfinished
  // should it end now: the temporary file of a report being written, and
  // each name that GetFilePath reserved and no report has filled yet,
  // while it is still the empty file made then. A file that was under a
  // report's name before is never touched. Async-signal-safe (lstat and
  // unlink only), for a handler of SIGINT, SIGTERM or SIGHUP that then
  // ends the process; a caller may also call it after a failed Report.
  static void RemoveUnfinishedFiles();

  // Seams for tests, and for hosts that reload the library's state without
  // unloading it: the process-wide report counter of unattended runs back
  // to 0, and the colour set back to the default set that a ThemeBlue
  // report replaced. Reports never call them.
  static void ResetReportCounter();
  static void ResetColourSet();

 private:
  static constexpr std::uint32_t kSystemErrorBase = 0xA0E00000u;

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
