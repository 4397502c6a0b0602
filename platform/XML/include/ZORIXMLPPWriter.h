// ZORIXMLPPWriter: the host's streaming XML writer.
//
// The document is written in the order of the calls: StartElement opens a
// child of the innermost open element, AddAttribute adds to the element
// opened last (before any content), Characters writes escaped text,
// EndElement closes the innermost element (as an empty element when
// nothing was written inside). Names are written unchanged. Text and
// attribute values are UTF-8; the characters that XML reserves are
// escaped, and every character that XML 1.0 cannot carry (control
// characters other than tab, newline and carriage return, U+FFFE, U+FFFF,
// invalid UTF-8) is written as U+FFFD, so that the file always parses.
//
// With indentation, each element starts on its own line indented by its
// depth; an element that holds text is written on one line, so that the
// text is exactly what was passed.
//
// Failures: an operation called out of order answers E_FAIL and writes
// nothing; the first failure of the output is kept, ends the writing and
// is the answer of every later operation. EndDocument closes the elements
// still open, flushes and closes the output, and answers S_OK only when
// every byte arrived.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORUnicodeString.h"
#include "ZORVar.h"

class ZORIXMLPPWriter : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIXMLPPWriter)
 public:
  // Writes the XML declaration (version 1.0, UTF-8); both arguments may be null.
  virtual HRESULT StartDocument(const ZORUnicodeString* i_version, const ZORUnicodeString* i_encoding) = 0;
  virtual HRESULT ProcessingInstruction(const ZORUnicodeString& i_target, const ZORUnicodeString& i_data) = 0;
  virtual HRESULT StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString& i_uri,
                               const ZORUnicodeString& i_localName) = 0;
  virtual HRESULT AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value,
                               const ZORUnicodeString& i_uri, const ZORUnicodeString& i_localName) = 0;
  virtual HRESULT Characters(const ZORUnicodeString& i_text) = 0;
  virtual HRESULT EndElement() = 0;
  virtual HRESULT EndDocument() = 0;
};
ZOR_DECLARE_IID(ZORIXMLPPWriter);
using ZORIXMLPPWriter_var = ZORVar<ZORIXMLPPWriter>;
