// Reading a file that the user keeps (preferences, settings) whole, safely:
// only a regular file is read, opened without blocking (a FIFO put at the
// path does not hold the caller), checked once open (not by its name
// beforehand), and never past a bound (an endless device or a huge sparse
// file cannot exhaust the memory). Nothing throws.
#pragma once

#include <cstddef>
#include <string>

enum class ZORSysFileReadResult {
  Read,        // o_text holds the whole file
  Missing,     // there is no file at the path
  NotRegular,  // a FIFO, a device, a socket

  TooLarge,  // longer than the bound
  Failed,    // the system refused, or a folder is there (error holds errno)
};

struct ZORSysFileRead {
  ZORSysFileReadResult result = ZORSysFileReadResult::Failed;
  int error = 0;  // errno, for Failed
  // Why the file cannot be used, for a message ("is not a regular file",
  // "is larger than 64 MiB", "cannot be read: ..."); empty for Read and
  // Missing. Bounds are whole MiB.
  std::string Problem(std::size_t i_maxBytes) const;
};

// Reads the regular file at i_path (links followed) into o_text, when it
// holds at most i_maxBytes bytes.
ZORSysFileRead ZORSysReadRegularFile(const std::string& i_path, std::size_t i_maxBytes, std::string& o_text);
