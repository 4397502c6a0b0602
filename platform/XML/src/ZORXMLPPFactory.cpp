/*
 * Hands out the XML writer factory, which opens outputs and joins a stream writer to one of them.
 * Two replaceable functions come first: an installed maker takes over the making of the factory,
 * an installed opener the opening of outputs. Both are looked up at each call, so a newly
 * installed opener also serves factories made earlier.
 */
#include <utility>

#include "ZORIXMLPPFactory.h"
#include "ZORStringViews.h"
#include "ZORXMLPPByteOutput.h"
#include "ZORXMLPPSeams.h"
#include "ZORXMLPPStreamWriter.h"

namespace {

// Function-local, so that it is constructed on first use, even when a setter runs during another
// file's static initialisation.
ZORXMLPPSeams::FactoryMaker& InstalledFactoryMaker() {
  static ZORXMLPPSeams::FactoryMaker maker;
  return maker;
}
ZORXMLPPSeams::OutputOpener& InstalledOutputOpener() {
  static ZORXMLPPSeams::OutputOpener opener;
  return opener;
}

struct WriterOptions {
  int indentation = 0;
  char indentCharacter = ' ';
};

HRESULT ReadOption(const ZORUnicodeString& i_key, const ZORUnicodeString& i_value, WriterOptions& io_options) {
  // Checked but not stored, since the writer declares UTF-8 in every case.
  if (i_key == "ZOREncoding")
    return i_value.IsEqualIgnoringCase("UTF-8") || i_value.IsEqualIgnoringCase("UTF8") ? S_OK : E_INVALIDARG;
  if (i_key == "ZORIndentation") {
    int spaces = 0;
    // 0 and 16 pass; -1, 17 and text that is no number fail.
    if (!i_value.ConvertToNum(&spaces) || spaces < 0 || spaces > 16) return E_INVALIDARG;
    io_options.indentation = spaces;
    return S_OK;
  }
  if (i_key == "ZORIndentationCharacter") {
    // Exactly one character passes, which makes the index 0 below valid.
    if (i_value != " " && i_value != "\t") return E_INVALIDARG;
    io_options.indentCharacter = ZORView(i_value)[0];
    return S_OK;
  }
  return E_INVALIDARG;
}

class ZORXMLPPFactory : public ZORIXMLPPFactory {
  ZOR_DECLARE_CLASS(ZORXMLPPFactory)
 public:
  HRESULT CreateOutput(const ZORUnicodeString& i_path, ZORIXMLPPOutput_var& o_output) override {
    o_output = nullptr;
    const auto& opener = ZORXMLPPSeams::GetOutputOpener();
    if (opener) return opener(i_path, o_output);
    return ZOROpenXMLPPFileOutput(i_path.ConvertToChar(), o_output);
  }

  HRESULT CreateWriter(ZORIXMLPPOutput_var& i_output, ZORIXMLPPWriter_var& o_writer,
                       const ZORListValZORUnicodeString& i_keys, const ZORListValZORUnicodeString& i_values) override {
    o_writer = nullptr;
    // The stand-in's writer writes to its own byte outputs only.
    const ZORXMLPPByteOutput_var bytes(i_output);
    if (!bytes || i_keys.Size() != i_values.Size()) return E_INVALIDARG;
    WriterOptions options;
    // The lists count from 1. A repeated key overrides the earlier one; a single bad option leaves
    // o_writer null.
    for (int i = 1; i <= i_keys.Size(); ++i)
      if (FAILED(ReadOption(i_keys[i], i_values[i], options))) return E_INVALIDARG;
    o_writer =
        ZORVar<ZORIXMLPPWriter>::Adopt(new ZORXMLPPStreamWriter(bytes, options.indentation, options.indentCharacter));
    return S_OK;
  }
};
ZOR_IMPLEMENT_CLASS(ZORXMLPPFactory, ZORIXMLPPFactory, "ZORNull")

}  // namespace

HRESULT CreateZORIXMLPPFactory(ZORIXMLPPFactory_var& o_factory, const CLSID& i_clsid) {
  o_factory = nullptr;
  // Asked before the class id is checked, so a maker sees every id and its failure is final.
  if (const auto& maker = ZORXMLPPSeams::GetFactoryMaker()) return maker(o_factory, i_clsid);
  if (!(i_clsid == CLSID_XML4C5_PP)) return E_NOINTERFACE;
  o_factory = ZORNew<ZORXMLPPFactory>();
  return S_OK;
}

ZORXMLPPSeams::FactoryMaker ZORXMLPPSeams::SetFactoryMaker(FactoryMaker i_maker) {
  // Gives back the previous maker, so that a caller can reinstall it later.
  return std::exchange(InstalledFactoryMaker(), std::move(i_maker));
}
ZORXMLPPSeams::OutputOpener ZORXMLPPSeams::SetOutputOpener(OutputOpener i_opener) {
  return std::exchange(InstalledOutputOpener(), std::move(i_opener));
}
const ZORXMLPPSeams::OutputOpener& ZORXMLPPSeams::GetOutputOpener() { return InstalledOutputOpener(); }
const ZORXMLPPSeams::FactoryMaker& ZORXMLPPSeams::GetFactoryMaker() { return InstalledFactoryMaker(); }
