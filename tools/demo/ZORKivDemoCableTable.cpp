/*
 * Builds a repeatable table of cables and offers it both as plain records and as a two-level tree
 * seen through a proxy. Construction runs in a fixed order: the records are generated, the tree is
 * filled from them, and then the proxy is attached. The reading methods walk the proxy, so they
 * follow what it shows and not the full list.
 */
#include "ZORKivDemoCableTable.h"

#include <cstdint>
#include <cstdio>

#include "ZORICkeParm.h"
#include "ZORIParmDictionary.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlock.h"
#include "ZORStringViews.h"

namespace {

constexpr int kCablesPerHarness = 80;

// A fixed sequence (a linear congruential generator), the same on every
// platform, unlike the standard library's distributions.
class Sequence {
 public:
  unsigned Next(unsigned i_bound) {
    // The product is meant to wrap at 64 bits, which is well defined for unsigned types.
    _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The low bits of such a generator repeat after short periods, so the upper 31 are used.
    // i_bound must not be zero.
    return static_cast<unsigned>((_state >> 33) % i_bound);
  }

 private:
  // A different start value, or an extra draw anywhere in the generation, changes the cables that
  // follow.
  std::uint64_t _state = 20240131;
};

template <std::size_t N>
const char* Pick(Sequence& io_sequence, const char* const (&i_choices)[N]) {
  return i_choices[io_sequence.Next(N)];
}

std::string Device(Sequence& io_sequence) {
  static const char* const kinds[] = {"Motor M", "Pump P", "Valve Y", "Sensor B", "Lamp H", "Socket S"};
  // The highest number for each kind, in the order of kinds: a pump runs from "Pump P1" to "Pump
  // P4". Both arrays and the bound 6 below must change together.
  static const unsigned counts[] = {12, 4, 8, 10, 6, 6};
  const unsigned kind = io_sequence.Next(6);
  return kinds[kind] + std::to_string(1 + io_sequence.Next(counts[kind]));
}

ZORBaseUnknown_var Text(const std::string& i_text) {
  return ZORBoxingOfZORUnicodeString::Box(ZORUnicodeString(i_text));
}

}  // namespace

ZORKivDemoCableTable::ZORKivDemoCableTable()
    : _model(ZORNew<ZORVidMdlTree>()), _proxy(ZORNew<ZORKivTreeSortFilterProxy>()) {
  _Generate();
  _Fill();
  _proxy->SetSourceModel(_model.get());
}

const std::vector<ZORKivDemoColumn>& ZORKivDemoCableTable::Columns() {
  // Built on the first call and kept until the program ends, so pointers from FindColumn stay
  // valid.
  static const std::vector<ZORKivDemoColumn> columns = {{"Id", "Cable", 44},
                                                        {"Cores", "Cores", 40},
                                                        {"From", "From", 96},
                                                        {"To", "To", 76},
                                                        {"Section", "Section (mm\xC2\xB2)", 80},
                                                        {"Length", "Length", 60},
                                                        {"Status", "Status", 64}};
  return columns;
}

const ZORKivDemoColumn* ZORKivDemoCableTable::FindColumn(const std::string& i_id) {
  for (const auto& column : Columns())
    if (i_id == column.id) return &column;
  return nullptr;
}

// Appends 80 cables for each of the 4 harnesses, 320 in all, harness by harness; _Fill relies on
// that grouping.
void ZORKivDemoCableTable::_Generate() {
  static const char* const origins[] = {"Main panel X1", "Sub panel X2", "Sub panel X3",
                                        "Field box J1",  "Field box J2", "PLC cabinet A1"};
  static const char* const statuses[] = {"designed", "routed", "pulled", "tested"};
  static const int cores[] = {2, 3, 4, 5, 7};
  static const double sections[] = {0.5, 0.75, 1.5, 2.5, 4.0, 6.0};
  Sequence sequence;
  for (int harness = 1; harness <= _harnesses; ++harness) {
    for (int n = 0; n < kCablesPerHarness; ++n) {
      ZORKivDemoCable cable;
      char id[16];
      // The size is taken before the cable is added, so ids start at W001. They run on across
      // harnesses, and the second one begins at W081.
      std::snprintf(id, sizeof id, "W%03d", static_cast<int>(_cables.size()) + 1);
      cable.id = id;
      cable.cores = cores[sequence.Next(5)];
      cable.from = Pick(sequence, origins);
      // Device draws twice, for the kind and then the number. It stands in its own statement, so
      // its place in the sequence is fixed.
      cable.to = Device(sequence);
      cable.section = sections[sequence.Next(6)];
      // Tenths from 0 to 1199 give lengths from 1.0 to 120.9.
      cable.length = 1.0 + sequence.Next(1200) / 10.0;
      cable.status = Pick(sequence, statuses);
      cable.harness = harness;
      _cables.push_back(std::move(cable));
    }
  }
}

// Gives cables and harnesses separate factories, so each sort of record has its own set of
// properties. ShownCables depends on harness records having no "Id".
void ZORKivDemoCableTable::_Fill() {
  auto factory = ZORNew<ZORSYPDataBlockFactory>();
  factory->AddProperty("Id", "ZORUnicodeString", 0, Text(""));
  factory->AddProperty("Cores", "int", 0, ZORBoxingOfint::Box(0));
  factory->AddProperty("From", "ZORUnicodeString", 0, Text(""));
  factory->AddProperty("To", "ZORUnicodeString", 0, Text(""));
  factory->AddProperty("Section", "double", 0, ZORBoxingOfdouble::Box(0.0));
  factory->AddProperty("Length", "ZORICkeParm", 0, nullptr);
  factory->AddProperty("Status", "ZORUnicodeString", 0, Text(""));
  // Follows Columns(), so a new column gets its icon property here, while its value property must
  // be added by hand above and set in the loop below.
  for (const auto& column : Columns())
    factory->AddProperty((std::string(column.id) + "_Icon").c_str(), "ZORUnicodeString", 0, Text(""));
  auto harnessFactory = ZORNew<ZORSYPDataBlockFactory>();
  harnessFactory->AddProperty("Harness", "ZORUnicodeString", 0, Text(""));

  ZORVidMdlIndex harnessIndex;
  // Harness numbers start at 1, so 0 makes the first cable open a harness row.
  int harness = 0;
  for (const auto& cable : _cables) {
    // A change of number opens a new parent row. Cables out of harness order would produce a
    // second row for the same harness.
    if (cable.harness != harness) {
      harness = cable.harness;
      auto row = harnessFactory->CreateDataBlock();
      row->SetProperty("Harness", Text("Harness H" + std::to_string(harness)));
      harnessIndex = _model->AppendRow(_model->GetRoot(), row.get());
    }
    auto row = factory->CreateDataBlock();
    row->SetProperty("Id", Text(cable.id));
    row->SetProperty("Cores", ZORBoxingOfint::Box(cable.cores));
    row->SetProperty("From", Text(cable.from));
    row->SetProperty("To", Text(cable.to));
    row->SetProperty("Section", ZORBoxingOfdouble::Box(cable.section));
    // The parameter is named after its cable, as in "W001.Length", so names differ from row to
    // row.
    ZORICkeParm_var length =
        ZORParmDictionary::GetVolatileFactory()->CreateLength(ZORFromUtf8(cable.id + ".Length"), cable.length);
    row->SetProperty("Length", length.get());
    row->SetProperty("Status", Text(cable.status));
    _model->AppendRow(harnessIndex, row.get());
  }
}

namespace {
// Visits each row before its children and adds to the same counter and list at every depth. A null
// o_cables means that rows are just counted.
void Walk(const ZORIVidMdl& i_model, const ZORVidMdlIndex& i_parent, int& io_rows,
          std::vector<ZORISYPIntrospectable_var>* o_cables) {
  for (int row = 0; row < i_model.GetRowCount(i_parent); ++row) {
    const ZORVidMdlIndex index = i_model.CreateIndex(row, 0, i_parent);
    ++io_rows;
    ZORISYPIntrospectable_var element(i_model.GetElement(index).get());
    // The "Id" property tells a cable row from a harness row.
    if (o_cables && element && element->GetProperty("Id")) o_cables->push_back(element);
    Walk(i_model, index, io_rows, o_cables);
  }
}
}  // namespace

// Walks the proxy afresh on each call, so the list is a snapshot that a later sort or filter does
// not update.
std::vector<ZORISYPIntrospectable_var> ZORKivDemoCableTable::ShownCables() const {
  std::vector<ZORISYPIntrospectable_var> cables;
  int rows = 0;
  Walk(*_proxy, _proxy->GetRoot(), rows, &cables);
  return cables;
}

int ZORKivDemoCableTable::ShownRowCount() const {
  int rows = 0;
  Walk(*_proxy, _proxy->GetRoot(), rows, nullptr);
  return rows;
}

// Tries each type in turn, and the first that unboxes decides the text. A null row, or a value of
// none of these types, gives an empty string.
std::string ZORKivDemoCableTable::CellText(ZORISYPIntrospectable* i_row, const char* i_columnId) {
  if (!i_row) return std::string();
  const ZORBaseUnknown_var value = i_row->GetProperty(i_columnId);
  ZORUnicodeString text;
  if (SUCCEEDED(ZORBoxingOfZORUnicodeString::Unbox(value, text))) return ZORUtf8(text);
  int whole = 0;
  if (SUCCEEDED(ZORBoxingOfint::Unbox(value, whole))) return std::to_string(whole);
  double real = 0.0;
  if (SUCCEEDED(ZORBoxingOfdouble::Unbox(value, real))) {
    char buffer[32];
    // "%g" drops trailing zeros and keeps six significant digits: 4.0 shows as "4" and 0.75 as
    // "0.75".
    std::snprintf(buffer, sizeof buffer, "%g", real);
    return buffer;
  }
  // Reached for "Length", whose value is a parameter object and not a boxed number.
  if (ZORICkeParm_var parm{value}) return ZORUtf8(parm->GetValueText());
  return std::string();
}

ZORBaseUnknown_var ZORKivDemoCableTable::LengthParameter(ZORISYPIntrospectable* i_row) {
  return i_row ? i_row->GetProperty("Length") : nullptr;
}
