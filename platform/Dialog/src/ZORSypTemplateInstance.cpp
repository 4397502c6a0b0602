/*
 * Keeps what one template build made and takes it apart again on destruction: bindings first, then
 * handlers, then the parts, so no value is copied while the parts leave.
 */
#include "ZORSypTemplateInstance.h"

#include "ZORCommand.h"
#include "ZORISYPIntrospectable.h"

ZORSypTemplateInstance::~ZORSypTemplateInstance() {
  for (auto& binding : _bindings) binding->Disconnect();
  // partSide is a raw pointer that is valid only while the part lives, so the weak reference is
  // asked first.
  for (auto& connection : _connections)
    if (connection.part.Get()) connection.partSide->RemoveHandler(connection.event, connection.handler);
  for (auto& part : _parts) {
    auto* command = ZORSysDynamicCast<ZORCommand>(part.object.get());
    // Parts nested under another part go with that part, and one moved to a different father is
    // left there.
    if (!command || command->GetFather() != _owner) continue;
    command->RequestDelayedDestruction();
    command->SetFather(nullptr);
  }
}

bool ZORSypTemplateInstance::AddPart(const std::string& i_name, ZORBaseUnknown* i_part) {
  const bool taken = Find(i_name) != nullptr;
  _parts.push_back({taken ? std::string() : i_name, ZORBaseUnknown_var(i_part)});
  return !taken;
}

void ZORSypTemplateInstance::AddConnection(ZORBaseUnknown* i_part, ZORISYPIntrospectable* i_partSide,
                                           ZORSYPEvent* i_event, const ZORSYPEventHandler_var& i_handler) {
  _connections.push_back({ZORBaseUnknown_WR(i_part), i_partSide, i_event, i_handler});
}

ZORBaseUnknown* ZORSypTemplateInstance::Find(std::string_view i_name) const {
  // Parts whose name was taken are stored with an empty name; an empty search must not find one of
  // them.
  if (i_name.empty()) return nullptr;
  for (const auto& part : _parts)
    if (part.name == i_name) return part.object.get();
  return nullptr;
}
