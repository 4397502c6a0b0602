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

// The needle is lowered once per pass; the scan looks for its first
// character and compares the rest only there.
bool ContainsIgnoringAsciiCase(std::string_view i_text, std::string_view i_lowerNeedle) {
  const std::size_t length = i_lowerNeedle.size();
  if (length == 0) return true;
  if (i_text.size() < length) return false;
  const char first = i_lowerNeedle[0];
  const std::size_t last = i_text.size() - length;
  for (std::size_t start = 0; start <= last; ++start) {
    if (AsciiLower(i_text[start]) != first) continue;
    std::size_t matched = 1;
    while (matched < length && AsciiLower(i_text[start + matched]) == i_lowerNeedle[matched]) ++matched;
    if (matched == length) return true;
  }
  return false;
}

ZORSYPEvent* const* SourceEvents() {
  static ZORSYPEvent* const events[] = {ZORIVidMdl::PreRowsInserted(), ZORIVidMdl::RowsInserted(),
                                        ZORIVidMdl::PreRowsRemoved(), ZORIVidMdl::RowsRemoved(),
                                        ZORIVidMdl::LayoutChanged()};
  return events;
}
constexpr int kSourceEventCount = 5;
}  // namespace

ZORVidMdlCompletionProxy::ZORVidMdlCompletionProxy() : _blockText(std::make_unique<ZORSYPDataBlockTextReader>()) {}

ZORVidMdlCompletionProxy::~ZORVidMdlCompletionProxy() { _Detach(); }

HRESULT ZORVidMdlCompletionProxy::SetSourceModel(ZORIVidMdl* i_source) {
  if (i_source == this) return E_INVALIDARG;
  if (i_source == _source.get()) return S_OK;
  _Detach();
  _source = i_source;
  _Attach();
  Invalidate();
  return S_OK;
}

void ZORVidMdlCompletionProxy::_Attach() {
  if (!_source) return;
  for (int i = 0; i < kSourceEventCount; ++i) {
    auto handler = ZORSYPEventHandler::Create(this, &ZORVidMdlCompletionProxy::OnStructuralChangeModelEvents);
    _source->AddHandler(SourceEvents()[i], handler.get());
    _sourceHandlers.push_back(handler);
  }
}

void ZORVidMdlCompletionProxy::_Detach() {
  if (_source)
    for (std::size_t i = 0; i < _sourceHandlers.size(); ++i)
      _source->RemoveHandler(SourceEvents()[i], _sourceHandlers[i].get());
  _sourceHandlers.clear();
  _mappings.clear();
  _dirty = true;
}

void ZORVidMdlCompletionProxy::SetCompletionString(const ZORUnicodeString& i_text) { _completion = i_text; }

void ZORVidMdlCompletionProxy::SetFilteredPropertyName(const ZORUnicodeString& i_name) { _filteredProperty = i_name; }

ZORUnicodeString ZORVidMdlCompletionProxy::GetFilteredPropertyName() { return _filteredProperty; }

void ZORVidMdlCompletionProxy::Filter(bool i_onlyWhenChanged) {
  if (i_onlyWhenChanged && !_dirty && _completion == _filteredCompletion) return;
  Invalidate();
}

void ZORVidMdlCompletionProxy::Invalidate() {
  _Rebuild();
  _SendLayoutChanged(GetRoot());
}

bool ZORVidMdlCompletionProxy::FilterAcceptsRow(const ZORVidMdlIndex& i_sourceIndex, const ZORUnicodeString&,
                                                unsigned char& o_handled) {
  o_handled = 1;
  if (_needle.empty() || _propertyName.empty()) return true;
  if (!i_sourceIndex.IsValid()) return false;
  // The toolkit's own records in its own flat list are read in place: no
  // code of anyone else runs meanwhile, and the list holds them.
  const ZORIVidMdl* model = i_sourceIndex.GetModel();
  if (model == _source.get() && model->GetMetaObject() == ZORVidMdlStandardList::MetaObject()) {
    ZORBaseUnknown* row =
        ZORVidMdlStandin::GetElementAt(static_cast<const ZORVidMdlStandardList&>(*model), i_sourceIndex.GetRow());
    if (auto* block = ZORSysDynamicCast<ZORSYPDataBlock>(row))
      if (const ZORUnicodeString* text = _blockText->Read(*block))
        return ContainsIgnoringAsciiCase(ZORView(*text), _needle);
  }
  ZORBaseUnknown_var element = model->GetElement(i_sourceIndex);
  return _MatchesCompletion(element.get());
}

bool ZORVidMdlCompletionProxy::_MatchesCompletion(ZORBaseUnknown* i_element) {
  // The toolkit's own records are read in place.
  if (auto* block = ZORSysDynamicCast<ZORSYPDataBlock>(i_element))
    if (const ZORUnicodeString* text = _blockText->Read(*block))
      return ContainsIgnoringAsciiCase(ZORView(*text), _needle);
  ZORISYPIntrospectable_var introspectable(i_element);
  if (!introspectable) return false;
  const ZORBaseUnknown_var value = introspectable->GetProperty(_propertyName);
  if (auto* text = ZORSysDynamicCast<ZORBoxingOfZORUnicodeString>(value.get()))
    return ContainsIgnoringAsciiCase(ZORView(text->GetValue()), _needle);
  char digits[32];
  if (auto* number = ZORSysDynamicCast<ZORBoxingOfint>(value.get())) {
    const auto end = std::to_chars(digits, digits + sizeof digits, number->GetValue()).ptr;
    return ContainsIgnoringAsciiCase(std::string_view(digits, static_cast<std::size_t>(end - digits)), _needle);
  }
  if (auto* real = ZORSysDynamicCast<ZORBoxingOfdouble>(value.get())) {
    const int length = std::snprintf(digits, sizeof digits, "%g", real->GetValue());
    return length > 0 && ContainsIgnoringAsciiCase(std::string_view(digits, static_cast<std::size_t>(length)), _needle);
  }
  return false;
}

bool ZORVidMdlCompletionProxy::_TestRow(const ZORVidMdlIndex& i_sourceIndex) {
  unsigned char handled = 0;
  const bool accepted = FilterAcceptsRow(i_sourceIndex, _completion, handled);
  if (handled) return accepted;
  return ZORVidMdlCompletionProxy::FilterAcceptsRow(i_sourceIndex, _completion, handled);
}

ZORVidMdlCompletionProxy::ParentKey ZORVidMdlCompletionProxy::_KeyOf(const ZORVidMdlIndex& i_sourceParent) {
  if (!i_sourceParent.IsValid()) return {0, -1};
  return {i_sourceParent.GetKey(), i_sourceParent.GetRow()};
}

void ZORVidMdlCompletionProxy::_Rebuild() {
  _mappings.clear();
  _dirty = false;
  ++_rebuilds;
  _filteredCompletion = _completion;
  if (!_source) return;
  // Names and the search text are resolved once per pass, not per row.
  _propertyName = ZORView(GetFilteredPropertyName());
  _blockText->SetName(_propertyName);
  _needle.clear();
  for (char c : ZORView(_completion)) _needle.push_back(AsciiLower(c));
  _MapChildren(_source->GetRoot());
}

void ZORVidMdlCompletionProxy::_MapChildren(const ZORVidMdlIndex& i_sourceParent) {
  const int rows = _source->GetRowCount(i_sourceParent);
  Mapping& mapping = _mappings[_KeyOf(i_sourceParent)];
  mapping.sourceParent = i_sourceParent;
  mapping.sourceToProxy.assign(static_cast<std::size_t>(rows > 0 ? rows : 0), -1);
  mapping.proxyToSource.clear();
  // The toolkit's own flat list: its rows, without children, need no index
  // asked of it.
  const bool flat = _source->GetMetaObject() == ZORVidMdlStandardList::MetaObject() && !i_sourceParent.IsValid();
  for (int row = 0; flat && row < rows; ++row) {
    if (!_TestRow(ZORVidMdlIndex(row, 0, _source.get()))) continue;
    mapping.sourceToProxy[static_cast<std::size_t>(row)] = static_cast<int>(mapping.proxyToSource.size());
    mapping.proxyToSource.push_back(row);
  }
  for (int row = 0; !flat && row < rows; ++row) {
    const ZORVidMdlIndex index = _source->CreateIndex(row, 0, i_sourceParent);
    if (!index.IsValid()) continue;
    if (_TestRow(index)) {
      mapping.sourceToProxy[static_cast<std::size_t>(row)] = static_cast<int>(mapping.proxyToSource.size());
      mapping.proxyToSource.push_back(row);
    }
    if (_source->GetRowCount(index) > 0) _MapChildren(index);
  }
}

void ZORVidMdlCompletionProxy::_EnsureMapping() const {
  if (_dirty) const_cast<ZORVidMdlCompletionProxy*>(this)->_Rebuild();
}

const ZORVidMdlCompletionProxy::Mapping* ZORVidMdlCompletionProxy::_MappingOf(
    const ZORVidMdlIndex& i_proxyParent) const {
  if (!_source) return nullptr;
  _EnsureMapping();
  ParentKey key{0, -1};
  if (i_proxyParent.IsValid()) {
    const ZORVidMdlIndex sourceParent = MapToSource(i_proxyParent);
    if (!sourceParent.IsValid()) return nullptr;
    key = _KeyOf(sourceParent);
  } else if (i_proxyParent.GetModel() && i_proxyParent.GetModel() != this) {
    return nullptr;
  }
  const auto found = _mappings.find(key);
  return found == _mappings.end() ? nullptr : &found->second;
}

ZORVidMdlIndex ZORVidMdlCompletionProxy::MapToSource(const ZORVidMdlIndex& i_proxyIndex) const {
  if (!_source || !i_proxyIndex.IsValid() || i_proxyIndex.GetModel() != this) return {};
  _EnsureMapping();
  const auto found = _mappings.find({i_proxyIndex.GetKey(), i_proxyIndex.GetKeyRow()});
  if (found == _mappings.end()) return {};
  const Mapping& mapping = found->second;
  const auto row = static_cast<std::size_t>(i_proxyIndex.GetRow());
  if (row >= mapping.proxyToSource.size()) return {};
  return _source->CreateIndex(mapping.proxyToSource[row], i_proxyIndex.GetColumn(), mapping.sourceParent);
}

ZORVidMdlIndex ZORVidMdlCompletionProxy::MapFromSource(const ZORVidMdlIndex& i_sourceIndex) const {
  if (!_source || !i_sourceIndex.IsValid() || i_sourceIndex.GetModel() != _source.get()) return {};
  _EnsureMapping();
  const ZORVidMdlIndex sourceParent = _source->GetParent(i_sourceIndex);
  // A row under a hidden row is not reachable.
  if (sourceParent.IsValid() && !MapFromSource(sourceParent).IsValid()) return {};
  const ParentKey key = _KeyOf(sourceParent);
  const auto found = _mappings.find(key);
  if (found == _mappings.end()) return {};
  const auto row = static_cast<std::size_t>(i_sourceIndex.GetRow());
  if (row >= found->second.sourceToProxy.size() || found->second.sourceToProxy[row] < 0) return {};
  return ZORVidMdlIndex(found->second.sourceToProxy[row], i_sourceIndex.GetColumn(), this, key.key, key.row);
}

int ZORVidMdlCompletionProxy::GetRowCount(const ZORVidMdlIndex& i_parent) const {
  const Mapping* mapping = _MappingOf(i_parent);
  return mapping ? static_cast<int>(mapping->proxyToSource.size()) : 0;
}

ZORVidMdlIndex ZORVidMdlCompletionProxy::CreateIndex(int i_row, int i_column, const ZORVidMdlIndex& i_parent) const {
  const Mapping* mapping = _MappingOf(i_parent);
  if (!mapping || i_row < 0 || i_column < 0 || i_row >= static_cast<int>(mapping->proxyToSource.size())) return {};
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
  if (event == PreRowsInserted()) return;
  if (event == PreRowsRemoved()) {
    // Views drop the shown rows while they can still be read.
    auto forwarded = ZORNew<ZORVidMdlStructureChangedEventArgs>(PreRowsRemoved(), MapFromSource(i_args->GetParent()));
    for (const ZORVidMdlIndex& index : i_args->GetModifiedIndexes())
      if (const ZORVidMdlIndex shown = MapFromSource(index); shown.IsValid()) forwarded->AddModifiedIndex(shown);
    if (!forwarded->GetModifiedIndexes().IsEmpty()) _SendStructureChange(forwarded.get());
    return;
  }
  _dirty = true;
  _SendLayoutChanged(GetRoot());
}
