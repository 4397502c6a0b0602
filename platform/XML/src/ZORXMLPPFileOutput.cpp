// The file output of the XML writer: write(2) on a descriptor, unbuffered
// (the writer keeps its own large buffer); every failure comes back with
// the system's cause.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ZORErrnoResult.h"
#include "ZORXMLPPByteOutput.h"

namespace {

class ZORXMLPPFileOutput final : public ZORXMLPPByteOutput {
  ZOR_DECLARE_CLASS(ZORXMLPPFileOutput)
 public:
  explicit ZORXMLPPFileOutput(int i_descriptor = -1) : _descriptor(i_descriptor) {}
  ~ZORXMLPPFileOutput() override { Close(); }

  // Short writes and interruptions are retried; the first failure is kept.
  HRESULT Write(const char* i_bytes, std::size_t i_count) override {
    if (_descriptor < 0) return E_FAIL;
    while (i_count > 0) {
      const ssize_t written = ::write(_descriptor, i_bytes, i_count);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return ZORResultFromErrno(written < 0 ? errno : EIO);
      i_bytes += written;
      i_count -= static_cast<std::size_t>(written);
    }
    return S_OK;
  }
  HRESULT Close() override {
    if (_descriptor < 0) return S_OK;
    const int closed = ::close(_descriptor);
    _descriptor = -1;
    return closed == 0 || errno == EINTR ? S_OK : ZORResultFromErrno(errno);
  }

 private:
  int _descriptor;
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
