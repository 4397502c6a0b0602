/*
 * Event arguments carry their event, which the constructor and setter take as a ZORSYPEvent, so
 * GetEvent's static cast holds.
 */
#include "ZORSYPEventArgs.h"

#include "ZORSYPEvent.h"

ZOR_IMPLEMENT_CLASS(ZORSYPEventArgs, ZORBaseUnknown, "ZORNull")

ZORSYPEventArgs::ZORSYPEventArgs(ZORSYPEvent* i_event) : _event(i_event) {}

ZORSYPEventArgs::~ZORSYPEventArgs() = default;

ZORSYPEvent* ZORSYPEventArgs::GetEvent() const { return static_cast<ZORSYPEvent*>(_event.get()); }

void ZORSYPEventArgs::SetEvent(ZORSYPEvent* i_event) { _event = i_event; }
