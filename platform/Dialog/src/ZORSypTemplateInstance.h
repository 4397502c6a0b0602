// ZORSypTemplateInstance: what one build of a widget's template made: the
// named parts, the event connections and the property bindings.
//
// The instance holds a reference to every part. Releasing it (a new build,
// or the widget's destruction) undoes the build: bindings and connections
// are taken off, and every part command hanging directly under the widget
// leaves it at once and is queued for delayed destruction, with the parts
// nested under it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZORSYPEventHandler.h"
#include "ZORSypPropertyBinding.h"
#include "ZORVar.h"
#include "ZORWeakRef.h"

class ZORCommand;
class ZORISYPIntrospectable;
class ZORSYPEvent;

class ZORSypTemplateInstance {
 public:
  explicit ZORSypTemplateInstance(ZORCommand* i_owner) : _owner(i_owner) {}
  ZORSypTemplateInstance(const ZORSypTemplateInstance&) = delete;
  ZORSypTemplateInstance& operator=(const ZORSypTemplateInstance&) = delete;
  ~ZORSypTemplateInstance();

  // False when the name is taken already (the part is then kept unnamed).
  bool AddPart(const std::string& i_name, ZORBaseUnknown* i_part);
  void AddConnection(ZORBaseUnknown* i_part, ZORISYPIntrospectable* i_partSide, ZORSYPEvent* i_event,
                     const ZORSYPEventHandler_var& i_handler);
  void AddBinding(const ZORVar<ZORSypPropertyBinding>& i_binding) { _bindings.push_back(i_binding); }

  ZORBaseUnknown* Find(std::string_view i_name) const;
  int GetPartCount() const { return static_cast<int>(_parts.size()); }

 private:
  struct Part {
    std::string name;  // empty for a part whose name was taken
    ZORBaseUnknown_var object;
  };
  struct Connection {
    ZORBaseUnknown_WR part;
    ZORISYPIntrospectable* partSide;  // valid while part resolves
    ZORSYPEvent* event;
    ZORSYPEventHandler_var handler;
  };
  ZORCommand* _owner;
  std::vector<Part> _parts;
  std::vector<Connection> _connections;
  std::vector<ZORVar<ZORSypPropertyBinding>> _bindings;
};
