// The stand-in's own extra, not part of the host's contract: seams of the
// XML writer. Tests replace the factory itself, or the way outputs are
// opened, to inject failures. Each setter gives the previous function; an
// empty function restores the default.
#pragma once

#include <functional>

#include "ZORIXMLPPFactory.h"

struct ZORXMLPPSeams {
  using FactoryMaker = std::function<HRESULT(ZORIXMLPPFactory_var& o_factory, const CLSID& i_clsid)>;
  // Asked by CreateOutput, with its path, instead of opening the file.
  using OutputOpener = std::function<HRESULT(const ZORUnicodeString& i_path, ZORIXMLPPOutput_var& o_output)>;
  static FactoryMaker SetFactoryMaker(FactoryMaker i_maker);
  static OutputOpener SetOutputOpener(OutputOpener i_opener);
  static const OutputOpener& GetOutputOpener();
  static const FactoryMaker& GetFactoryMaker();
};
