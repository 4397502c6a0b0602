// The file output of the XML writer: write(2) on a descriptor, the
// writer's whole blocks from a thread of its own (ZORXMLPPBlockWriter);
// every failure comes back with the system's cause, at the latest when
// the output is closed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ZORErrnoResult.h"
#include "ZORXMLPPBlockWriter.h"
#include "ZORXMLPPByteOutput.h"

namespace {

class ZORXMLPPFileOutput final : public ZORXMLPPByteOutput {
  ZOR_DECLARE_CLASS(ZORXMLPPFileOutput)
 public:
  explicit ZORXMLPPFileOutput(int i_descriptor = -1) : _descriptor(i_descriptor), _blocks(i_descriptor) {}
  ~ZORXMLPPFileOutput() override { Close(); }

  HRESULT Write(const char* i_bytes, std::size_t i_count) override {
    if (_descriptor < 0) return E_FAIL;
    return _blocks.Write(i_bytes, i_count);
  }
  HRESULT WriteBlock(std::unique_ptr<char[]>& io_block, std::size_t i_capacity, std::size_t i_count,
                     std::size_t i_carry) override {
    if (_descriptor < 0) return ZORXMLPPByteOutput::WriteBlock(io_block, i_capacity, i_count, i_carry);
    return _blocks.HandOver(io_block, i_capacity, i_count, i_carry);
  }
  // Every byte written first; the first failure of a write, else of the close.
  HRESULT Close() override {
    if (_descriptor < 0) return S_OK;
    const HRESULT written = _blocks.Finish();
    const int closed = ::close(_descriptor);
    _descriptor = -1;
    if (FAILED(written)) return written;
    return closed == 0 || errno == EINTR ? S_OK : ZORResultFromErrno(errno);
  }

 private:
  int _descriptor;
  ZORXMLPPBlockWriter _blocks;
};
ZOR_IMPLEMENT_CLASS(ZORXMLPPFileOutput, ZORXMLPPByteOutput, "ZORNull")

}  // namespace

HRESULT ZOROpenXMLPPFileOutput(const char* i_path, ZORIXMLPPOutput_var& o_output) {
  o_output = nullptr;
  if (!i_path || !*i_path) return ZORResultFromErrno(ENOENT);
  // Truncated only when it holds something: truncating a file that is
  // already empty (one made just before, as the report's file layer does)
  // would make some file systems (ext4) write back the whole document
  // when it is closed, inside the writer's time.
  const int descriptor = ::open(i_path, O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) return ZORResultFromErrno(errno);
  struct stat status {};
  if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
      ::ftruncate(descriptor, 0) != 0) {
    const int failed = errno;
    ::close(descriptor);
    return ZORResultFromErrno(failed);
  }
  o_output = ZORVar<ZORIXMLPPOutput>::Adopt(new ZORXMLPPFileOutput(descriptor));
  return S_OK;
}
