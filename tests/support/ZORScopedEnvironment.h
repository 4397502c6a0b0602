// ZORScopedEnvironment: sets (or unsets) one environment variable for the
// scope of a test and restores its earlier state on exit.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ZORScopedEnvironment {
 public:
  ZORScopedEnvironment(const char* i_name, const char* i_value) : _name(i_name) {
    if (const char* old = std::getenv(i_name)) _old = old;
    Set(i_value);
  }
  ~ZORScopedEnvironment() { Set(_old ? _old->c_str() : nullptr); }
  ZORScopedEnvironment(const ZORScopedEnvironment&) = delete;
  ZORScopedEnvironment& operator=(const ZORScopedEnvironment&) = delete;

  // A null value unsets the variable.
  void Set(const char* i_value) {
    if (i_value)
      setenv(_name.c_str(), i_value, 1);
    else
      unsetenv(_name.c_str());
  }

 private:
  std::string _name;
  std::optional<std::string> _old;
};
