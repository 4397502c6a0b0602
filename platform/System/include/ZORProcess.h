// Process services: the environment and the user's temporary folder.
//
// ZORGetEnv reads the process environment (null when a variable is not
// set); ZORGetTempDirectory names the folder for temporary files: TMPDIR
// when it is set and not empty, else /tmp. Both read the real process
// state, so tests set variables with setenv/unsetenv (see the guard in
// tests/support).
//
// Not supported: a per-thread environment; nothing here is guarded, as
// everything runs on the user-interface thread.
#pragma once

#include "ZORString.h"

// The value of the variable, or null when it is not set. The pointer is
// valid until the variable changes.
const char* ZORGetEnv(const char* i_name);

// The temporary folder, without a trailing slash (unless it is "/").
ZORString ZORGetTempDirectory();
