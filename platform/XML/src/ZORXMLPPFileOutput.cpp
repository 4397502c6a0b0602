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
