// The stand-in's own extra, not part of the host's contract: what lies
// behind the stand-in's XML outputs, and how its writer reaches them.
//
// A byte output receives the document in chunks (Write) and is closed
// once (Close), which flushes and closes what lies behind it. Both answer
// a failure code when the bytes did not reach their destination, so that
// the writer can tell a complete document from a broken one; the file
// output's codes carry the system's cause (ZORResultFromErrno: ENOSPC,
// EFBIG, EPIPE, EIO...). The stand-in's CreateWriter accepts only byte
// outputs; tests wrap or replace them through the output seam
// (ZORXMLPPSeams) to inject write faults.
//
// A write past the process's file-size limit fails with EFBIG only where
// SIGXFSZ is ignored or handled; with its default action the kernel ends
// the process. A write to a FIFO whose reader has gone fails with EPIPE
// only where SIGPIPE is ignored or handled, for the same reason.
//
// Not supported: seeking, reading back.
#pragma once

#include <cstddef>
#include <memory>

#include "ZORIXMLPPOutput.h"

class ZORXMLPPByteOutput : public ZORIXMLPPOutput {
  ZOR_DECLARE_CLASS(ZORXMLPPByteOutput)
 public:
  virtual HRESULT Write(const char* i_bytes, std::size_t i_count) = 0;
  // Takes a whole block of the writer's buffer (io_block, i_capacity bytes):
  // writes its first i_count bytes, and gives back in io_block a block of
  // the same capacity that starts with the i_carry bytes that followed
  // them. Same answers as Write. This one writes the bytes and moves the
  // carried ones to the start of the same block; an output that writes on
  // a thread of its own keeps the block and gives back another.
  virtual HRESULT WriteBlock(std::unique_ptr<char[]>& io_block, std::size_t i_capacity, std::size_t i_count,
                             std::size_t i_carry);
  // Flushes and closes; later writes fail. Closing twice answers S_OK.
  virtual HRESULT Close() = 0;
};
ZOR_DECLARE_IID(ZORXMLPPByteOutput);
using ZORXMLPPByteOutput_var = ZORVar<ZORXMLPPByteOutput>;

// The file output: opens (creating or truncating) the file at i_path.
// A failure code carrying the system's cause, and a null handle, when the
// file cannot be opened.
HRESULT ZOROpenXMLPPFileOutput(const char* i_path, ZORIXMLPPOutput_var& o_output);
