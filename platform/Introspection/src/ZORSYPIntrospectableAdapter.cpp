#include "ZORSYPIntrospectableAdapter.h"

#include "ZORCheck.h"
#include "ZORFirstThread.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORSYPMetaClass.h"
#include "ZORSYPNames.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"

ZOR_IMPLEMENT_CLASS(ZORSYPIntrospectableAdapter, ZORISYPIntrospectable, "ZORNull")

void ZORSYPIntrospectableAdapter::DispatchModifyProperty(std::string_view i_name) {
  ZORBaseUnknown_var owner(GetImpl());
  auto args = ZORNew<ZORSYPPropertiesChangedEventArgs>();
  args->AddModifiedProperty(ZORUnicodeString(i_name));
  ZORSYPHandlersInspection::DispatchTo(_support, owner.get(), args.get());
}

namespace {
// The declarations last found by class and name, in slots picked from the
// name: a loop reads the same few properties of many objects of one class.
// Meta classes and their declarations live as long as the process, and a
// class's declarations never change once built, so a slot never goes stale.
// Only the thread that filled the slots reads them.
struct FoundProperties {
  struct Slot {
    const ZORMetaClass* objectClass = nullptr;
    const ZORSYPPropertyDecl* property = nullptr;
    ZORSYPNames::Word16 head = 0;  // the name's first bytes
    std::size_t size = 0;          // the name's length
  };
  static constexpr unsigned kBits = 4;
  Slot slots[std::size_t{1} << kBits];
  ZORFirstThread thread;  // the only thread that reads and fills the slots
};
FoundProperties foundProperties;

const ZORSYPPropertyDecl* FindProperty(ZORBaseUnknown* i_owner, std::string_view i_name) {
  const ZORMetaClass* objectClass = i_owner->GetMetaObject();
  FoundProperties::Slot& slot = foundProperties.slots[ZORSYPNames::SlotOf(i_name, FoundProperties::kBits)];
  const ZORSYPNames::Word16 head = ZORSYPNames::Head16(i_name);
  // The thread first: the slots are the serving thread's alone. Names of
  // up to 16 bytes are told apart by their first bytes alone.
  if (foundProperties.thread.IsCaller() && slot.objectClass == objectClass && slot.size == i_name.size() &&
      slot.head == head && (i_name.size() <= 16 || ZORSYPNames::Same(ZORView(slot.property->name), i_name)))
    return slot.property;
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(i_owner);
  const ZORSYPPropertyDecl* property = meta ? meta->FindProperty(i_name) : nullptr;
  if (!property || !foundProperties.thread.ClaimForCaller()) return property;
  slot = {objectClass, property, head, i_name.size()};
  return property;
}
}  // namespace

ZORBaseUnknown_var ZORSYPIntrospectableAdapter::GetProperty(std::string_view i_name) {
  ZORBaseUnknown* owner = GetImpl();
  const ZORSYPPropertyDecl* property = FindProperty(owner, i_name);
  return property && property->get ? property->get(owner) : nullptr;
}

HRESULT ZORSYPIntrospectableAdapter::SetProperty(std::string_view i_name, const ZORBaseUnknown_var& i_value) {
  ZORBaseUnknown* owner = GetImpl();
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(owner);
  const ZORSYPPropertyDecl* property = meta ? meta->FindProperty(i_name) : nullptr;
  if (!property || property->readOnly || !property->set) return E_FAIL;
  ZORBaseUnknown_var keepOwner(owner);
  return property->set(owner, i_value);
}

HRESULT ZORSYPIntrospectableAdapter::AddHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler, int i_flag) {
  return _support.AddHandler(i_event, i_handler, i_flag);
}

HRESULT ZORSYPIntrospectableAdapter::RemoveHandler(ZORSYPEvent* i_event, ZORSYPEventHandler* i_handler) {
  return _support.RemoveHandler(i_event, i_handler);
}
