// Cost of the dialog toolkit's resource work: building a template of
// twenty bound parts from its style file, and one catalogue look-up.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "ZORCheckLog.h"
#include "ZORDelayedDestruction.h"
#include "ZORMsgCatalog.h"
#include "ZORVidCtl.h"

namespace {
void UseBenchResources() { setenv("ZOR_RESOURCE_PATH", ZOR_BENCH_STYLE_DIR, 1); }

void BM_BuildTemplateOfTwentyParts(benchmark::State& io_state) {
  UseBenchResources();
  auto panel = ZORNew<ZORVidCtl>(nullptr, "panel");
  panel->SetCustomStyle("ZORBenchPanel.sypstyle", "Default");
  if (panel->GetChildCount() != 20 || !ZORCheckLog::Entries().empty()) io_state.SkipWithError("template not built");
  for ([[maybe_unused]] auto _ : io_state) {
    panel->BuildTemplate();
    ZORDelayedDestruction::Flush();
  }
  io_state.SetItemsProcessed(io_state.iterations() * 20);
}
BENCHMARK(BM_BuildTemplateOfTwentyParts);

void BM_BoundPropertyAnnouncedToTwentyParts(benchmark::State& io_state) {
  UseBenchResources();
  auto panel = ZORNew<ZORVidCtl>(nullptr, "panel");
  panel->SetCustomStyle("ZORBenchPanel.sypstyle", "Default");
  int round = 0;
  for ([[maybe_unused]] auto _ : io_state) panel->SetShortHelp((round++ % 2) ? "odd" : "even");
  io_state.SetItemsProcessed(io_state.iterations() * 20);
  ZORDelayedDestruction::Flush();
}
BENCHMARK(BM_BoundPropertyAnnouncedToTwentyParts);

// A hit: the library's catalogue, found where the stand-in finds the
// shipped resources; a miss (no catalogue found) is refused, not timed.
void BM_CatalogueLookUp(benchmark::State& io_state) {
  unsetenv("ZOR_RESOURCE_PATH");
  if (ZORMsgCatalog::BuildMessage("ZORKivPointOnCurveLengthEditor", "LabelRatio") != ZORUnicodeString("Ratio: ")) {
    io_state.SkipWithError("the library's catalogue was not found: this would time a miss");
    return;
  }
  for ([[maybe_unused]] auto _ : io_state)
    benchmark::DoNotOptimize(ZORMsgCatalog::BuildMessage("ZORKivPointOnCurveLengthEditor", "LabelRatio"));
}
BENCHMARK(BM_CatalogueLookUp);
}  // namespace

BENCHMARK_MAIN();
