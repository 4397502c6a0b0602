// W1: a table report of R rows and 10 columns written through a provider
// by ZORKivXMLReporter::Report (provider calls, strings, writer, file).
// Bytes processed: the size of the workbook; items: the cells.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "ZORAKivUIReportDataProvider.h"
#include "ZORIXMLPPFactory.h"
#include "ZORKivXMLReporter.h"
#include "ZORProcess.h"

using namespace std::string_view_literals;

namespace {

constexpr std::string_view kWords[] = {"cable", "harness", "connector", "splice", "terminal", "wire", "bundle", "segment"};

class W1Provider : public ZORAKivUIReportDataProvider {
  ZOR_DECLARE_CLASS(W1Provider)
 public:
  explicit W1Provider(int i_rows = 0) : _rows(i_rows) {}

  HRESULT GetSheetName(ZORUnicodeString& o_name) override {
    o_name.Assign("W1");
    return S_OK;
  }
  int GetNbColumns() override { return 10; }
  int GetNbRows() override { return _rows; }
  HRESULT GetColumnProperties(int i_column, ZORUnicodeString& o_title, int& o_width, unsigned char& o_hidden) override {
    o_title.Assign("Col").AppendUtf8(std::to_string(i_column));
    o_width = 60 + 5 * i_column;
    o_hidden = i_column == 4 ? 1 : 0;
    return S_OK;
  }
  // Builds the text in a local buffer and hands it over in one piece, as
  // a table that keeps its own texts would; the digits of the current row
  // are formatted once per row.
  HRESULT GetCellValue(int i_row, int i_column, ZORUnicodeString& o_text) override {
    if (i_row != _row) {
      _row = i_row;
      _rowDigits = std::string_view(_rowText, static_cast<std::size_t>(std::to_chars(_rowText, _rowText + 12, i_row).ptr - _rowText));
    }
    char text[96];
    char* at = text;
    if (i_column == 5 && i_row % 13 == 0) {
      at = Put(Put(Put(at, "A&B <"sv), _rowDigits), "> \"q\""sv);
    } else {
      at = Put(Put(Put(at, "r"sv), _rowDigits), "c"sv);
      at = Put(Put(Put(at, kColumnDigits[i_column % 11]), " "sv), kWords[(7 * i_row + i_column) % 8]);
      if (i_column == 3 && i_row % 10 == 0) at = Put(Put(at, "-0$XLS$0-second line of r"sv), _rowDigits);
    }
    o_text.Assign(std::string_view(text, static_cast<std::size_t>(at - text)));
    return S_OK;
  }
  unsigned char IsRowSelected(int i_row) override { return i_row % 5 == 0 ? 1 : 0; }

 private:
  static char* Put(char* o_at, std::string_view i_text) {
    std::memcpy(o_at, i_text.data(), i_text.size());
    return o_at + i_text.size();
  }
  static constexpr std::string_view kColumnDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
  int _rows;
  int _row = 0;
  char _rowText[16] = {};
  std::string_view _rowDigits;
};
ZOR_IMPLEMENT_CLASS(W1Provider, ZORAKivUIReportDataProvider, "ZORNull")

// Counts the bytes and drops them: the same report without the file
// system, to tell the writer's share from the kernel's.
class DiscardOutput : public ZORIXMLPPOutput {
  ZOR_DECLARE_CLASS(DiscardOutput)
 public:
  HRESULT Write(const char*, std::size_t i_count) override {
    written += static_cast<std::int64_t>(i_count);
    return S_OK;
  }
  HRESULT Close() override { return S_OK; }
  static inline std::int64_t written = 0;
};
ZOR_IMPLEMENT_CLASS(DiscardOutput, ZORIXMLPPOutput, "ZORNull")

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void W1Report(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  const std::string path = std::string(ZORGetTempDirectory().View()) + "/zorkiv-bench-w1-" +
                           std::to_string(::getpid()) + ".xml";
  std::int64_t bytes = 0;
  for (auto _ : io_state) {
    io_state.PauseTiming();
    std::remove(path.c_str());  // a new file each run: overwriting would drop its pages inside the timing
    ZORIKivUIReportDataProvider_var provider(ZORNew<W1Provider>(rows).get());
    io_state.ResumeTiming();
    if (FAILED(ZORKivXMLReporter::Report(ZORUnicodeString(path), 2u | 4u, provider))) {
      io_state.SkipWithError("the report could not be written");
      break;
    }
    io_state.PauseTiming();
    bytes += static_cast<std::int64_t>(std::filesystem::file_size(path));
    io_state.ResumeTiming();
  }
  std::remove(path.c_str());
  io_state.SetBytesProcessed(bytes);
  io_state.SetItemsProcessed(io_state.iterations() * static_cast<std::int64_t>(rows) * 10);
  io_state.counters["peak_rss_MiB"] = PeakResidentMiB();
}
void W1ReportWithoutDisk(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  const auto previous = ZORXMLPPSeams::SetOutputOpener([](const ZORUnicodeString&, ZORIXMLPPOutput_var& o_output) {
    o_output = ZORNew<DiscardOutput>();
    return S_OK;
  });
  DiscardOutput::written = 0;
  for (auto _ : io_state) {
    ZORIKivUIReportDataProvider_var provider(ZORNew<W1Provider>(rows).get());
    // The rename at the end fails (no file was made); the writing is what counts here.
    benchmark::DoNotOptimize(ZORKivXMLReporter::Report("/nonexistent/w1.xml", 2u | 4u, provider));
  }
  ZORXMLPPSeams::SetOutputOpener(previous);
  io_state.SetBytesProcessed(DiscardOutput::written);
  io_state.SetItemsProcessed(io_state.iterations() * static_cast<std::int64_t>(rows) * 10);
}
BENCHMARK(W1ReportWithoutDisk)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK(W1Report)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
