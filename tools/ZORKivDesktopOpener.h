// ZORKivDesktopOpener: how zorkiv-report opens a workbook with the
// desktop's program for it, so that a failure is a warning of the tool's
// own rather than the opener's messages after the tool has exited.
//
// The opener (xdg-open) runs with its standard input from /dev/null and
// both its outputs into an unnamed file, so that it never writes on the
// terminal nor holds the tool's standard output open; it is waited for a
// few seconds. An opener that ended with status 0, or still runs then (it
// may be the program itself, which is left running), counts as started;
// one that failed gives a shell code of 32 or less and its first line of
// output as the reason.
//
// Not supported: openers other than xdg-open on PATH.
#pragma once

#include <cstdint>
#include <string>

// Installs the opener into the stand-in's desktop shell, for the process.
void ZORKivInstallDesktopOpener();

// Why the last open failed, for a shell code of 32 or less: the opener's
// first line of output when it said something, else the code's meaning.
std::string ZORKivOpenFailure(std::intptr_t i_shellCode);
