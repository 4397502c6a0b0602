// The stand-in's own, not the host's: where the stand-in reads the host's
// settings (ZOREsbSettingServices.h), and the seam that replaces the reader.
//
// The default reader takes them from the setting's file,
// "<product configuration folder>/Settings/<setting>.settings" (see
// ZORSysConfigFolder.h: $XDG_CONFIG_HOME/ZORPlatform/Settings by default),
// a UTF-8 text (a byte-order mark at its start is skipped) of one
// "Attribute = value" per line:
//   - blank lines and lines starting with '#' are skipped;
//   - the attribute and the value are trimmed of spaces and tabs;
//   - the value is a decimal 32-bit integer, written whole ("1", "-3");
//   - a later line of the same attribute wins.
// A missing file or attribute, a value that is no integer, or a line
// without '=' for the attribute asked make the read fail; so does a file
// that is not a regular file (a FIFO, a device: never waited for, opened
// without blocking) or is larger than 1 MiB.
//
// SetReader replaces the reader (a test fills settings, or makes every read
// fail); an empty function brings the file reader back.
// ZORScopedSettingReader does this for one scope.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ZORResult.h"

class ZOREsbSettingSeam {
 public:
  using Reader = std::function<HRESULT(const char* i_setting, const char* i_attribute, int* o_value)>;

  // Installs a reader; an empty one restores the file reader. Gives the
  // previous reader (empty when it was the file reader).
  static Reader SetReader(Reader i_reader);
  // The file reader, for readers that wrap it.
  static HRESULT ReadSettingFile(const char* i_setting, const char* i_attribute, int* o_value);
  // The file the default reader reads for the setting (empty when no
  // configuration folder is known).
  static std::string GetSettingFilePath(const char* i_setting);
};

// Replaces the setting reader for one scope (tests).
class ZORScopedSettingReader {
 public:
  explicit ZORScopedSettingReader(ZOREsbSettingSeam::Reader i_reader)
      : _previous(ZOREsbSettingSeam::SetReader(std::move(i_reader))) {}
  ~ZORScopedSettingReader() { ZOREsbSettingSeam::SetReader(std::move(_previous)); }
  ZORScopedSettingReader(const ZORScopedSettingReader&) = delete;
  ZORScopedSettingReader& operator=(const ZORScopedSettingReader&) = delete;

 private:
  ZOREsbSettingSeam::Reader _previous;
};
