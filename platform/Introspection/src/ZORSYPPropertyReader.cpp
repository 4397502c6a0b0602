/*
 * Reads one named property from a series of objects into a reusable value. The reader decides once
 * per class how to reach the property and keeps that decision until an object of another class
 * arrives. The value holds one kind at a time, and each setter lets go of an object held before.
 */
#include "ZORSYPPropertyReader.h"

#include "ZORISYPIntrospectable.h"
#include "ZORSYPBoxing.h"
#include "ZORSYPDataBlock.h"
#include "ZORSYPMetaClass.h"

void ZORSYPPropertyValue::SetText(const ZORUnicodeString& i_text) {
  kind = Kind::Text;
  text = i_text;
  textRef = nullptr;
  if (object) object = nullptr;
}

void ZORSYPPropertyValue::SetText(ZORUnicodeString&& i_text) {
  kind = Kind::Text;
  text = std::move(i_text);
  textRef = nullptr;
  if (object) object = nullptr;
}

// Only the address is kept, so the text must outlive every use of this value until it is set
// again.
void ZORSYPPropertyValue::SetTextRef(const ZORUnicodeString& i_text) {
  kind = Kind::Text;
  textRef = &i_text;
  if (object) object = nullptr;
}

void ZORSYPPropertyValue::SetInt(int i_value) {
  kind = Kind::Int;
  intValue = i_value;
  textRef = nullptr;
  if (object) object = nullptr;
}

void ZORSYPPropertyValue::SetDouble(double i_value) {
  kind = Kind::Double;
  doubleValue = i_value;
  textRef = nullptr;
  if (object) object = nullptr;
}

void ZORSYPPropertyValue::SetObject(ZORBaseUnknown* i_object) {
  // A null object becomes None, so a value set here with kind Object has an object behind it.
  kind = i_object ? Kind::Object : Kind::None;
  textRef = nullptr;
  object = i_object;
}

void ZORSYPPropertyValue::AssignFromBox(const ZORBaseUnknown_var& i_box) {
  if (!i_box) return SetNone();
  const ZORMetaClass* boxClass = i_box->GetMetaObject();
  // Comparing class pointers settles the plain boxes without a cast; the casts further down are
  // reached only by derived boxes and other objects.
  if (boxClass == ZORBoxingOfZORUnicodeString::MetaObject())
    return SetText(static_cast<ZORBoxingOfZORUnicodeString*>(i_box.get())->GetValue());
  if (boxClass == ZORBoxingOfint::MetaObject()) return SetInt(static_cast<ZORBoxingOfint*>(i_box.get())->GetValue());
  if (boxClass == ZORBoxingOfdouble::MetaObject())
    return SetDouble(static_cast<ZORBoxingOfdouble*>(i_box.get())->GetValue());
  // Boxes of derived classes still carry their base's value.
  if (auto* string = ZORSysDynamicCast<ZORBoxingOfZORUnicodeString>(i_box.get())) return SetText(string->GetValue());
  if (auto* number = ZORSysDynamicCast<ZORBoxingOfint>(i_box.get())) return SetInt(number->GetValue());
  if (auto* real = ZORSysDynamicCast<ZORBoxingOfdouble>(i_box.get())) return SetDouble(real->GetValue());
  // Neither text, int nor double, so the object itself is the value.
  SetObject(i_box.get());
}

bool ZORSYPPropertyReader::IsIntrospectable(ZORBaseUnknown* i_object) {
  if (!i_object) return false;
  if (ZORSYPMetaClass::Of(i_object)) return true;
  ZORISYPIntrospectable_var introspectable(i_object);
  return static_cast<bool>(introspectable);
}

void ZORSYPPropertyReader::_Resolve(const ZORMetaClass* i_class, ZORBaseUnknown* i_object) {
  _class = i_class;
  _decl = nullptr;
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(i_object);
  if (meta) {
    // A meta class has the final say: a name it does not declare is Absent, and the object's
    // interface is not asked.
    _decl = meta->FindProperty(_name);
    // A declared property without a direct reader goes through the interface.
    _access = _decl && _decl->read ? Access::Declared : (_decl ? Access::Interface : Access::Absent);
    return;
  }
  // A data block (the class itself, whose reads are its own) is read by
  // slot, resolved once per layout.
  if (i_class == ZORSYPDataBlock::MetaObject()) {
    _access = Access::Record;
    // With no layout remembered, the first block that has one gets its slot looked up afresh.
    _layout = nullptr;
    return;
  }
  // A class that is itself introspectable needs no query.
  _access = i_class->IsAKindOf(ZORISYPIntrospectable::MetaObject()) ? Access::Self : Access::Interface;
}

bool ZORSYPPropertyReader::Read(ZORBaseUnknown* i_object, ZORSYPPropertyValue& o_value) {
  if (!i_object) {
    o_value.SetNone();
    return false;
  }
  const ZORMetaClass* objectClass = i_object->GetMetaObject();
  // Only the last class is remembered: objects of classes A, A, B, A resolve three times.
  if (objectClass != _class) _Resolve(objectClass, i_object);
  switch (_access) {
    case Access::Declared:
      return _decl->read(i_object, o_value);
    case Access::Record:
      return _ReadRecord(i_object, o_value);
    case Access::Self:
      // The static cast holds because Self is chosen only for classes derived from
      // ZORISYPIntrospectable.
      return static_cast<ZORISYPIntrospectable*>(i_object)->ReadProperty(_name, o_value);
    case Access::Interface: {
      ZORISYPIntrospectable_var introspectable(i_object);
      if (introspectable) return introspectable->ReadProperty(_name, o_value);
      break;
    }
    case Access::Absent:
      break;
  }
  // Clears the value so that the result of an earlier read does not remain in it.
  o_value.SetNone();
  return false;
}

bool ZORSYPPropertyReader::_ReadRecord(ZORBaseUnknown* i_object, ZORSYPPropertyValue& o_value) {
  const auto* record = static_cast<const ZORSYPDataBlock*>(i_object);
  // A slot number is good only for the layout it was found in, so blocks sharing a layout share
  // one lookup.
  if (record->GetLayout().get() != _layout.get()) {
    _layout = record->GetLayout();
    _slot = record->FindSlot(_name);
  }
  return record->ReadPropertyAt(_slot, o_value);
}
