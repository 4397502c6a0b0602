// ZORSypTemplateBuilder: makes the parts of one template for its owner.
//
// For each declared part, in file order: the class is found in the
// meta-class registry and an instance created; a command part gets its
// name and, as father, the nearest enclosing part that is a command (the
// owner for a top-level part); the initial values are converted by the
// declared type of each property and set by name; its events are
// connected to the owner's handlers, found by name in the owner's
// introspection meta class; its bindings are connected; then its nested
// parts are built. The owner's side of connections and bindings is its
// template subject (the owner itself, or the object it presents).
// Whatever cannot be made (an unknown class, property, event or handler, a
// value that does not convert) is reported with the file and line and left
// out; a part left out takes its nested parts with it.
#pragma once

#include <string>

#include "ZORSYPEventHandler.h"
#include "ZORSypStyleFile.h"

class ZORBaseUnknown;
class ZORCommand;
class ZORSYPEvent;
class ZORSypTemplateInstance;
class ZORVidWidget;

class ZORSypTemplateBuilder {
 public:
  ZORSypTemplateBuilder(ZORVidWidget& i_owner, const std::string& i_file, ZORSypTemplateInstance& io_instance)
      : _owner(i_owner), _file(i_file), _instance(io_instance) {}

  // True when every declared entry was made (and none was left out when
  // the file was read: those are reported here).
  bool Build(const ZORSypStyleDecl& i_style, const ZORSypTemplateDecl& i_template);

 private:
  void _BuildPart(const ZORSypObjectDecl& i_decl, ZORCommand* i_father);
  void _SetValues(ZORBaseUnknown* i_part, const ZORSypObjectDecl& i_decl);
  void _Connect(ZORBaseUnknown* i_part, const ZORSypObjectDecl::Connection& i_connection);
  ZORSYPEventHandler_var _OwnerHandlerFor(ZORSYPEvent* i_event, const ZORSypObjectDecl::Connection& i_connection);
  void _Bind(ZORBaseUnknown* i_part, const ZORSypObjectDecl::Binding& i_binding);
  void _Report(int i_line, const std::string& i_problem);

  ZORVidWidget& _owner;
  const std::string& _file;
  ZORSypTemplateInstance& _instance;
  bool _complete = true;
};
