// Column filter workload W2: gathering a column's distinct values, filtering
// on one and two columns, clearing, on flat models of R rows built once per
// size outside the timed loops.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORStringViews.h"
#include "ZORVidEditor.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlStandin.h"

// Heap bytes in use, counted by every allocation of the program (the
// libraries' included), so that a benchmark can tell what a structure holds
// rather than what the process ever touched.
namespace {
std::size_t liveHeapBytes = 0;
}  // namespace

void* operator new(std::size_t i_size) {
  void* block = std::malloc(i_size ? i_size : 1);
  if (!block) throw std::bad_alloc();
  liveHeapBytes += malloc_usable_size(block);
  return block;
}
// The replacement pair itself hands malloc's blocks to free; the compiler,
// seeing through the inlined operator, would take that for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* i_block) noexcept {
  if (!i_block) return;
  liveHeapBytes -= malloc_usable_size(i_block);
  std::free(i_block);
}
void operator delete(void* i_block, std::size_t) noexcept { operator delete(i_block); }
#pragma GCC diagnostic pop

namespace {

// A row element as an application declares it: properties read by name.
class W2Row : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(W2Row)
 public:
  W2Row() = default;
  explicit W2Row(int i_r) : _status((i_r * 17) % 10) {
    _type = ZORFromUtf8("T" + std::to_string((i_r * 31) % 20));
    _typeIcon = i_r % 3 == 0 ? "red.png" : (i_r % 3 == 1 ? "green.png" : "");
    _name = ZORFromUtf8("row" + std::to_string(i_r));
  }
  const ZORUnicodeString& GetType() const { return _type; }
  const ZORUnicodeString& GetTypeIcon() const { return _typeIcon; }
  int GetStatus() const { return _status; }
  const ZORUnicodeString& GetStatusIcon() const { return _statusIcon; }
  const ZORUnicodeString& GetName() const { return _name; }

 private:
  ZORUnicodeString _type, _typeIcon, _statusIcon, _name;
  int _status = 0;
};
ZOR_IMPLEMENT_CLASS(W2Row, ZORBaseUnknown, "ZORNull")

void BuildW2Row(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Type", "ZORUnicodeString", true, &W2Row::GetType);
  io_builder.SetProperties_ZORUnicodeString("Type_Icon", "ZORUnicodeString", true, &W2Row::GetTypeIcon);
  io_builder.SetProperties_int("Status", "int", true, &W2Row::GetStatus);
  io_builder.SetProperties_ZORUnicodeString("Status_Icon", "ZORUnicodeString", true, &W2Row::GetStatusIcon);
  io_builder.SetProperties_ZORUnicodeString("Name", "ZORUnicodeString", true, &W2Row::GetName);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<W2Row>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(W2Row, BuildW2Row)

using Descriptors = ZORKivTreeSortFilterProxy::Descriptors;

struct W2Model {
  explicit W2Model(int i_rows) {
    ZORVidMdlStandin::Reserve(*list, i_rows);
    for (int r = 1; r <= i_rows; ++r) list->Append(ZORNew<W2Row>(r));
    list->Update(ZORVidMdlIndex());
    proxy->SetSourceModel(list);
    proxy->GetFilterInfoForColumn("Type", typeValues);
    proxy->GetFilterInfoForColumn("Status", statusValues);
    typeAll = typeValues;
    statusAll = statusValues;
    for (auto& value : typeValues) {
      int number = -1;
      value.text.SubString(1, 2).ConvertToNum(&number);
      value.checkState = (number >= 0 && number <= 9 && value.icon == ZORUnicodeString("red.png")) ? 1 : 0;
    }
    for (auto& value : statusValues) {
      int number = -1;
      value.text.ConvertToNum(&number);
      value.checkState = number <= 4 ? 1 : 0;
    }
  }
  ZORVidMdlStandardList_var list = ZORNew<ZORVidMdlStandardList>();
  ZORKivTreeSortFilterProxy_var proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  Descriptors typeValues, statusValues, typeAll, statusAll;
};

// One model per size, kept for the whole run: building it is not timed.
W2Model& ModelOf(int i_rows) {
  static std::map<int, std::unique_ptr<W2Model>> models;
  if (const auto found = models.find(i_rows); found != models.end()) return *found->second;
  models.clear();  // one size in memory at a time
  auto& model = models[i_rows];
  model = std::make_unique<W2Model>(i_rows);
  return *model;
}

// Resident bytes of the process now (not its peak).
double ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

void Report(benchmark::State& io_state, int i_rows, int i_shown) {
  io_state.SetItemsProcessed(io_state.iterations() * i_rows);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  io_state.counters["peak_bytes_per_row"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / i_rows;
  io_state.counters["rows_shown"] = i_shown;
}

int Shown(W2Model& i_model) { return i_model.proxy->GetRowCount(i_model.proxy->GetRoot()); }

void W2Gather(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  W2Model& model = ModelOf(rows);
  Descriptors values;
  for ([[maybe_unused]] auto _ : io_state) {
    model.proxy->GetFilterInfoForColumn("Type", values);
    benchmark::DoNotOptimize(values.Size());
  }
  io_state.counters["distinct_values"] = values.Size();
  Report(io_state, rows, Shown(model));
}

void W2FilterOne(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  W2Model& model = ModelOf(rows);
  model.proxy->ApplyFilterForColumn("Status", model.statusAll);
  for ([[maybe_unused]] auto _ : io_state) model.proxy->ApplyFilterForColumn("Type", model.typeValues);
  Report(io_state, rows, Shown(model));
}

void W2FilterTwo(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  W2Model& model = ModelOf(rows);
  model.proxy->ApplyFilterForColumn("Type", model.typeValues);
  for ([[maybe_unused]] auto _ : io_state) model.proxy->ApplyFilterForColumn("Status", model.statusValues);
  Report(io_state, rows, Shown(model));
}

// Both columns back to all checked: two re-filters, the application's two calls.
void W2Clear(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  W2Model& model = ModelOf(rows);
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    model.proxy->ApplyFilterForColumn("Type", model.typeValues);
    model.proxy->ApplyFilterForColumn("Status", model.statusValues);
    io_state.ResumeTiming();
    model.proxy->ApplyFilterForColumn("Type", model.typeAll);
    model.proxy->ApplyFilterForColumn("Status", model.statusAll);
  }
  Report(io_state, rows, Shown(model));
}

// A popup filled with R distinct names; the user types "row12", the list
// shows the matching names and exactly those stay checked. Bytes per row:
// the heap that the popup holds at the end (its rows, models and mapping,
// the caller's list of names excluded), divided by the rows; and the growth
// of the resident memory over the same span, which adds what the allocator
// spends around the blocks.
void W2PopupText(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  Descriptors names;
  names.Reserve(rows);
  for (int r = 1; r <= rows; ++r) names.Emplace("Name", "", ZORFromUtf8("row" + std::to_string(r)), 1);
  const std::size_t heapBefore = liveHeapBytes;
  malloc_trim(0);  // pages freed by an earlier run go back, so that the popup's own show
  const double residentBefore = ResidentBytes();
  auto popup = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
  popup->InitFilterPopupRowItems(names);
  auto* editor = ZORSysDynamicCast<ZORVidEditor>(popup->TryRetrieveSypNamedObject("FilterPopupFilterEditor"));
  if (!editor) {
    io_state.SkipWithError("the popup's template has no filter field");
    return;
  }
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    ZORDialogUser::Type(*editor, "");
    io_state.ResumeTiming();
    ZORDialogUser::Type(*editor, "row12");
  }
  Report(io_state, rows, popup->GetSourceModel()->GetRowCount(ZORVidMdlIndex()));
  io_state.counters["popup_bytes_per_row"] = static_cast<double>(liveHeapBytes - heapBefore) / rows;
  io_state.counters["popup_resident_bytes_per_row"] = (ResidentBytes() - residentBefore) / rows;
  popup = nullptr;
  ZORDelayedDestruction::Flush();
}

}  // namespace

BENCHMARK(W2PopupText)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(W2Gather)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(W2FilterOne)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(W2FilterTwo)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(W2Clear)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
