// ZORKivTreeSortFilterProxy: the sort/filter proxy between a tree (or flat)
// model and a grid view whose columns can be filtered by value.
//
// Columns are known by id, a string C; a row's element answers C (its cell
// value: a string, an int written "%d", a double written "%g", or a
// knowledge parameter's value text) and C + "_Icon" (a string). For each
// filtered column the proxy keeps the value keys that the popup listed and
// those left checked; a row is shown when, in every filtered column that it
// answers, its value key is among the checked ones. Rows that lack either
// property are not judged by that column.
//
// GetFilterInfoForColumn lists a column's distinct values (first occurrence
// in a depth-first walk of the source model, hidden rows included), checked
// unless a filter on the column left them unchecked or they appeared since
// it was applied. Values whose text is empty are listed like any other, so
// that blank cells can be shown or hidden by the user like the rest.
// ApplyFilterForColumn takes the popup's list back; a list with nothing
// unchecked (or no list) removes the column's filter.
//
// Filtering reads two properties per filtered column and row by name and
// looks the value key up in a hash set of the column's distinct checked
// values. Not supported: sorting.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ZORKivGridViewColumnUniquePropValueDescriptor.h"
#include "ZORLists.h"
#include "ZORVidMdlSortFilterProxy.h"

class ZORKivValueKeySet;

class ZORKivTreeSortFilterProxy : public ZORVidMdlSortFilterProxy {
  ZOR_DECLARE_CLASS(ZORKivTreeSortFilterProxy)
 public:
  // The values of one column, in the order listed.
  using Descriptors = ZORSYPDynArray<ZORKivGridViewColumnUniquePropValueDescriptor>;

  ZORKivTreeSortFilterProxy();
  ~ZORKivTreeSortFilterProxy() override;

  // Takes the popup's list back for column i_columnId and filters again
  // (above): the checked values are the ones shown; a list with nothing
  // unchecked removes the column's filter. An empty id does nothing.
  void ApplyFilterForColumn(const ZORUnicodeString& i_columnId, const Descriptors& i_values);
  // The column's distinct values with their check states (above), o_values
  // emptied first; nothing for an empty id or without a source model.
  void GetFilterInfoForColumn(const ZORUnicodeString& i_columnId, Descriptors& o_values);
  // The ids of the filtered columns, in the order they became filtered,
  // o_columnIds emptied first.
  void GetFilteredColumnsIds(ZORListValZORUnicodeString& o_columnIds);

  void OnStructuralChangeModelEvents(ZORBaseUnknown* i_sender, ZORVidMdlStructureChangedEventArgs* i_args) override;
  void Invalidate() override;
  // Empty: rows are judged by the filtered columns, not by one property's text.
  ZORUnicodeString GetFilteredPropertyName() override;
  bool FilterAcceptsRow(const ZORVidMdlIndex& i_index, const ZORUnicodeString& i_completion,
                        unsigned char& o_handled) override;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view i_name) const noexcept { return std::hash<std::string_view>()(i_name); }
  };
  using KeySet = ZORKivValueKeySet;
  using KeySets = std::unordered_map<std::string, std::unique_ptr<KeySet>, NameHash, std::equal_to<>>;
  // What one filtered column needs to judge rows: its key reader and its
  // checked keys.
  struct PassColumn;
  // The filtered columns that judge rows, made again whenever the filter
  // state changes.
  void _MakePassColumns();
  void _ApplyFilter();
  template <class Visit>
  void _GetAllPropValuesForColumn(const ZORUnicodeString& i_columnId, Visit&& i_visit);
  template <class Visit>
  void _GetAllIndexesFromThisRoot(ZORIVidMdl* i_model, const ZORVidMdlIndex& i_root, Visit&& i_visit);

  ZORListValZORUnicodeString _filteredColumnIds;
  KeySets _listedValues;
  KeySets _checkedValues;
  std::vector<PassColumn> _passColumns;
};

using ZORKivTreeSortFilterProxy_var = ZORVar<ZORKivTreeSortFilterProxy>;
