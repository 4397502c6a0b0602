/*
 * Filters a source model by a completion text and presents the accepted rows as a model of its
 * own. A rebuild walks the source, tests its rows and stores two tables per source parent, from
 * proxy row to source row and back; index queries then translate through these tables. A
 * structural change in the source marks them dirty, and the next query rebuilds them. New filter
 * settings take effect at a rebuild, so callers set them first and then call Filter.
 */
#include "ZORVidMdlCompletionProxy.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlockStandin.h"
#include "ZORSYPEvent.h"
#include "ZORStringViews.h"
#include "ZORVidMdlStandardList.h"
#include "ZORVidMdlStandin.h"
#include "ZORVidMdlStructureChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORVidMdlCompletionProxy, ZORIVidMdl, "ZORNull")

namespace {
char AsciiLower(char i_c) { return (i_c >= 'A' && i_c <= 'Z') ? static_cast<char>(i_c - 'A' + 'a') : i_c; }

// The needle is lowered once per pass, beside the bit that folds an ASCII
// letter's case, set for its letters only: a byte of the text matches a
// byte of the needle when it equals it with that bit set. The scan tries a
// place only where the needle's first and last bytes match.
struct Needle {
  // Keeps pointers into both buffers instead of copies, so the buffers must outlive the needle and
  // stay unchanged. The fold buffer needs one byte for each byte of the lowered text.
  Needle(std::string_view i_lower, const char* i_fold)
      : lower(i_lower.data()),
        fold(i_fold),
        length(i_lower.size()),
        back(length > 0 ? length - 1 : 0),
        first(length > 0 ? lower[0] : '\0'),
        firstFold(length > 0 ? fold[0] : '\0'),
        last(length > 0 ? lower[back] : '\0'),
        lastFold(length > 0 ? fold[back] : '\0') {}

  [[gnu::always_inline]] bool IsIn(std::string_view i_text) const {
    if (length == 0) return true;
    if (i_text.size() < length) return false;
    const char* text = i_text.data();
    // One past the last place where the needle still fits: a text of 5 bytes and a needle of 3
    // give back 2 and end 3, so the scan tries 0, 1 and 2.
    const std::size_t end = i_text.size() - back;
    for (std::size_t start = 0; start < end; ++start) {
      // With the bit set 'T' becomes 't'. A needle byte that is no letter has fold 0 and needs an
      // exact match; otherwise '[' in the text would pass for '{' in the needle.
      if (static_cast<char>(text[start] | firstFold) != first ||
          static_cast<char>(text[start + back] | lastFold) != last)
        continue;
      // Both ends already match, so the bytes between them remain. A needle of one or two bytes
      // has none, and the test below succeeds at once.
      std::size_t matched = 1;
      while (matched < back && static_cast<char>(text[start + matched] | fold[matched]) == lower[matched]) ++matched;
      if (matched >= back) return true;
    }
    return false;
  }

  const char* lower;
  const char* fold;
  std::size_t length;
  std::size_t back;
  char first;
  char firstFold;
  char last;
  char lastFold;
};

bool ContainsIgnoringAsciiCase(std::string_view i_text, std::string_view i_lowerNeedle, const char* i_fold) {
  return Needle(i_lowerNeedle, i_fold).IsIn(i_text);
}

// The order matters: _Attach stores its handlers by position in this array, and _Detach pairs them
// with the events again by that position.
ZORSYPEvent* const* SourceEvents() {
  static ZORSYPEvent* const events[] = {ZORIVidMdl::PreRowsInserted(), ZORIVidMdl::RowsInserted(),
                                        ZORIVidMdl::PreRowsRemoved(), ZORIVidMdl::RowsRemoved(),
                                        ZORIVidMdl::LayoutChanged()};
  return events;
}
// Must equal the length of the array in SourceEvents, which returns a bare pointer without a size.
constexpr int kSourceEventCount = 5;
}  // namespace

ZORVidMdlCompletionProxy::ZORVidMdlCompletionProxy() : _blockText(std::make_unique<ZORSYPDataBlockTextReader>()) {}

ZORVidMdlCompletionProxy::~ZORVidMdlCompletionProxy() { _Detach(); }

HRESULT ZORVidMdlCompletionProxy::SetSourceModel(ZORIVidMdl* i_source) {
  // As its own source the proxy would ask itself for rows while building them.
  if (i_source == this) return E_INVALIDARG;
  if (i_source == _source.get()) return S_OK;
  // The handlers sit on the old source, so they are removed before _source is replaced.
  _Detach();
  _source = i_source;
  _Attach();
  // Runs for a null source too: the proxy is then empty, and listeners still hear of the change.
  Invalidate();
  return S_OK;
}

void ZORVidMdlCompletionProxy::_Attach() {
  // Compares the exact class, so a class derived from the list takes the general path, which goes
  // through the model's own methods.
  _sourceIsList = _source && _source->GetMetaObject() == ZORVidMdlStandardList::MetaObject();
  if (!_source) return;
  for (int i = 0; i < kSourceEventCount; ++i) {
    auto handler = ZORSYPEventHandler::Create(this, &ZORVidMdlCompletionProxy::OnStructuralChangeModelEvents);
    _source->AddHandler(SourceEvents()[i], handler.get());
    _sourceHandlers.push_back(handler);
  }
}

// Leaves no tables behind, since their indexes belong to the source being left. The destructor
// calls this too, so the source keeps no handler bound to this object.
void ZORVidMdlCompletionProxy::_Detach() {
  if (_source)
    for (std::size_t i = 0; i < _sourceHandlers.size(); ++i)
      _source->RemoveHandler(SourceEvents()[i], _sourceHandlers[i].get());
  _sourceHandlers.clear();
  _sourceIsList = false;
  _ClearMappings();
  _dirty = true;
}

void ZORVidMdlCompletionProxy::_ClearMappings() {
  _rootMapped = false;
  _rootMapping.proxyToSource.clear();
  _rootMapping.sourceToProxy.clear();
  _mappings.clear();
}

// Stores the text without touching the shown rows; they keep answering for the previous text until
// a rebuild.
void ZORVidMdlCompletionProxy::SetCompletionString(const ZORUnicodeString& i_text) { _completion = i_text; }

void ZORVidMdlCompletionProxy::SetFilteredPropertyName(const ZORUnicodeString& i_name) { _filteredProperty = i_name; }

ZORUnicodeString ZORVidMdlCompletionProxy::GetFilteredPropertyName() { return _filteredProperty; }

void ZORVidMdlCompletionProxy::Filter(bool i_onlyWhenChanged) {
  // Compares the completion text and the dirty mark, not the property name. After setting a new
  // property name, call with false to apply it.
  if (i_onlyWhenChanged && !_dirty && _completion == _filteredCompletion) return;
  Invalidate();
}

void ZORVidMdlCompletionProxy::Invalidate() {
  // The tables are ready before the event goes out, so handlers that read the proxy see the new
  // rows.
  _Rebuild();
  _SendLayoutChanged(GetRoot());
}

bool ZORVidMdlCompletionProxy::FilterAcceptsRow(const ZORVidMdlIndex& i_sourceIndex, const ZORUnicodeString&,
                                                unsigned char& o_handled) {
  // Tells _TestRow that this answer is final.
  o_handled = 1;
  // With no text to look for, or no property to look in, the filter lets the row through.
  if (_needle.empty() || _propertyName.empty()) return true;
  if (!i_sourceIndex.IsValid()) return false;
  // The toolkit's own records in its own flat list are read in place: no
  // code of anyone else runs meanwhile, and the list holds them.
  const ZORIVidMdl* model = i_sourceIndex.GetModel();
  if (_sourceIsList && model == _source.get()) {
    ZORBaseUnknown* row =
        ZORVidMdlStandin::GetElementAt(static_cast<const ZORVidMdlStandardList&>(*model), i_sourceIndex.GetRow());
    if (const ZORUnicodeString* text = _blockText->ReadObject(row))
      return ContainsIgnoringAsciiCase(ZORView(*text), _needle, _needleFold.data());
  }
  // The variable holds a reference to the element while its property is read, which may run code
  // of the element.
  ZORBaseUnknown_var element = model->GetElement(i_sourceIndex);
  return _MatchesCompletion(element.get());
}

// Tries the in-place reader first, then asks the element for the property by name and compares its
// value as text. Strings, integers and doubles can match; a value of another kind, or an element
// without introspection, does not.
bool ZORVidMdlCompletionProxy::_MatchesCompletion(ZORBaseUnknown* i_element) {
  // The toolkit's own records are read in place.
  if (const ZORUnicodeString* text = _blockText->ReadObject(i_element))
    return ContainsIgnoringAsciiCase(ZORView(*text), _needle, _needleFold.data());
  ZORISYPIntrospectable_var introspectable(i_element);
  if (!introspectable) return false;
  const ZORBaseUnknown_var value = introspectable->GetProperty(_propertyName);
  if (auto* text = ZORSysDynamicCast<ZORBoxingOfZORUnicodeString>(value.get()))
    return ContainsIgnoringAsciiCase(ZORView(text->GetValue()), _needle, _needleFold.data());
  char digits[32];
  if (auto* number = ZORSysDynamicCast<ZORBoxingOfint>(value.get())) {
    // to_chars writes no terminating zero, so the length comes from the returned end. The number
    // 142 becomes "142" and matches the needle "42".
    const auto end = std::to_chars(digits, digits + sizeof digits, number->GetValue()).ptr;
    return ContainsIgnoringAsciiCase(std::string_view(digits, static_cast<std::size_t>(end - digits)), _needle,
                                     _needleFold.data());
  }
  if (auto* real = ZORSysDynamicCast<ZORBoxingOfdouble>(value.get())) {
    // %g keeps six significant digits and drops trailing zeros: 3.0 is searched as "3", and
    // 1234567.0 as "1.23457e+06", where "1234567" is not found.
    const int length = std::snprintf(digits, sizeof digits, "%g", real->GetValue());
    return length > 0 && ContainsIgnoringAsciiCase(std::string_view(digits, static_cast<std::size_t>(length)), _needle,
                                                   _needleFold.data());
  }
  return false;
}

bool ZORVidMdlCompletionProxy::_TestRow(const ZORVidMdlIndex& i_sourceIndex) {
  // An override of FilterAcceptsRow that leaves this at 0 declines to decide. The qualified call
  // below then reaches the base test directly instead of the override again.
  unsigned char handled = 0;
  const bool accepted = FilterAcceptsRow(i_sourceIndex, _completion, handled);
  if (handled) return accepted;
  return ZORVidMdlCompletionProxy::FilterAcceptsRow(i_sourceIndex, _completion, handled);
}

// Names a source parent in the tables. The pair {0, -1} stands for the top level; other parents
// use the index's key together with its row, so two parents with equal keys still differ by row.
ZORVidMdlCompletionProxy::ParentKey ZORVidMdlCompletionProxy::_KeyOf(const ZORVidMdlIndex& i_sourceParent) {
  if (!i_sourceParent.IsValid()) return {0, -1};
  return {i_sourceParent.GetKey(), i_sourceParent.GetRow()};
}

void ZORVidMdlCompletionProxy::_Rebuild() {
  _ClearMappings();
  // Cleared before the walk, so a query to this proxy during it starts no second rebuild. A source
  // change during the walk sets the mark again and is not lost.
  _dirty = false;
  ++_rebuilds;
  _filteredCompletion = _completion;
  if (!_source) return;
  // Names and the search text are resolved once per pass, not per row.
  _propertyName = ZORView(GetFilteredPropertyName());
  _blockText->SetName(_propertyName);
  _needle.clear();
  _needleFold.clear();
  for (char c : ZORView(_completion)) {
    // Both buffers grow together and stay equal in length. The text "Ab-1" gives "ab-1" with folds
    // 0x20, 0x20, 0, 0.
    _needle.push_back(AsciiLower(c));
    _needleFold.push_back(_needle.back() >= 'a' && _needle.back() <= 'z' ? 0x20 : 0);
  }
  _MapChildren(_source->GetRoot());
}

// The top level has a member of its own and a flag that says it is filled; other parents get an
// entry in the map. The caller sizes sourceToProxy afterwards.
ZORVidMdlCompletionProxy::Mapping& ZORVidMdlCompletionProxy::_NewMapping(const ZORVidMdlIndex& i_sourceParent) {
  Mapping* mapping = &_rootMapping;
  if (i_sourceParent.IsValid())
    mapping = &_mappings[_KeyOf(i_sourceParent)];
  else
    _rootMapped = true;
  mapping->sourceParent = i_sourceParent;
  mapping->proxyToSource.clear();
  return *mapping;
}

// Null means that the parent was not mapped in the last pass, as for a source row without
// children; callers then treat it as having no rows.
const ZORVidMdlCompletionProxy::Mapping* ZORVidMdlCompletionProxy::_FindMapping(std::uint64_t i_key,
                                                                                int i_keyRow) const {
  if (_IsRootKey(i_key, i_keyRow)) return _rootMapped ? &_rootMapping : nullptr;
  const auto found = _mappings.find({i_key, i_keyRow});
  return found == _mappings.end() ? nullptr : &found->second;
}

// Maps one parent's rows and recurses into those with children. The reference to the mapping stays
// in use across the recursion, so the container must not move its entries when others are added.
void ZORVidMdlCompletionProxy::_MapChildren(const ZORVidMdlIndex& i_sourceParent) {
  const int rows = _source->GetRowCount(i_sourceParent);
  Mapping& mapping = _NewMapping(i_sourceParent);
  // The value -1 marks a hidden row and remains for rows that fail the test.
  mapping.sourceToProxy.assign(static_cast<std::size_t>(rows > 0 ? rows : 0), -1);
  // The toolkit's own flat list: its rows, without children, need no index
  // asked of it.
  if (_sourceIsList && !i_sourceParent.IsValid()) return _MapFlatList(mapping, rows);
  for (int row = 0; row < rows; ++row) {
    const ZORVidMdlIndex index = _source->CreateIndex(row, 0, i_sourceParent);
    if (!index.IsValid()) continue;
    if (_TestRow(index)) {
      // The current size is the position the row is about to take. If source rows 1 and 3 of four
      // pass, proxyToSource is [1, 3] and sourceToProxy is [-1, 0, -1, 1].
      mapping.sourceToProxy[static_cast<std::size_t>(row)] = static_cast<int>(mapping.proxyToSource.size());
      mapping.proxyToSource.push_back(row);
    }
    // Children are mapped under a rejected row as well, although no shown row leads to them.
    if (_source->GetRowCount(index) > 0) _MapChildren(index);
  }
}

void ZORVidMdlCompletionProxy::_MapFlatList(Mapping& io_mapping, int i_rows) {
  // The faster loop skips _TestRow, so it may run only where no override has a say in the result.
  if (_UsesBaseRowTest()) return _MapFlatListInPlace(io_mapping, i_rows);
  for (int row = 0; row < i_rows; ++row) {
    // Rows below the count need no range check, so the index is built directly, in the same form
    // as the list's CreateIndex gives.
    if (!_TestRow(ZORVidMdlIndex(row, 0, _source.get()))) continue;
    io_mapping.sourceToProxy[static_cast<std::size_t>(row)] = static_cast<int>(io_mapping.proxyToSource.size());
    io_mapping.proxyToSource.push_back(row);
  }
}

void ZORVidMdlCompletionProxy::_MapFlatListInPlace(Mapping& io_mapping, int i_rows) {
  const auto& list = static_cast<const ZORVidMdlStandardList&>(*_source);
  const bool all = _needle.empty() || _propertyName.empty();
  // Built once for the loop. It points into _needle and _needleFold, so neither may change before
  // the loop ends.
  const Needle needle(_needle, _needleFold.data());
  for (int row = 0; row < i_rows; ++row) {
    if (!all) {
      ZORBaseUnknown* element = ZORVidMdlStandin::GetElementAt(list, row);
      const ZORUnicodeString* text = _blockText->ReadObject(element);
      if (text && !needle.IsIn(ZORView(*text))) continue;
      // Any other element answers by name, and is held meanwhile.
      if (!text && !_MatchesCompletion(ZORBaseUnknown_var(element).get())) continue;
    }
    io_mapping.sourceToProxy[static_cast<std::size_t>(row)] = static_cast<int>(io_mapping.proxyToSource.size());
    io_mapping.proxyToSource.push_back(row);
  }
}

void ZORVidMdlCompletionProxy::_EnsureMapping() const {
  // Queries are const, but the tables are a cache that is filled on demand.
  if (_dirty) const_cast<ZORVidMdlCompletionProxy*>(this)->_Rebuild();
}

// Finds the table for the children of a proxy index, going through the matching source index. Null
// covers a missing source, a foreign index and a parent without mapped children.
const ZORVidMdlCompletionProxy::Mapping* ZORVidMdlCompletionProxy::_MappingOf(
    const ZORVidMdlIndex& i_proxyParent) const {
  if (!_source) return nullptr;
  _EnsureMapping();
  if (!i_proxyParent.IsValid()) {
    // An invalid index stands for the top level if it has no model or belongs to this one.
    if (i_proxyParent.GetModel() && i_proxyParent.GetModel() != this) return nullptr;
    return _rootMapped ? &_rootMapping : nullptr;
  }
  const ZORVidMdlIndex sourceParent = MapToSource(i_proxyParent);
  if (!sourceParent.IsValid()) return nullptr;
  const ParentKey key = _KeyOf(sourceParent);
  return _FindMapping(key.key, key.row);
}

ZORVidMdlIndex ZORVidMdlCompletionProxy::MapToSource(const ZORVidMdlIndex& i_proxyIndex) const {
  if (!_source || !i_proxyIndex.IsValid() || i_proxyIndex.GetModel() != this) return {};
  _EnsureMapping();
  // A proxy index carries the key and row of its source parent, so its table is found without
  // walking up the tree.
  const Mapping* found = _FindMapping(i_proxyIndex.GetKey(), i_proxyIndex.GetKeyRow());
  if (!found) return {};
  const Mapping& mapping = *found;
  // A negative row turns into a huge unsigned value, so the single comparison below rejects both
  // ends of the range.
  const auto row = static_cast<std::size_t>(i_proxyIndex.GetRow());
  if (row >= mapping.proxyToSource.size()) return {};
  return _source->CreateIndex(mapping.proxyToSource[row], i_proxyIndex.GetColumn(), mapping.sourceParent);
}

ZORVidMdlIndex ZORVidMdlCompletionProxy::MapFromSource(const ZORVidMdlIndex& i_sourceIndex) const {
  if (!_source || !i_sourceIndex.IsValid() || i_sourceIndex.GetModel() != _source.get()) return {};
  _EnsureMapping();
  // Works upwards: the parent must itself be shown, and the recursive call checks the same for its
  // own parent, up to the top level.
  const ZORVidMdlIndex sourceParent = _source->GetParent(i_sourceIndex);
  // A row under a hidden row is not reachable.
  if (sourceParent.IsValid() && !MapFromSource(sourceParent).IsValid()) return {};
  const ParentKey key = _KeyOf(sourceParent);
  const Mapping* found = _FindMapping(key.key, key.row);
  if (!found) return {};
  const auto row = static_cast<std::size_t>(i_sourceIndex.GetRow());
  if (row >= found->sourceToProxy.size() || found->sourceToProxy[row] < 0) return {};
  return ZORVidMdlIndex(found->sourceToProxy[row], i_sourceIndex.GetColumn(), this, key.key, key.row);
}

int ZORVidMdlCompletionProxy::GetRowCount(const ZORVidMdlIndex& i_parent) const {
  const Mapping* mapping = _MappingOf(i_parent);
  return mapping ? static_cast<int>(mapping->proxyToSource.size()) : 0;
}

ZORVidMdlIndex ZORVidMdlCompletionProxy::CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const {
  const Mapping* mapping = _MappingOf(i_parent);
  if (!mapping || i_row < 0 || i_column < 0 || i_row >= static_cast<int>(mapping->proxyToSource.size())) return {};
  // Uses the same key as MapFromSource, so both ways of making an index for a row agree.
  const ParentKey key = _KeyOf(mapping->sourceParent);
  return ZORVidMdlIndex(i_row, i_column, this, key.key, key.row);
}

ZORVidMdlIndex ZORVidMdlCompletionProxy::GetParent(const ZORVidMdlIndex& i_index) const {
  const ZORVidMdlIndex source = MapToSource(i_index);
  if (!source.IsValid()) return GetRoot();
  const ZORVidMdlIndex sourceParent = _source->GetParent(source);
  if (!sourceParent.IsValid()) return GetRoot();
  return MapFromSource(sourceParent);
}

ZORBaseUnknown_var ZORVidMdlCompletionProxy::GetElement(const ZORVidMdlIndex& i_index) const {
  const ZORVidMdlIndex source = MapToSource(i_index);
  return source.IsValid() ? _source->GetElement(source) : nullptr;
}

void ZORVidMdlCompletionProxy::OnStructuralChangeModelEvents(ZORBaseUnknown*,
                                                             ZORVidMdlStructureChangedEventArgs* i_args) {
  if (!i_args || !i_args->GetEvent()) return;
  ZORSYPEvent* event = i_args->GetEvent();
  // The source has not changed yet, so the tables still fit.
  if (event == PreRowsInserted()) return;
  // The removed rows are translated one by one while the source still has them, and hidden ones
  // drop out. If none was shown, nothing is sent.
  if (event == PreRowsRemoved()) {
    // Views drop the shown rows while they can still be read.
    auto forwarded = ZORNew<ZORVidMdlStructureChangedEventArgs>(PreRowsRemoved(), MapFromSource(i_args->GetParent()));
    for (const ZORVidMdlIndex& index : i_args->GetModifiedIndexes())
      if (const ZORVidMdlIndex shown = MapFromSource(index); shown.IsValid()) forwarded->AddModifiedIndex(shown);
    if (!forwarded->GetModifiedIndexes().IsEmpty()) _SendStructureChange(forwarded.get());
    return;
  }
  // Inserts, finished removals and layout changes all become one layout change here. The rebuild
  // waits for the next query, so several changes in between cost a single pass.
  _dirty = true;
  _SendLayoutChanged(GetRoot());
}
