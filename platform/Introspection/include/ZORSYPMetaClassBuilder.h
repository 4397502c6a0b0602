// ZORSYPMetaClassBuilder: declares the introspection surface of a class.
//
// A builder is registered at load under the class name followed by
// "SYPMetaClassBuilder" and runs its build function the first time the
// class's introspection meta class is asked for. The build function lists
// properties (one line each: name, type name, read-only flag, getter,
// setter), events (name, static accessor) and handlers (name, argument
// class, handler factory), then calls CreateMetaClass with the class
// factory and the base class name.
//
// Registering a builder also enters the class in the interface dictionary
// as providing ZORISYPIntrospectable through ZORSYPIntrospectableAdapter,
// the extension that reads and writes the properties and announces their
// changes. A property value of the wrong type changes nothing; an int
// property typed "bool" is a flag and also takes a boxed bool. A flag of
// another integer type (an unsigned char) reads as a boxed int and takes a
// boxed int, a boxed bool or a box of its own type, so that it binds to
// the toolkit's int flags ("VisibleFlag").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "ZORSYPMetaClass.h"
#include "ZORSYPValueTraits.h"

namespace ZORSYPDetail {
// What the builder reads from a getter's or a setter's member-function pointer:
// its class, and the type it gives (Result) or takes (Arg), without const or
// reference.
template <class F>
struct MemberTraits;
// A getter: a member function of C taking nothing.
template <class C, class R>
struct MemberTraits<R (C::*)()> {
  using Class = C;                        // the class whose objects it is called on
  using Result = std::remove_cvref_t<R>;  // the type of the property's value
};
// A const getter: the same traits.
template <class C, class R>
struct MemberTraits<R (C::*)() const> : MemberTraits<R (C::*)()> {};
// A setter: a member function of C taking the value.
template <class C, class R, class A>
struct MemberTraits<R (C::*)(A)> {
  using Class = C;                     // the class whose objects it is called on
  using Arg = std::remove_cvref_t<A>;  // the type of the property's value
};
// A const setter: the same traits.
template <class C, class R, class A>
struct MemberTraits<R (C::*)(A) const> : MemberTraits<R (C::*)(A)> {};

// A flag of another integer type than int (an unsigned char, say): it
// travels as an int, as the flags of the toolkit do.
template <class T>
constexpr bool kIsNarrowFlag = std::is_integral_v<T> && !std::is_same_v<T, int> && !std::is_same_v<T, bool>;

// A flag also takes a boxed bool, and a flag of another integer type a
// boxed int (any non-zero value is on).
template <class T>
bool UnboxFlag(const ZORBaseUnknown_var& i_value, T& o_value) {
  bool flag = false;
  int number = 0;
  if (SUCCEEDED(ZORBoxingOfbool::Unbox(i_value, flag))) {
    o_value = flag ? 1 : 0;
    return true;
  }
  if (!kIsNarrowFlag<T> || !SUCCEEDED(ZORBoxingOfint::Unbox(i_value, number))) return false;
  o_value = number != 0 ? 1 : 0;
  return true;
}
}  // namespace ZORSYPDetail

class ZORSYPMetaClassBuilder {
 public:
  // Declares the class's properties, events and handlers into the builder, then
  // calls CreateMetaClass.
  using BuildFunction = void (*)(ZORSYPMetaClassBuilder& io_builder);

  // Registers the builder for i_className (a later builder for the same class
  // takes its place) and enters the class in the interface dictionary as above,
  // unless the class already provides ZORISYPIntrospectable. The builder is
  // kept by address: it must live as long as the program
  // (ZOR_REGISTER_SYP_META_CLASS_BUILDER makes it a static).
  ZORSYPMetaClassBuilder(const char* i_className, BuildFunction i_build);
  // Not copyable: the registry holds the builder by address.
  ZORSYPMetaClassBuilder(const ZORSYPMetaClassBuilder&) = delete;
  ZORSYPMetaClassBuilder& operator=(const ZORSYPMetaClassBuilder&) = delete;

  // The builder registered under that name ("<class>SYPMetaClassBuilder"), or null.
  static ZORSYPMetaClassBuilder* Find(std::string_view i_builderName);
  // The name of the class the builder declares.
  const std::string& GetClassName() const { return _className; }

  // Declares a property: its name, its type name, whether it is read-only, the
  // getter (a member function of the class giving the value) and the setter
  // (one taking it; none for a read-only property, and one given is then
  // ignored). The value travels through ZORSYPValueTraits of its type, with the
  // flags described above; the setter gives E_INVALIDARG for a value it cannot
  // take.
  template <class G, class S = std::nullptr_t>
  void SetProperties(const char* i_name, const char* i_typeName, bool i_readOnly, G i_getter, S i_setter = nullptr);
  // SetProperties under the names that declarations of int and ZORUnicodeString
  // properties use; both take any type, as SetProperties does.
  template <class G, class S = std::nullptr_t>
  void SetProperties_int(const char* i_name, const char* i_typeName, bool i_readOnly, G i_getter,
                         S i_setter = nullptr) {
    SetProperties(i_name, i_typeName, i_readOnly, i_getter, i_setter);
  }
  template <class G, class S = std::nullptr_t>
  void SetProperties_ZORUnicodeString(const char* i_name, const char* i_typeName, bool i_readOnly, G i_getter,
                                      S i_setter = nullptr) {
    SetProperties(i_name, i_typeName, i_readOnly, i_getter, i_setter);
  }
  // Declares an event: its name and the static function that gives it.
  void SetEvents(const char* i_name, ZORSYPEvent* (*i_accessor)());
  // A handler offered by name: the class of the arguments it takes, and the
  // factory that makes it for an object of the class.
  void SetEventHandlers(const char* i_name, const char* i_argumentClass, ZORSYPEventHandlerFactory i_factory);
  // Ends the declarations: the factory that makes an object of the class
  // (CreateInstance), and the name of the base class whose meta class answers
  // the names that this one lacks (null or empty: none).
  void CreateMetaClass(ZORMetaClass::Factory i_factory, const char* i_baseClassName);

  // Runs the build function into a new meta class.
  std::unique_ptr<ZORSYPMetaClass> Build();

 private:
  void _AddProperty(ZORSYPPropertyDecl&& i_property);
  void _AddHandler(ZORSYPHandlerDecl&& i_handler);

  std::string _className;
  BuildFunction _build;
  std::unique_ptr<ZORSYPMetaClass> _pending;
};

template <class G, class S>
void ZORSYPMetaClassBuilder::SetProperties(const char* i_name, const char* i_typeName, bool i_readOnly, G i_getter,
                                           S i_setter) {
  using Getter = ZORSYPDetail::MemberTraits<G>;
  using Value = typename Getter::Result;
  ZORSYPPropertyDecl property;
  property.name = i_name;
  property.typeName = i_typeName;
  property.readOnly = i_readOnly;
  const bool isFlag = i_typeName && std::string_view(i_typeName) == "bool";  // a null type name reads as empty
  if constexpr (ZORSYPDetail::kIsNarrowFlag<Value>) {
    if (isFlag) {
      property.get = [i_getter](ZORBaseUnknown* object) {
        return ZORBoxingOfint::Box(static_cast<int>((static_cast<typename Getter::Class*>(object)->*i_getter)()));
      };
    }
  }
  if (!property.get) {
    property.get = [i_getter](ZORBaseUnknown* object) {
      return ZORSYPValueTraits<Value>::Box_((static_cast<typename Getter::Class*>(object)->*i_getter)());
    };
  }
  if constexpr (!std::is_null_pointer_v<S>) {
    using Setter = ZORSYPDetail::MemberTraits<S>;
    using Arg = typename Setter::Arg;
    if (!i_readOnly)
      property.set = [i_setter, isFlag](ZORBaseUnknown* object, const ZORBaseUnknown_var& value) -> HRESULT {
        Arg unboxed{};
        bool ok = ZORSYPValueTraits<Arg>::Unbox(value, unboxed);
        if constexpr (std::is_integral_v<Arg>) {
          if (!ok && isFlag) ok = ZORSYPDetail::UnboxFlag(value, unboxed);
        } else {
          static_cast<void>(isFlag);  // only integers are flags
        }
        if (!ok) return E_INVALIDARG;
        (static_cast<typename Setter::Class*>(object)->*i_setter)(unboxed);
        return S_OK;
      };
  }
  _AddProperty(std::move(property));
}

// Registers BuildFunction as Class's builder at load, in a static builder of
// the translation unit.
#define ZOR_REGISTER_SYP_META_CLASS_BUILDER(Class, BuildFunction) \
  static ZORSYPMetaClassBuilder zorSYPMetaClassBuilder_##Class(#Class, BuildFunction);
