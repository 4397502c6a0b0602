// The file output of the XML writer: unbuffered stdio (the writer keeps
// its own large buffer), every short write and a failed close reported.
#include <cstdio>

#include "ZORIXMLPPOutput.h"

namespace {

class ZORXMLPPFileOutput final : public ZORIXMLPPOutput {
  ZOR_DECLARE_CLASS(ZORXMLPPFileOutput)
 public:
  explicit ZORXMLPPFileOutput(std::FILE* i_file = nullptr) : _file(i_file) {}
  ~ZORXMLPPFileOutput() override { Close(); }

  HRESULT Write(const char* i_bytes, std::size_t i_count) override {
    if (!_file) return E_FAIL;
    return std::fwrite(i_bytes, 1, i_count, _file) == i_count ? S_OK : E_FAIL;
  }
  HRESULT Close() override {
    if (!_file) return S_OK;
    const int failed = std::fclose(_file);
    _file = nullptr;
    return failed ? E_FAIL : S_OK;
  }

 private:
  std::FILE* _file;
};
ZOR_IMPLEMENT_CLASS(ZORXMLPPFileOutput, ZORIXMLPPOutput, "ZORNull")

// Writes through a file that its owner commits or discards.
class ZORXMLPPAtomicFileOutput : public ZORIXMLPPOutput {
  ZOR_DECLARE_CLASS(ZORXMLPPAtomicFileOutput)
 public:
  ZORXMLPPAtomicFileOutput() = default;
  explicit ZORXMLPPAtomicFileOutput(ZORAtomicFile* i_file) : _file(i_file) {}

  HRESULT Write(const char* i_bytes, std::size_t i_count) override {
    if (!_file || _closed) return E_FAIL;
    return _file->Write(i_bytes, i_count) == 0 ? S_OK : E_FAIL;
  }
  HRESULT Close() override {
    _closed = true;
    return _file && _file->Error() == 0 ? S_OK : E_FAIL;
  }

 private:
  ZORAtomicFile* _file = nullptr;
  bool _closed = false;
};
ZOR_IMPLEMENT_CLASS(ZORXMLPPAtomicFileOutput, ZORIXMLPPOutput, "ZORNull")

}  // namespace

HRESULT ZOROpenXMLPPFileOutput(const char* i_path, ZORIXMLPPOutput_var& o_output) {
  o_output = nullptr;
  if (!i_path || !*i_path) return E_FAIL;
  std::FILE* file = std::fopen(i_path, "wbe");
  if (!file) return E_FAIL;
  std::setvbuf(file, nullptr, _IONBF, 0);
  o_output = ZORVar<ZORIXMLPPOutput>::Adopt(new ZORXMLPPFileOutput(file));
  return S_OK;
}

HRESULT ZOROpenXMLPPAtomicFileOutput(ZORAtomicFile& i_file, ZORIXMLPPOutput_var& o_output) {
  o_output = nullptr;
  if (i_file.Descriptor() < 0) return E_FAIL;
  o_output = ZORVar<ZORIXMLPPOutput>::Adopt(new ZORXMLPPAtomicFileOutput(&i_file));
  return S_OK;
}
