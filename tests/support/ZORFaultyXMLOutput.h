// ZORFaultyXMLOutput: an XML output that passes bytes to a real file and
// fails the way a full disk does: a write fails once i_failAtByte bytes
// have arrived (the bytes before it are written), or the close fails.
// ZORFaultyOutputOpener installs it through the writer's output seam for
// the lifetime of the object.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "ZORIXMLPPFactory.h"
#include "ZORXMLPPByteOutput.h"
#include "ZORXMLPPSeams.h"

class ZORFaultyXMLOutput : public ZORXMLPPByteOutput {
  ZOR_DECLARE_CLASS(ZORFaultyXMLOutput)
 public:
  ZORFaultyXMLOutput() = default;
  ZORFaultyXMLOutput(ZORXMLPPByteOutput_var i_file, std::size_t i_failAtByte, bool i_failClose)
      : _file(std::move(i_file)), _failAtByte(i_failAtByte), _failClose(i_failClose) {}

  HRESULT Write(const char* i_bytes, std::size_t i_count) override {
    if (!_file) return E_FAIL;
    if (_written + i_count > _failAtByte) {
      _file->Write(i_bytes, _failAtByte - _written);
      _written = _failAtByte;
      return E_FAIL;
    }
    _written += i_count;
    return _file->Write(i_bytes, i_count);
  }
  HRESULT Close() override {
    const HRESULT closed = _file ? _file->Close() : S_OK;
    return _failClose ? E_FAIL : closed;
  }

 private:
  ZORXMLPPByteOutput_var _file;
  std::size_t _written = 0;
  std::size_t _failAtByte = std::numeric_limits<std::size_t>::max();
  bool _failClose = false;
};
inline const ZORMetaClass* ZORFaultyXMLOutput::MetaObject() {
  static const ZORMetaClass meta("ZORFaultyXMLOutput", ZORMakeClassIID("ZORFaultyXMLOutput"),
                                 &ZORXMLPPByteOutput::MetaObject, "ZORNull", "tests",
                                 &ZORObjectModel::CastTo<ZORFaultyXMLOutput>, nullptr);
  return &meta;
}
inline const ZORMetaClass* ZORFaultyXMLOutput::GetMetaObject() const { return MetaObject(); }
inline const char* ZORFaultyXMLOutput::ClassName() { return "ZORFaultyXMLOutput"; }
inline const IID& ZORFaultyXMLOutput::ClassId() {
  static const IID id = ZORMakeClassIID("ZORFaultyXMLOutput");
  return id;
}

class ZORFaultyOutputOpener {
 public:
  // Outputs fail at byte i_failAtByte (never when it is the maximum), or on close.
  ZORFaultyOutputOpener(std::size_t i_failAtByte, bool i_failClose) {
    _previous = ZORXMLPPSeams::SetOutputOpener(
        [this, i_failAtByte, i_failClose](const ZORUnicodeString& i_path, ZORIXMLPPOutput_var& o_output) {
          openedPaths.push_back(i_path.ConvertToChar());
          ZORIXMLPPOutput_var file;
          const HRESULT hr = ZOROpenXMLPPFileOutput(i_path.ConvertToChar(), file);
          if (FAILED(hr)) return hr;
          o_output = ZORVar<ZORIXMLPPOutput>::Adopt(
              new ZORFaultyXMLOutput(ZORXMLPPByteOutput_var(file), i_failAtByte, i_failClose));
          return S_OK;
        });
  }
  ~ZORFaultyOutputOpener() { ZORXMLPPSeams::SetOutputOpener(std::move(_previous)); }
  ZORFaultyOutputOpener(const ZORFaultyOutputOpener&) = delete;
  ZORFaultyOutputOpener& operator=(const ZORFaultyOutputOpener&) = delete;

  std::vector<std::string> openedPaths;

 private:
  ZORXMLPPSeams::OutputOpener _previous;
};
