// ZORIXMLPPFactory: creates the outputs and writers of the host's XML
// streaming writer.
//
// CreateZORIXMLPPFactory gives the factory of the writer class
// CLSID_XML4C5_PP (any other class: E_NOINTERFACE). CreateOutput opens an
// output on a file; CreateOutputOn an output on a file that the caller
// writes atomically (ZORAtomicFile) and commits itself; CreateWriter makes a writer on an output with options
// given as two lists of equal length matched by position:
// "ZOREncoding" ("UTF-8", the only encoding), "ZORIndentation" (spaces per
// level, 0 to 16) and "ZORIndentationCharacter" (" " or a tab). An unknown
// key or a bad value answers E_INVALIDARG.
//
// Seams (ZORXMLPPSeams): tests replace the factory itself, or the way
// outputs are opened, to inject failures.
#pragma once

#include <functional>

#include "ZORBaseUnknown.h"
#include "ZORIXMLPPOutput.h"
#include "ZORIXMLPPWriter.h"
#include "ZORLists.h"
#include "ZORVar.h"

class ZORIXMLPPFactory : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIXMLPPFactory)
 public:
  virtual HRESULT CreateOutput(const ZORUnicodeString& i_path, ZORIXMLPPOutput_var& o_output) = 0;
  // With an output opener installed (ZORXMLPPSeams), the opener is asked
  // instead, with the path being written: the temporary file, or the
  // target itself when it is written in place.
  virtual HRESULT CreateOutputOn(ZORAtomicFile& i_file, ZORIXMLPPOutput_var& o_output) = 0;
  virtual HRESULT CreateWriter(ZORIXMLPPOutput_var& i_output, ZORIXMLPPWriter_var& o_writer,
                               const ZORListValZORUnicodeString& i_keys,
                               const ZORListValZORUnicodeString& i_values) = 0;
};
ZOR_DECLARE_IID(ZORIXMLPPFactory);
using ZORIXMLPPFactory_var = ZORVar<ZORIXMLPPFactory>;

extern const CLSID CLSID_XML4C5_PP;

HRESULT CreateZORIXMLPPFactory(ZORIXMLPPFactory_var& o_factory, const CLSID& i_clsid);

// Seams of the XML writer. Each setter gives the previous function; an
// empty function restores the default.
struct ZORXMLPPSeams {
  using FactoryMaker = std::function<HRESULT(ZORIXMLPPFactory_var& o_factory, const CLSID& i_clsid)>;
  using OutputOpener = std::function<HRESULT(const ZORUnicodeString& i_path, ZORIXMLPPOutput_var& o_output)>;
  static FactoryMaker SetFactoryMaker(FactoryMaker i_maker);
  static OutputOpener SetOutputOpener(OutputOpener i_opener);
  static const OutputOpener& GetOutputOpener();
  static const FactoryMaker& GetFactoryMaker();
};
