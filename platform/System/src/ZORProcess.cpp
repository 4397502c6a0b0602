/*
 * Reads environment variables, and takes the temporary folder from TMPDIR or else "/tmp", cutting
 * trailing slashes but keeping a lone "/".
 */
#include "ZORProcess.h"

#include <cstdlib>
#include <string>

const char* ZORGetEnv(const char* i_name) {
  if (!i_name || !*i_name) return nullptr;
  return std::getenv(i_name);
}

ZORString ZORGetTempDirectory() {
  const char* value = ZORGetEnv("TMPDIR");
  std::string folder = (value && *value) ? value : "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return ZORString(std::move(folder));
}
