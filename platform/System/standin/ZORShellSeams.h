// The stand-in's own extra, not part of the host's contract: how
// ShellExecuteW opens a file on this system, and the seam of tests.
//
// ShellExecuteW's "open" hands the file, converted to UTF-8 as it was
// given, to the installed opener; the default opener runs xdg-open with
// the path as its one argument, started with posix_spawnp and no shell,
// so that no character of a path can become a command. A path that
// begins with two backslashes (a network path as the host's shell writes
// it) is given to xdg-open with two slashes, as this system writes it; a
// path that begins with '-' is given as "./-...", so that the opener does
// not read it as an option. It does not wait for the handler: the opener
// is reaped by a later call.
//
// Tests install their own opener with ZORShellSetOpener and see the call
// instead of opening anything.
#pragma once

#include <cstdint>
#include <functional>

using ZORShellOpener = std::function<std::intptr_t(const char* i_path)>;

// Installs an opener; an empty function restores xdg-open. Gives the
// previous one (empty when it was the default).
ZORShellOpener ZORShellSetOpener(ZORShellOpener i_opener);

// The default opener, for tests that exercise the real spawn (with a PATH
// that leads to a stand-in xdg-open).
std::intptr_t ZORShellOpenWithXdgOpen(const char* i_path);
