/*
 * Reads a toolkit definition from XML into a list of groups, each with its actions. Load parses
 * the file and checks the root, then one reader walks the groups and their actions, sharing a set
 * of ids across the whole file. A faulty entry is reported with its line and left out while
 * reading goes on, so only an unreadable file or a wrong root makes the load fail.
 */
#include "ZORUXToolkitDefinition.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <set>

#include "ZORCheck.h"
#include "ZORStringViews.h"

namespace {
using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
using Kind = ZORUXToolkitElementDecl::Kind;

class DefinitionReader {
 public:
  explicit DefinitionReader(const std::string& i_path) : _path(i_path) {}

  void Report(const xmlNode* i_node, const std::string& i_problem) const {
    const std::string text = _path + ":" + std::to_string(i_node ? xmlGetLineNo(i_node) : 0) + ": " + i_problem;
    CheckFailure__(text.c_str(), __FILE__, __LINE__);
  }

  static bool Is(const xmlNode* i_node, const char* i_name) {
    return xmlStrcmp(i_node->name, reinterpret_cast<const xmlChar*>(i_name)) == 0;
  }

  void ReadGroups(xmlNode* i_root, std::vector<ZORUXToolkitGroupDecl>& o_groups) {
    for (xmlNode* node = i_root->children; node; node = node->next) {
      // The blank text and the comments between elements are nodes too, and are passed over
      // without a report.
      if (node->type != XML_ELEMENT_NODE) continue;
      if (!Is(node, "Group")) {
        ReportUnknown(node);
        continue;
      }
      ZORUXToolkitGroupDecl group;
      // A refused group is skipped before its actions are read, so they are neither kept nor do
      // their ids count as taken.
      if (!ReadElement(node, Kind::Group, group.group)) continue;
      ReadActions(node, group.actions);
      o_groups.push_back(std::move(group));
    }
  }

 private:
  void ReportUnknown(const xmlNode* i_node) const {
    Report(i_node, std::string("unknown element <") + reinterpret_cast<const char*>(i_node->name) + ">");
  }

  // An absent attribute leaves o_value untouched, which lets a caller put its default there first.
  // xmlGetProp gives a copy that the caller owns, so it is freed once its text is in o_value.
  bool Attribute(xmlNode* i_node, const char* i_name, std::string& o_value) const {
    xmlChar* value = xmlGetProp(i_node, reinterpret_cast<const xmlChar*>(i_name));
    if (!value) return false;
    o_value = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return true;
  }

  // A "true"/"false" attribute; absent leaves the default. False (reported) for another text.
  bool Flag(xmlNode* i_node, const char* i_name, bool& io_value) const {
    std::string text;
    if (!Attribute(i_node, i_name, text)) return true;
    // The match is exact: "True" or "1" is reported and the whole element is refused.
    if (text != "true" && text != "false") {
      Report(i_node, std::string("\"") + i_name + "\" is \"" + text + "\", neither \"true\" nor \"false\"");
      return false;
    }
    io_value = text == "true";
    return true;
  }

  bool ReadKind(xmlNode* i_node, ZORUXToolkitElementDecl& io_element) const {
    std::string kind = "push";
    // The result is not needed: without the attribute, kind stays "push".
    Attribute(i_node, "kind", kind);
    if (kind != "check" && kind != "push") {
      Report(i_node, "the kind \"" + kind + "\" is neither \"check\" nor \"push\"");
      return false;
    }
    io_element.kind = kind == "check" ? Kind::CheckAction : Kind::PushAction;
    io_element.checkable = io_element.kind == Kind::CheckAction;
    return true;
  }

  bool ReadElement(xmlNode* i_node, Kind i_kind, ZORUXToolkitElementDecl& o_element) {
    std::string text;
    o_element.kind = i_kind;
    o_element.line = static_cast<int>(xmlGetLineNo(i_node));
    if (!Attribute(i_node, "id", text) || text.empty()) {
      Report(i_node, std::string("<") + reinterpret_cast<const char*>(i_node->name) + "> needs a non-empty \"id\"");
      return false;
    }
    o_element.id = ZORFromUtf8(text);
    // The id counts as taken from here on, even if a later attribute makes the element fail. With
    // one set per file, an action cannot reuse the id of a group or of an action in another group.
    if (!_ids.insert(text).second) {
      Report(i_node, "the id \"" + text + "\" is taken");
      return false;
    }
    // Only a group reads "checkable"; for an action the kind decides it.
    if (i_kind == Kind::Group ? !Flag(i_node, "checkable", o_element.checkable) : !ReadKind(i_node, o_element))
      return false;
    if (!Flag(i_node, "checked", o_element.checked) || !Flag(i_node, "enabled", o_element.enabled)) return false;
    if (Attribute(i_node, "title", text)) o_element.title = ZORFromUtf8(text);
    if (Attribute(i_node, "icon", text)) o_element.icon = ZORFromUtf8(text);
    return true;
  }

  void ReadActions(xmlNode* i_group, std::vector<ZORUXToolkitElementDecl>& o_actions) {
    for (xmlNode* node = i_group->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      if (!Is(node, "Action")) {
        ReportUnknown(node);
        continue;
      }
      ZORUXToolkitElementDecl action;
      if (ReadElement(node, Kind::PushAction, action)) o_actions.push_back(std::move(action));
    }
  }

  // A reference, not a copy: the path given to the constructor must outlive the reader.
  const std::string& _path;
  std::set<std::string> _ids;  // ids are unique in a definition
};
}  // namespace

bool ZORUXToolkitDefinition::Load(const std::string& i_path) {
  // The old groups go first, so a failed load leaves the definition empty rather than with its
  // former content.
  _groups.clear();
  DefinitionReader reader(i_path);
  // No network, no entity expansion: a definition is plain data.
  Document document(xmlReadFile(i_path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    &xmlFreeDoc);
  if (!document) {
    reader.Report(nullptr, "the toolkit definition cannot be read as XML");
    return false;
  }
  xmlNode* root = xmlDocGetRootElement(document.get());
  if (!root || !DefinitionReader::Is(root, "UXToolkitDefinition")) {
    reader.Report(root, "the root element is not <UXToolkitDefinition>");
    return false;
  }
  // Names and texts are copied into the groups, so nothing points into the XML tree when the
  // document is freed on return.
  reader.ReadGroups(root, _groups);
  return true;
}

// The pointer leads into the list of groups and is valid only until the next Load clears it.
const ZORUXToolkitGroupDecl* ZORUXToolkitDefinition::FindGroup(const ZORUnicodeString& i_id) const {
  for (const auto& group : _groups)
    if (group.group.id == i_id) return &group;
  return nullptr;
}
