#include "ZORKivReportTool.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

#include "ZORErrnoResult.h"
#include "ZORKivCsvSheetProvider.h"
#include "ZORKivDesktopOpener.h"
#include "ZORKivReportToolOptions.h"
#include "ZORKivXMLReporter.h"
#include "ZORStringViews.h"

namespace {

using Sources = std::vector<std::unique_ptr<ZORKivCsvSheetSource>>;

// A built-in cable list: multi-line cells, a hidden column, selected rows.
const char* const kSampleCsv =
    "Cable,Cores,From,To,Section (mm\xC2\xB2),Length (m),Part number,Selected\n"
    "W001,\"1 brown L1\n2 blue N\n3 green-yellow PE\",Main panel X1,Motor M1,2.5,12.4,NYM-J 3x2.5,no\n"
    "W002,\"1 brown L1\n2 blue N\",Main panel X1,Socket S4,1.5,8.0,NYM-J 3x1.5,yes\n"
    "W003,\"1 brown L1\n2 black L2\n3 grey L3\n4 green-yellow PE\",Sub panel X2,Pump P2,4,23.9,NYY-J 4x4,no\n"
    "W004,\"1 brown L1\",Sub panel X2,Lamp H7,1.5,5.2,H07V-K 1.5,no\n"
    "W005,\"1 white +24V\n2 brown signal\n3 green 0V\",Sensor B3,PLC A1 in 4,0.5,17.0,LIYY 3x0.5,yes\n"
    "W006,\"1 black 24V\",PLC A1 out 2,Valve Y1,0.75,9.6,H05V-K 0.75,no\n"
    "W007,\"1 brown L1\n2 black L2\n3 grey L3\",Main panel X1,Heater E1,6,31.0,NYY-J 5x6,no\n"
    "W008,\"1 brown L1\n2 blue N\",Sub panel X2,Fan M3,1.5,6.3,NYM-J 3x1.5,no\n";

bool HasColumn(const Sources& i_sources, const std::string& i_name) {
  for (const auto& source : i_sources)
    for (const auto& title : source->GetIndex().header)
      if (title == i_name) return true;
  return false;
}

// Every column named on the command line must be a column of some file.
bool CheckColumnNames(const ZORKivReportToolOptions& i_options, const Sources& i_files, std::string& o_error) {
  if (!i_options.selectedColumn.empty() && !HasColumn(i_files, i_options.selectedColumn))
    return o_error = "no column named '" + i_options.selectedColumn + "' (--selected-column)", false;
  for (const auto& name : i_options.hidden)
    if (!HasColumn(i_files, name)) return o_error = "no column named '" + name + "' (--hidden)", false;
  return true;
}

// Cells over the spreadsheet programs' limit are written whole; the
// user hears that those programs will cut them.
void WarnOfLongCells(const Sources& i_sources, std::ostream& o_err) {
  for (const auto& source : i_sources) {
    const ZORKivCsvSheetIndex& index = source->GetIndex();
    if (index.longCells == 0) continue;
    o_err << "zorkiv-report: warning: " << source->ShownName() << ": " << index.longCells
          << (index.longCells == 1 ? " cell holds" : " cells hold") << " more than 32,767 characters (first at line "
          << index.firstLongCellLine << ", column '" << index.firstLongCellColumn
          << "'); written whole, but spreadsheet programs cut such cells\n";
  }
}

// Records longer than the header widen the sheet, as spreadsheet programs
// widen a table; the user hears where the first one is.
void WarnOfWideRecords(const Sources& i_sources, std::ostream& o_err) {
  for (const auto& source : i_sources) {
    const ZORKivCsvSheetIndex& index = source->GetIndex();
    if (index.wideRecords == 0) continue;
    o_err << "zorkiv-report: warning: " << source->ShownName() << ":" << index.firstWideRecordLine << ": "
          << index.firstWideRecordFields << " fields, the header " << index.headerFields;
    if (index.wideRecords > 1) o_err << " (and " << index.wideRecords - 1 << " more such records)";
    o_err << "; the sheet is widened to " << index.header.size() << " columns\n";
  }
}

// Why a report could not be written, from the system's error when the
// result carries one: the report's own (its file handling) or the XML
// output's (writing).
std::string CauseOf(HRESULT i_result) {
  if (const int error = ZORKivXMLReporter::SystemErrorOf(i_result))
    return error == ENXIO ? std::string("no process reads it (") + std::strerror(error) + ")" : std::strerror(error);
  if (const int error = ZORErrnoOfResult(i_result)) return std::strerror(error);
  char code[16];
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned int>(i_result));
  return std::string("error ") + code;
}

// Draws "[#####     ]  50% sheet" on a terminal once a report has run for a second.
class ProgressBar {
 public:
  ProgressBar(std::ostream& i_err, bool i_enabled) : _err(i_err), _enabled(i_enabled) {}
  ~ProgressBar() {
    if (_drawn) _err << "\r\033[K" << std::flush;
  }
  void Update(const std::string& i_sheet, int i_row, int i_rows) {
    if (!_enabled || (i_row % 256) != 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - _start < std::chrono::seconds(1) || now - _last < std::chrono::milliseconds(100)) return;
    _last = now;
    const int percent = i_rows > 0 ? static_cast<int>(100LL * i_row / i_rows) : 100;
    const int filled = percent * 30 / 100;
    _err << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(30 - filled), ' ') << "] " << percent << "% " << i_sheet << std::flush;
    _drawn = true;
  }

 private:
  std::ostream& _err;
  bool _enabled;
  bool _drawn = false;
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point _last{};
};

// An output that is one of the inputs (by name, through a link, a "..",
// a hard link: the same file) would replace it: refused before anything
// is read or written.
bool CheckOutputIsNoInput(const ZORKivReportToolOptions& i_options, std::string& o_error) {
  struct stat output {};
  if (!i_options.outputPath || *i_options.outputPath == "-" || ::stat(i_options.outputPath->c_str(), &output) != 0)
    return true;
  for (const auto& file : i_options.files) {
    struct stat input {};
    if (file == "-" || ::stat(file.c_str(), &input) != 0) continue;
    if (input.st_dev == output.st_dev && input.st_ino == output.st_ino)
      return o_error = "the output '" + *i_options.outputPath + "' is the input '" + file +
                       "': the report would replace it; choose another output",
             false;
  }
  return true;
}

// Exit statuses, as both tools give them.
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

int Fail(ZORKivReportToolStreams& io_streams, const std::string& i_message) {
  io_streams.err << "zorkiv-report: " << i_message << "\n";
  return kFailure;
}

int FailUsage(ZORKivReportToolStreams& io_streams, const std::string& i_message) {
  io_streams.err << "zorkiv-report: " << i_message << " (try --help)\n";
  return kUsageError;
}

// "-o -": the workbook goes to the process's standard output, whatever it
// is (a pipe, a terminal, a file), through the descriptor's own link.
const char* const kStandardOutputPath = "/proc/self/fd/1";

// Whether i_path names what standard output is (/dev/stdout, a FIFO that
// the shell also redirected into): the path is then not printed, for it
// would land in the workbook.
bool NamesStandardOutput(const std::string& i_path) {
  struct stat path {
  }, out{};
  return ::stat(i_path.c_str(), &path) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 && !S_ISREG(out.st_mode) &&
         path.st_dev == out.st_dev && path.st_ino == out.st_ino;
}

bool LoadInputs(const ZORKivReportToolOptions& i_options, ZORKivReportToolStreams& io_streams, Sources& o_sources,
                std::string& o_error) {
  if (i_options.files.empty()) {
    o_sources.push_back(std::make_unique<ZORKivCsvSheetSource>());
    return o_sources.back()->OpenText(kSampleCsv, "Cables", o_error) &&
           o_sources.back()->Index(i_options.selectedColumn, o_error);
  }
  for (const auto& file : i_options.files) {
    o_sources.push_back(std::make_unique<ZORKivCsvSheetSource>());
    if (i_options.separator) o_sources.back()->ForceSeparator(*i_options.separator);
    if (!o_sources.back()->Open(file, io_streams.in, o_error) ||
        !o_sources.back()->Index(i_options.selectedColumn, o_error))
      return false;
  }
  return true;
}

using Sheets = std::vector<ZORVar<ZORKivCsvSheetProvider>>;

// One provider per source, each telling the progress bar of its rows.
Sheets MakeSheets(Sources& io_sources, const ZORKivReportToolOptions& i_options, ProgressBar& io_progress,
                  ZORListValZORBaseUnknown_var& o_providers) {
  const std::set<std::string> hidden(i_options.hidden.begin(), i_options.hidden.end());
  Sheets sheets;
  for (auto& source : io_sources) {
    const std::string name = source->SheetName();
    auto provider = ZORNew<ZORKivCsvSheetProvider>(std::move(source), hidden);
    const int rows = provider->GetNbRows();
    provider->SetProgress([&io_progress, name, rows](int i_row) { io_progress.Update(name, i_row, rows); });
    o_providers.Append(ZORBaseUnknown_var(provider.get()));
    sheets.push_back(provider);
  }
  return sheets;
}

// Asks the desktop to open the report, by its absolute path, so that a
// name beginning with '-' is no option of the opener.
void Open(const std::string& i_path, ZORKivReportToolStreams& io_streams) {
  std::error_code ignored;
  const std::string absolute = std::filesystem::absolute(i_path, ignored).string();
  const int opened = ZORKivXMLReporter::Launch(ZORUnicodeString(absolute));
  if (opened != 0 && opened <= 32)
    io_streams.err << "zorkiv-report: warning: could not open '" << absolute << "': " << ZORKivOpenFailure(opened)
                   << "\n";
}

}  // namespace

int ZORKivRunReportTool(const std::vector<std::string>& i_arguments, ZORKivReportToolStreams& io_streams) {
  ZORKivReportToolOptions options;
  std::string error;
  if (!ZORKivParseReportToolOptions(i_arguments, options, error)) return FailUsage(io_streams, error);
  if (options.help) {
    io_streams.out << ZORKivReportToolHelp;
    return 0;
  }
  if (options.version) {
    io_streams.out << "zorkiv-report (ZORKivCommonUI) " ZORKIV_VERSION "\n"
                   << "Licensed under the Apache License, Version 2.0.\n";
    return 0;
  }
  const bool toStandardOutput = options.outputPath == "-";
  if (toStandardOutput && options.open) return FailUsage(io_streams, "--open cannot open standard output (-o -)");
  const bool sample = options.files.empty();
  if (sample) {
    if (options.selectedColumn.empty()) options.selectedColumn = "Selected";
    if (options.hidden.empty()) options.hidden = {"Part number"};
    if (!options.flags)
      options.flags =
          ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows | ZORKivXMLReporter::ThemeBlue;
  }
  if (!CheckOutputIsNoInput(options, error)) return Fail(io_streams, error);
  Sources sources;
  if (!LoadInputs(options, io_streams, sources, error) || !CheckColumnNames(options, sources, error))
    return Fail(io_streams, error);
  WarnOfLongCells(sources, io_streams.err);
  WarnOfWideRecords(sources, io_streams.err);

  ProgressBar progress(io_streams.err, io_streams.errIsTerminal);
  const std::string firstSheet = sources.front()->SheetName();
  ZORListValZORBaseUnknown_var providers;
  const Sheets sheets = MakeSheets(sources, options, progress, providers);
  const ZORUnicodeString path = toStandardOutput     ? ZORUnicodeString(kStandardOutputPath)
                                : options.outputPath ? ZORUnicodeString(options.outputPath->c_str())
                                                     : ZORKivXMLReporter::GetFilePath(firstSheet.c_str(), 0);
  const std::string shownPath = toStandardOutput ? "standard output" : "'" + ZORUtf8(path) + "'";
  const HRESULT written = ZORKivXMLReporter::Report(path, options.flags.value_or(0), providers);
  // A reservation that the report did not fill goes; whatever was under
  // the name before (an earlier run's report) stays.
  if (FAILED(written)) ZORKivXMLReporter::RemoveUnfinishedFiles();
  if (FAILED(written)) return Fail(io_streams, "cannot write " + shownPath + ": " + CauseOf(written));
  for (const auto& sheet : sheets)
    if (!sheet->ReadError().empty()) return Fail(io_streams, sheet->ReadError());
  if (toStandardOutput || NamesStandardOutput(ZORUtf8(path))) return 0;
  io_streams.out << ZORUtf8(path) << "\n" << std::flush;
  if (options.open) Open(ZORUtf8(path), io_streams);
  return 0;
}

void ZORKivRemoveUnfinishedOutputs() { ZORKivXMLReporter::RemoveUnfinishedFiles(); }
