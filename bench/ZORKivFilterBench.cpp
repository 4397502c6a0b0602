// Column filter workload W2: gathering a column's distinct values, filtering
// on one and two columns, clearing, on flat models of R rows built once per
// size outside the timed loops.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <map>
#include <memory>
#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORVidEditor.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORVidMdlStandardList.h"

namespace {

// A row element as an application declares it: properties read by name.
class W2Row : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(W2Row)
 public:
  W2Row() = default;
  explicit W2Row(int i_r) : _status((i_r * 17) % 10) {
    _type = "T" + std::to_string((i_r * 31) % 20);
    _typeIcon = i_r % 3 == 0 ? "red.png" : (i_r % 3 == 1 ? "green.png" : "");
    _name = "row" + std::to_string(i_r);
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
    list->Reserve(i_rows);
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
// shows the matching names and exactly those stay checked.
void W2PopupText(benchmark::State& io_state) {
  const int rows = static_cast<int>(io_state.range(0));
  auto popup = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
  Descriptors names;
  names.Reserve(rows);
  for (int r = 1; r <= rows; ++r) names.Emplace("Name", "", "row" + std::to_string(r), 1);
  popup->InitFilterPopupRowItems(names);
  auto* editor = ZORSysDynamicCast<ZORVidEditor>(popup->TryRetrieveSypNamedObject("FilterPopupFilterEditor"));
  if (!editor) {
    io_state.SkipWithError("the popup's template has no filter field");
    return;
  }
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    editor->Type("");
    io_state.ResumeTiming();
    editor->Type("row12");
  }
  Report(io_state, rows, popup->GetSourceModel()->GetRowCount(ZORVidMdlIndex()));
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
