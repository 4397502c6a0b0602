// ZORSypStyleFile: the contents of one style file (*.sypstyle), read with
// libxml2 into plain declarations that the template builder instantiates.
//
// A file holds styles by name; a style holds templates by name (a template
// without a name is "Default"); a template holds the declarations of its
// named parts, nested as the parts are. Entries that cannot be understood
// (an unknown element, a missing attribute) are left out and kept as
// problems of their template (or style), which the build reports; the rest
// of the file is still read. A file that is no style file is reported at
// once.
//
// Not supported: look attributes (colours, fonts), includes between files,
// DTD entities (never expanded, never fetched).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ZORSypObjectDecl {
  struct Value {
    std::string property;
    std::string text;
    int line = 0;
  };
  struct Connection {
    std::string event;
    std::string handler;
    int line = 0;
  };
  struct Binding {
    std::string property;       // of the part
    std::string ownerProperty;  // of the component that owns the template
    bool twoWay = false;
    int line = 0;
  };
  std::string className;
  std::string name;
  int line = 0;
  std::vector<Value> values;
  std::vector<Connection> connections;
  std::vector<Binding> bindings;
  std::vector<ZORSypObjectDecl> children;
};

struct ZORSypTemplateDecl {
  std::string name;
  std::vector<ZORSypObjectDecl> objects;
  // What was left out while reading it ("file:line: problem"), reported
  // when the template is built, so a fault in one template does not
  // trouble the builds of the others.
  std::vector<std::string> problems;
};

struct ZORSypStyleDecl {
  std::string name;
  std::vector<ZORSypTemplateDecl> templates;
  std::vector<std::string> problems;  // outside its templates
};

class ZORSypStyleFile {
 public:
  // Reads the file at i_path; false, with a check reported, when it cannot
  // be read or is no style file.
  bool Load(const std::string& i_path);

  const std::string& GetPath() const { return _path; }
  const ZORSypStyleDecl* FindStyle(std::string_view i_style) const;
  const ZORSypTemplateDecl* FindTemplate(std::string_view i_style, std::string_view i_template) const;

 private:
  std::string _path;
  std::vector<ZORSypStyleDecl> _styles;
};
