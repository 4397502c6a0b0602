// ZORVidMdlCompletionProxy: a model that shows the rows of a source model
// for which FilterAcceptsRow answers true, in the source's order.
//
// The row test is the virtual FilterAcceptsRow, which subclasses override;
// by default a row is shown when its element's filtered property (set with
// SetFilteredPropertyName) contains the completion string, compared without
// regard to ASCII case (a text property as it stands, an int as "%d", a
// double as "%g"). An empty completion string or an empty property name
// shows every row; a row whose element lacks the property is hidden while
// the completion string is not empty. A row is shown when it and every row
// above it are accepted: the children of a hidden row are tested but not
// reachable.
//
// Filter rebuilds the whole row mapping in one pass over the source (each
// source row tested once), as do Invalidate and the source's structure
// changes; a rebuild after a structure change waits for the next read, so
// that a source filled row by row is not re-filtered for every row. The
// proxy then sends "LayoutChanged" for its root; "PreRowsRemoved" of the
// source is passed on with the proxy indexes of the rows that are shown.
//
// Not supported: sorting, per-column filters, moves.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "ZORIVidMdl.h"
#include "ZORUnicodeString.h"

class ZORSYPDataBlockTextReader;
class ZORVidMdlStructureChangedEventArgs;

class ZORVidMdlCompletionProxy : public ZORIVidMdl {
  ZOR_DECLARE_CLASS(ZORVidMdlCompletionProxy)
 public:
  ZORVidMdlCompletionProxy();
  ~ZORVidMdlCompletionProxy() override;

  // Shows the rows of this model (null: no rows); E_INVALIDARG for the proxy itself.
  virtual HRESULT SetSourceModel(ZORIVidMdl* i_source);
  ZORIVidMdl* GetSourceModel() const { return _source.get(); }

  // The completion string, empty at first. The setter only stores it: the
  // next Filter, Invalidate or rebuild after a source change uses it.
  virtual void SetCompletionString(const ZORUnicodeString& i_text);
  const ZORUnicodeString& GetCompletionString() const { return _completion; }
  // The property of the row elements that the base row test reads, empty at
  // first; stored, and used from the next rebuild (Filter(true) filters
  // again for a new completion string, not for a new name alone).
  virtual void SetFilteredPropertyName(const ZORUnicodeString& i_name);
  virtual ZORUnicodeString GetFilteredPropertyName();

  // Filters again with the current completion string; with
  // i_onlyWhenChanged, only if it changed since the last filter.
  virtual void Filter(bool i_onlyWhenChanged);
  // Filters again whatever changed, and tells the views.
  virtual void Invalidate();
  // Whether the source row is shown. o_handled is set when the answer is
  // the test's own; the base test always sets it.
  virtual bool FilterAcceptsRow(const ZORVidMdlIndex& i_sourceIndex, const ZORUnicodeString& i_completion,
                                unsigned char& o_handled);
  // Reacts to a structure change of the source model.
  virtual void OnStructuralChangeModelEvents(ZORBaseUnknown* i_sender, ZORVidMdlStructureChangedEventArgs* i_args);

  // From a source index to the proxy index of its row (same column), and
  // back. Invalid for an index of another model, and from the source for a
  // hidden row or a row under a hidden one.
  ZORVidMdlIndex MapFromSource(const ZORVidMdlIndex& i_sourceIndex) const;
  ZORVidMdlIndex MapToSource(const ZORVidMdlIndex& i_proxyIndex) const;

  int GetRowCount(const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const override;
  ZORVidMdlIndex GetParent(const ZORVidMdlIndex& i_index) const override;
  ZORBaseUnknown_var GetElement(const ZORVidMdlIndex& i_index) const override;

 private:
  friend struct ZORVidMdlStandin;
  friend class ZORVidMdlSortFilterProxy;
  // The row test as the mapping uses it; the toolkit's own proxies may
  // bypass FilterAcceptsRow.
  virtual bool _TestRow(const ZORVidMdlIndex& i_sourceIndex);
  // Whether the rows are tested by the base test alone: the object is of
  // this very type (a subclass may override FilterAcceptsRow, whether it
  // declares a meta class of its own or not).
  virtual bool _UsesBaseRowTest() const { return typeid(*this) == typeid(ZORVidMdlCompletionProxy); }
  struct ParentKey {
    std::uint64_t key;
    int row;
    friend bool operator==(const ParentKey&, const ParentKey&) = default;
  };
  struct ParentKeyHash {
    std::size_t operator()(const ParentKey& i_key) const noexcept {
      return std::hash<std::uint64_t>()(i_key.key * 1000003u + static_cast<std::uint64_t>(i_key.row + 1));
    }
  };
  struct Mapping {
    ZORVidMdlIndex sourceParent;
    std::vector<int> proxyToSource;
    std::vector<int> sourceToProxy;  // -1 for a hidden row
  };
  static ParentKey _KeyOf(const ZORVidMdlIndex& i_sourceParent);
  static bool _IsRootKey(std::uint64_t i_key, int i_keyRow) { return i_key == 0 && i_keyRow == -1; }
  // The mapping of a parent's rows, null when it has none; the root's
  // is kept apart from the hashed ones of inner rows.
  const Mapping* _FindMapping(std::uint64_t i_key, int i_keyRow) const;
  Mapping& _NewMapping(const ZORVidMdlIndex& i_sourceParent);
  void _ClearMappings();
  void _MapFlatList(Mapping& io_mapping, int i_rows);
  // The base test over the rows of a flat list, without a call per row.
  void _MapFlatListInPlace(Mapping& io_mapping, int i_rows);
  void _Attach();
  void _Detach();
  void _Rebuild();
  void _MapChildren(const ZORVidMdlIndex& i_sourceParent);
  void _EnsureMapping() const;
  const Mapping* _MappingOf(const ZORVidMdlIndex& i_proxyParent) const;
  bool _MatchesCompletion(ZORBaseUnknown* i_element);

  ZORIVidMdl_var _source;
  bool _sourceIsList = false;  // the toolkit's own flat list, whose rows are read in place
  std::vector<ZORSYPEventHandler_var> _sourceHandlers;
  ZORUnicodeString _completion;
  ZORUnicodeString _filteredCompletion;  // the completion string of the last filter
  ZORUnicodeString _filteredProperty;
  Mapping _rootMapping;  // the top-level rows: a flat list has no other
  bool _rootMapped = false;
  std::unordered_map<ParentKey, Mapping, ParentKeyHash> _mappings;  // rows under a source row
  bool _dirty = true;
  int _rebuilds = 0;
  // Per-pass state of the base row test.
  std::string _propertyName;
  std::string _needle;
  std::string _needleFold;  // per byte of _needle: 0x20 where the upper-case letter matches too
  std::unique_ptr<ZORSYPDataBlockTextReader> _blockText;  // the toolkit's own records, read in place
};

using ZORVidMdlCompletionProxy_var = ZORVar<ZORVidMdlCompletionProxy>;
