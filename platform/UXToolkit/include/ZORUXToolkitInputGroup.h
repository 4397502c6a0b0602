// ZORUXToolkitInputGroup: makes the model of one group of a toolbar from
// the toolkit definition that names the toolbar's groups and actions.
//
// CreateInputGroupModel(name, group id, 0) reads "<name>.uxtoolkit" on the
// resource search path (format: resources/UXToolkitDefinitionFormat.md)
// and gives the model of the group of that id: the group's own element
// and its actions, in file order, each with its kind (check or push), its
// first check and enable states, title and icon. A component takes the
// model with AddGroupModel; the model itself is a plain description.
//
// The model is null when the name is empty or holds '/', when no
// definition of that name is found, when the definition has no such
// group, or when the options are not 0 (no option exists yet). Faults in
// the file are reported in the check log as "file:line: problem" and the
// faulty entry is left out.
#pragma once

#include <vector>

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

// One element of a definition, a group or an action, as the file declares
// it; what the file leaves out keeps the defaults below.
struct ZORUXToolkitElementDecl {
  // A group, an action with a check state, or an action that is only
  // pushed.
  enum class Kind { Group, CheckAction, PushAction };
  // The element's id, not empty and unique in its definition.
  ZORUnicodeString id;
  // The element's kind; an action is a push action unless the file says
  // "check".
  Kind kind = Kind::PushAction;
  // Whether the element has a check state: check actions always, groups
  // when the file says so.
  bool checkable = false;
  // The first check state and enable state.
  bool checked = false;
  bool enabled = true;
  // The title and the icon name, empty when the file gives none.
  ZORUnicodeString title;
  ZORUnicodeString icon;
  // The element's line in the definition file.
  int line = 0;
};

// The model of one group: the group's element and its actions in file
// order, as CreateInputGroupModel read them; a plain description that
// nothing changes after it is made.
class ZORUXToolkitInputGroupModel : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORUXToolkitInputGroupModel)
 public:
  ZORUXToolkitInputGroupModel() = default;
  // The model of group i_group of definition i_definition, with its actions.
  ZORUXToolkitInputGroupModel(const ZORUnicodeString& i_definition, ZORUXToolkitElementDecl i_group,
                              std::vector<ZORUXToolkitElementDecl> i_actions)
      : _definition(i_definition), _group(std::move(i_group)), _actions(std::move(i_actions)) {}

  // The name of the definition the model comes from (the toolbar's name).
  const ZORUnicodeString& GetDefinitionName() const { return _definition; }
  // The group's own element, and its actions in file order.
  const ZORUXToolkitElementDecl& GetGroup() const { return _group; }
  const std::vector<ZORUXToolkitElementDecl>& GetActions() const { return _actions; }

 private:
  ZORUnicodeString _definition;
  ZORUXToolkitElementDecl _group;
  std::vector<ZORUXToolkitElementDecl> _actions;
};

using ZORUXToolkitInputGroupModel_var = ZORVar<ZORUXToolkitInputGroupModel>;

class ZORUXToolkitInputGroup {
 public:
  // The model of group i_groupId in definition i_name, whose one reference
  // the handle holds; null in the cases above (also for an empty group id).
  static ZORUXToolkitInputGroupModel_var CreateInputGroupModel(const ZORUnicodeString& i_name,
                                                               const ZORUnicodeString& i_groupId, int i_options);
};
