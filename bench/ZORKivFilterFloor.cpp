/*
 * Builds synthetic rows, filters them by two columns and narrows a popup's list of names by typed
 * text. For the grid, Gather yields values with check states, the caller edits those states, and
 * Apply turns them into a filter and rebuilds the visible positions. Those positions are empty
 * until the first Apply, as the popup's are until the first Type.
 */
#include "ZORKivFilterFloor.h"

#include <string_view>

namespace ZORKivFilterFloor {

// The type text repeats every 20 rows and its icon every 3, so there are at most 60 type keys and
// 10 status keys. Row 1 gets "T11", "green.png" and status 7. i_rows must not be negative, since
// the cast would make it huge.
std::vector<Row> MakeRows(int i_rows) {
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(i_rows));
  for (int r = 1; r <= i_rows; ++r)
    rows.push_back({"T" + std::to_string((r * 31) % 20), r % 3 == 0 ? "red.png" : (r % 3 == 1 ? "green.png" : ""),
                    (r * 17) % 10, "", "row" + std::to_string(r)});
  return rows;
}

std::string Grid::KeyOf(const Row& i_row, bool i_status) {
  if (i_status) return i_row.statusIcon + "_" + std::to_string(i_row.status);
  return i_row.typeIcon + "_" + i_row.type;
}

void Grid::Gather(bool i_status, std::vector<Value>& o_values) const {
  o_values.clear();
  const Column& column = i_status ? _status : _type;
  std::unordered_set<std::string> seen;
  for (const Row& row : _rows) {
    std::string key = KeyOf(row, i_status);
    if (!seen.insert(key).second) continue;
    // Only this column's own filter counts; rows hidden by the other column still contribute their
    // values.
    const int checkState = !column.filtered || column.kept.count(key) ? 1 : 0;
    if (i_status)
      o_values.push_back({row.statusIcon, std::to_string(row.status), checkState});
    else
      o_values.push_back({row.typeIcon, row.type, checkState});
  }
}

void Grid::Apply(bool i_status, const std::vector<Value>& i_values) {
  Column& column = i_status ? _status : _type;
  column.kept.clear();
  column.filtered = false;
  for (const Value& value : i_values) column.filtered = column.filtered || value.checkState == 0;
  // An empty list leaves the column unfiltered, while a list with every value unchecked keeps no
  // key and hides every row.
  if (column.filtered)
    for (const Value& value : i_values)
      if (value.checkState > 0) column.kept.insert(value.icon + "_" + value.text);
  _Refilter();
}

void Grid::_Refilter() {
  _visible.clear();
  for (std::size_t at = 0; at < _rows.size(); ++at) {
    const Row& row = _rows[at];
    if (_type.filtered && !_type.kept.count(KeyOf(row, false))) continue;
    if (_status.filtered && !_status.kept.count(KeyOf(row, true))) continue;
    _visible.push_back(static_cast<int>(at));
  }
}

Popup::Popup(int i_rows) {
  _entries.reserve(static_cast<std::size_t>(i_rows));
  for (int r = 1; r <= i_rows; ++r) _entries.push_back({"row" + std::to_string(r), 1});
}

namespace {
char Lower(char i_c) { return (i_c >= 'A' && i_c <= 'Z') ? static_cast<char>(i_c - 'A' + 'a') : i_c; }

// Lowers only the text, so the needle must already be lower case. An empty needle matches at once.
bool Contains(std::string_view i_text, std::string_view i_lowerNeedle) {
  if (i_lowerNeedle.size() > i_text.size()) return false;
  for (std::size_t start = 0; start + i_lowerNeedle.size() <= i_text.size(); ++start) {
    std::size_t matched = 0;
    while (matched < i_lowerNeedle.size() && Lower(i_text[start + matched]) == i_lowerNeedle[matched]) ++matched;
    if (matched == i_lowerNeedle.size()) return true;
  }
  return false;
}
}  // namespace

void Popup::Type(const std::string& i_text) {
  std::string needle;
  for (char c : i_text) needle.push_back(Lower(c));
  _visible.clear();
  for (std::size_t at = 0; at < _entries.size(); ++at)
    if (Contains(_entries[at].text, needle)) _visible.push_back(static_cast<int>(at));
  // Earlier check states are lost.
  for (Entry& entry : _entries) entry.checkState = 0;
  for (int at : _visible) _entries[static_cast<std::size_t>(at)].checkState = 1;
}

}  // namespace ZORKivFilterFloor
