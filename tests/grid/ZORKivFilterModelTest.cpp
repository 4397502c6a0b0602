// The proxy's filters and gathering against a straightforward model of the
// rules, on random rows: whatever the cells, the filters chosen and the
// rows added between them, the proxy shows and lists what the model does.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ZORKivGridTestRows.h"
#include "ZORKivTreeSortFilterProxy.h"
#include "ZORVidMdlStandardList.h"

using namespace ZORKivGridTestRows;

namespace {

using Descriptors = ZORKivTreeSortFilterProxy::Descriptors;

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

class RandomRows {
 public:
  explicit RandomRows(unsigned i_seed) : _random(i_seed) {}
  int Pick(int i_count) { return std::uniform_int_distribution<int>(0, i_count - 1)(_random); }

  // A row whose "Type" is a string and "Status" an int or a double, each
  // with an icon, either property missing now and then.
  std::pair<ZORSYPDataBlock_var, ModelRow> Make(int i_number) {
    static const char* const texts[] = {"A", "B", "a_b", "", "7", "T1"};
    static const char* const icons[] = {"", "red.png", "a", "a_b"};
    ModelRow model{"r" + std::to_string(i_number), {}};
    std::vector<Cell> cells;
    const char* typeText = texts[Pick(6)];
    const char* typeIcon = icons[Pick(4)];
    _Cell("Type", Text(typeText), typeText, typeIcon, cells, model);
    const bool real = Pick(4) == 0;
    const int status = Pick(5);
    const std::string statusText = real ? std::to_string(status) + ".5" : std::to_string(status);
    _Cell("Status", real ? Real(status + 0.5) : Int(status), statusText, icons[Pick(2)], cells, model);
    auto factory = ZORNew<ZORSYPDataBlockFactory>();
    factory->AddProperty("Name", "ZORUnicodeString", 0, Text(model.name.c_str()));
    for (const auto& [name, value] : cells)
      factory->AddProperty(name, ZORSysDynamicCast<ZORISYPValues>(value.get())->GetType(), 0, value);
    return {factory->CreateDataBlock(), std::move(model)};
  }

 private:
  void _Cell(const char* i_column, ZORBaseUnknown_var i_value, const std::string& i_text, const char* i_icon,
             std::vector<Cell>& io_cells, ModelRow& io_model) {
    const int missing = Pick(10);  // 0: no value property, 1: no icon property
    const char* iconName = std::string_view(i_column) == "Type" ? "Type_Icon" : "Status_Icon";
    if (missing != 0) io_cells.emplace_back(i_column, std::move(i_value));
    if (missing != 1) io_cells.emplace_back(iconName, Text(i_icon));
    io_model.cells[i_column] = missing <= 1 ? ModelCell() : ModelCell({i_icon, i_text});
  }
  std::mt19937 _random;
};

std::string KeyOf(const ZORKivGridViewColumnUniquePropValueDescriptor& i_value) {
  return std::string(i_value.icon.ConvertToChar()) + "_" + i_value.text.ConvertToChar();
}

class FilterModelTest : public ::testing::TestWithParam<unsigned> {};

// Given random rows, When columns are filtered, cleared and rows added at
// random, Then after each step the shown rows and each column's listed
// values and check states are those of the model.
TEST_P(FilterModelTest, filters_and_listings_follow_the_model) {
  RandomRows random(GetParam());
  FilterModel model;
  auto list = ZORNew<ZORVidMdlStandardList>();
  auto proxy = ZORNew<ZORKivTreeSortFilterProxy>();
  proxy->SetSourceModel(list);
  int number = 0;
  auto addRows = [&](int i_count) {
    for (int i = 0; i < i_count; ++i) {
      auto [row, modelRow] = random.Make(++number);
      list->Append(row);
      model.Add(std::move(modelRow));
    }
    list->Update(ZORVidMdlIndex());
  };
  addRows(60);
  for (int step = 0; step < 12; ++step) {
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
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FilterModelTest, ::testing::Values(1u, 2u, 3u, 17u, 2024u),
                         [](const auto& i_info) { return "seed_" + std::to_string(i_info.param); });

}  // namespace
