/*
 * Supplies the parameter types Real, Length and List, and a factory for parameters that belong to
 * no document. The types, the factory and the dictionary are function-local statics, each built on
 * first request and then shared by later callers. The factory's methods build through _Make and,
 * except for copies, take their type from the same static accessors that FindType looks up by
 * name.
 */
#include "ZORCkeParm.h"
#include "ZORCkeTypes.h"
#include "ZORIParmDictionary.h"

ZOR_IMPLEMENT_INTERFACE(ZORIParmDictionary, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F61}")
ZOR_IMPLEMENT_INTERFACE(ZORICkeParmFactory, ZORBaseUnknown, "{3B1E7A20-6C4D-4F1A-9E52-0D7C8B2A4F62}")
ZOR_IMPLEMENT_CLASS(ZORParmDictionary, ZORIParmDictionary, "ZORNull")

namespace {
// Parameters of no document.
class ZORCkeVolatileFactory : public ZORICkeParmFactory {
  ZOR_DECLARE_CLASS(ZORCkeVolatileFactory)
 public:
  ZORICkeParm_var CreateCopy(const ZORICkeParm* i_source, ZORCke::Boolean i_withSubCharacteristics) override {
    if (!i_source) return nullptr;
    const bool keepState = i_withSubCharacteristics != ZORCke::False;
    // A copy without sub-characteristics is marked set even when the source is not; with them it
    // follows the source.
    const bool set = !keepState || i_source->IsSet() == ZORCke::True;
    ZORICkeParm_var copy = _Make(i_source->GetName(), i_source->GetParmType(), i_source->GetRealValue(), set);
    // The copy gets a clone, so it is not handed the source's own manipulator; a source without
    // one adds nothing.
    if (keepState)
      if (ZORIParmManipulator_var manipulator = i_source->GetManipulator()) copy->SetManipulator(manipulator->Clone());
    return copy;
  }
  ZORICkeParm_var CreateReal(const ZORUnicodeString& i_name, double i_value) override {
    return _Make(i_name, ZORParmDictionary::RealType(), i_value, true);
  }
  ZORICkeParm_var CreateLength(const ZORUnicodeString& i_name, double i_value) override {
    return _Make(i_name, ZORParmDictionary::LengthType(), i_value, true);
  }
  ZORICkeParm_var CreateList(const ZORUnicodeString& i_name) override {
    // A list has no real value of its own, so it starts at 0.0 and not set.
    return _Make(i_name, ZORParmDictionary::ListType(), 0.0, false);
  }

 private:
  static ZORICkeParm_var _Make(const ZORUnicodeString& i_name, const ZORICkeType_var& i_type, double i_value,
                               bool i_set) {
    ZORVar<ZORCkeParm> parm = ZORNew<ZORCkeParm>(i_name, i_type, i_value, i_set);
    return ZORICkeParm_var(parm.get());
  }
};

// Keeps the order of the list, which matters to callers that put the display unit first.
std::vector<ZORICkeUnit_var> Units(std::initializer_list<std::pair<const char*, double>> i_units) {
  std::vector<ZORICkeUnit_var> units;
  for (const auto& [symbol, factor] : i_units) {
    ZORVar<ZORCkeUnit> unit = ZORNew<ZORCkeUnit>(symbol, factor);
    units.emplace_back(unit.get());
  }
  return units;
}

// Expects an object fresh from new: Adopt takes over the creator's single reference, so the caller
// must not release it.
template <class T>
ZORICkeType_var MakeType(T* i_type) {
  return ZORICkeType_var(ZORVar<T>::Adopt(i_type).get());
}
}  // namespace

ZOR_IMPLEMENT_CLASS(ZORCkeVolatileFactory, ZORICkeParmFactory, "ZORNull")

ZORICkeParmFactory_var ZORParmDictionary::GetVolatileFactory() {
  static const ZORICkeParmFactory_var factory(ZORNew<ZORCkeVolatileFactory>().get());
  return factory;
}

ZORICkeType_var ZORParmDictionary::RealType() {
  static const ZORICkeType_var type = MakeType(new ZORCkeMagnitude("Real", nullptr, Units({{"", 1.0}})));
  return type;
}

// Millimetres first: lengths show in millimetres until the unit is changed.
ZORICkeType_var ZORParmDictionary::LengthType() {
  // Each factor is the unit's size in metres: 25.4 mm is 25.4 * 0.001 = 0.0254 m, the same as 1
  // in.
  static const ZORICkeType_var type = MakeType(new ZORCkeMagnitude(
      "Length", RealType().get(), Units({{"mm", 0.001}, {"m", 1.0}, {"cm", 0.01}, {"km", 1000.0}, {"in", 0.0254}})));
  return type;
}

ZORICkeType_var ZORParmDictionary::ListType() {
  static const ZORICkeType_var type = MakeType(new ZORCkeType("List", nullptr));
  return type;
}

ZORICkeType_var ZORParmDictionary::FindType(const ZORUnicodeString& i_name) const {
  if (i_name == ZORUnicodeString("Real")) return RealType();
  if (i_name == ZORUnicodeString("Length")) return LengthType();
  if (i_name == ZORUnicodeString("List")) return ListType();
  // An unknown name gives null, so the result needs a test before use.
  return nullptr;
}

ZORIParmDictionary_var ZORCkeGlobalFunctions::GetParmDictionary() {
  static const ZORIParmDictionary_var dictionary(ZORNew<ZORParmDictionary>().get());
  return dictionary;
}
