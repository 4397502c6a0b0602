#include "ZORSYPDataBlock.h"

#include <new>
#include <utility>
#include <vector>

#include "ZORFirstThread.h"
#include "ZORISYPValues.h"
#include "ZORMetaClass.h"
#include "ZORObjectInspector.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlockLayout.h"
#include "ZORSYPDataBlockStandin.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventPath.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORSYPNames.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORSYPDataBlockFactory, ZORBaseUnknown, "ZORNull")
ZOR_IMPLEMENT_CLASS(ZORSYPDataBlock, ZORISYPIntrospectable, "ZORNull")

namespace {
void ReleaseHandler(ZORSYPEventHandler* i_handler);
}  // namespace

using Layout = ZORSYPDataBlockLayout;
using Kind = ZORSYPDataBlockLayout::Kind;

ZORSYPDataBlockFactory::ZORSYPDataBlockFactory() : _layout(new Layout) {}

ZORSYPDataBlockFactory::~ZORSYPDataBlockFactory() { _layout->Drop(); }

Layout& ZORSYPDataBlockFactory::_Writable() {
  // Records already made keep the layout they were made with.
  if (_layout->references == 1) return *_layout;
  auto* copy = new Layout(*_layout);
  copy->references = 1;
  _layout->Drop();
  _layout = copy;
  return *copy;
}

HRESULT ZORSYPDataBlockFactory::AddProperty(const char* i_name, const char* i_typeName, int i_accessMode,
                                            const ZORBaseUnknown_var& i_defaultValue) {
  if (!i_name || !*i_name || _layout->FindSlot(i_name) >= 0) return E_INVALIDARG;
  _Writable().Add(i_name, i_typeName ? i_typeName : "", i_accessMode, i_defaultValue);
  return S_OK;
}

HRESULT ZORSYPDataBlockFactory::AddEventHandler(const char* i_name, ZORSYPEventHandler* i_handler) {
  if (!i_name || !*i_name || !i_handler) return E_INVALIDARG;
  Layout& layout = _Writable();
  for (auto& [name, handler] : layout.handlers)
    if (name == i_name) {
      handler = i_handler;
      return S_OK;
    }
  layout.handlers.emplace_back(i_name, i_handler);
  return S_OK;
}

ZORVar<ZORSYPDataBlock> ZORSYPDataBlockFactory::CreateDataBlock() {
  return ZORVar<ZORSYPDataBlock>::Adopt(ZORSYPDataBlock::_Make(_layout));
}

ZORSYPDataBlock* ZORSYPDataBlock::_Make(Layout* i_layout) {
  return new (i_layout->valueBytes) ZORSYPDataBlock(i_layout);
}

ZORSYPDataBlock::ZORSYPDataBlock() : ZORSYPDataBlock(new Layout) { _layout->Drop(); }

ZORSYPDataBlock::ZORSYPDataBlock(Layout* i_layout) : _layout(i_layout) {
  ++_layout->references;
  _layout->ConstructValues(_Values());
}

ZORSYPDataBlock::~ZORSYPDataBlock() {
  if (_first.handler) ReleaseHandler(_first.handler);
  _layout->DestroyValues(_Values());
  _layout->Drop();
}

ZORBaseUnknown_var ZORSYPDataBlock::GetProperty(std::string_view i_name) {
  const int slot = _layout->FindSlot(i_name);
  return slot < 0 ? nullptr : _layout->Read(_Values(), slot);
}

namespace {
// The arguments of the last change, kept for the next one when no handler
// kept them: a record list changed row by row then allocates no arguments.
// They hold the one reference there is, and are left to the end of the
// process (the event they name may be gone before a static's destructor).
constinit ZORSYPPropertiesChangedEventArgs* spareChangeArgs = nullptr;

// The records whose handlers run now (a handler may write another record),
// and the handlers taken off a record meanwhile. A handler that a record
// calls is released only once no record dispatches any more: the call
// needs no reference of its own, and a handler that removes itself, or
// drops the record, still returns into living code.
struct RecordDispatch {
  int depth = 0;
  std::vector<ZORSYPEventHandler*> released;  // each with the reference that its record held
};
constinit RecordDispatch dispatching;
// The spare arguments and the dispatch above serve one thread, the first
// that writes a record with a handler; another thread's records take the
// long way: new arguments, and a reference on the handler for its call.
constinit ZORFirstThread recordThread;

void ReleaseHandler(ZORSYPEventHandler* i_handler) {
  if (dispatching.depth > 0 && recordThread.IsCaller())
    dispatching.released.push_back(i_handler);
  else
    i_handler->Release();
}

void ReleaseDeferred() {
  std::vector<ZORSYPEventHandler*> released;
  released.swap(dispatching.released);
  for (ZORSYPEventHandler* handler : released) handler->Release();
}

inline void EndRecordDispatch() {
  if (--dispatching.depth == 0 && !dispatching.released.empty()) ReleaseDeferred();
}

// The spare arguments (or new ones) naming the one property, with the
// reference that the caller gives back with KeepSpare.
[[gnu::always_inline]] inline ZORSYPPropertiesChangedEventArgs* ChangeArgsFor(const std::string& i_name, bool i_mine) {
  ZORSYPPropertiesChangedEventArgs* args = i_mine ? std::exchange(spareChangeArgs, nullptr) : nullptr;
  if (!args) args = ZORNew<ZORSYPPropertiesChangedEventArgs>().Detach();
  // Spare arguments that already name this one property are kept as they are.
  const ZORListValZORUnicodeString& named = args->GetModifiedProperties();
  if (named.Size() != 1 || !ZORSYPNames::Same(ZORView(*named.begin()), i_name)) {
    args->ClearModifiedProperties();
    args->AddModifiedProperty(ZORUnicodeString(i_name));
  }
  return args;
}

// Keeps the arguments for the next change when nothing else knows them,
// else lets go of them.
void KeepSpare(ZORSYPPropertiesChangedEventArgs* i_args, bool i_mine) {
  if (!i_mine || !ZORObjectInspector::IsKnownByOneReferenceOnly(*i_args)) {
    i_args->Release();
    return;
  }
  i_args->ResetForReuse();  // the spare keeps no record alive
  if (spareChangeArgs) spareChangeArgs->Release();
  spareChangeArgs = i_args;
}
}  // namespace

// The write's announcement, taken into SetProperty: a write by name is
// one call. With one handler nothing of the record is read once it has
// been called.
[[gnu::always_inline]] inline void ZORSYPDataBlock::_AnnounceChange(int i_slot) {
  static ZORSYPEvent* const changed = ZORISYPIntrospectable::PropertiesChanged();
  static const ZORMetaClass* const argsClass = ZORSYPPropertiesChangedEventArgs::MetaObject();
  if (_more) return _AnnounceToAll(i_slot);
  if (!_first.handler || _first.event != changed) return;
  const bool mine = recordThread.ClaimForCaller();
  ZORSYPPropertiesChangedEventArgs* args =
      ChangeArgsFor(_layout->properties[static_cast<std::size_t>(i_slot)].name, mine);
  // The arguments hold the record as origin: it lives through the dispatch.
  args->SetOrigin(this);
  _CallFirstHandler(args, argsClass, mine);
  KeepSpare(args, mine);
}

void ZORSYPDataBlock::_AnnounceToAll(int i_slot) {
  if (!_HasHandlers(ZORISYPIntrospectable::PropertiesChanged())) return;
  const bool mine = recordThread.ClaimForCaller();
  ZORSYPPropertiesChangedEventArgs* args =
      ChangeArgsFor(_layout->properties[static_cast<std::size_t>(i_slot)].name, mine);
  args->SetOrigin(this);
  _CallAllHandlers(args, mine);
  KeepSpare(args, mine);
}

[[gnu::always_inline]] inline void ZORSYPDataBlock::_CallFirstHandler(ZORSYPEventArgs* i_args,
                                                                      const ZORMetaClass* i_argsClass, bool i_mine) {
  if (!i_mine) {
    _first.handler->Invoke(this, i_args);
    return;
  }
  ++dispatching.depth;
  _first.handler->_DeliverOf(this, i_args, i_argsClass);
  EndRecordDispatch();
}

// Taken into SetProperty, its one caller.
[[gnu::always_inline]] inline HRESULT ZORSYPDataBlock::_Write(int i_slot, const ZORBaseUnknown_var& i_value) {
  if (i_slot < 0) return E_FAIL;
  const Layout::Property& property = _layout->properties[static_cast<std::size_t>(i_slot)];
  if (property.accessMode != 0) return E_FAIL;
  std::byte* value = _Values() + property.offset;
  switch (property.kind) {
    case Kind::Int: {
      int number = 0;
      if (!Layout::UnboxInt(i_value, number)) return E_INVALIDARG;
      if (!Layout::Store(*std::launder(reinterpret_cast<int*>(value)), number)) return S_OK;
      break;
    }
    case Kind::Double: {
      double real = 0.0;
      if (FAILED(ZORBoxingOfdouble::Unbox(i_value, real))) return E_INVALIDARG;
      if (!Layout::Store(*std::launder(reinterpret_cast<double*>(value)), real)) return S_OK;
      break;
    }
    case Kind::Text: {
      auto* box = ZORSysDynamicCast<ZORBoxingOfZORUnicodeString>(i_value.get());
      if (!box) return E_INVALIDARG;
      if (!Layout::Store(*std::launder(reinterpret_cast<ZORUnicodeString*>(value)), box->GetValue())) return S_OK;
      break;
    }
    case Kind::Object: {
      HRESULT result = S_OK;
      if (!_WriteObject(i_slot, i_value, result)) return result;
      break;
    }
  }
  _AnnounceChange(i_slot);
  return S_OK;
}

HRESULT ZORSYPDataBlock::SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) {
  return _Write(_layout->FindSlot(i_name), i_value);
}

// True when the value changed; o_result is what a write that changed
// nothing answers.
bool ZORSYPDataBlock::_WriteObject(int i_slot, const ZORBaseUnknown_var& i_value, HRESULT& o_result) {
  const Layout::Property& property = _layout->properties[static_cast<std::size_t>(i_slot)];
  auto& stored = *std::launder(reinterpret_cast<ZORBaseUnknown_var*>(_Values() + property.offset));
  if (stored.get() == i_value.get()) return false;
  ZORBaseUnknown_var accepted = i_value;
  if (!Layout::Accepts(property, accepted)) {
    o_result = E_INVALIDARG;
    return false;
  }
  auto* storedBox = ZORSysDynamicCast<ZORISYPValues>(stored.get());
  if (stored.get() == accepted.get() || (storedBox && storedBox->Equals(accepted) != 0)) return false;
  stored = std::move(accepted);
  return true;
}

HRESULT ZORSYPDataBlock::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  if (!i_event || !i_handler) return E_INVALIDARG;
  // Most records have one handler, added without a flag: it needs no list.
  if (_first.handler || _more || i_flag != 0) {
    if (!_more) _more = std::make_unique<ZORSYPEventHandlersSupport>();
    return _more->AddHandler(i_event, i_handler, i_flag);
  }
  i_handler->AddRef();
  _first = {i_event, i_handler};
  return S_OK;
}

HRESULT ZORSYPDataBlock::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  if (_first.handler && _first.handler == i_handler && _first.event == i_event) {
    ReleaseHandler(std::exchange(_first, FirstHandler{}).handler);
    return S_OK;
  }
  return _more ? _more->RemoveHandler(i_event, i_handler) : E_FAIL;
}

bool ZORSYPDataBlock::_HasHandlers(ZORSYPEvent* i_event) const {
  return (_first.handler && _first.event == i_event) ||
         (_more && ZORSYPHandlersInspection::HasHandlers(*_more, i_event));
}

// The handlers of the list are called after the first: the record is read
// then, and stays alive for it.
void ZORSYPDataBlock::_CallAllHandlers(ZORSYPEventArgs* i_args, bool i_mine) {
  ZORBaseUnknown_var keepAlive(this);
  if (_first.handler && static_cast<ZORBaseUnknown*>(_first.event) == i_args->GetEvent()) {
    _CallFirstHandler(i_args, i_args->GetMetaObject(), i_mine);
    if (i_args->IsConsumed()) return;
  }
  ZORSYPEventPath path;
  path.AddStep(_more.get(), this);
  path.Dispatch(i_args);
}

ZORSYPEventHandler* ZORSYPDataBlockStandin::FindEventHandler(const ZORSYPDataBlock& i_block, std::string_view i_name) {
  for (const auto& [name, handler] : i_block._layout->handlers)
    if (name == i_name) return handler.get();
  return nullptr;
}

const ZORUnicodeString* ZORSYPDataBlockStandin::FindText(const ZORSYPDataBlock& i_block, std::string_view i_name) {
  const int slot = i_block._layout->FindSlot(i_name);
  if (slot < 0) return nullptr;
  const Layout::Property& property = i_block._layout->properties[static_cast<std::size_t>(slot)];
  if (property.kind == Kind::Text)
    return std::launder(reinterpret_cast<const ZORUnicodeString*>(i_block._Values() + property.offset));
  return nullptr;
}

std::size_t ZORSYPDataBlockStandin::GetValueBytes(const ZORSYPDataBlock& i_block) {
  return i_block._layout->valueBytes;
}

ZORSYPDataBlockTextReader::~ZORSYPDataBlockTextReader() {
  if (_layout) _layout->Drop();
}

void ZORSYPDataBlockTextReader::SetName(std::string_view i_name) {
  _name = i_name;
  if (_layout) _layout->Drop();
  _layout = nullptr;
  _hasText = false;
}

void ZORSYPDataBlockTextReader::_Find(const ZORSYPDataBlock& i_block) {
  Layout* layout = i_block._layout;
  ++layout->references;
  if (_layout) _layout->Drop();
  _layout = layout;
  const int slot = layout->FindSlot(_name);
  _hasText = slot >= 0 && layout->properties[static_cast<std::size_t>(slot)].kind == Kind::Text;
  _offset = _hasText ? layout->properties[static_cast<std::size_t>(slot)].offset : 0;
}
