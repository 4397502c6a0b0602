// The proxy's filters and gathering against a straightforward model of the
// rules, on random rows: whatever the cells, the filters chosen, the rows
// added and the values changed between them, the proxy shows and lists what
// the model does.
//
// Rows are of three kinds mixed in one model, so that every way a cell is
// read by name meets the others: records of the toolkit, objects of a class
// that declares its properties (a string "Type", an int "Status"), and
// objects of a second class that declares "Type" as a double and no
// "Status" at all. Texts cross the lengths at which keys change how they
// are held (15, 16, 17 bytes and longer), hold the key separator and a NUL
// byte; numbers go past the small ones and below zero.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ZORKivGridTestRows.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORSYPMetaClassBuilder.h"
#include "ZORStringViews.h"
#include "ZORVidMdlStandardList.h"

using namespace ZORKivGridTestRows;

namespace {

using Descriptors = ZORKivTreeSortFilterProxy::Descriptors;

// A row object of a class that declares its cells, changed by the test
// behind the proxy's back (no notice of any kind).
class StatusRow : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(StatusRow)
 public:
  const ZORUnicodeString& GetName() const { return name; }
  const ZORUnicodeString& GetType() const { return type; }
  const ZORUnicodeString& GetTypeIcon() const { return typeIcon; }
  int GetStatus() const { return status; }
  const ZORUnicodeString& GetStatusIcon() const { return statusIcon; }

  ZORUnicodeString name, type, typeIcon, statusIcon;
  int status = 0;
};
ZOR_IMPLEMENT_CLASS(StatusRow, ZORBaseUnknown, "ZORNull")

void BuildStatusRow(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Name", "ZORUnicodeString", true, &StatusRow::GetName);
  io_builder.SetProperties_ZORUnicodeString("Type", "ZORUnicodeString", true, &StatusRow::GetType);
  io_builder.SetProperties_ZORUnicodeString("Type_Icon", "ZORUnicodeString", true, &StatusRow::GetTypeIcon);
  io_builder.SetProperties_int("Status", "int", true, &StatusRow::GetStatus);
  io_builder.SetProperties_ZORUnicodeString("Status_Icon", "ZORUnicodeString", true, &StatusRow::GetStatusIcon);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<StatusRow>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(StatusRow, BuildStatusRow)

// Another class: "Type" is a double, and there is no "Status".
class MeasureRow : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(MeasureRow)
 public:
  const ZORUnicodeString& GetName() const { return name; }
  double GetType() const { return type; }
  const ZORUnicodeString& GetTypeIcon() const { return typeIcon; }

  ZORUnicodeString name, typeIcon;
  double type = 0.0;
};
ZOR_IMPLEMENT_CLASS(MeasureRow, ZORBaseUnknown, "ZORNull")

void BuildMeasureRow(ZORSYPMetaClassBuilder& io_builder) {
  io_builder.SetProperties_ZORUnicodeString("Name", "ZORUnicodeString", true, &MeasureRow::GetName);
  io_builder.SetProperties("Type", "double", true, &MeasureRow::GetType);
  io_builder.SetProperties_ZORUnicodeString("Type_Icon", "ZORUnicodeString", true, &MeasureRow::GetTypeIcon);
  io_builder.CreateMetaClass(&ZORObjectModel::Create<MeasureRow>, "ZORBaseUnknown");
}
ZOR_REGISTER_SYP_META_CLASS_BUILDER(MeasureRow, BuildMeasureRow)

// One cell of the model: its text and icon as the rules give them, or
// nothing when the row lacks the value or the icon property.
using ModelCell = std::optional<std::pair<std::string, std::string>>;

struct ModelRow {
  std::string name;
  std::map<std::string, ModelCell> cells;  // by column
};

class FilterModel {
 public:
  void Add(ModelRow i_row) { _rows.push_back(std::move(i_row)); }
  ModelRow& At(std::size_t i_row) { return _rows[i_row]; }
  // Distinct keys of a column in first-occurrence order; an empty text is
  // a value like any other, so that blank cells can be shown or hidden.
  std::vector<std::string> Listed(const std::string& i_column) const {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const ModelRow& row : _rows) {
      const ModelCell& cell = row.cells.at(i_column);
      if (!cell) continue;
      const std::string key = cell->first + "_" + cell->second;
      if (seen.insert(key).second) keys.push_back(key);
    }
    return keys;
  }
  void Apply(const std::string& i_column, const std::set<std::string>& i_unchecked,
             const std::set<std::string>& i_all) {
    if (i_unchecked.empty()) {
      _checked.erase(i_column);
      return;
    }
    std::set<std::string>& checked = _checked[i_column];
    checked.clear();
    for (const std::string& key : i_all)
      if (!i_unchecked.count(key)) checked.insert(key);
  }
  bool IsChecked(const std::string& i_column, const std::string& i_key) const {
    const auto found = _checked.find(i_column);
    return found == _checked.end() || found->second.count(i_key) > 0;
  }
  std::string Shown() const {
    std::string names;
    for (const ModelRow& row : _rows) {
      bool shown = true;
      for (const auto& [column, checked] : _checked) {
        const ModelCell& cell = row.cells.at(column);
        if (cell && !checked.count(cell->first + "_" + cell->second)) shown = false;
      }
      if (shown) names += (names.empty() ? "" : ",") + row.name;
    }
    return names;
  }

 private:
  std::vector<ModelRow> _rows;
  std::map<std::string, std::set<std::string>> _checked;
};

ZORBaseUnknown_var Bytes(const std::string& i_bytes) { return ZORBoxingOfZORUnicodeString::Box(ZORFromUtf8(i_bytes)); }

class RandomRows {
 public:
  explicit RandomRows(unsigned i_seed) : _random(i_seed) {}
  int Pick(int i_count) { return std::uniform_int_distribution<int>(0, i_count - 1)(_random); }
  std::string Text() { return Texts()[static_cast<std::size_t>(Pick(static_cast<int>(Texts().size())))]; }
  std::string Icon() { return Icons()[static_cast<std::size_t>(Pick(static_cast<int>(Icons().size())))]; }
  int Status() {
    static const int statuses[] = {0, 1, 2, 3, 4, 255, 256, 300, -2};
    return statuses[Pick(9)];
  }

  // A row of a random kind, and how the test changes its "Type" later
  // (with the text and icon the model then holds).
  struct Made {
    ZORBaseUnknown_var element;
    ModelRow model;
    std::function<ModelCell(RandomRows&)> changeType;
  };
  Made Make(int i_number) {
    const std::string name = "r" + std::to_string(i_number);
    switch (Pick(3)) {
      case 0:
        return _Record(name);
      case 1:
        return _StatusRow(name);
      default:
        return _MeasureRow(name);
    }
  }

 private:
  static const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = {"A",
                                                   "B",
                                                   "a_b",
                                                   "",
                                                   "7",
                                                   "T1",
                                                   "fifteen_bytes15",
                                                   "sixteen_bytes_16",
                                                   "seventeen_bytes17",
                                                   "a text well beyond sixteen bytes",
                                                   std::string("n\0l", 3)};
    return texts;
  }
  static const std::vector<std::string>& Icons() {
    static const std::vector<std::string> icons = {"", "red.png", "a", "a_b", "icon_twelve_", std::string("\0", 1)};
    return icons;
  }
  // 0: the row lacks the value property, 1: the icon property, else both.
  int _Missing() { return Pick(10); }

  Made _Record(const std::string& i_name) {
    Made made{nullptr, {i_name, {}}, nullptr};
    auto factory = ZORNew<ZORSYPDataBlockFactory>();
    factory->AddProperty("Name", "ZORUnicodeString", 0, Bytes(i_name));
    const std::string type = Text(), typeIcon = Icon();
    const int missingType = _Missing();
    if (missingType != 0) factory->AddProperty("Type", "ZORUnicodeString", 0, Bytes(type));
    if (missingType != 1) factory->AddProperty("Type_Icon", "ZORUnicodeString", 0, Bytes(typeIcon));
    made.model.cells["Type"] = missingType <= 1 ? ModelCell() : ModelCell({typeIcon, type});
    const bool real = Pick(4) == 0;
    const int status = Status();
    ZORUnicodeString statusText;
    if (real)
      statusText.BuildFromNum(status + 0.5, "%g");
    else
      statusText.BuildFromNum(status, "%d");
    const std::string statusIcon = Icon();
    const int missingStatus = _Missing();
    if (missingStatus != 0)
      factory->AddProperty("Status", real ? "double" : "int", 0, real ? Real(status + 0.5) : Int(status));
    if (missingStatus != 1) factory->AddProperty("Status_Icon", "ZORUnicodeString", 0, Bytes(statusIcon));
    made.model.cells["Status"] = missingStatus <= 1 ? ModelCell() : ModelCell({statusIcon, ZORUtf8(statusText)});
    ZORSYPDataBlock_var record = factory->CreateDataBlock();
    made.element = record.get();
    const bool hasType = missingType != 0;
    made.changeType = [record, hasType, typeIcon, missingType](RandomRows& io_random) -> ModelCell {
      const std::string text = io_random.Text();
      record->SetProperty("Type", Bytes(text));
      if (!hasType || missingType == 1) return ModelCell();
      return ModelCell({typeIcon, text});
    };
    return made;
  }

  Made _StatusRow(const std::string& i_name) {
    auto row = ZORNew<StatusRow>();
    row->name = ZORFromUtf8(i_name);
    row->type = ZORFromUtf8(Text());
    row->typeIcon = ZORFromUtf8(Icon());
    row->status = Status();
    row->statusIcon = ZORFromUtf8(Icon());
    Made made{row.get(), {i_name, {}}, nullptr};
    made.model.cells["Type"] = ModelCell({ZORUtf8(row->typeIcon), ZORUtf8(row->type)});
    made.model.cells["Status"] = ModelCell({ZORUtf8(row->statusIcon), std::to_string(row->status)});
    made.changeType = [row](RandomRows& io_random) -> ModelCell {
      row->type = ZORFromUtf8(io_random.Text());
      row->typeIcon = ZORFromUtf8(io_random.Icon());
      return ModelCell({ZORUtf8(row->typeIcon), ZORUtf8(row->type)});
    };
    return made;
  }

  Made _MeasureRow(const std::string& i_name) {
    auto row = ZORNew<MeasureRow>();
    row->name = ZORFromUtf8(i_name);
    row->type = Pick(5) + 0.25;
    row->typeIcon = ZORFromUtf8(Icon());
    Made made{row.get(), {i_name, {}}, nullptr};
    auto cell = [](const MeasureRow& i_row) {
      ZORUnicodeString text;
      text.BuildFromNum(i_row.type, "%g");
      return ModelCell({ZORUtf8(i_row.typeIcon), ZORUtf8(text)});
    };
    made.model.cells["Type"] = cell(*row);
    made.model.cells["Status"] = ModelCell();
    made.changeType = [row, cell](RandomRows& io_random) {
      row->type = io_random.Pick(5) + 0.25;
      return cell(*row);
    };
    return made;
  }

  std::mt19937 _random;
};

std::string KeyOf(const ZORKivGridViewColumnUniquePropValueDescriptor& i_value) {
  return ZORUtf8(i_value.icon) + "_" + ZORUtf8(i_value.text);
}

class FilterModelTest : public ::testing::TestWithParam<unsigned> {};

// Given random rows, When columns are filtered, cleared, rows added and
// values changed at random, Then after each step the shown rows and each
// column's listed values and check states are those of the model.
TEST_P(FilterModelTest, filters_and_listings_follow_the_model) {
  RandomRows random(GetParam());
  FilterModel model;
  auto list = ZORNew<ZORVidMdlStandardList>();
  auto proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  proxy->SetSourceModel(list);
  std::vector<std::function<ModelCell(RandomRows&)>> changes;
  int number = 0;
  auto addRows = [&](int i_count) {
    for (int i = 0; i < i_count; ++i) {
      RandomRows::Made made = random.Make(++number);
      list->Append(made.element);
      model.Add(std::move(made.model));
      changes.push_back(std::move(made.changeType));
    }
    list->Update(ZORVidMdlIndex());
  };
  addRows(80);
  for (int step = 0; step < 16; ++step) {
    const std::string column = random.Pick(2) == 0 ? "Type" : "Status";
    Descriptors values;
    proxy->GetFilterInfoForColumn(column.c_str(), values);
    std::vector<std::string> listed;
    std::set<std::string> all, unchecked;
    for (const auto& value : values) {
      listed.push_back(KeyOf(value));
      all.insert(KeyOf(value));
      EXPECT_EQ(value.checkState, model.IsChecked(column, KeyOf(value)) ? 1 : 0) << KeyOf(value);
    }
    ASSERT_EQ(listed, model.Listed(column)) << "step " << step;
    // About one filter in four clears the column.
    const bool clear = random.Pick(4) == 0;
    for (auto& value : values) {
      value.checkState = clear || random.Pick(2) == 0 ? 1 : 0;
      if (value.checkState == 0) unchecked.insert(KeyOf(value));
    }
    proxy->ApplyFilterForColumn(column.c_str(), values);
    model.Apply(column, unchecked, all);
    EXPECT_EQ(ShownNames(*proxy), model.Shown()) << "step " << step << " column " << column;
    if (random.Pick(3) == 0) addRows(5);
    EXPECT_EQ(ShownNames(*proxy), model.Shown()) << "step " << step << " after rows were added";
    // Values changed behind the proxy's back are seen by the next filter.
    for (int i = 0; i < 6; ++i) {
      const auto row = static_cast<std::size_t>(random.Pick(number));
      model.At(row).cells["Type"] = changes[row](random);
    }
    proxy->ApplyFilterForColumn(column.c_str(), values);
    EXPECT_EQ(ShownNames(*proxy), model.Shown()) << "step " << step << " after values changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FilterModelTest, ::testing::Values(1u, 2u, 3u, 17u, 2024u, 99u),
                         [](const auto& i_info) { return "seed_" + std::to_string(i_info.param); });

}  // namespace
