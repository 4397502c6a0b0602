/*
 * Builds the model of one group: finds the .uxtoolkit file by name, loads it and picks the group
 * by id, giving null at the first step that fails.
 */
#include "ZORUXToolkitInputGroup.h"

#include "ZORResourcePath.h"
#include "ZORStringViews.h"
#include "ZORUXToolkitDefinition.h"

ZOR_IMPLEMENT_CLASS(ZORUXToolkitInputGroupModel, ZORBaseUnknown, "ZORNull")

ZORUXToolkitInputGroupModel_var ZORUXToolkitInputGroup::CreateInputGroupModel(const ZORUnicodeString& i_name,
                                                                              const ZORUnicodeString& i_groupId,
                                                                              int i_options) {
  // The name must be a bare one, as the extension is added below: "Sketch" looks for
  // "Sketch.uxtoolkit".
  if (i_options != 0 || i_name.IsEmpty() || i_name.Contains("/") || i_groupId.IsEmpty()) return nullptr;
  const std::string path = ZORResourcePath::Find(ZORUtf8(i_name) + ".uxtoolkit");
  if (path.empty()) return nullptr;
  ZORUXToolkitDefinition definition;
  if (!definition.Load(path)) return nullptr;
  const ZORUXToolkitGroupDecl* group = definition.FindGroup(i_groupId);
  if (!group) return nullptr;
  // The group lies inside the local definition, so its pointer ends with this call.
  return ZORNew<ZORUXToolkitInputGroupModel>(i_name, group->group, group->actions);
}
