// ZORSYPPropertyValue and ZORSYPPropertyReader: reading a property by name
// without boxing it, for loops that read the same property of many objects.
//
// A ZORSYPPropertyValue holds one value as it was read: a text, an int, a
// double, an object, or nothing. A text is read with TextView: a getter
// that returns a reference to its object's string is viewed, not copied
// (the view lasts while the object lives unchanged); any other text is
// copied into the value's own buffer, reused from read to read, so a loop
// of reads does not allocate for short texts nor for texts no longer than
// one read before.
//
// A ZORSYPPropertyReader resolves its name once per class of object: the
// declared getter of a class with an introspection meta class is called
// directly; any other introspectable object (a data block, an object whose
// interface comes from elsewhere) is read through ZORISYPIntrospectable's
// ReadProperty. Objects that are not introspectable read as absent.
//
// Not supported: writing; use SetProperty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

struct ZORSYPPropertyDecl;

struct ZORSYPPropertyValue {
  enum class Kind { None, Text, Int, Double, Object };

  Kind kind = Kind::None;
  ZORUnicodeString text;  // the copied text; see TextView
  int intValue = 0;
  double doubleValue = 0.0;
  ZORBaseUnknown_var object;  // set for Kind::Object only
  const ZORUnicodeString* textRef = nullptr;

  void SetNone() {
    kind = Kind::None;
    textRef = nullptr;
    object = nullptr;
  }
  // The text of a Kind::Text value (empty for other kinds).
  std::string_view TextView() const {
    if (kind != Kind::Text) return {};
    const ZORUnicodeString& held = textRef ? *textRef : text;
    return std::string_view(held.ConvertToChar(), static_cast<std::size_t>(held.GetLengthInByte()));
  }
  // Copies the text.
  void SetText(const ZORUnicodeString& i_text);
  void SetText(ZORUnicodeString&& i_text);
  // Views a text that outlives the use of this value.
  void SetTextRef(const ZORUnicodeString& i_text);
  void SetInt(int i_value);
  void SetDouble(double i_value);
  // Null gives Kind::None.
  void SetObject(ZORBaseUnknown* i_object);
  // A box of a string, an int or a double gives that kind; a box of any
  // other type, and any other object, gives Kind::Object; null gives None.
  void AssignFromBox(const ZORBaseUnknown_var& i_box);
};

class ZORSYPPropertyReader {
 public:
  explicit ZORSYPPropertyReader(std::string_view i_name) : _name(i_name) {}
  const std::string& GetName() const { return _name; }

  // Reads the property of the object; false (value None) when the object
  // is null, not introspectable or has no such property.
  bool Read(ZORBaseUnknown* i_object, ZORSYPPropertyValue& o_value);

  // Whether the object is introspectable, decided once per class for the
  // classes whose introspection surface is declared by a builder.
  static bool IsIntrospectable(ZORBaseUnknown* i_object);

 private:
  enum class Access { Declared, Record, Self, Interface, Absent };
  bool _ReadRecord(ZORBaseUnknown* i_object, ZORSYPPropertyValue& o_value);
  void _Resolve(const ZORMetaClass* i_class, ZORBaseUnknown* i_object);

  std::string _name;
  const ZORMetaClass* _class = nullptr;
  Access _access = Access::Absent;
  const ZORSYPPropertyDecl* _decl = nullptr;
  // For data blocks: the slot of the name in the last layout seen, which
  // is held so that its address cannot come back with other slots.
  std::shared_ptr<const void> _layout;
  int _slot = -1;
};
