// ZORIXMLPPFactory: creates the outputs and writers of the host's XML
// streaming writer.
//
// CreateZORIXMLPPFactory gives the factory of the writer class
// CLSID_XML4C5_PP (any other class: E_NOINTERFACE). CreateOutput opens an
// output on the file at a path (creating or truncating it); CreateWriter
// makes a writer on an output with options given as two lists of equal
// length matched by position: "ZOREncoding" ("UTF-8", the only encoding),
// "ZORIndentation" (spaces per level, 0 to 16) and
// "ZORIndentationCharacter" (" " or a tab). An unknown key or a bad value
// answers E_INVALIDARG.
#pragma once

#include "ZORBaseUnknown.h"
#include "ZORIXMLPPOutput.h"
#include "ZORIXMLPPWriter.h"
#include "ZORLists.h"
#include "ZORVar.h"

class ZORIXMLPPFactory : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIXMLPPFactory)
 public:
  // An output on the file at i_path (made with mode 0666 less the umask when
  // missing, emptied otherwise): S_OK, or the system error of opening it as a
  // result code (an empty path: that of ENOENT), o_output then null.
  virtual HRESULT CreateOutput(const ZORUnicodeString& i_path, ZORIXMLPPOutput_var& o_output) = 0;
  // A writer on i_output with the options above: S_OK, or E_INVALIDARG
  // (o_writer null) for an output that CreateOutput did not make, lists of
  // different lengths, or an unknown key or bad value.
  virtual HRESULT CreateWriter(ZORIXMLPPOutput_var& i_output, ZORIXMLPPWriter_var& o_writer,
                               const ZORListValZORUnicodeString& i_keys,
                               const ZORListValZORUnicodeString& i_values) = 0;
};
ZOR_DECLARE_IID(ZORIXMLPPFactory);
using ZORIXMLPPFactory_var = ZORVar<ZORIXMLPPFactory>;

extern const CLSID CLSID_XML4C5_PP;

HRESULT CreateZORIXMLPPFactory(ZORIXMLPPFactory_var& o_factory, const CLSID& i_clsid);
