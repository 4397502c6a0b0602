// ZORKivFilterFloor: the plain floor of the column filter workload W2, the
// work that no design of a filterable grid can skip, to be timed beside
// the library in the same program.
//
// Rows are a std::vector of structs; a filtered column keeps its checked
// value keys (icon + "_" + text, an int written as its decimal text) in a
// std::unordered_set<std::string>; a re-filter rebuilds the vector of the
// visible rows' positions, a row shown when every filtered column keeps its
// key. Gathering walks every row and keeps the first occurrence of each
// key. The popup's text filter shows the names that contain the text (ASCII
// case ignored) and leaves exactly those checked.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace ZORKivFilterFloor {

struct Row {
  std::string type;
  std::string typeIcon;
  int status = 0;
  std::string statusIcon;
  std::string name;
};

struct Value {
  std::string icon;
  std::string text;
  int checkState = 1;
};

// The W2 rows r = 1 to i_rows.
std::vector<Row> MakeRows(int i_rows);

class Grid {
 public:
  explicit Grid(std::vector<Row> i_rows) : _rows(std::move(i_rows)) {}

  // The distinct values of "Type" or "Status" in first-occurrence order,
  // unchecked where the column's filter does not keep them.
  void Gather(bool i_status, std::vector<Value>& o_values) const;
  // Sets the column's filter from the values (none unchecked: no filter),
  // then re-filters.
  void Apply(bool i_status, const std::vector<Value>& i_values);
  const std::vector<int>& Visible() const { return _visible; }

 private:
  struct Column {
    bool filtered = false;
    std::unordered_set<std::string> kept;
  };
  static std::string KeyOf(const Row& i_row, bool i_status);
  void _Refilter();

  std::vector<Row> _rows;
  Column _type;
  Column _status;
  std::vector<int> _visible;
};

// The popup's rows: one name and its check state each.
class Popup {
 public:
  explicit Popup(int i_rows);
  void Type(const std::string& i_text);
  int Shown() const { return static_cast<int>(_visible.size()); }

 private:
  struct Entry {
    std::string text;
    int checkState = 1;
  };
  std::vector<Entry> _entries;
  std::vector<int> _visible;
};

}  // namespace ZORKivFilterFloor
