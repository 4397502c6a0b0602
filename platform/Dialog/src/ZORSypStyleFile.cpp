/*
 * Parses one XML style file with libxml2 into plain declarations and looks them up by name
 * afterwards. Load checks the root element and hands it to a StyleReader, whose Read methods each
 * handle one level (styles, templates, objects, object bodies), fill a local declaration and move
 * it into the list of the level above. Objects nest, so ReadObjects and ReadObjectBody call each
 * other. Where a problem ends up depends on the shared _sink, which ReadTemplates switches between
 * the style and the current template.
 */
#include "ZORSypStyleFile.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

#include "ZORCheck.h"

namespace {
using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// One reader per file: it knows the path, for the reports.
class StyleReader {
 public:
  // Keeps a reference, so the string must outlive the reader; Load passes its own member, which
  // does.
  explicit StyleReader(const std::string& i_path) : _path(i_path) {}

  // Keeps the problem for the template or style being read; reports it at
  // once outside them.
  void Report(const xmlNode* i_node, const std::string& i_problem) const {
    // Without a node the line is given as 0, as for a file that cannot be parsed.
    std::string text = _path + ":" + std::to_string(i_node ? xmlGetLineNo(i_node) : 0) + ": " + i_problem;
    if (_sink)
      _sink->push_back(std::move(text));
    else
      CheckFailure__(text.c_str(), __FILE__, __LINE__);
  }

  static bool Is(const xmlNode* i_node, const char* i_name) {
    return xmlStrcmp(i_node->name, reinterpret_cast<const xmlChar*>(i_name)) == 0;
  }

  // The attribute's value; false when it is absent (and reported if required).
  bool Attribute(xmlNode* i_node, const char* i_name, std::string& o_value, bool i_required = true) const {
    // xmlGetProp returns an allocated copy, hence the xmlFree below. It is null only for an absent
    // attribute: name="" counts as given and yields an empty string. An absent attribute leaves
    // o_value untouched, which ReadBinding uses for its default mode.
    xmlChar* value = xmlGetProp(i_node, reinterpret_cast<const xmlChar*>(i_name));
    if (!value) {
      if (i_required)
        Report(i_node, std::string("<") + reinterpret_cast<const char*>(i_node->name) + "> needs the attribute \"" +
                           i_name + "\"");
      return false;
    }
    o_value = reinterpret_cast<const char*>(value);
    xmlFree(value);
    return true;
  }

  // _sink is null at this level, so a stray element or a style without a name is reported at once
  // and skipped with all it contains.
  void ReadStyles(xmlNode* i_root, std::vector<ZORSypStyleDecl>& o_styles) const {
    for (xmlNode* node = i_root->children; node; node = node->next) {
      // Whitespace and comments between elements are nodes of their own in libxml2.
      if (node->type != XML_ELEMENT_NODE) continue;
      if (!Is(node, "Style")) {
        ReportUnknown(node);
        continue;
      }
      ZORSypStyleDecl style;
      if (!Attribute(node, "name", style.name)) continue;
      ReadTemplates(node, style);
      o_styles.push_back(std::move(style));
    }
  }

 private:
  void ReportUnknown(const xmlNode* i_node) const {
    Report(i_node, std::string("unknown element <") + reinterpret_cast<const char*>(i_node->name) + ">");
  }

  void ReadTemplates(xmlNode* i_style, ZORSypStyleDecl& io_style) const {
    for (xmlNode* node = i_style->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      // Set again on each pass, because the template before has pointed the sink at its own
      // problems.
      _sink = &io_style.problems;
      if (!Is(node, "Template")) {
        ReportUnknown(node);
        continue;
      }
      ZORSypTemplateDecl templateDecl;
      // Only an absent name becomes "Default"; an empty one stays empty.
      if (!Attribute(node, "name", templateDecl.name, false)) templateDecl.name = "Default";
      _sink = &templateDecl.problems;
      ReadObjects(node, templateDecl.objects);
      // The sink still points into the local templateDecl, which ends with this pass. Nothing may
      // be reported until it is set again, at the top of the loop or after it.
      io_style.templates.push_back(std::move(templateDecl));
    }
    // The caller moves the style away next, so the sink must not go on pointing into it.
    _sink = nullptr;
  }

  // The <Object> children of a template or of an object; the template's
  // other children are reported (an object's were read by its body).
  void ReadObjects(xmlNode* i_parent, std::vector<ZORSypObjectDecl>& o_objects, bool i_reportOthers = true) const {
    for (xmlNode* node = i_parent->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      if (!Is(node, "Object")) {
        if (i_reportOthers) ReportUnknown(node);
        continue;
      }
      ZORSypObjectDecl object;
      object.line = static_cast<int>(xmlGetLineNo(node));
      // A missing class ends the test, so at most one attribute problem is kept per object. Its
      // nested objects are dropped with it.
      if (!Attribute(node, "class", object.className) || !Attribute(node, "name", object.name)) continue;
      ReadObjectBody(node, object);
      o_objects.push_back(std::move(object));
    }
  }

  // Goes over the children twice: first for the entries of the object itself, then through
  // ReadObjects for the nested objects. The second pass gets false, otherwise each <Set>,
  // <Connect> and <Bind> would be reported as unknown.
  void ReadObjectBody(xmlNode* i_object, ZORSypObjectDecl& io_object) const {
    for (xmlNode* node = i_object->children; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      const int line = static_cast<int>(xmlGetLineNo(node));
      if (Is(node, "Object")) continue;  // read below, in order
      if (Is(node, "Set")) {
        ZORSypObjectDecl::Value value{{}, {}, line};
        if (Attribute(node, "property", value.property) && Attribute(node, "value", value.text))
          io_object.values.push_back(std::move(value));
      } else if (Is(node, "Connect")) {
        ZORSypObjectDecl::Connection connection{{}, {}, line};
        if (Attribute(node, "event", connection.event) && Attribute(node, "handler", connection.handler))
          io_object.connections.push_back(std::move(connection));
      } else if (Is(node, "Bind")) {
        ReadBinding(node, line, io_object);
      } else {
        ReportUnknown(node);
      }
    }
    ReadObjects(i_object, io_object.children, false);
  }

  void ReadBinding(xmlNode* i_node, int i_line, ZORSypObjectDecl& io_object) const {
    ZORSypObjectDecl::Binding binding;
    binding.line = i_line;
    if (!Attribute(i_node, "property", binding.property) || !Attribute(i_node, "to", binding.ownerProperty)) return;
    std::string mode = "OneWay";
    Attribute(i_node, "mode", mode, false);
    // The spelling must match exactly: "twoway" drops the whole binding instead of falling back to
    // one way.
    if (mode != "OneWay" && mode != "TwoWay") {
      Report(i_node, "binding mode \"" + mode + "\" is neither \"OneWay\" nor \"TwoWay\"");
      return;
    }
    binding.twoWay = mode == "TwoWay";
    io_object.bindings.push_back(std::move(binding));
  }

  const std::string& _path;
  // Not owned; null means report at once. Mutable because the const Read methods switch it.
  mutable std::vector<std::string>* _sink = nullptr;
};
}  // namespace

// Replaces whatever was loaded before, so pointers handed out by the Find methods end here. After
// a failure the new path is kept and there are no styles.
bool ZORSypStyleFile::Load(const std::string& i_path) {
  _path = i_path;
  _styles.clear();
  StyleReader reader(_path);
  // No network, no entity expansion: a style file is plain data.
  Document document(xmlReadFile(i_path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    &xmlFreeDoc);
  if (!document) {
    reader.Report(nullptr, "the style file cannot be read as XML");
    return false;
  }
  xmlNode* root = xmlDocGetRootElement(document.get());
  // Is reads the node's name, so the null test must come first.
  if (!root || !StyleReader::Is(root, "SypStyleFile")) {
    reader.Report(root, "the root element is not <SypStyleFile>");
    return false;
  }
  reader.ReadStyles(root, _styles);
  // True even when entries were left out; their problems travel with the declarations.
  return true;
}

// Of two styles with the same name the first in the file is found. The pointer leads into _styles
// and holds until the next Load.
const ZORSypStyleDecl* ZORSypStyleFile::FindStyle(std::string_view i_style) const {
  for (const auto& style : _styles)
    if (style.name == i_style) return &style;
  return nullptr;
}

const ZORSypTemplateDecl* ZORSypStyleFile::FindTemplate(std::string_view i_style, std::string_view i_template) const {
  const ZORSypStyleDecl* style = FindStyle(i_style);
  if (!style) return nullptr;
  for (const auto& templateDecl : style->templates)
    if (templateDecl.name == i_template) return &templateDecl;
  return nullptr;
}
