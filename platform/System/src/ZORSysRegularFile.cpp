/*
 * Opens a path, checks the open descriptor with fstat, then reads it in blocks of up to 64 KiB
 * into the caller's string. Once the file is open, the outcome is held in a local until the single
 * close at the end, so no branch may return early. The caller's text is emptied before the open
 * and again after a failure, so it never keeps part of a file.
 */
#include "ZORSysRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

ZORSysFileRead Outcome(ZORSysFileReadResult i_result, int i_error = 0) { return ZORSysFileRead{i_result, i_error}; }

// Reads at most i_maxBytes + 1 bytes, so that a file that grew past the
// bound since fstat is told from one that is exactly the bound.
ZORSysFileRead ReadBounded(int i_file, std::size_t i_expected, std::size_t i_maxBytes, std::string& o_text) {
  try {
    o_text.reserve(i_expected);
    char buffer[65536];
    while (true) {
      const ssize_t count = ::read(i_file, buffer, sizeof buffer);
      // A signal that interrupts the read before any byte arrives is no failure, so the read is
      // repeated.
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return Outcome(ZORSysFileReadResult::Failed, errno);
      if (count == 0) return Outcome(ZORSysFileReadResult::Read);
      // The size is checked before the block is appended: with a bound of 10 and 8 bytes held, a
      // block of 3 ends as TooLarge and one of 2 is kept.
      if (o_text.size() + static_cast<std::size_t>(count) > i_maxBytes) return Outcome(ZORSysFileReadResult::TooLarge);
      o_text.append(buffer, static_cast<std::size_t>(count));
    }
  } catch (const std::bad_alloc&) {
    return Outcome(ZORSysFileReadResult::Failed, ENOMEM);
  }
}

}  // namespace

std::string ZORSysFileRead::Problem(std::size_t i_maxBytes) const {
  switch (result) {
    case ZORSysFileReadResult::NotRegular:
      return "is not a regular file";
    case ZORSysFileReadResult::TooLarge:
      // The shift divides by 1048576, so a bound of 67108864 is told as 64 MiB.
      return "is larger than " + std::to_string(i_maxBytes >> 20) + " MiB";
    case ZORSysFileReadResult::Failed:
      return std::string("cannot be read: ") + std::strerror(error);
    default:
      return {};
  }
}

ZORSysFileRead ZORSysReadRegularFile(const std::string& i_path, std::size_t i_maxBytes, std::string& o_text) {
  o_text.clear();
  const int file = ::open(i_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file < 0) return Outcome(errno == ENOENT ? ZORSysFileReadResult::Missing : ZORSysFileReadResult::Failed, errno);
  struct stat info {};
  ZORSysFileRead read;
  if (::fstat(file, &info) != 0)
    read = Outcome(ZORSysFileReadResult::Failed, errno);
  else if (S_ISDIR(info.st_mode))
    read = Outcome(ZORSysFileReadResult::Failed, EISDIR);
  else if (!S_ISREG(info.st_mode))
    read = Outcome(ZORSysFileReadResult::NotRegular);
  else if (static_cast<std::uintmax_t>(info.st_size) > i_maxBytes)
    read = Outcome(ZORSysFileReadResult::TooLarge);
  else
    read = ReadBounded(file, static_cast<std::size_t>(info.st_size), i_maxBytes, o_text);
  ::close(file);
  if (read.result != ZORSysFileReadResult::Read) o_text.clear();
  return read;
}
