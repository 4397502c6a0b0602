#include "ZORSYPDataBlock.h"

#include "ZORISYPValues.h"
#include "ZORMetaClass.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORSYPPropertyReader.h"
#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORSYPDataBlockFactory, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORSYPDataBlock, ZORISYPIntrospectable, "ZORNull")

int ZORSYPDataBlockFactory::Layout::FindSlot(std::string_view i_name) const {
  // A few names compare faster than they hash.
  if (properties.size() <= 8) {
    for (std::size_t slot = 0; slot < properties.size(); ++slot)
      if (ZORView(properties[slot].name) == i_name) return static_cast<int>(slot);
    return -1;
  }
  const auto found = slots.find(i_name);
  return found == slots.end() ? -1 : found->second;
}

ZORSYPDataBlockFactory::ZORSYPDataBlockFactory() : _layout(std::make_shared<const Layout>()) {}

ZORSYPDataBlockFactory::Layout& ZORSYPDataBlockFactory::_Writable() {
  // Records already made keep the layout they were made with.
  auto copy = std::make_shared<Layout>(*_layout);
  _layout = copy;
  return *copy;
}

HRESULT ZORSYPDataBlockFactory::AddProperty(const char* i_name, const char* i_typeName, int i_accessMode,
                                            const ZORBaseUnknown_var& i_defaultValue) {
  if (!i_name || !*i_name || _layout->FindSlot(i_name) >= 0) return E_INVALIDARG;
  Layout& layout = _Writable();
  layout.slots[i_name] = static_cast<int>(layout.properties.size());
  layout.properties.push_back({i_name, i_typeName ? i_typeName : "", i_accessMode, i_defaultValue});
  return S_OK;
}

HRESULT ZORSYPDataBlockFactory::AddEventHandler(const char* i_name, ZORSYPEventHandler* i_handler) {
  if (!i_name || !*i_name || !i_handler) return E_INVALIDARG;
  Layout& layout = _Writable();
  for (auto& [name, handler] : layout.handlers)
    if (ZORView(name) == i_name) {
      handler = i_handler;
      return S_OK;
    }
  layout.handlers.emplace_back(i_name, i_handler);
  return S_OK;
}

ZORVar<ZORSYPDataBlock> ZORSYPDataBlockFactory::CreateDataBlock() { return ZORNew<ZORSYPDataBlock>(_layout); }

ZORSYPDataBlock::ZORSYPDataBlock(std::shared_ptr<const ZORSYPDataBlockFactory::Layout> i_layout)
    : _layout(std::move(i_layout)) {
  _values.reserve(_layout->properties.size());
  for (const auto& property : _layout->properties) _values.push_back(property.defaultValue);
}

ZORBaseUnknown_var ZORSYPDataBlock::GetProperty(std::string_view i_name) {
  const int slot = _layout->FindSlot(i_name);
  return slot < 0 ? nullptr : _values[static_cast<std::size_t>(slot)];
}

bool ZORSYPDataBlock::ReadProperty(std::string_view i_name, ZORSYPPropertyValue& o_value) {
  return ReadPropertyAt(_layout->FindSlot(i_name), o_value);
}

bool ZORSYPDataBlock::ReadPropertyAt(int i_slot, ZORSYPPropertyValue& o_value) const {
  if (i_slot < 0 || static_cast<std::size_t>(i_slot) >= _values.size()) {
    o_value.SetNone();
    return false;
  }
  const ZORBaseUnknown_var& stored = _values[static_cast<std::size_t>(i_slot)];
  // The record keeps its box unchanged until the next write: view its text.
  if (stored && stored->GetMetaObject() == ZORBoxingOfZORUnicodeString::MetaObject())
    o_value.SetTextRef(static_cast<ZORBoxingOfZORUnicodeString*>(stored.get())->GetValue());
  else
    o_value.AssignFromBox(stored);
  return o_value.kind != ZORSYPPropertyValue::Kind::None;
}

bool ZORSYPDataBlock::_Accepts(const ZORSYPDataBlockFactory::PropertyDecl& i_decl, ZORBaseUnknown_var& io_value) const {
  const std::string_view type = ZORView(i_decl.typeName);
  if (auto* boxed = ZORSysDynamicCast<ZORISYPValues>(io_value.get())) {
    if (type == boxed->GetType()) return true;
    bool flag = false;
    if (type == "int" && SUCCEEDED(ZORBoxingOfbool::Unbox(io_value, flag))) {
      io_value = ZORBoxingOfint::Box(flag ? 1 : 0);
      return true;
    }
    return false;
  }
  if (!io_value) return true;
  return io_value->IsAKindOf(i_decl.typeName.CastToCharPtr());
}

HRESULT ZORSYPDataBlock::SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) {
  return SetPropertyAt(_layout->FindSlot(i_name), i_value);
}

HRESULT ZORSYPDataBlock::SetPropertyAt(int i_slot, const ZORBaseUnknown_var& i_value) {
  if (i_slot < 0 || static_cast<std::size_t>(i_slot) >= _values.size()) return E_FAIL;
  const auto& decl = _layout->properties[static_cast<std::size_t>(i_slot)];
  if (decl.accessMode != 0) return E_FAIL;
  ZORBaseUnknown_var& stored = _values[static_cast<std::size_t>(i_slot)];
  // The very box already stored: nothing to check, nothing changes.
  if (stored.get() == i_value.get()) return S_OK;
  // A value of the class already stored was accepted before; others are
  // checked, and a flag may be turned into an int on the way.
  const bool sameClass = stored && i_value && stored->GetMetaObject() == i_value->GetMetaObject();
  ZORBaseUnknown_var converted;
  if (!sameClass) {
    converted = i_value;
    if (!_Accepts(decl, converted)) return E_INVALIDARG;
  }
  const ZORBaseUnknown_var& value = sameClass ? i_value : converted;
  auto* storedBox = ZORSysDynamicCast<ZORISYPValues>(stored.get());
  const bool unchanged = stored.get() == value.get() || (storedBox && storedBox->Equals(value) != 0);
  if (unchanged) return S_OK;
  stored = value;
  _AnnounceChange(i_slot);
  return S_OK;
}

namespace {
// The arguments of the last change, kept for the next one when no handler
// kept them: a record list changed row by row then allocates no arguments.
ZORVar<ZORSYPPropertiesChangedEventArgs>& SpareChangeArgs() {
  static ZORVar<ZORSYPPropertiesChangedEventArgs> spare;
  return spare;
}
}  // namespace

void ZORSYPDataBlock::_AnnounceChange(int i_slot) {
  if (!_support.HasHandlers(ZORISYPIntrospectable::PropertiesChanged())) return;
  ZORBaseUnknown_var keepAlive(this);
  ZORVar<ZORSYPPropertiesChangedEventArgs> args = std::move(SpareChangeArgs());
  if (!args || args->GetRefCount() != 1) args = ZORNew<ZORSYPPropertiesChangedEventArgs>();
  args->ResetForReuse();
  // Spare arguments that already name this one property are kept as they are.
  const ZORString& name = _layout->properties[static_cast<std::size_t>(i_slot)].name;
  const ZORListValZORUnicodeString& named = args->GetModifiedProperties();
  if (named.Size() != 1 || ZORView(named[1]) != ZORView(name)) {
    args->ClearModifiedProperties();
    args->AddModifiedProperty(ZORUnicodeString(ZORView(name)));
  }
  args->SetOrigin(this);
  // One handler list, the record's own: what a single-list path would visit.
  _support.CallHandlers(this, args.get());
  if (args->GetRefCount() != 1) return;
  args->ResetForReuse();  // the spare keeps no record alive
  SpareChangeArgs() = std::move(args);
}

HRESULT ZORSYPDataBlock::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  return _support.AddHandler(i_event, i_handler, i_flag);
}

HRESULT ZORSYPDataBlock::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  return _support.RemoveHandler(i_event, i_handler);
}

ZORSYPEventHandler* ZORSYPDataBlock::FindEventHandler(std::string_view i_name) const {
  for (const auto& [name, handler] : _layout->handlers)
    if (ZORView(name) == i_name) return handler.get();
  return nullptr;
}
