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
  // Writes <?target data?> where the writer stands; E_FAIL for an empty target
  // or data that holds "?>".
  virtual HRESULT ProcessingInstruction(const ZORUnicodeString& i_target, const ZORUnicodeString& i_data) = 0;
  // Opens element i_name (i_uri and i_localName are not used); E_FAIL for an
  // empty name, and for a second root once the first is closed.
  virtual HRESULT StartElement(const ZORUnicodeString& i_name, const ZORUnicodeString& i_uri,
                               const ZORUnicodeString& i_localName) = 0;
  // Adds the attribute, its value escaped, to the element opened last (i_uri
  // and i_localName are not used); E_FAIL for an empty name or once that
  // element has content.
  virtual HRESULT AddAttribute(const ZORUnicodeString& i_name, const ZORUnicodeString& i_value,
                               const ZORUnicodeString& i_uri, const ZORUnicodeString& i_localName) = 0;
  // Writes the text, escaped, in the innermost open element; E_FAIL outside any
  // element.
  virtual HRESULT Characters(const ZORUnicodeString& i_text) = 0;
  // Closes the innermost open element; E_FAIL when none is open.
  virtual HRESULT EndElement() = 0;
  // Closes what is still open, then the output (above); E_FAIL when called
  // again.
  virtual HRESULT EndDocument() = 0;
};
ZOR_DECLARE_IID(ZORIXMLPPWriter);
using ZORIXMLPPWriter_var = ZORVar<ZORIXMLPPWriter>;
