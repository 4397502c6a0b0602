#include "ZORKivReportTool.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "ZORKivCsvSheetProvider.h"
#include "ZORKivReportToolOptions.h"
#include "ZORKivXMLReporter.h"

namespace {

struct LoadedFile {
  std::string sheetName;
  ZORKivCsvTable table;
};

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

std::string BaseNameWithoutExtension(const std::string& i_path) {
  std::string name = i_path.substr(i_path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

bool EndsWith(const std::string& i_text, const std::string& i_end) {
  return i_text.size() >= i_end.size() && i_text.compare(i_text.size() - i_end.size(), i_end.size(), i_end) == 0;
}

bool ReadInput(const std::string& i_file, std::istream& i_in, std::string& o_text, std::string& o_error) {
  if (i_file == "-") {
    try {
      o_text.assign(std::istreambuf_iterator<char>(i_in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
      return o_error = "cannot read standard input", false;
    }
    return !i_in.bad() || (o_error = "cannot read standard input", false);
  }
  // stdio rather than streams: a read error (a folder, an I/O fault) is
  // then an error code, not an exception.
  std::FILE* file = std::fopen(i_file.c_str(), "rbe");
  if (!file) return o_error = "cannot read '" + i_file + "': " + std::strerror(errno), false;
  char chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) o_text.append(chunk, got);
  const int readError = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (readError) return o_error = "cannot read '" + i_file + "': " + std::strerror(readError), false;
  return true;
}

bool LoadFile(const std::string& i_file, std::istream& i_in, LoadedFile& o_file, std::string& o_error) {
  std::string text;
  if (!ReadInput(i_file, i_in, text, o_error)) return false;
  ZORKivCsvError csvError;
  const char separator = EndsWith(i_file, ".tsv") ? '\t' : ',';
  const std::string shownName = i_file == "-" ? "<stdin>" : i_file;
  if (!ZORKivReadCsv(text, separator, o_file.table, csvError)) {
    o_error = shownName + ":" + std::to_string(csvError.line) + ":" + std::to_string(csvError.column) + ": " +
              csvError.message;
    return false;
  }
  o_file.sheetName = i_file == "-" ? "stdin" : BaseNameWithoutExtension(i_file);
  return true;
}

bool HasColumn(const std::vector<LoadedFile>& i_files, const std::string& i_name) {
  for (const auto& file : i_files)
    for (const auto& title : file.table.header)
      if (title == i_name) return true;
  return false;
}

// Every column named on the command line must be a column of some file.
bool CheckColumnNames(const ZORKivReportToolOptions& i_options, const std::vector<LoadedFile>& i_files,
                      std::string& o_error) {
  if (!i_options.selectedColumn.empty() && !HasColumn(i_files, i_options.selectedColumn))
    return o_error = "no column named '" + i_options.selectedColumn + "' (--selected-column)", false;
  for (const auto& name : i_options.hidden)
    if (!HasColumn(i_files, name)) return o_error = "no column named '" + name + "' (--hidden)", false;
  return true;
}

int PositionOf(const std::vector<std::string>& i_header, const std::string& i_name) {
  for (std::size_t at = 0; at < i_header.size(); ++at)
    if (!i_name.empty() && i_header[at] == i_name) return static_cast<int>(at);
  return -1;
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

int Fail(ZORKivReportToolStreams& io_streams, const std::string& i_message) {
  io_streams.err << "zorkiv-report: " << i_message << "\n";
  return 1;
}

bool LoadInputs(const ZORKivReportToolOptions& i_options, ZORKivReportToolStreams& io_streams,
                std::vector<LoadedFile>& o_files, std::string& o_error) {
  if (i_options.files.empty()) {
    o_files.emplace_back();
    o_files.back().sheetName = "Cables";
    ZORKivCsvError ignored;
    return ZORKivReadCsv(kSampleCsv, ',', o_files.back().table, ignored);
  }
  if (std::count(i_options.files.begin(), i_options.files.end(), "-") > 1)
    return o_error = "standard input ('-') can be read only once", false;
  for (const auto& file : i_options.files) {
    o_files.emplace_back();
    if (!LoadFile(file, io_streams.in, o_files.back(), o_error)) return false;
  }
  return true;
}

}  // namespace

int ZORKivRunReportTool(const std::vector<std::string>& i_arguments, ZORKivReportToolStreams& io_streams) {
  ZORKivReportToolOptions options;
  std::string error;
  if (!ZORKivParseReportToolOptions(i_arguments, options, error)) return Fail(io_streams, error);
  if (options.help) {
    io_streams.out << ZORKivReportToolUsage;
    return 0;
  }
  const bool sample = options.files.empty();
  if (sample) {
    if (options.selectedColumn.empty()) options.selectedColumn = "Selected";
    if (options.hidden.empty()) options.hidden = {"Part number"};
    if (!options.flags)
      options.flags = ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows |
                      ZORKivXMLReporter::ThemeBlue;
  }
  std::vector<LoadedFile> files;
  if (!LoadInputs(options, io_streams, files, error) || !CheckColumnNames(options, files, error))
    return Fail(io_streams, error);

  ProgressBar progress(io_streams.err, io_streams.errIsTerminal);
  const std::set<std::string> hidden(options.hidden.begin(), options.hidden.end());
  ZORListValZORBaseUnknown_var providers;
  for (auto& file : files) {
    const int selected = PositionOf(file.table.header, options.selectedColumn);
    const int rows = static_cast<int>(file.table.rows.size());
    auto provider = ZORNew<ZORKivCsvSheetProvider>(file.sheetName, std::move(file.table), hidden, selected);
    provider->SetProgress([&progress, name = file.sheetName, rows](int i_row) { progress.Update(name, i_row, rows); });
    providers.Append(ZORBaseUnknown_var(provider.get()));
  }
  const ZORUnicodeString path = options.outputPath.empty()
                                    ? ZORKivXMLReporter::GetFilePath(ZORUnicodeString(files.front().sheetName), 0)
                                    : ZORUnicodeString(options.outputPath);
  if (FAILED(ZORKivXMLReporter::Report(path, options.flags.value_or(0), providers)))
    return Fail(io_streams, "cannot write '" + path.Utf8() + "'");
  io_streams.out << path.Utf8() << "\n" << std::flush;
  if (options.open) {
    const int opened = ZORKivXMLReporter::Launch(path);
    if (opened != 0 && opened <= 32) io_streams.err << "zorkiv-report: could not open '" << path.Utf8() << "'\n";
  }
  return 0;
}
