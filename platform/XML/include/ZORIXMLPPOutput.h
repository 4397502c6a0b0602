// ZORIXMLPPOutput: where a streaming XML writer sends its bytes.
//
// An output receives the document in chunks (Write) and is closed once
// (Close), which flushes and closes what lies behind it. Both answer a
// failure code when the bytes did not reach their destination (disk full,
// I/O error), so that a writer can tell a complete document from a broken
// one. The output is the seam for write faults: tests wrap or replace it
// (ZORXMLPPSeams).
//
// Not supported: seeking, reading back.
#pragma once

#include <cstddef>

#include "ZORAtomicFile.h"
#include "ZORBaseUnknown.h"
#include "ZORVar.h"

class ZORIXMLPPOutput : public ZORBaseUnknown {
  ZOR_DECLARE_CLASS(ZORIXMLPPOutput)
 public:
  virtual HRESULT Write(const char* i_bytes, std::size_t i_count) = 0;
  // Flushes and closes; later writes fail. Closing twice answers S_OK.
  virtual HRESULT Close() = 0;
};
ZOR_DECLARE_IID(ZORIXMLPPOutput);
using ZORIXMLPPOutput_var = ZORVar<ZORIXMLPPOutput>;

// The file output: opens (creating or truncating) the file at i_path.
// E_FAIL and a null handle when the file cannot be opened.
HRESULT ZOROpenXMLPPFileOutput(const char* i_path, ZORIXMLPPOutput_var& o_output);

// An output on a file that its caller writes atomically and commits once
// the document is complete: the bytes go through i_file, which keeps the
// errno of the first failure; Close commits nothing and answers E_FAIL
// once a write has failed. The file must outlive the output.
HRESULT ZOROpenXMLPPAtomicFileOutput(ZORAtomicFile& i_file, ZORIXMLPPOutput_var& o_output);
