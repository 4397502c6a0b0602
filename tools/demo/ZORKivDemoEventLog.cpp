/*
 * Turns event deliveries into text that can be compared with an expected sequence. The subscribing
 * methods differ in the kind of sender they accept, but all bind the same OnEvent, which appends
 * one entry per delivery. Take joins the entries and empties the list, so each call starts a new
 * period of listening.
 */
#include "ZORKivDemoEventLog.h"

#include "ZORISYPIntrospectable.h"
#include "ZORIVidMdl.h"
#include "ZORSYPEvent.h"
#include "ZORSYPEventHandler.h"
#include "ZORSYPPropertiesChangedEventArgs.h"
#include "ZORStringViews.h"
#include "ZORVidWidget.h"

ZOR_IMPLEMENT_CLASS(ZORKivDemoEventLog, ZORBaseUnknown, "ZORNull")

void ZORKivDemoEventLog::Listen(ZORVidWidget* i_widget, ZORSYPEvent* i_event) {
  if (i_widget) i_widget->AddHandler(i_event, ZORSYPEventHandler::Create(this, &ZORKivDemoEventLog::OnEvent));
}

void ZORKivDemoEventLog::ListenToProperties(ZORISYPIntrospectable* i_object) {
  if (i_object)
    i_object->AddHandler(ZORISYPIntrospectable::PropertiesChanged(),
                         ZORSYPEventHandler::Create(this, &ZORKivDemoEventLog::OnEvent));
}

void ZORKivDemoEventLog::ListenToModel(ZORIVidMdl* i_model, ZORSYPEvent* i_event) {
  if (i_model) i_model->AddHandler(i_event, ZORSYPEventHandler::Create(this, &ZORKivDemoEventLog::OnEvent));
}

ZORVar<ZORSYPEventHandler> ZORKivDemoEventLog::Handler() {
  return ZORSYPEventHandler::Create(this, &ZORKivDemoEventLog::OnEvent);
}

std::string ZORKivDemoEventLog::Take() {
  std::string joined;
  for (const auto& entry : _entries) joined += (joined.empty() ? "" : ", ") + entry;
  _entries.clear();
  return joined.empty() ? "nothing" : joined;
}

void ZORKivDemoEventLog::OnEvent(ZORBaseUnknown*, ZORSYPEventArgs* i_args) {
  // Deliveries without arguments or without an event have no name to write and leave no entry.
  if (!i_args || !i_args->GetEvent()) return;
  std::string entry = ZORStr(i_args->GetEvent()->GetName());
  // Several properties announced in one delivery stay together in one entry, so the text also
  // shows how the changes were grouped.
  if (auto* changes = ZORSysDynamicCast<ZORSYPPropertiesChangedEventArgs>(i_args)) {
    std::string names;
    for (const ZORUnicodeString& name : changes->GetModifiedProperties())
      names += (names.empty() ? "" : ", ") + ZORUtf8(name);
    entry += "(" + names + ")";
  }
  _entries.push_back(std::move(entry));
}
