// The desktop shell's "open" action: open a file with the handler that the
// desktop associates with it.
//
// On this system the action runs xdg-open with the path as its one
// argument, started with posix_spawnp and no shell, so that no character
// of a path can become a command (a path that begins with '-' is given
// as "./-...", so that the opener does not read it as an option). It does not wait for the handler: the
// opener is reaped by a later call. The answer follows the shell
// convention: greater than 32 when the opener started, 32 or less when it
// could not (2: not found, 5: not allowed, 8: no resources).
//
// The action is a seam: tests install their own opener with
// ZORShellSetOpener and see the call instead of opening anything.
#pragma once

#include <cstdint>
#include <functional>

using ZORShellOpener = std::function<std::intptr_t(const char* i_path)>;

// Opens i_path through the installed opener (xdg-open by default).
std::intptr_t ZORShellOpen(const char* i_path);

// Installs an opener; an empty function restores xdg-open. Gives the
// previous one (empty when it was the default).
ZORShellOpener ZORShellSetOpener(ZORShellOpener i_opener);

// The default opener, for tests that exercise the real spawn (with a PATH
// that leads to a stand-in xdg-open).
std::intptr_t ZORShellOpenWithXdgOpen(const char* i_path);
