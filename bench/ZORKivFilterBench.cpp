// Column filter workload W2: gathering a column's distinct values, filtering
// on one and two columns, clearing, and the popup's text filter, on flat
// models of R rows built once per size outside the timed loops; each beside
// the plain floor of the same work (ZORKivFilterFloor), in the same program.
//
// Memory per row is counted apart from the timed loops: what the model
// holds once built ("model_bytes_per_row"), the most that one run of the
// operation holds beyond it ("peak_bytes_per_row", the model included) and
// the blocks that run allocates ("allocations_per_row"), each for its own
// benchmark.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "ZORDelayedDestruction.h"
#include "ZORDialogUser.h"
#include "ZORKivBenchHeap.h"
#include "ZORKivFilterFloor.h"
#include "ZORKivGridViewColumnFilterPopupContent.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORStringViews.h"
#include "ZORVidEditor.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlStandin.h"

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
using FloorValues = std::vector<ZORKivFilterFloor::Value>;

FloorValues FloorValuesOf(const Descriptors& i_values) {
  FloorValues values;
  for (const auto& value : i_values)
    values.push_back({value.icon.ConvertToChar(), value.text.ConvertToChar(), value.checkState});
  return values;
}

// Type keeps T0..T9 with the icon red.png, Status keeps 0..4.
void Choose(Descriptors& io_typeValues, Descriptors& io_statusValues) {
  for (auto& value : io_typeValues) {
    int number = -1;
    value.text.SubString(1, 2).ConvertToNum(&number);
    value.checkState = (number >= 0 && number <= 9 && value.icon == ZORUnicodeString("red.png")) ? 1 : 0;
  }
  for (auto& value : io_statusValues) {
    int number = -1;
    value.text.ConvertToNum(&number);
    value.checkState = number <= 4 ? 1 : 0;
  }
}

struct W2Model {
  explicit W2Model(int i_rows) : rows(i_rows) {
    {
      ZORKivBenchHeap::Count heap;
      ZORVidMdlStandin::Reserve(*list, i_rows);
      for (int r = 1; r <= i_rows; ++r) list->Append(ZORNew<W2Row>(r));
      list->Update(ZORVidMdlIndex());
      proxy->SetSourceModel(list);
      // The first reads make what the rows keep for their introspection.
      proxy->GetFilterInfoForColumn("Type", typeValues);
      proxy->GetFilterInfoForColumn("Status", statusValues);
      modelBytes = heap.Held();
    }
    typeAll = typeValues;
    statusAll = statusValues;
    Choose(typeValues, statusValues);
    {
      ZORKivBenchHeap::Count heap;
      floor = std::make_unique<ZORKivFilterFloor::Grid>(ZORKivFilterFloor::MakeRows(i_rows));
      floorBytes = heap.Held();
    }
    floorType = FloorValuesOf(typeValues);
    floorStatus = FloorValuesOf(statusValues);
    floorTypeAll = FloorValuesOf(typeAll);
    floorStatusAll = FloorValuesOf(statusAll);
  }
  int rows;
  ZORVidMdlStandardList_var list = ZORNew<ZORVidMdlStandardList>();
  ZORKivTreeSortFilterProxy_var proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  Descriptors typeValues, statusValues, typeAll, statusAll;
  std::unique_ptr<ZORKivFilterFloor::Grid> floor;
  FloorValues floorType, floorStatus, floorTypeAll, floorStatusAll;
  double modelBytes = 0.0;
  double floorBytes = 0.0;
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

// What one run of an operation takes from the heap beyond what is there
// before it: its peak, and the blocks it allocates.
struct HeapUse {
  double peak = 0.0;
  double allocations = 0.0;
};

// One operation run with the heap counted, before the timed loop.
template <class Operation>
HeapUse HeapUseOf(Operation&& i_operation) {
  ZORKivBenchHeap::Count heap;
  i_operation();
  return {heap.Peak(), heap.Allocations()};
}

void Report(benchmark::State& io_state, int i_rows, double i_modelBytes, HeapUse i_use, int i_shown) {
  io_state.SetItemsProcessed(io_state.iterations() * i_rows);
  io_state.counters["model_bytes_per_row"] = i_modelBytes / i_rows;
  io_state.counters["peak_bytes_per_row"] = (i_modelBytes + i_use.peak) / i_rows;
  io_state.counters["allocations_per_row"] = i_use.allocations / i_rows;
  io_state.counters["rows_shown"] = i_shown;
}

int Shown(W2Model& i_model, bool i_floor) {
  if (i_floor) return static_cast<int>(i_model.floor->Visible().size());
  return i_model.proxy->GetRowCount(i_model.proxy->GetRoot());
}

// Runs one operation of the library or of the floor, timed and counted.
template <class Library, class Floor>
void Run(benchmark::State& io_state, bool i_floor, Library&& i_library, Floor&& i_floorOperation) {
  const int rows = static_cast<int>(io_state.range(0));
  W2Model& model = ModelOf(rows);
  const HeapUse use = i_floor ? HeapUseOf([&] { i_floorOperation(model); }) : HeapUseOf([&] { i_library(model); });
  for ([[maybe_unused]] auto _ : io_state) {
    if (i_floor)
      i_floorOperation(model);
    else
      i_library(model);
  }
  Report(io_state, rows, i_floor ? model.floorBytes : model.modelBytes, use, Shown(model, i_floor));
}

void W2Gather(benchmark::State& io_state, bool i_floor) {
  Descriptors values;
  FloorValues floorValues;
  Run(
      io_state, i_floor,
      [&](W2Model& io_model) {
        io_model.proxy->GetFilterInfoForColumn("Type", values);
        benchmark::DoNotOptimize(values.Size());
      },
      [&](W2Model& io_model) {
        io_model.floor->Gather(false, floorValues);
        benchmark::DoNotOptimize(floorValues.size());
      });
  io_state.counters["distinct_values"] = i_floor ? static_cast<double>(floorValues.size()) : values.Size();
}

void W2FilterOne(benchmark::State& io_state, bool i_floor) {
  W2Model& model = ModelOf(static_cast<int>(io_state.range(0)));
  model.proxy->ApplyFilterForColumn("Status", model.statusAll);
  model.floor->Apply(true, model.floorStatusAll);
  Run(
      io_state, i_floor, [](W2Model& io_model) { io_model.proxy->ApplyFilterForColumn("Type", io_model.typeValues); },
      [](W2Model& io_model) { io_model.floor->Apply(false, io_model.floorType); });
}

void W2FilterTwo(benchmark::State& io_state, bool i_floor) {
  W2Model& model = ModelOf(static_cast<int>(io_state.range(0)));
  model.proxy->ApplyFilterForColumn("Type", model.typeValues);
  model.floor->Apply(false, model.floorType);
  Run(
      io_state, i_floor,
      [](W2Model& io_model) { io_model.proxy->ApplyFilterForColumn("Status", io_model.statusValues); },
      [](W2Model& io_model) { io_model.floor->Apply(true, io_model.floorStatus); });
}

// Both columns back to all checked: two re-filters, the application's two
// calls, from both columns filtered (set up untimed).
void W2Clear(benchmark::State& io_state, bool i_floor) {
  const int rows = static_cast<int>(io_state.range(0));
  W2Model& model = ModelOf(rows);
  auto filterBoth = [&] {
    model.proxy->ApplyFilterForColumn("Type", model.typeValues);
    model.proxy->ApplyFilterForColumn("Status", model.statusValues);
    model.floor->Apply(false, model.floorType);
    model.floor->Apply(true, model.floorStatus);
  };
  auto clear = [&] {
    if (i_floor) {
      model.floor->Apply(false, model.floorTypeAll);
      model.floor->Apply(true, model.floorStatusAll);
      return;
    }
    model.proxy->ApplyFilterForColumn("Type", model.typeAll);
    model.proxy->ApplyFilterForColumn("Status", model.statusAll);
  };
  filterBoth();
  const HeapUse use = HeapUseOf(clear);
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    filterBoth();
    io_state.ResumeTiming();
    clear();
  }
  Report(io_state, rows, i_floor ? model.floorBytes : model.modelBytes, use, Shown(model, i_floor));
}

// A popup filled with R distinct names; the user types "row12", the list
// shows the matching names and exactly those stay checked. R = 100,000 is
// the workload's; 10,000 shows how the time grows with the rows. Bytes per row:
// the heap that the popup holds once filled (its rows, models and mapping,
// the caller's list of names excluded), divided by the rows.
void W2PopupText(benchmark::State& io_state, bool i_floor) {
  const int rows = static_cast<int>(io_state.range(0));
  if (i_floor) {
    double held = 0.0;
    std::unique_ptr<ZORKivFilterFloor::Popup> popup;
    {
      ZORKivBenchHeap::Count heap;
      popup = std::make_unique<ZORKivFilterFloor::Popup>(rows);
      held = heap.Held();
    }
    const HeapUse use = HeapUseOf([&] { popup->Type("row12"); });
    for ([[maybe_unused]] auto _ : io_state) {
      io_state.PauseTiming();
      popup->Type("");
      io_state.ResumeTiming();
      popup->Type("row12");
    }
    Report(io_state, rows, held, use, popup->Shown());
    io_state.counters["popup_bytes_per_row"] = held / rows;
    return;
  }
  Descriptors names;
  names.Reserve(rows);
  for (int r = 1; r <= rows; ++r) names.Emplace("Name", "", ZORFromUtf8("row" + std::to_string(r)), 1);
  ZORVar<ZORKivGridViewColumnFilterPopupContent> popup;
  ZORVidEditor* editor = nullptr;
  double held = 0.0;
  {
    ZORKivBenchHeap::Count heap;
    popup = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
    popup->InitFilterPopupRowItems(names);
    editor = ZORSysDynamicCast<ZORVidEditor>(popup->TryRetrieveSypNamedObject("FilterPopupFilterEditor"));
    held = heap.Held();
  }
  if (!editor) {
    io_state.SkipWithError("the popup's template has no filter field");
    return;
  }
  const HeapUse use = HeapUseOf([&] { ZORDialogUser::Type(*editor, "row12"); });
  for ([[maybe_unused]] auto _ : io_state) {
    io_state.PauseTiming();
    ZORDialogUser::Type(*editor, "");
    io_state.ResumeTiming();
    ZORDialogUser::Type(*editor, "row12");
  }
  Report(io_state, rows, held, use, popup->GetSourceModel()->GetRowCount(ZORVidMdlIndex()));
  io_state.counters["popup_bytes_per_row"] = held / rows;
  popup = nullptr;
  ZORDelayedDestruction::Flush();
}

// Filling a popup with R distinct names, as the application does when the
// user opens it (the names are made once, outside the timed loop).
void W2PopupFill(benchmark::State& io_state, bool i_floor) {
  const int rows = static_cast<int>(io_state.range(0));
  Descriptors names;
  names.Reserve(rows);
  for (int r = 1; r <= rows; ++r) names.Emplace("Name", "", ("row" + std::to_string(r)).c_str(), 1);
  for ([[maybe_unused]] auto _ : io_state) {
    if (i_floor) {
      ZORKivFilterFloor::Popup popup(rows);
      benchmark::DoNotOptimize(popup.Shown());
      continue;
    }
    io_state.PauseTiming();
    auto popup = ZORNew<ZORKivGridViewColumnFilterPopupContent>();
    io_state.ResumeTiming();
    popup->InitFilterPopupRowItems(names);
    io_state.PauseTiming();
    popup = nullptr;
    ZORDelayedDestruction::Flush();
    io_state.ResumeTiming();
  }
  io_state.SetItemsProcessed(io_state.iterations() * rows);
}

}  // namespace

BENCHMARK_CAPTURE(W2PopupFill, library, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2PopupFill, floor, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2PopupText, library, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2PopupText, floor, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2Gather, library, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2Gather, floor, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2FilterOne, library, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2FilterOne, floor, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2FilterTwo, library, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2FilterTwo, floor, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2Clear, library, false)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(W2Clear, floor, true)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
