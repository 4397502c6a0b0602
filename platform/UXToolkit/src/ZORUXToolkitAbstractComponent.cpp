/*
 * Keeps a component's elements in one flat list and looks them up by id with a linear search.
 * Adding a group's model appends the group and then its actions, each entry carrying the group's
 * id, through which an action later finds the group that can disable it. A property change is
 * checked in full before the stored state is written, and state queries for an unknown id give
 * false or an empty text.
 */
#include "ZORUXToolkitAbstractComponent.h"

#include <cstring>

#include "ZORSYPBoxing.h"
#include "ZORUXToolkitProperty.h"

ZOR_IMPLEMENT_CLASS(ZORUXToolkitAbstractComponent, ZORCommand, "ZORNull")

namespace {
// A boxed bool, or a boxed unsigned char read as a flag; false for anything else.
bool UnboxFlag(const ZORBaseUnknown_var& i_value, const char* i_typeName, bool& o_flag) {
  auto* values = ZORSysDynamicCast<ZORISYPValues>(i_value.get());
  // The name is compared by its text with the box's own type, so a bool box passed as "unsigned
  // char" fails here, before any unboxing.
  if (!values || !i_typeName || std::strcmp(values->GetType(), i_typeName) != 0) return false;
  unsigned char byte = 0;
  if (SUCCEEDED(ZORBoxingOfbool::Unbox(i_value, o_flag))) return true;
  // An int box named "int" passes the name check but fails both unboxings, so it is refused here.
  if (!SUCCEEDED(ZORBoxingOfunsignedchar::Unbox(i_value, byte))) return false;
  o_flag = byte != 0;
  return true;
}
}  // namespace

HRESULT ZORUXToolkitAbstractComponent::_SetProperty(const ZORUnicodeString& i_elementId, const char* i_property,
                                                    const char* i_typeName, const ZORBaseUnknown_var& i_value) {
  Element* element = _Find(i_elementId);
  bool flag = false;
  if (!element || !i_property || !UnboxFlag(i_value, i_typeName, flag)) return E_INVALIDARG;
  const std::string_view property(i_property);
  // Checked on an element that is not checkable matches neither branch and falls through to
  // E_INVALIDARG.
  if (property == ZORUXToolkitProperty::Checked && element->decl.checkable) {
    element->decl.checked = flag;
    return S_OK;
  }
  if (property == ZORUXToolkitProperty::Enable) {
    element->decl.enabled = flag;
    return S_OK;
  }
  return E_INVALIDARG;
}

bool ZORUXToolkitAbstractComponent::IsElementChecked(const ZORUnicodeString& i_elementId) const {
  const Element* element = _Find(i_elementId);
  return element && element->decl.checked;
}

bool ZORUXToolkitAbstractComponent::IsElementCheckable(const ZORUnicodeString& i_elementId) const {
  const Element* element = _Find(i_elementId);
  return element && element->decl.checkable;
}

bool ZORUXToolkitAbstractComponent::IsElementEnabled(const ZORUnicodeString& i_elementId) const {
  const Element* element = _Find(i_elementId);
  return element && element->decl.enabled;
}

ZORUnicodeString ZORUXToolkitAbstractComponent::GetElementTitle(const ZORUnicodeString& i_elementId) const {
  const Element* element = _Find(i_elementId);
  return element ? element->decl.title : ZORUnicodeString();
}

ZORUnicodeString ZORUXToolkitAbstractComponent::GetElementIcon(const ZORUnicodeString& i_elementId) const {
  const Element* element = _Find(i_elementId);
  return element ? element->decl.icon : ZORUnicodeString();
}

std::vector<ZORUnicodeString> ZORUXToolkitAbstractComponent::GetElementIds() const {
  std::vector<ZORUnicodeString> ids;
  for (const auto& element : _elements) ids.push_back(element.decl.id);
  return ids;
}

bool ZORUXToolkitAbstractComponent::_AddElements(const ZORUXToolkitInputGroupModel& i_model) {
  // Every id is looked up before the first element is added, so a refusal leaves the list as it
  // was.
  if (_Find(i_model.GetGroup().id)) return false;
  for (const auto& action : i_model.GetActions())
    if (_Find(action.id)) return false;
  const ZORUnicodeString& groupId = i_model.GetGroup().id;
  // Growing the vector may move its elements: a pointer that _Find gave earlier must not be used
  // after this.
  _elements.push_back({i_model.GetGroup(), groupId});
  for (const auto& action : i_model.GetActions()) _elements.push_back({action, groupId});
  return true;
}

ZORUXToolkitAbstractComponent::Element* ZORUXToolkitAbstractComponent::_Find(const ZORUnicodeString& i_elementId) {
  for (auto& element : _elements)
    if (element.decl.id == i_elementId) return &element;
  return nullptr;
}

const ZORUXToolkitAbstractComponent::Element* ZORUXToolkitAbstractComponent::_Find(
    const ZORUnicodeString& i_elementId) const {
  return const_cast<ZORUXToolkitAbstractComponent*>(this)->_Find(i_elementId);
}

// An enabled action in a disabled group gives false here, while IsElementEnabled still gives true
// for it. A group's groupId is its own id, so for a group both tests read the same flag.
bool ZORUXToolkitAbstractComponent::_IsUsable(const Element& i_element) const {
  const Element* group = _Find(i_element.groupId);
  return i_element.decl.enabled && (!group || group->decl.enabled);
}
