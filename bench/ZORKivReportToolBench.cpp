// zorkiv-report on workload W1 written as a CSV file (R rows, the ten
// columns, column 3 of every tenth row on two lines, column 5 of every
// 13th row with text to escape, a selection column "Sel" marking every
// fifth row), run as a process: wall time and the process's peak resident
// memory. The rows are streamed, so the memory grows only by the index of
// row starts that the tool's first pass keeps (8 bytes a row: about 8.4 MiB
// at 100,000 rows, 17 MiB at 1,000,000). Also a cell of 80,000 lines,
// through the tool and through ZORKivXMLReporter::Report, whose cost grows
// with the cell's length only. Every run writes a new file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORKivXMLReporter.h"
#include "ZORProcess.h"
#include "ZORStringViews.h"
#include "ZORToolProcess.h"

namespace {

constexpr const char* kWords[] = {"cable", "harness", "connector", "splice", "terminal", "wire", "bundle", "segment"};

std::string BenchPath(const std::string& i_name) {
  return std::string(ZORView(ZORGetTempDirectory())) + "/zorkiv-bench-" + std::to_string(::getpid()) + "-" + i_name;
}

// W1 as CSV; gives its size in bytes.
std::uintmax_t WriteW1Csv(const std::string& i_path, int i_rows) {
  std::ofstream out(i_path, std::ios::binary);
  for (int column = 1; column <= 10; ++column) out << "Col" << column << ",";
  out << "Sel\n";
  std::string row;
  for (int r = 1; r <= i_rows; ++r) {
    row.clear();
    const std::string number = std::to_string(r);
    for (int c = 1; c <= 10; ++c) {
      if (c == 5 && r % 13 == 0) {
        row.append("\"A&B <").append(number).append("> \"\"q\"\"\",");
        continue;
      }
      const bool twoLines = c == 3 && r % 10 == 0;
      if (twoLines) row += '"';
      row.append("r").append(number).append("c").append(std::to_string(c)).append(" ").append(kWords[(7 * r + c) % 8]);
      if (twoLines) row.append("\nsecond line of r").append(number).append("\"");
      row += ',';
    }
    row += r % 5 == 0 ? "x\n" : "\n";
    out << row;
  }
  out.close();
  return std::filesystem::file_size(i_path);
}

struct ToolRun {
  bool ok = false;
  double peakMiB = 0;
};

ToolRun RunTool(const std::vector<std::string>& i_arguments) {
  // Standard error, where the long-cell warning goes, is dropped too.
  const pid_t pid = ZORStartToolProcess(ZORKIV_REPORT_TOOL, i_arguments, "/dev/null");
  if (pid < 0) return {};
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return {};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void ToolW1(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  const std::string input = BenchPath("w1.csv"), output = BenchPath("w1.xml");
  const std::uintmax_t inputBytes = WriteW1Csv(input, rows);
  ToolRun run;
  std::uintmax_t outputBytes = 0;
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    std::remove(output.c_str());
    io_state.ResumeTiming();
    run =
        RunTool({"-o", output, "--theme", "alternate,selected", "--hidden", "Col4", "--selected-column", "Sel", input});
    if (!run.ok) {
      io_state.SkipWithError("zorkiv-report failed");
      break;
    }
    io_state.PauseTiming();
    outputBytes = std::filesystem::file_size(output);
    io_state.ResumeTiming();
  }
  std::remove(input.c_str());
  std::remove(output.c_str());
  io_state.counters["input_MB"] = static_cast<double>(inputBytes) / 1e6;
  io_state.counters["output_MB"] = static_cast<double>(outputBytes) / 1e6;
  io_state.counters["peak_rss_MiB"] = run.peakMiB;
  io_state.SetItemsProcessed(io_state.iterations() * static_cast<std::int64_t>(rows) * 10);
}
BENCHMARK(ToolW1)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

std::string LinesOfCell(int i_lines, const std::string& i_separator) {
  std::string text;
  for (int line = 1; line <= i_lines; ++line) {
    if (line > 1) text.append(i_separator);
    text.append("line ").append(std::to_string(line));
  }
  return text;
}

void ToolManyLineCell(benchmark::State& io_state) {
  const int lines = static_cast<int>(io_state.range(0));
  const std::string input = BenchPath("lines.csv"), output = BenchPath("lines.xml");
  std::ofstream(input, std::ios::binary) << "Id,Cores\n1,\"" << LinesOfCell(lines, "\n") << "\"\n";
  ToolRun run;
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    std::remove(output.c_str());  // a new file each run
    io_state.ResumeTiming();
    run = RunTool({"-o", output, input});
    if (!run.ok) io_state.SkipWithError("zorkiv-report failed");
  }
  std::remove(input.c_str());
  std::remove(output.c_str());
  io_state.counters["peak_rss_MiB"] = run.peakMiB;
}
BENCHMARK(ToolManyLineCell)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->UseRealTime();

class OneCellProvider : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(OneCellProvider)
 public:
  OneCellProvider() = default;
  explicit OneCellProvider(std::string i_text) : _text(std::move(i_text)) {}
  HRESULT GetSheetName(ZORUnicodeString& o_name) override {
    ZORAssignUtf8(o_name, "lines");
    return S_OK;
  }
  int GetNbColumns() override { return 2; }
  int GetNbRows() override { return 1; }
  HRESULT GetColumnProperties(int, ZORUnicodeString& o_title, int&, unsigned char&) override {
    o_title = ZORUnicodeString("Cell");
    return S_OK;
  }
  HRESULT GetCellValue(int, int i_column, ZORUnicodeString& o_text) override {
    ZORAssignUtf8(o_text, i_column == 2 ? std::string_view(_text) : std::string_view("1"));
    return S_OK;
  }

 private:
  std::string _text;
};
ZOR_IMPLEMENT_CLASS(OneCellProvider, ZORAKivUIReportDataProvider, "ZORNull")

void ReportManyLineCell(benchmark::State& io_state) {
  const std::string text = LinesOfCell(static_cast<int>(io_state.range(0)), std::string(ZORKivReportLineSeparator));
  const std::string output = BenchPath("cell.xml");
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    std::remove(output.c_str());  // a new file each run
    io_state.ResumeTiming();
    ZORIKivUIReportDataProvider_var provider(ZORNew<OneCellProvider>(text).get());
    if (FAILED(ZORKivXMLReporter::Report(ZORUnicodeString(output), 0, provider)))
      io_state.SkipWithError("the report could not be written");
  }
  std::remove(output.c_str());
  io_state.SetItemsProcessed(io_state.iterations() * io_state.range(0));
}
BENCHMARK(ReportManyLineCell)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
