// ZORSYP: services of the introspection platform that work on any
// introspectable object.
//
// LoadResources gives an object the texts of its message catalogue: the
// catalogue named after the object's class ("ZORKivDoubleListWidget" for
// msg/ZORKivDoubleListWidget.catalog on the resource path). Every writable
// text property ("ZORUnicodeString") that the object's meta class declares,
// its bases' included, whose name is a key of the catalogue takes the key's
// text; the other properties keep their values, and a property whose value
// already equals the text is not written again (so nothing is announced
// for it). Without a catalogue nothing changes.
//
// Not supported: texts for objects other than the one given (template
// parts load their own), parameters in the texts.
#pragma once

#include "ZORResult.h"

class ZORISYPIntrospectable;

class ZORSYP {
 public:
  // S_OK; E_INVALIDARG for null; E_FAIL for an object without an
  // introspection meta class.
  static HRESULT LoadResources(ZORISYPIntrospectable* i_introspectable);
};
