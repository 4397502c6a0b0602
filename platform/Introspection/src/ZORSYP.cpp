/*
 * Replaces an object's writable text properties with texts from the message catalog named after
 * its class. The walk runs from the object's own class up through its bases, and only a text that
 * differs from the current one is written back.
 */
#include "ZORSYP.h"

#include <set>
#include <string>

#include "ZORISYPIntrospectable.h"
#include "ZORMsgCatalog.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"

namespace {
bool IsWritableText(const ZORSYPPropertyDecl& i_property) {
  return !i_property.readOnly && i_property.set && i_property.typeName == "ZORUnicodeString";
}
}  // namespace

HRESULT ZORSYP::LoadResources(ZORISYPIntrospectable* i_introspectable) {
  if (!i_introspectable) return E_INVALIDARG;
  ZORBaseUnknown_var owner(i_introspectable->GetImpl());
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(owner.get());
  if (!meta) return E_FAIL;
  const ZORString catalog(owner->IsA());
  std::set<std::string, std::less<>> seen;  // a subclass's declaration hides its base's
  for (const ZORSYPMetaClass* level = meta; level; level = level->GetBase())
    for (const ZORSYPPropertyDecl& property : level->GetOwnProperties()) {
      // The name is recorded before the property is tested, so a read-only or non-text declaration
      // in a subclass also keeps the base's writable one from being loaded.
      if (!seen.insert(ZORStr(property.name)).second || !IsWritableText(property)) continue;
      ZORUnicodeString current;
      ZORBoxingOfZORUnicodeString::Unbox(i_introspectable->GetProperty(ZORView(property.name)), current);
      // The current value is the default text: a missing key changes nothing.
      const ZORUnicodeString text =
          ZORMsgCatalog::BuildMessage(catalog, property.name, ZORListValZORUnicodeString(), current);
      if (text != current)
        i_introspectable->SetProperty(ZORView(property.name), ZORBoxingOfZORUnicodeString::Box(text));
    }
  return S_OK;
}
