// ZORUXToolkitEvent: the events that the UX toolkit's components send
// when the user acts on one of their elements, through the proxy of the
// bundle that holds the element (see ZORUXToolkitBundle), with
// ZORUXToolkitEventArgs naming the element.
//
// ActionChecked / ActionUnchecked: a checkable element was checked or
// unchecked by the user (its state has changed when the event goes).
// ActionLaunched: a push action was launched.
// Each event is made once, by the toolkit's own factory, and kept.
#pragma once

class ZORSYPEvent;
class ZORSYPEventFactory;

class ZORUXToolkitEvent {
 public:
  // The toolkit's event factory: one for the process, never null.
  static ZORSYPEventFactory* GetEventFactory();
  // The events of the same names (see above), never null.
  static ZORSYPEvent* ActionChecked();
  static ZORSYPEvent* ActionUnchecked();
  static ZORSYPEvent* ActionLaunched();
};
