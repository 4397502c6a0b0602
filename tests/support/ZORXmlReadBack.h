// ZORXmlReadBack: reads a written XML file back with libxml2 and answers
// XPath questions about it, with the SpreadsheetML prefixes registered
// (ss: the spreadsheet namespace, which is also the workbook's default
// one; o: office; x: excel; html).
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <string>
#include <utility>
#include <vector>

class ZORXmlReadBack {
 public:
  explicit ZORXmlReadBack(const std::string& i_path) {
    _doc = xmlReadFile(i_path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!_doc) return;
    _context = xmlXPathNewContext(_doc);
    Register("ss", "urn:schemas-microsoft-com:office:spreadsheet");
    Register("o", "urn:schemas-microsoft-com:office:office");
    Register("x", "urn:schemas-microsoft-com:office:excel");
    Register("html", "http://www.w3.org/TR/REC-html40");
  }
  ~ZORXmlReadBack() {
    if (_context) xmlXPathFreeContext(_context);
    if (_doc) xmlFreeDoc(_doc);
  }
  ZORXmlReadBack(const ZORXmlReadBack&) = delete;
  ZORXmlReadBack& operator=(const ZORXmlReadBack&) = delete;

  bool Parsed() const { return _doc != nullptr; }
  // Makes i_prefix name the namespace i_uri in the expressions.
  void Register(const char* i_prefix, const char* i_uri) {
    xmlXPathRegisterNs(_context, reinterpret_cast<const xmlChar*>(i_prefix), reinterpret_cast<const xmlChar*>(i_uri));
  }

  // The string value of an XPath expression ("string(...)" is implied for node sets).
  std::string Text(const std::string& i_xpath) const {
    const std::vector<std::string> texts = Texts(i_xpath);
    return texts.empty() ? std::string() : texts.front();
  }
  // The string value of each node the expression selects, in document order.
  std::vector<std::string> Texts(const std::string& i_xpath) const {
    std::vector<std::string> texts;
    for (xmlNodePtr node : Nodes(i_xpath)) {
      xmlChar* content = xmlNodeGetContent(node);
      texts.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
      xmlFree(content);
    }
    return texts;
  }
  int Count(const std::string& i_xpath) const { return static_cast<int>(Nodes(i_xpath).size()); }

  // "prefix:name=value" of each attribute of the first selected element, in order.
  std::vector<std::string> Attributes(const std::string& i_xpath) const {
    std::vector<std::string> attributes;
    const auto nodes = Nodes(i_xpath);
    if (nodes.empty()) return attributes;
    for (xmlAttrPtr attribute = nodes.front()->properties; attribute; attribute = attribute->next) {
      std::string name = attribute->ns && attribute->ns->prefix
                             ? std::string(reinterpret_cast<const char*>(attribute->ns->prefix)) + ":"
                             : std::string();
      name += reinterpret_cast<const char*>(attribute->name);
      xmlChar* value = xmlNodeListGetString(_doc, attribute->children, 1);
      attributes.push_back(name + "=" + (value ? reinterpret_cast<const char*>(value) : ""));
      xmlFree(value);
    }
    return attributes;
  }
  // "prefix=uri" of each namespace declared on the first selected element, in order.
  std::vector<std::string> Namespaces(const std::string& i_xpath) const {
    std::vector<std::string> declared;
    const auto nodes = Nodes(i_xpath);
    if (nodes.empty()) return declared;
    for (xmlNsPtr ns = nodes.front()->nsDef; ns; ns = ns->next)
      declared.push_back(std::string(ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "") + "=" +
                         reinterpret_cast<const char*>(ns->href));
    return declared;
  }
  // The local names of the element children of the first selected element.
  std::vector<std::string> ChildNames(const std::string& i_xpath) const {
    std::vector<std::string> names;
    const auto nodes = Nodes(i_xpath);
    if (nodes.empty()) return names;
    for (xmlNodePtr child = nodes.front()->children; child; child = child->next)
      if (child->type == XML_ELEMENT_NODE) names.emplace_back(reinterpret_cast<const char*>(child->name));
    return names;
  }

 private:
  std::vector<xmlNodePtr> Nodes(const std::string& i_xpath) const {
    std::vector<xmlNodePtr> nodes;
    if (!_context) return nodes;
    xmlXPathObjectPtr result = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(i_xpath.c_str()), _context);
    if (result && result->type == XPATH_NODESET && result->nodesetval)
      for (int i = 0; i < result->nodesetval->nodeNr; ++i) nodes.push_back(result->nodesetval->nodeTab[i]);
    xmlXPathFreeObject(result);
    return nodes;
  }

  xmlDocPtr _doc = nullptr;
  xmlXPathContextPtr _context = nullptr;
};
