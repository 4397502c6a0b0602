/*
 * Turns the declarations of one template into live parts wired to their owner. Build walks the
 * top-level objects, and _BuildPart creates each part, hooks it into the command tree, sets its
 * values, connects its events and bindings, and then recurses into its children. What was made is
 * recorded in the template instance, which undoes it later. A failing entry goes through _Report,
 * which clears _complete, and the build carries on with the next one.
 */
#include "ZORSypTemplateBuilder.h"

#include "ZORCheck.h"
#include "ZORCommand.h"
#include "ZORISYPIntrospectable.h"
#include "ZORSYPEvent.h"
#include "ZORSYPMetaClass.h"
#include "ZORStringViews.h"
#include "ZORSypTemplateInstance.h"
#include "ZORSypValueFromText.h"
#include "ZORVidWidget.h"

namespace {
std::string Quoted(const std::string& i_text) { return "\"" + i_text + "\""; }
}  // namespace

// _complete is never set back to true, so a builder serves for one Build. A result of false still
// leaves the parts that could be made in the instance.
bool ZORSypTemplateBuilder::Build(const ZORSypStyleDecl& i_style, const ZORSypTemplateDecl& i_template) {
  for (const auto* problems : {&i_style.problems, &i_template.problems})
    for (const auto& problem : *problems) {
      // These texts got their file and line from the reader; _Report would put a second position
      // in front.
      CheckFailure__(problem.c_str(), __FILE__, __LINE__);
      _complete = false;
    }
  for (const auto& part : i_template.objects) _BuildPart(part, &_owner);
  return _complete;
}

void ZORSypTemplateBuilder::_BuildPart(const ZORSypObjectDecl& i_decl, ZORCommand* i_father) {
  const ZORMetaClass* meta = ZORMetaClassRegistry::Find(i_decl.className);
  // An unregistered class and a failed creation both end as a null part and share one report.
  ZORBaseUnknown_var part = meta ? ZORBaseUnknown_var::Adopt(meta->CreateInstance()) : nullptr;
  if (!part) {
    _Report(i_decl.line,
            "no class " + Quoted(i_decl.className) + " can be created for the part " + Quoted(i_decl.name));
    return;
  }
  ZORCommand* command = ZORSysDynamicCast<ZORCommand>(part.get());
  if (command) {
    command->SetName(i_decl.name);
    command->SetFather(i_father);
  }
  // A part whose name is taken is still kept, set up and given its children; it just cannot be
  // found by name.
  if (!_instance.AddPart(i_decl.name, part.get()))
    _Report(i_decl.line, "the name " + Quoted(i_decl.name) + " is taken");
  // Values come first, so setting them does not yet reach the owner's handlers. Bindings come
  // last, so the owner's value replaces one given by a <Set> for the same property.
  _SetValues(part.get(), i_decl);
  for (const auto& connection : i_decl.connections) _Connect(part.get(), connection);
  for (const auto& binding : i_decl.bindings) _Bind(part.get(), binding);
  // A part that is no command passes its own father on: with command A around plain part B around
  // command C, the father of C is A.
  for (const auto& child : i_decl.children) _BuildPart(child, command ? command : i_father);
}

void ZORSypTemplateBuilder::_SetValues(ZORBaseUnknown* i_part, const ZORSypObjectDecl& i_decl) {
  if (i_decl.values.empty()) return;
  const ZORSYPMetaClass* meta = ZORSYPMetaClass::Of(i_part);
  ZORISYPIntrospectable_var introspectable(i_part);
  for (const auto& value : i_decl.values) {
    const ZORSYPPropertyDecl* property = meta ? meta->FindProperty(value.property) : nullptr;
    // A part without introspection gets the same report as an unknown property name.
    if (!property || !introspectable) {
      _Report(value.line, Quoted(i_decl.className) + " has no property " + Quoted(value.property));
      continue;
    }
    ZORBaseUnknown_var boxed;
    const HRESULT converted = ZORSypValueFromText(ZORView(property->typeName), value.text, boxed);
    // E_NOTIMPL is a failure code too, so it has to be tested before FAILED to get its own
    // message.
    if (converted == E_NOTIMPL)
      _Report(value.line, "a value of type " + Quoted(ZORStr(property->typeName)) + " cannot be given as text");
    else if (FAILED(converted))
      _Report(value.line, Quoted(value.text) + " is no " + ZORStr(property->typeName) + " value");
    else if (FAILED(introspectable->SetProperty(value.property, boxed)))
      _Report(value.line, Quoted(value.property) + " refused the value " + Quoted(value.text));
  }
}

void ZORSypTemplateBuilder::_Connect(ZORBaseUnknown* i_part, const ZORSypObjectDecl::Connection& i_connection) {
  const ZORSYPMetaClass* partMeta = ZORSYPMetaClass::Of(i_part);
  const ZORSYPEventDecl* declared = partMeta ? partMeta->FindEvent(i_connection.event) : nullptr;
  ZORSYPEvent* event = declared && declared->accessor ? declared->accessor() : nullptr;
  if (!event) {
    _Report(i_connection.line, std::string(i_part->IsA()) + " has no event " + Quoted(i_connection.event));
    return;
  }
  const ZORSYPEventHandler_var handler = _OwnerHandlerFor(event, i_connection);
  // _OwnerHandlerFor has reported the reason already.
  if (!handler) return;
  // The temporary reference ends with this statement. The raw pointer stays usable because the
  // adapter lives as long as its part.
  ZORISYPIntrospectable* partSide = ZORISYPIntrospectable_var(i_part).get();
  if (!partSide || FAILED(partSide->AddHandler(event, handler))) {
    _Report(i_connection.line, "the event " + Quoted(i_connection.event) + " cannot take handlers");
    return;
  }
  // Recorded only once the handler is attached, so the instance later removes just what was added.
  _instance.AddConnection(i_part, partSide, event, handler);
}

// The owner's handler bound to the owner, or null (reported) when the
// owner's meta class does not declare it or it takes other arguments than
// the event gives (it would be refused at every dispatch).
ZORSYPEventHandler_var ZORSypTemplateBuilder::_OwnerHandlerFor(ZORSYPEvent* i_event,
                                                               const ZORSypObjectDecl::Connection& i_connection) {
  // Handlers are looked up on the template subject, which may be another object than the owner
  // widget.
  ZORBaseUnknown* subject = _owner.GetTemplateSubject();
  const ZORSYPMetaClass* ownerMeta = ZORSYPMetaClass::Of(subject);
  const ZORSYPHandlerDecl* declared = ownerMeta ? ownerMeta->FindHandler(i_connection.handler) : nullptr;
  ZORSYPEventHandler_var handler = declared && declared->factory ? declared->factory(subject) : nullptr;
  if (!handler) {
    _Report(i_connection.line, std::string(subject->IsA()) + " declares no handler " + Quoted(i_connection.handler));
    return nullptr;
  }
  const ZORString& given = i_event->GetArgumentClass();
  const ZORMetaClass* givenClass = ZORMetaClassRegistry::Find(ZORView(given));
  const ZORMetaClass* takenClass = handler->GetArgumentClass();
  // The event's class must be the handler's class or derived from it: a handler taking a base
  // class fits an event giving a derived one, not the other way round. If either class is unknown,
  // the check is skipped and the handler accepted.
  if (givenClass && takenClass && !givenClass->IsAKindOf(takenClass)) {
    _Report(i_connection.line, "the handler " + Quoted(i_connection.handler) + " takes " + takenClass->GetName() +
                                   ", the event " + Quoted(i_connection.event) + " gives " + ZORStr(given));
    return nullptr;
  }
  return handler;
}

void ZORSypTemplateBuilder::_Bind(ZORBaseUnknown* i_part, const ZORSypObjectDecl::Binding& i_binding) {
  auto binding = ZORNew<ZORSypPropertyBinding>(_owner.GetTemplateSubject(), i_binding.ownerProperty, i_part,
                                               i_binding.property, i_binding.twoWay);
  std::string problem;
  const bool connected = binding->Connect(problem);
  // A problem and a failure are separate results: a two-way binding kept one way is reported,
  // makes the build incomplete and is still added below.
  if (!problem.empty()) _Report(i_binding.line, "binding of " + Quoted(i_binding.property) + ": " + problem);
  if (connected) _instance.AddBinding(binding);
}

void ZORSypTemplateBuilder::_Report(int i_line, const std::string& i_problem) {
  _complete = false;
  const std::string text = _file + ":" + std::to_string(i_line) + ": " + i_problem;
  CheckFailure__(text.c_str(), __FILE__, __LINE__);
}
