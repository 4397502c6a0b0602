// ZORUXToolkitAbstractComponent: the base of the UX toolkit's components
// (the immersive mini toolbar): a command that keeps the state of its
// elements, groups and actions, addressed by element id.
//
// _SetProperty(element id, property, type name, value) sets Checked or
// Enable (ZORUXToolkitProperty) of one element; the type name must be the
// value's own (ZORUXToolkitRegistry gives both) and the value a bool or
// an unsigned char. It answers S_OK, or E_INVALIDARG and changes nothing
// for an unknown element or property, a type name that is not the value's,
// a value of another type, or Checked on an element that cannot be
// checked. Setting a property sends no event: events report the user's
// acts only.
//
// Not supported: properties other than Checked and Enable; removing
// elements.
#pragma once

#include <string_view>
#include <vector>

#include "ZORCommand.h"
#include "ZORUXToolkitInputGroup.h"

class ZORUXToolkitAbstractComponent : public ZORCommand {
  ZOR_DECLARE_CLASS(ZORUXToolkitAbstractComponent)
 public:
  ZORUXToolkitAbstractComponent() = default;
  // A component with no element under i_father (null: a root).
  explicit ZORUXToolkitAbstractComponent(ZORCommand* i_father) : ZORCommand(i_father) {}

  // Sets Checked or Enable of one element (see above).
  HRESULT _SetProperty(const ZORUnicodeString& i_elementId, const char* i_property, const char* i_typeName,
                       const ZORBaseUnknown_var& i_value);

  // Whether the component has an element of that id.
  bool HasElement(const ZORUnicodeString& i_elementId) const { return _Find(i_elementId) != nullptr; }
  // The states of an element; false for an unknown one.
  bool IsElementChecked(const ZORUnicodeString& i_elementId) const;
  bool IsElementCheckable(const ZORUnicodeString& i_elementId) const;
  bool IsElementEnabled(const ZORUnicodeString& i_elementId) const;
  // The title and the icon that the definition gave the element (empty for
  // an unknown one), as the toolbar shows them.
  ZORUnicodeString GetElementTitle(const ZORUnicodeString& i_elementId) const;
  ZORUnicodeString GetElementIcon(const ZORUnicodeString& i_elementId) const;
  // The ids of every element, in the order they came.
  std::vector<ZORUnicodeString> GetElementIds() const;

 protected:
  // One element as the component keeps it.
  struct Element {
    ZORUXToolkitElementDecl decl;  // its kind, title, icon, and its states
    ZORUnicodeString groupId;      // the group it belongs to (its own id for a group)
  };
  // Adds the group and its actions; false (nothing added) when an id is taken.
  bool _AddElements(const ZORUXToolkitInputGroupModel& i_model);
  // The element of that id, or null.
  Element* _Find(const ZORUnicodeString& i_elementId);
  const Element* _Find(const ZORUnicodeString& i_elementId) const;
  // False when the element or its group is disabled.
  bool _IsUsable(const Element& i_element) const;

 private:
  std::vector<Element> _elements;
};
