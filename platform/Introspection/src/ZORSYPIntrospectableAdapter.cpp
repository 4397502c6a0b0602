#include "ZORSYPIntrospectableAdapter.h"

#include "ZORCheck.h"
#include "ZORSYPHandlersInspection.h"
#include "ZORSYPMetaClass.h"
#include "ZORSYPPropertiesChangedEventArgs.h"

ZOR_IMPLEMENT_CLASS(ZORSYPIntrospectableAdapter, ZORISYPIntrospectable, "ZORNull")

void ZORSYPIntrospectableAdapter::DispatchModifyProperty(std::string_view i_name) {
  ZORBaseUnknown_var owner(GetImpl());
  auto args = ZORNew<ZORSYPPropertiesChangedEventArgs>();
  args->AddModifiedProperty(ZORUnicodeString(i_name));
  ZORSYPHandlersInspection::DispatchTo(_support, owner.get(), args.get());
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
