#include "ZORSYPIntrospectableAdapter.h"

#include "ZORCheck.h"
#include "ZORSYPMetaClass.h"
#include "ZORSYPPropertiesChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORSYPIntrospectableAdapter, ZORISYPIntrospectable, "ZORNull")

ZORSYPIntrospectableAdapter* ZORSYPIntrospectableAdapter::Of(ZORBaseUnknown* i_object) {
  if (!i_object) return nullptr;
  ZORISYPIntrospectable_var introspectable(i_object);
  return ZORSysDynamicCast<ZORSYPIntrospectableAdapter>(introspectable.get());
}

bool ZORSYPIntrospectableAdapter::Announce(ZORBaseUnknown* i_object, std::string_view i_name, const char* i_file,
                                           int i_line) {
  ZORSYPIntrospectableAdapter* adapter = Of(i_object);
  if (!adapter) {
    CheckFailure__("Bad Introspectable implementation!", i_file, i_line);
    return false;
  }
  adapter->DispatchModifyProperty(i_name);
  return true;
}

void ZORSYPIntrospectableAdapter::DispatchModifyProperty(std::string_view i_name) {
  ZORBaseUnknown_var owner(GetImpl());
  auto args = ZORNew<ZORSYPPropertiesChangedEventArgs>();
  args->AddModifiedProperty(ZORUnicodeString(i_name));
  ZORSYPSingleEventPathBuilder path(_support, owner.get());
  ZORSYPEventDispatcher::Dispatch(path, owner.get(), args.get());
}

ZORBaseUnknown_var ZORSYPIntrospectableAdapter::GetProperty(std::string_view i_name) {
  ZORBaseUnknown* owner = GetImpl();
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(owner);
  const ZORSYPPropertyDecl* property = meta ? meta->FindProperty(i_name) : nullptr;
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
