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

struct ZORUXToolkitElementDecl {
  enum class Kind { Group, CheckAction, PushAction };
  ZORUnicodeString id;
  Kind kind = Kind::PushAction;
  bool checkable = false;  // check actions always; groups when the file says so
  bool checked = false;
  bool enabled = true;
  ZORUnicodeString title;
  ZORUnicodeString icon;
  int line = 0;  // in the definition file
};

class ZORUXToolkitInputGroupModel : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORUXToolkitInputGroupModel)
 public:
  ZORUXToolkitInputGroupModel() = default;
  ZORUXToolkitInputGroupModel(const ZORUnicodeString& i_definition, ZORUXToolkitElementDecl i_group,
                              std::vector<ZORUXToolkitElementDecl> i_actions)
      : _definition(i_definition), _group(std::move(i_group)), _actions(std::move(i_actions)) {}

  // The name of the definition the model comes from (the toolbar's name).
  const ZORUnicodeString& GetDefinitionName() const { return _definition; }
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
  static ZORUXToolkitInputGroupModel_var CreateInputGroupModel(const ZORUnicodeString& i_name,
                                                               const ZORUnicodeString& i_groupId, int i_options);
};
