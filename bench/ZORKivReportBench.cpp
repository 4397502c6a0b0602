// W1: a table report of R rows and 10 columns written through a provider
// by ZORKivXMLReporter::Report (provider calls, strings, writer, file),
// beside its floor: the same bytes from memory to a new file. Times are
// wall times, as a user waits for them. Bytes processed: the size of the
// workbook; items: the cells. W1SideBySide gives the figure to quote: the
// report and the floor in turns within one run, and the floor's share of
// the report's time. The file output writes the report's blocks from a
// thread of its own, beside the writer: pin the run to two cores
// (taskset -c N,M) to see a user's two-core machine, to one to see the
// work done one after the other. user and system count both threads.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORIXMLPPFactory.h"
#include "ZORKivXMLReporter.h"
#include "ZORProcess.h"
#include "ZORStringViews.h"
#include "ZORXMLPPByteOutput.h"
#include "ZORXMLPPSeams.h"

using namespace std::string_view_literals;

namespace {

// W1 alternates its rows and styles the selected ones.
constexpr unsigned int kW1Theme = ZORKivXMLReporter::ThemeAlternateRows | ZORKivXMLReporter::ThemeSelectedRows;

// A piece of a cell text padded to 16 bytes, so that building a row
// moves fixed 16 bytes per piece (only its size counts) instead of calling
// memcpy for every few bytes.
struct Piece {
  char bytes[16];
  std::size_t size;
};
constexpr Piece kWords[] = {{"cable", 5},    {"harness", 7}, {"connector", 9}, {"splice", 6},
                            {"terminal", 8}, {"wire", 4},    {"bundle", 6},    {"segment", 7}};
// "c" + the column number + " ", for columns 1 to 10.
constexpr Piece kColumns[] = {{"", 0},    {"c1 ", 3}, {"c2 ", 3}, {"c3 ", 3}, {"c4 ", 3}, {"c5 ", 3},
                              {"c6 ", 3}, {"c7 ", 3}, {"c8 ", 3}, {"c9 ", 3}, {"c10 ", 4}};

class W1Provider : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(W1Provider)
 public:
  explicit W1Provider(int i_rows = 0) : _rows(i_rows) {}

  HRESULT GetSheetName(ZORUnicodeString& o_name) override {
    ZORAssignUtf8(o_name, "W1");
    return S_OK;
  }
  int GetNbColumns() override { return 10; }
  int GetNbRows() override { return _rows; }
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width, unsigned char& o_hidden) override {
    ZORAppendUtf8(ZORAssignUtf8(o_title, "Col"), std::to_string(i_column));
    o_width = 60 + 5 * i_column;
    o_hidden = i_column == 4 ? 1 : 0;
    return S_OK;
  }
  // Hands out texts that it keeps, as a table of the host does: the ten
  // texts of a row are built once, when the report first asks for that
  // row, and every later call for the row copies its text.
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override {
    if (i_column < 1 || i_column > 10) return E_FAIL;
    if (i_row != _row) BuildRow(i_row);
    ZORAssignUtf8(o_text, std::string_view(_texts + _starts[i_column - 1], _starts[i_column] - _starts[i_column - 1]));
    return S_OK;
  }
  unsigned char IsRowSelected(int i_row) override { return i_row % 5 == 0 ? 1 : 0; }

 private:
  static char* Put(char* o_at, std::string_view i_text) {
    std::memcpy(o_at, i_text.data(), i_text.size());
    return o_at + i_text.size();
  }
  static char* Put(char* o_at, const Piece& i_piece) {
    std::memcpy(o_at, i_piece.bytes, sizeof i_piece.bytes);
    return o_at + i_piece.size;
  }
  // Out of line: most calls only copy a text.
  [[gnu::noinline]] void BuildRow(int i_row) {
    _row = i_row;
    // "r" and the row number.
    Piece prefix{{'r'}, 1};
    prefix.size =
        static_cast<std::size_t>(std::to_chars(prefix.bytes + 1, prefix.bytes + 12, i_row).ptr - prefix.bytes);
    const std::string_view row(prefix.bytes + 1, prefix.size - 1);
    const bool escaped = i_row % 13 == 0, twoLines = i_row % 10 == 0;
    const unsigned firstWord = 7u * static_cast<unsigned>(i_row);
    char* at = _texts;
    for (int column = 1; column <= 10; ++column) {
      _starts[column - 1] = static_cast<std::size_t>(at - _texts);
      if (column == 5 && escaped) {
        at = Put(Put(Put(at, "A&B <"sv), row), "> \"q\""sv);
        continue;
      }
      at = Put(Put(Put(at, prefix), kColumns[column]), kWords[(firstWord + static_cast<unsigned>(column)) % 8]);
      if (column == 3 && twoLines) at = Put(Put(Put(at, ZORKivReportLineSeparator), "second line of r"sv), row);
    }
    _starts[10] = static_cast<std::size_t>(at - _texts);
  }
  int _rows;
  int _row = 0;
  char _texts[512 + sizeof(Piece::bytes)] = {};  // and room for the last piece's 16 bytes
  std::size_t _starts[11] = {};
};
ZOR_IMPLEMENT_CLASS(W1Provider, ZORAKivUIReportDataProvider, "ZORNull")

// Counts the bytes and drops them: the same report without the file
// system, to tell the writer's share from the kernel's.
class DiscardOutput : public ZORXMLPPByteOutput {
  ZOR_DECLARE_CLASS(DiscardOutput)
 public:
  HRESULT Write(const char*, std::size_t i_count) override {
    written += static_cast<std::int64_t>(i_count);
    return S_OK;
  }
  HRESULT Close() override { return S_OK; }
  static inline std::int64_t written = 0;
};
ZOR_IMPLEMENT_CLASS(DiscardOutput, ZORXMLPPByteOutput, "ZORNull")

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::string BenchFile(const char* i_name, int i_run) {
  return std::string(ZORView(ZORGetTempDirectory())) + "/zorkiv-bench-" + i_name + "-" + std::to_string(::getpid()) +
         "-" + std::to_string(i_run) + ".xml";
}

// Writes one report into a new file; its size, or -1.
std::int64_t WriteW1(const std::string& i_path, int i_rows) {
  ZORIKivUIReportDataProvider_var provider(ZORNew<W1Provider>(i_rows).get());
  if (FAILED(ZORKivXMLReporter::Report(ZORUnicodeString(i_path), kW1Theme, provider))) return -1;
  return static_cast<std::int64_t>(std::filesystem::file_size(i_path));
}

// The report as a user's run sees it: wall time, a new file each run. A
// first write of the same size, untimed, pays for the kernel's first touch
// of new page-cache pages, which would otherwise weigh on the first run.
void W1Report(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  const std::string warmUp = BenchFile("w1-warm-up", 0);
  const std::int64_t size = WriteW1(warmUp, rows);
  std::remove(warmUp.c_str());
  if (size < 0) {
    io_state.SkipWithError("the report could not be written");
    return;
  }
  int run = 0;
  for ([[maybe_unused]] auto _ : io_state) {
    const std::string path = BenchFile("w1", ++run);
    if (WriteW1(path, rows) != size) {
      io_state.SkipWithError("the report could not be written");
      break;
    }
    io_state.PauseTiming();
    std::remove(path.c_str());
    io_state.ResumeTiming();
  }
  io_state.SetBytesProcessed(io_state.iterations() * size);
  io_state.SetItemsProcessed(io_state.iterations() * static_cast<std::int64_t>(rows) * 10);
  io_state.counters["peak_rss_MiB"] = PeakResidentMiB();
}

// The floor's writer: i_size bytes, already in memory, written in 1 MiB
// pieces to a new file. No report writer can put its workbook on the disk
// faster.
bool WriteFloor(const std::string& i_path, std::int64_t i_size) {
  static const std::string bytes(std::size_t{1} << 20, 'x');
  std::FILE* file = std::fopen(i_path.c_str(), "wbx");
  if (!file) return false;
  std::setvbuf(file, nullptr, _IONBF, 0);
  bool ok = true;
  for (std::int64_t left = i_size; ok && left > 0; left -= static_cast<std::int64_t>(bytes.size()))
    ok = std::fwrite(bytes.data(), 1, std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(left)), file) > 0;
  return std::fclose(file) == 0 && ok;
}

// The floor of W1: the same number of bytes as the report, with the same
// warm-up.
void W1Floor(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  const std::string warmUp = BenchFile("w1-floor-size", 0);
  const std::int64_t size = WriteW1(warmUp, rows);
  std::remove(warmUp.c_str());
  if (size < 0 || !WriteFloor(warmUp, size)) {
    io_state.SkipWithError("the floor's file could not be written");
    return;
  }
  std::remove(warmUp.c_str());
  int run = 0;
  for ([[maybe_unused]] auto _ : io_state) {
    const std::string path = BenchFile("w1-floor", ++run);
    if (!WriteFloor(path, size)) {
      io_state.SkipWithError("the floor's file could not be written");
      break;
    }
    io_state.PauseTiming();
    std::remove(path.c_str());
    io_state.ResumeTiming();
  }
  io_state.SetBytesProcessed(io_state.iterations() * size);
}

// Wall seconds of one call, and the processor's seconds in the process
// (user) and in the kernel for it (system).
struct Seconds {
  double wall = 0;
  double user = 0;
  double system = 0;
};
Seconds ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& i_time) {
    return static_cast<double>(i_time.tv_sec) + static_cast<double>(i_time.tv_usec) * 1e-6;
  };
  return {0, seconds(usage.ru_utime), seconds(usage.ru_stime)};
}
template <class Call>
Seconds Time(Call&& i_call) {
  const Seconds before = ProcessorSeconds();
  const auto start = std::chrono::steady_clock::now();
  i_call();
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  const Seconds after = ProcessorSeconds();
  return {wall.count(), after.user - before.user, after.system - before.system};
}

// Sets the minimum, median and maximum of i_values, in milliseconds, as
// counters named after i_name.
double SetSpread(benchmark::State& io_state, const std::string& i_name, std::vector<double> i_values) {
  std::sort(i_values.begin(), i_values.end());
  const double median = i_values[i_values.size() / 2];
  io_state.counters[i_name + "_min_ms"] = i_values.front() * 1e3;
  io_state.counters[i_name + "_median_ms"] = median * 1e3;
  io_state.counters[i_name + "_max_ms"] = i_values.back() * 1e3;
  return median;
}

// The report and its floor in turns, in one run: each timed write, the
// report's or the floor's, comes right after an untimed write of the same
// size (the floor's writer, removed again), so that both meet the
// kernel's page cache in the same state; the pairs alternate which goes
// first, so that a drift of the machine weighs on both alike. Counters:
// the minimum, median and maximum wall times of each, the processor's
// time in the report's own code (user) and in the kernel for each
// (system), and the floor's share: the floor's median over the report's.
void W1SideBySide(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  constexpr int kPairs = 5;
  const std::string path = BenchFile("w1-side", 0), warmUpPath = BenchFile("w1-side-warm-up", 0);
  const std::int64_t size = WriteW1(path, rows);
  std::remove(path.c_str());
  auto warmUp = [&] { return WriteFloor(warmUpPath, size) && std::remove(warmUpPath.c_str()) == 0; };
  std::vector<double> report, floor, reportUser, reportSystem, floorSystem;
  bool ok = size > 0 && warmUp();
  for ([[maybe_unused]] auto _ : io_state) {
    for (int pair = 0; ok && pair < 2 * kPairs; ++pair) {
      const bool timeReport = (pair % 2 == 0) == (pair / 2 % 2 == 0);
      ok = warmUp();
      const Seconds took =
          Time([&] { ok = ok && (timeReport ? WriteW1(path, rows) == size : WriteFloor(path, size)); });
      ok = ok && std::remove(path.c_str()) == 0;
      (timeReport ? report : floor).push_back(took.wall);
      (timeReport ? reportSystem : floorSystem).push_back(took.system);
      if (timeReport) reportUser.push_back(took.user);
    }
  }
  if (!ok) {
    io_state.SkipWithError("the report or the floor's file could not be written");
    return;
  }
  const double reportMedian = SetSpread(io_state, "report", report);
  const double floorMedian = SetSpread(io_state, "floor", floor);
  SetSpread(io_state, "report_user", reportUser);
  SetSpread(io_state, "report_system", reportSystem);
  SetSpread(io_state, "floor_system", floorSystem);
  io_state.counters["floor_share"] = floorMedian / reportMedian;
  io_state.counters["report_MB_per_s"] = static_cast<double>(size) / reportMedian / 1e6;
  io_state.counters["report_Mcells_per_s"] = rows * 10.0 / reportMedian / 1e6;
}

void W1ReportWithoutDisk(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  const auto previous = ZORXMLPPSeams::SetOutputOpener([](const ZORUnicodeString&, ZORIXMLPPOutput_var& o_output) {
    o_output = ZORNew<DiscardOutput>();
    return S_OK;
  });
  DiscardOutput::written = 0;
  const std::string path =
      std::string(ZORView(ZORGetTempDirectory())) + "/zorkiv-bench-w1-discarded-" + std::to_string(::getpid()) + ".xml";
  for ([[maybe_unused]] auto _ : io_state) {
    ZORIKivUIReportDataProvider_var provider(ZORNew<W1Provider>(rows).get());
    // The bytes go to the discarding output; the file put in place is empty.
    benchmark::DoNotOptimize(ZORKivXMLReporter::Report(ZORUnicodeString(path), kW1Theme, provider));
  }
  std::remove(path.c_str());
  ZORXMLPPSeams::SetOutputOpener(previous);
  io_state.SetBytesProcessed(DiscardOutput::written);
  io_state.SetItemsProcessed(io_state.iterations() * static_cast<std::int64_t>(rows) * 10);
}
BENCHMARK(W1ReportWithoutDisk)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Side by side, report and floor, at three sizes: growth and the share of
// the disk's pace that the report reaches.
BENCHMARK(W1Report)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(W1Floor)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(W1SideBySide)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
